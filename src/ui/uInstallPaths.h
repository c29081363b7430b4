#pragma once

#include <QString>
#include <QStringList>

// Where the program finds the files that are shipped with it: beside the
// executable (a build tree, or a copy of the program folder), or in the
// share folder of an installation (<prefix>/bin/tolvar with
// <prefix>/share/tolvar/...).

// "Tolvar Computer XP - Kurzreferenz.pdf"
QString HelpDocumentName();
// The places looked at for the help document, in order, for a program in
// `applicationDir`.
QStringList HelpDocumentCandidates(const QString& applicationDir);
// The first candidate that is a file; empty when none is.
QString FindHelpDocument(const QString& applicationDir);

// "examples": the folder of the example programs, with one subfolder per
// language ("de", "en") holding the programs and the case files beside them.
QString ExampleFolderName();
// The places looked at for the example folder, in the same order.
QStringList ExampleFolderCandidates(const QString& applicationDir);
// The first candidate that is a folder; empty when none is.
QString FindExampleFolder(const QString& applicationDir);
