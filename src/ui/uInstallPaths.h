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
// The first candidate that exists; the first candidate (beside the program)
// when none does, so that a message can name the expected place.
QString FindHelpDocument(const QString& applicationDir);
// FindHelpDocument for the running program.
QString HelpDocumentPath();
