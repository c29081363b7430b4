#pragma once

#include <QStringList>
#include <QTextStream>

// Exit codes of tolvar-cli.
enum TCliExit {
    exitHalted = 0, // the program ran to "stp" (or the command succeeded)
    exitProgramError = 1,
    exitUsage = 2, // bad arguments, unreadable or unwritable files
    exitStepLimit = 3,
    exitTestsFailed = 4, // test: a case of some program failed
};

// Executes one command line (without the program name) and returns its exit
// code; normal output goes to `out`, messages to `err`.
int RunCli(const QStringList& args, QTextStream& out, QTextStream& err);

// The line that points to --help after a usage error.
QString HelpHint();
