#pragma once

#include "QStringPrint.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The pages of a PDF as `pdftotext -layout` reads them (poppler-utils), one
// text per page.
inline QStringList PdfPages(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString() << ": "
                      << tool.readAllStandardError().toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\f');
    // pdftotext ends every page with a form feed.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// One line of `pdfinfo`, e.g. "Page size" -> "595 x 842 pts (A4)".
inline QString PdfInfo(const QString& pdf, const QString& key) {
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {pdf});
    if (!tool.waitForFinished(30000)) return {};
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(key + u':')) return line.mid(key.size() + 1).trimmed();
    return {};
}

// The lines of a page text with their runs of blanks shrunk to one.
inline QStringList Simplified(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(u'\n'))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    return lines;
}
