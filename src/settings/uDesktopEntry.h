#pragma once

#include <QString>
#include <QStringList>

// Desktop Entry quoting and reading, so that a program path of any spelling
// survives the way into an "Exec" line and back.

// One argument of an Exec value. Left bare unless it holds a reserved
// character (blank, quotes, backslash, shell specials); then in double
// quotes with '"', '`', '$' and '\' escaped by a backslash. '%' is always
// doubled. Some openers take a quote as part of the program's name, so
// quotes are written only where the rules ask for them.
QString QuoteExecArgument(const QString& argument);

// A value of type string as a desktop file stores it: backslash, newline,
// tab and carriage return as escape sequences, a leading blank as "\s".
QString EscapeDesktopValue(const QString& value);
// The reverse, for a value read from a desktop file.
QString UnescapeDesktopValue(const QString& value);

// Splits an Exec value (already unescaped) into its arguments, undoing the
// quoting; field codes stay as they are ("%f"), "%%" becomes "%". False for
// an unterminated quote or an empty command.
bool SplitExecValue(const QString& exec, QStringList& arguments);

// The value of `key` in the [Desktop Entry] group of the file at `path`,
// unescaped; empty when the file or the key is missing.
QString DesktopEntryValue(const QString& path, const QString& key);
