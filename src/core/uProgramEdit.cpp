#include "uProgramEdit.h"

#include <QCoreApplication>

#include <algorithm>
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

bool IsJmp(const ProgramTable& table, int row) {
    return table.GetCell(ProgramTable::ColCmd, row).toLower() == QLatin1String("jmp");
}

// Asks once when one of `rows` holds "isz"; true when the operation goes on.
bool ConfirmIsz(const ProgramTable& table, std::initializer_list<int> rows,
                const TConfirmIsz& confirm) {
    if (FirstIszRow(table, rows) == 0) return true;
    return confirm && confirm(IszWarningText());
}

// Adds `delta` to every "jmp" target >= `from`, written back in decimal.
// A raised target stops at the largest row number there can be: past it
// the text would no longer read as a number, which would turn a jump to a
// row beyond the program into an invalid one and not survive a reload.
void ShiftJumpTargets(ProgramTable& table, int from, int delta) {
    constexpr qint64 kLargest = std::numeric_limits<qint32>::max();
    for (int row = 1; row < table.RowCount(); ++row) {
        if (!IsJmp(table, row)) continue;
        qint64 target = 0;
        if (!ReadJumpTarget(table.GetCell(ProgramTable::ColParam, row), target)) continue;
        if (target < from) continue;
        const qint64 moved = std::min(target + delta, kLargest);
        if (moved != target) table.SetCell(ProgramTable::ColParam, row, QString::number(moved));
    }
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
    if (count < 1) return false;
    const int n = table.RowCount() - 1;
    // Past the end nothing moves and the new rows are appended; "Nach
    // Zeile" N + 1 gives first = N + 2, so a target N + 1 stays.
    first = std::max(first, 1);
    if (!ConfirmIsz(table, {first - 1, first - 2}, confirm)) return false;

    table.SetRowCount(table.RowCount() + count);
    // From the bottom up, so that no row is overwritten before it is copied.
    for (int b = n; b >= first; --b)
        table.CopyRow(b, b + count);
    for (int r = first; r < first + count && r < table.RowCount(); ++r)
        table.ClearRow(r);
    ShiftJumpTargets(table, first, count);
    table.RenumberLabels();
    table.NotifyRowsShifted(first, count);
    return true;
}

bool DeleteProgramRows(ProgramTable& table, int start, int count, const TConfirmIsz& confirm) {
    const int n = table.RowCount() - 1;
    start = std::max(start, 1);
    // Only the rows that exist are deleted.
    count = std::min(count, n - start + 1);
    if (count < 1) return false;
    if (!ConfirmIsz(table, {start, start - 1, start - 2}, confirm)) return false;

    for (int x = start; x <= n - count; ++x) {
        table.CopyRow(x + count, x);
        table.ClearRow(x + count);
    }
    table.SetRowCount(table.RowCount() - count);
    ShiftJumpTargets(table, start, -count);
    table.RenumberLabels();
    table.NotifyRowsShifted(start, -count);
    return true;
}
