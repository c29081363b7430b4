#pragma once

#include "QStringPrint.h"
#include "uPrintMgr.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// The cells of a program of `lines` lines ("inc" 1 each) behind the header
// row: row count lines + 1.
inline QList<QStringList> ProgramCells(int lines) {
    QList<QStringList> cells;
    cells << QStringList{QStringLiteral("Idx"), QStringLiteral("Cmd"), QStringLiteral("Param")};
    for (int r = 1; r <= lines; ++r)
        cells << QStringList{QStringLiteral("%1:").arg(r), QStringLiteral("inc"),
                             QStringLiteral("1")};
    return cells;
}

// The listing of such a program with the design column widths.
inline TListingInput Program(int lines, const QStringList& comment = {},
                             const QString& fileName = QStringLiteral("prog.tlp")) {
    TListingInput input;
    input.title = QStringLiteral("TolvarComputer XP");
    input.fileName = fileName;
    input.comment = comment;
    input.columnWidths = {40, 50, 40};
    SetListingCells(input, ProgramCells(lines));
    return input;
}

// `count` comment lines "Kommentar 1", "Kommentar 2", ...
inline QStringList CommentLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Kommentar %1").arg(i);
    return lines;
}
