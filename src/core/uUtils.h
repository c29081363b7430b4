#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// The one integer conversion for cell and edit-box texts: leading blanks,
// an optional sign, then decimal digits or hexadecimal digits behind "$",
// "x" or "0x". Nothing may follow the digits and the result must fit a
// signed 32-bit integer; otherwise `failValue` comes back (0 for the engine
// and the register boxes, -1 for the file readers).
qint32 StrToIntDef(QStringView text, qint32 failValue);

// True when `text` converts; the value goes to `value`.
bool TryStrToInt(QStringView text, qint32& value);

void DelayAndServeEvents(int ms);

// Pauses for `ms` milliseconds while processing events. Never returns
// before the deadline unless the application is terminating; a pause of
// 0 or less returns at once without processing anything (inline, since a
// run at full speed calls it after every step).
inline void Delay(int ms) {
    if (ms > 0) DelayAndServeEvents(ms);
}

// Set when the main window closes: a running program and any Delay stop at
// once. Kept here so that core code can ask without knowing the window.
bool ApplicationTerminating();
void SetApplicationTerminating(bool terminating);

// A step count as the status bar shows it: whole number with the thousands
// separators of the default locale ("1.000.000" in German), never in
// exponent form however large.
QString FormatStepCount(qint64 steps);
