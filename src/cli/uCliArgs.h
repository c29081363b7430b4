#pragma once

#include "ProgramTable.h"
#include "uDocument.h"
#include "uUserError.h"

#include <QString>
#include <QStringList>
#include <memory>

// A bad command line or file: the message for standard error.
struct TUsageError : TUserError {
    using TUserError::TUserError;
};

// A program file as read: its table, comment and the document name the
// window would give it.
struct TCliDocument {
    std::unique_ptr<ProgramTable> table = std::make_unique<ProgramTable>();
    QStringList comment;
    TDocumentState state;
};

// Reads FILE as the window's Open does for a file named on its command
// line: ".tlc" (in any case) is imported, anything else read as native.
TCliDocument ReadDocument(const QString& fileName);

// Takes the value behind an option, either "--opt=value" or "--opt value".
QString OptionValue(const QStringList& args, int& i, const QString& option);

bool IsOption(const QString& arg, const QString& option);

// Throws the usage error for an argument no command takes: an unknown
// option or a surplus argument.
[[noreturn]] void RejectUnknown(const QString& arg);

// True when the two names lead to the same file (hard links too), or, for
// files not yet there, to the same place.
bool SameFile(const QString& a, const QString& b);
