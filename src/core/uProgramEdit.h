#pragma once

#include "ProgramTable.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// The editing rules of the program on the table alone: what a parameter
// may hold, which rows count as empty, the spare rows at the end, and
// inserting and deleting rows with the jump targets renumbered. The grid
// editor and the row dialogs apply them; nothing here needs a window.

// ---- Parameter edits ----------------------------------------------------

// The ASCII digits of `text` in their order; everything else is dropped.
QString FilterDigits(QStringView text);
// True when `text` holds nothing but blanks and control characters.
bool IsBlankText(QStringView text);
// A program row is empty when its command and parameter are blank; the
// label does not count. The header row (0) never counts as empty; rows
// past the end do.
bool IsEmptyRow(const ProgramTable& table, int row);
// True when some program row holds a non-blank command or parameter.
bool HasProgram(const ProgramTable& table);
// Keeps two empty spare rows behind the last row with content: grows at
// once, and gives back surplus empty rows one per call. Never leaves fewer
// than the header and two program rows. Does not renumber.
void KeepSpareRows(ProgramTable& table);
// The table's part of a parameter edit: row `row` gets the parameter
// `digits` (when it differs), then the spare rows and the labels follow.
void ApplyParamEdit(ProgramTable& table, int row, const QString& digits);

// ---- Inserting and deleting rows ----------------------------------------

// Both ask before they change rows next to an "isz", whose skip would then
// land elsewhere.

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
// target >= first is raised by `count`, to 2147483647 at most (no table
// reaches that row, so the program does the same, and the text still
// reads as a number); labels are renumbered. Returns whether the table
// changed (false on Nein or a count below 1).
// What an insertion or deletion did, so that it can be taken back exactly
// without a copy of the program: where rows went, the deleted rows' texts
// and the few jump targets whose old text does not follow from the new one.
struct TRowShiftRecord {
    int first = 0;          // first row inserted / deleted (after clamping)
    int jumpsFrom = 0;      // jump targets >= this were renumbered
    int count = 0;          // rows inserted / deleted
    int rowCountBefore = 0; // RowCount() before
    int rowCountAfter = 0;  // RowCount() after
    // Command and parameter of each deleted row, in order.
    std::vector<std::pair<QString, QString>> deletedRows;
    // Renumbered jumps whose old text is not the new target minus the
    // shift ("+7", "007", a target stopped at the largest row number, one
    // lowered to -1, which no longer reads as a target):
    // row in the table after the operation, old text; ascending rows.
    std::vector<std::pair<int, QString>> oddJumps;
    // Deletion: jumps left alone whose target now reads like a lowered one
    // (rows after the operation, ascending).
    std::vector<int> keptJumps;
};

// Always answers the "isz" warning with Ja: for doing again what the user
// already allowed.
bool AlwaysConfirm(const QString& text);

bool InsertProgramRows(ProgramTable& table, int first, int count, const TConfirmIsz& confirm);
bool InsertProgramRows(ProgramTable& table, int first, int count, const TConfirmIsz& confirm,
                       TRowShiftRecord* record);
// Takes back an insertion that `record` describes; the table must be as
// the insertion left it (trailing empty rows aside).
void UndoInsertProgramRows(ProgramTable& table, const TRowShiftRecord& record);

// Deletes the rows `start` .. start + count - 1; of a range reaching past
// the last row only the existing rows start .. N go, never a row before
// `start` nor the header. Asks `confirm` when row start, start - 1 or
// start - 2 holds "isz". Every "jmp" target >= start is lowered by the
// number of rows deleted; labels are renumbered. Returns whether the
// table changed (false on Nein or when no row lies in the range).
bool DeleteProgramRows(ProgramTable& table, int start, int count, const TConfirmIsz& confirm);
bool DeleteProgramRows(ProgramTable& table, int start, int count, const TConfirmIsz& confirm,
                       TRowShiftRecord* record);
// Takes back a deletion that `record` describes; the table must be as the
// deletion left it (trailing empty rows aside).
void UndoDeleteProgramRows(ProgramTable& table, const TRowShiftRecord& record);
