#pragma once

// The example programs shipped with the program. The example folder holds
// one subfolder per interface language ("de", "en") with the programs as
// native files, "<name>.tlp", and beside the subfolders the cases of each
// example, "<name>.tlt", which hold for every language's file alike:
//
//   examples/de/addition.tlp   German comment
//   examples/en/addition.tlp   English comment, the same program
//   examples/addition.tlt      the cases, with the register type and count
//
// The first comment line of a program is its title in the menu.

#include "uDataType.h"

#include <QList>
#include <QString>

struct TExample {
    QString name;        // the file name without its extension: "addition"
    QString title;       // the first comment line, or the name when it has none
    QString summary;     // the second comment line: what the example computes
    QString programFile; // absolute path of the .tlp file
};

// The examples of `language` in `folder`, sorted by title; empty when the
// folder or its language subfolder is missing or holds no program. A file
// that cannot be read is left out.
QList<TExample> ListExamples(const QString& folder, const QString& language);

// The case file of an example program: "<folder>/<name>.tlt" for
// "<folder>/<language>/<name>.tlp".
QString ExampleCaseFile(const QString& programFile);

// What an example needs of the registers, from the header of its case file.
struct TExampleRegisters {
    TDataType type = dtByte;
    int count = 8;
};
// False when the case file is missing or cannot be read.
bool ReadExampleRegisters(const QString& programFile, TExampleRegisters& registers);
