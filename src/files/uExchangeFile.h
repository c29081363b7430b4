#pragma once

// The exchange format (".tlc"): one line "command*parameter#row" per
// non-empty program row. It carries no comment.

#include "ProgramTable.h"
#include "uProgramFile.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The largest row number an import moves a line to. A garbled number such
// as #99999999 must not make the table grow by millions of empty rows; a
// line whose number is above this bound goes to the next row, like a line
// without a usable number. Lines that simply follow one another still reach
// any row, so a longer file is imported in full.
//
// The fuzz build sets a small bound, so that the fuzzer reaches it quickly
// and does not spend its time filling tables of a million rows.
#ifndef TOLVAR_MAX_IMPORT_ROW
#define TOLVAR_MAX_IMPORT_ROW 1000000
#endif
constexpr int kMaxImportRow = TOLVAR_MAX_IMPORT_ROW;

// The exchange file's text, every line ending in CR LF.
QString ExchangeFileText(const ProgramTable& table);

// Replaces the content of `table` by the rows that the exchange text names,
// followed by two empty rows.
void ReadExchangeText(QStringView text, ProgramTable& table);

// Writes the program to `fileName`; the document itself is not touched.
// Throws TFileError.
void ExportExchange(const QString& fileName, const ProgramTable& table);

// Reads the exchange file into `table` and empties `comment`. The document
// becomes the unnamed, changed "(importiert)". A TFileError leaves the
// current document as it was.
TDocumentState ImportExchange(const QString& fileName, ProgramTable& table, QStringList& comment);
