#pragma once

#include "ProgramTable.h"

#include <QString>
#include <functional>
#include <initializer_list>

// Inserting and deleting program rows with the jump targets renumbered,
// on the table alone. Both ask before they change rows next to an "isz",
// whose skip would then land elsewhere.

// The four lines of the "isz" warning, joined by CR LF.
QString IszWarningText();

// Answers the "isz" warning: true goes on (Ja), false ends the operation.
using TConfirmIsz = std::function<bool(const QString& text)>;

// The first of `rows`, in their order, whose command in lower case is
// exactly "isz"; rows below 1 are skipped. 0 when none is.
int FirstIszRow(const ProgramTable& table, std::initializer_list<int> rows);

// The jump target that `text` reads as: leading blanks, an optional sign
// and decimal digits in the signed 32-bit range, nothing behind them.
// False for anything else (empty, hexadecimal, letters), and for -1, the
// mark for no value; such targets are never renumbered.
bool ReadJumpTarget(QStringView text, qint64& target);

// The first new row of an insertion "Vor Zeile" (`after` false) or "Nach
// Zeile" (`after` true) row `row`: after row R is before row R + 1.
inline int FirstInsertedRow(int row, bool after) {
    return after ? row + 1 : row;
}

// Inserts `count` empty rows so that the first of them is row `first`,
// which the dialog gives as 1 to N + 2 for N program rows. Past the end
// nothing moves and the rows are appended; below 1 counts as 1. Asks
// `confirm` when row first - 1 or first - 2 holds "isz". Every "jmp"
// target >= first is raised by `count`; labels are renumbered. Returns
// whether the table changed (false on Nein or a count below 1).
bool InsertProgramRows(ProgramTable& table, int first, int count, const TConfirmIsz& confirm);

// Deletes the rows `start` .. start + count - 1; of a range reaching past
// the last row only the existing rows start .. N go, never a row before
// `start` nor the header. Asks `confirm` when row start, start - 1 or
// start - 2 holds "isz". Every "jmp" target >= start is lowered by the
// number of rows deleted; labels are renumbered. Returns whether the
// table changed (false on Nein or when no row lies in the range).
bool DeleteProgramRows(ProgramTable& table, int start, int count, const TConfirmIsz& confirm);
