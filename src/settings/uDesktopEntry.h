#pragma once

#include <QString>

// Desktop Entry quoting, so that a program path of any spelling survives
// the way into an "Exec" line and back.

// One argument of an Exec value: in double quotes, with '"', '`', '$' and
// '\' escaped by a backslash and '%' doubled.
QString QuoteExecArgument(const QString& argument);

// A value of type string as a desktop file stores it: backslash, newline,
// tab and carriage return as escape sequences, a leading blank as "\s".
QString EscapeDesktopValue(const QString& value);
