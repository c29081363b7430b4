/*
 * Test helpers shared by the recovery tests: a document host that needs no window and keeps
 * whatever the document hands it, plus two helpers that read or write a whole file as bytes.
 */
#pragma once

#include "uDocument.h"

#include <QFile>
#include <QStringList>

// The document's host without a window: comment lines and the file-name
// panel are kept, errors recorded; no question is answered Ja.
class TQuietHost : public IDocumentHost {
public:
    // Every question and every file chooser is declined, so no step in a test ever waits on a
    // user.
    bool AskYesNo(const QString&) override { return false; }
    bool ChooseOpenFile(QString&, int&) override { return false; }
    bool ChooseSaveFile(QString&) override { return false; }
    bool ChooseExportFile(TExportKind, QString&) override { return false; }
    void ShowNotice(const QString&) override {}
    void ReportError(const QString& message) override { errors << message; }
    QStringList CommentLines() override { return comment; }
    void SetCommentLines(const QStringList& lines) override { comment = lines; }
    void SetFileNamePanel(const QString& text) override { panel = text; }
    void MakeFirstParamCurrent() override {}

    QStringList comment, errors;
    QString panel;
};

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // WriteOnly truncates an existing file; false means it could not be opened or fewer bytes were
    // written than given.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
