#pragma once

#include <QStringList>
#include <QTextStream>

// The "test" command: checks every program with the cases of a case file
// and reports per program, per case and in total, as text or JSON and
// optionally as a JUnit report; returns the exit code.
int Test(const QStringList& args, QTextStream& out, QTextStream& err);
