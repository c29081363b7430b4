#pragma once

// The plain-text listing of a document: its name, one tab-separated line per
// program row, and the comment. Written only, never read back.

#include "ProgramTable.h"

#include <QString>
#include <QStringList>

// The listing's text for the document named `documentName` (fFilename),
// every line ending in CR LF.
QString TextListing(const QString& documentName, const ProgramTable& table,
                    const QStringList& comment);

// Writes the listing to `fileName`; the document itself is not touched.
// Throws TFileError.
void ExportText(const QString& fileName, const QString& documentName, const ProgramTable& table,
                const QStringList& comment);
