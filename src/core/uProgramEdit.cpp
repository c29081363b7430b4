#include "uProgramEdit.h"

#include <QCoreApplication>

#include <algorithm>
#include <deque>
#include <limits>

// ---- Parameter edits ----------------------------------------------------

QString FilterDigits(QStringView text) {
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') digits.append(c);
    return digits;
}

bool IsBlankText(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0x20; });
}

bool IsEmptyRow(const ProgramTable& table, int row) {
    return row > 0 && !table.IsFilledRow(row);
}

bool HasProgram(const ProgramTable& table) {
    return !table.IsBlank();
}

void ApplyParamEdit(ProgramTable& table, int row, const QString& digits) {
    if (row >= 1 && row < table.RowCount() && table.GetCell(ProgramTable::ColParam, row) != digits)
        table.SetCell(ProgramTable::ColParam, row, digits);
    KeepSpareRows(table);
    table.RenumberLabels();
}

void KeepSpareRows(ProgramTable& table) {
    if (!IsEmptyRow(table, table.RowCount() - 1)) table.SetRowCount(table.RowCount() + 1);
    if (!IsEmptyRow(table, table.RowCount() - 2)) table.SetRowCount(table.RowCount() + 1);
    if (IsEmptyRow(table, table.RowCount() - 3)) table.SetRowCount(table.RowCount() - 1);
    if (table.RowCount() < 3) table.SetRowCount(3);
}

// ---- Inserting and deleting rows ----------------------------------------

namespace {

bool IsIsz(const ProgramTable& table, int row) {
    return table.GetCell(ProgramTable::ColCmd, row).toLower() == QLatin1String("isz");
}

// Asks once when one of `rows` holds "isz"; true when the operation goes on.
bool ConfirmIsz(const ProgramTable& table, std::initializer_list<int> rows,
                const TConfirmIsz& confirm) {
    if (FirstIszRow(table, rows) == 0) return true;
    return confirm && confirm(IszWarningText());
}

// The jump target of "jmp" row `row`, as ReadJumpTarget reads its text;
// a plain number is its decoded value and needs no reading.
bool RowJumpTarget(const ProgramTable& table, int row, qint32 decoded, qint64& target) {
    if (!table.IsPlainParam(row)) return ReadJumpTarget(table.ParamText(row), target);
    if (decoded == -1) return false;
    target = decoded;
    return true;
}

// Adds `delta` to every "jmp" target >= `from`, written back in decimal.
// A raised target stops at the largest row number there can be: past it
// the text would no longer read as a number, which would turn a jump to a
// row beyond the program into an invalid one and not survive a reload.
// `record` learns what the reverse cannot work out from the new texts.
void ShiftJumpTargets(ProgramTable& table, int from, int delta, TRowShiftRecord* record) {
    constexpr qint64 kLargest = std::numeric_limits<qint32>::max();
    // Targets below it neither move nor go into the record. A text that
    // reads as a target decodes to that target, so rows whose decoded
    // parameter lies below it need no reading of their text.
    const qint64 lowest = record && delta < 0 ? qint64(from) + delta : qint64(from);
    std::vector<ProgramTable::TParamWrite> writes;
    for (int row = 1; row < table.RowCount(); ++row) {
        const TDecodedRow decoded = table.DecodeRow(row);
        if (decoded.command != cmdJmp || decoded.param < lowest) continue;
        qint64 target = 0;
        if (!RowJumpTarget(table, row, decoded.param, target)) continue;
        if (target < from) {
            // A kept target that reads like a lowered one.
            if (record && delta < 0 && target >= qint64(from) + delta)
                record->keptJumps.push_back(row);
            continue;
        }
        const qint64 moved = std::min(target + delta, kLargest);
        // A target lowered to -1 no longer reads as one, so its old text
        // goes into the record as well.
        if (record && (moved != target + delta || moved == -1 || !table.IsPlainParam(row)))
            record->oddJumps.emplace_back(row, table.ParamText(row));
        if (moved != target) writes.push_back({row, qint32(moved), nullptr});
    }
    table.SetParams(writes);
}

// The reverse of ShiftJumpTargets by `delta` from `from`, on the table it
// left: targets that now read >= from + delta go back.
void UnshiftJumpTargets(ProgramTable& table, const TRowShiftRecord& record, int delta) {
    const qint64 movedFrom = qint64(record.jumpsFrom) + delta;
    std::vector<ProgramTable::TParamWrite> writes;
    std::deque<QString> wide; // texts beyond the 32-bit range, kept in place
    auto odd = record.oddJumps.begin();
    auto kept = record.keptJumps.begin();
    for (int row = 1; row < table.RowCount(); ++row) {
        const TDecodedRow decoded = table.DecodeRow(row);
        if (decoded.command != cmdJmp) continue;
        // Only renumbered jumps are in the record's odd texts; they go back
        // whatever their new text reads as.
        while (odd != record.oddJumps.end() && odd->first < row)
            ++odd;
        if (odd != record.oddJumps.end() && odd->first == row) {
            writes.push_back({row, 0, &odd->second});
            continue;
        }
        if (decoded.param < movedFrom) continue;
        qint64 target = 0;
        if (!RowJumpTarget(table, row, decoded.param, target)) continue;
        while (kept != record.keptJumps.end() && *kept < row)
            ++kept;
        if (kept != record.keptJumps.end() && *kept == row) continue;
        if (const qint64 back = target - delta; back <= std::numeric_limits<qint32>::max())
            writes.push_back({row, qint32(back), nullptr});
        else // not from a shift this record describes; written as before
            writes.push_back({row, 0, &wide.emplace_back(QString::number(back))});
    }
    table.SetParams(writes);
}

} // namespace

QString IszWarningText() {
    // Lines joined by CR LF, as the message box has always shown them.
    return QCoreApplication::translate("TProgramEdit",
                                       "Achtung: Sie befinden sich innerhalb einer ISZ-Bedingung.\n"
                                       "Diese wird durch den Befehl fehlerhaft.\n"
                                       "\n"
                                       "Möchten Sie die Aktion dennoch durchführen?")
        .replace(u'\n', QStringLiteral("\r\n"));
}

bool AlwaysConfirm(const QString&) {
    return true;
}

int FirstIszRow(const ProgramTable& table, std::initializer_list<int> rows) {
    for (int row : rows)
        if (row >= 1 && IsIsz(table, row)) return row;
    return 0;
}

bool ReadJumpTarget(QStringView text, qint64& target) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == text.size()) return false;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return false;
        value = value * 10 + (text[i].unicode() - '0');
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return false;
    if (value == -1) return false;
    target = value;
    return true;
}

bool InsertProgramRows(ProgramTable& table, int first, int count, const TConfirmIsz& confirm) {
    return InsertProgramRows(table, first, count, confirm, nullptr);
}

bool InsertProgramRows(ProgramTable& table, int first, int count, const TConfirmIsz& confirm,
                       TRowShiftRecord* record) {
    if (count < 1) return false;
    const int n = table.RowCount() - 1;
    // Past the end nothing moves and the new rows are appended; "Nach
    // Zeile" N + 1 gives first = N + 2, so a target N + 1 stays.
    first = std::max(first, 1);
    if (!ConfirmIsz(table, {first - 1, first - 2}, confirm)) return false;

    // The rows from `first` on move down as if copied from the bottom up,
    // and the rows they leave are empty.
    const int at = std::min(first, n + 1);
    if (record) *record = {at, first, count, n + 1, n + 1 + count, {}, {}, {}};
    table.InsertEmptyRows(at, count);
    ShiftJumpTargets(table, first, count, record);
    table.RenumberLabels();
    table.NotifyRowsShifted(first, count);
    return true;
}

void UndoInsertProgramRows(ProgramTable& table, const TRowShiftRecord& record) {
    UnshiftJumpTargets(table, record, record.count);
    table.DeleteRows(record.first, record.count);
    table.SetRowCount(record.rowCountBefore);
    table.RenumberLabels();
    table.NotifyRowsShifted(record.jumpsFrom, -record.count);
}

bool DeleteProgramRows(ProgramTable& table, int start, int count, const TConfirmIsz& confirm) {
    return DeleteProgramRows(table, start, count, confirm, nullptr);
}

bool DeleteProgramRows(ProgramTable& table, int start, int count, const TConfirmIsz& confirm,
                       TRowShiftRecord* record) {
    const int n = table.RowCount() - 1;
    start = std::max(start, 1);
    // Only the rows that exist are deleted.
    count = std::min(count, n - start + 1);
    if (count < 1) return false;
    if (!ConfirmIsz(table, {start, start - 1, start - 2}, confirm)) return false;

    if (record) {
        *record = {start, start, count, n + 1, n + 1 - count, {}, {}, {}};
        record->deletedRows.reserve(size_t(count));
        for (int r = start; r < start + count; ++r)
            record->deletedRows.emplace_back(table.GetCell(ProgramTable::ColCmd, r),
                                             table.GetCell(ProgramTable::ColParam, r));
    }
    // The rows behind move up as if copied from the top down.
    table.DeleteRows(start, count);
    ShiftJumpTargets(table, start, -count, record);
    table.RenumberLabels();
    table.NotifyRowsShifted(start, -count);
    return true;
}

void UndoDeleteProgramRows(ProgramTable& table, const TRowShiftRecord& record) {
    UnshiftJumpTargets(table, record, -record.count);
    table.InsertEmptyRows(record.first, record.count);
    int row = record.first;
    for (const auto& [command, param] : record.deletedRows) {
        table.SetCell(ProgramTable::ColCmd, row, command);
        table.SetCell(ProgramTable::ColParam, row, param);
        ++row;
    }
    table.SetRowCount(record.rowCountBefore);
    table.RenumberLabels();
    table.NotifyRowsShifted(record.first, record.count);
}
