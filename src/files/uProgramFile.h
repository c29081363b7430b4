#pragma once

// The native program file (".tlp"): one line "command | parameter" per
// program row, then, when the comment is not blank, the separator line and
// the comment lines. Also the document names that the file commands set.

#include "ProgramTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// What the window takes over after a file command: the new document name
// (fFilename), the text of the status bar's file-name panel, and whether the
// document now counts as changed (fFileChanged). After an import the name is
// a placeholder and `ImportedFrom` the file that was read.
struct TDocumentState {
    QString Filename;
    QString PanelText;
    bool Changed = false;
    QString ImportedFrom;
};

// Document name after New, and after an import, in the chosen language
// ("[Unbenannt]", "(importiert)").
QString UntitledName();
QString ImportedName();
// The file-name panel after importing `fileName`: "p.tlc (importiert)".
QString ImportedPanelText(const QString& fileName);

// Separates the program lines from the comment lines.
inline const QString kCommentSeparator = QStringLiteral("<--+++-->");

// The document name without its folder; the placeholders stay as they are.
QString NameWithoutFolder(const QString& documentName);

// The native file's text, every line ending in CR LF.
QString ProgramFileText(const ProgramTable& table, const QStringList& comment);

// Replaces the content of `table` and `comment` by the native file text
// `text`: one row per program line (no more, no fewer), every separator
// line dropped, the lines after the first one as comment.
void ReadProgramText(QStringView text, ProgramTable& table, QStringList& comment);

// Writes the document to `fileName`. Throws TFileError; the file then keeps
// its earlier content. On success the document is named `fileName` and
// unchanged.
TDocumentState SaveProgram(const QString& fileName, const ProgramTable& table,
                           const QStringList& comment);

// Reads the native file into `table` and `comment`. The file is read and
// parsed completely before anything is replaced, so a TFileError leaves the
// current document as it was.
TDocumentState LoadProgram(const QString& fileName, ProgramTable& table, QStringList& comment);
