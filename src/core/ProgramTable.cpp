/*
 * Holds the program as a vector of rows, with row 0 as the header, and makes it a Qt table model
 * whose model row is the program row minus one. Each row caches its decoded command, parameter
 * value and filled flag, so readers never parse text. A label is kept as a number, and only texts
 * not of the form "n:" go into fOddLabels. fFilledRows and fLabelsFrom are updated on each edit,
 * so IsBlank answers at once and RenumberLabels only touches rows from the lowest one changed
 * since the last renumbering. Each mutation emits the matching begin/end pair or a dataChanged
 * signal.
 */
#include "ProgramTable.h"

#include "uProgramEdit.h"
#include "uUtils.h"

#include <algorithm>
#include <limits>
#include <utility>

const QStringList& CommandList() {
    // The empty first entry makes each list index equal its TCommand value, with 0 as cmdEmpty.
    static const QStringList list{QString(),
                                  QStringLiteral("jmp"),
                                  QStringLiteral("isz"),
                                  QStringLiteral("inc"),
                                  QStringLiteral("dec"),
                                  QStringLiteral("stp")};
    return list;
}

int CommandIndex(QStringView text) {
    if (text.isEmpty()) return cmdEmpty;
    // Every command is three letters long, so any other length is cmdUnknown without comparing.
    if (text.size() != 3) return cmdUnknown;
    const QStringList& list = CommandList();
    for (int i = 1; i < list.size(); ++i)
        if (text.compare(list[i], Qt::CaseInsensitive) == 0) return i;
    return cmdUnknown;
}

namespace {
// Shares the list's own string when `text` is one of the commands as
// written there, so a million "inc" rows hold one string, not a million.
QString Interned(const QString& text) {
    const int index = CommandIndex(text);
    // Only the exact lower-case spelling shares the list's string; "INC" decodes to 3 but keeps
    // its own text.
    if (index > 0 && text == CommandList()[index]) return CommandList()[index];
    return text;
}

// True when `text` is exactly what QString::number writes for its value.
bool IsPlainNumber(QStringView text) {
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    // An empty text or a lone "-" is not a number.
    if (i >= text.size()) return false;
    // "0" passes, but "-0" (i is 1) and "007" fail because of their leading zero.
    if (text[i] == u'0') return text.size() == i + 1 && i == 0;
    for (; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    return true;
}

// The number n when `text` is exactly the label "n:" that RenumberLabels
// writes, else 0.
qint32 CanonicalLabelNumber(const QString& text) {
    const qsizetype n = text.size();
    // At most ten digits plus the colon, with no leading zero, so "0:" and "01:" return 0 and are
    // later stored as odd labels.
    if (n < 2 || n > 11 || text[n - 1] != u':' || text[0] == u'0') return 0;
    // A 64-bit sum holds ten digits without overflow; "2147483648:" exceeds qint32 and returns 0.
    qint64 value = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (text[i] < u'0' || text[i] > u'9') return 0;
        value = value * 10 + (text[i].unicode() - '0');
    }
    return value <= std::numeric_limits<qint32>::max() ? qint32(value) : 0;
}
} // namespace

// Starts as the header plus two program rows, which RenumberLabels labels "1:" and "2:".
ProgramTable::ProgramTable(QObject* parent)
    : QAbstractTableModel(parent),
      fRows(3), fHeader{QStringLiteral("Idx"), QStringLiteral("Cmd"), QStringLiteral("Param")} {
    RenumberLabels();
}

void ProgramTable::SetRowCount(int count) {
    // The header row always stays.
    count = std::max(count, 1);
    const int old = RowCount();
    if (count > old) {
        // New program rows old .. count-1 are model rows old-1 .. count-2.
        beginInsertRows(QModelIndex(), old - 1, count - 2);
        fRows.resize(size_t(count));
        LabelsStaleFrom(old); // the new rows come without labels
        endInsertRows();
    } else if (count < old) {
        beginRemoveRows(QModelIndex(), count - 1, old - 2);
        // The dropped rows leave the filled count before they are cut off.
        for (int r = count; r < old; ++r)
            fFilledRows -= fRows[size_t(r)].filled;
        fRows.resize(size_t(count));
        LabelsStaleFrom(count);
        // Odd labels of removed rows go, so the hash holds only rows that exist.
        for (auto it = fOddLabels.begin(); it != fOddLabels.end();)
            it = it.key() >= count ? fOddLabels.erase(it) : std::next(it);
        endRemoveRows();
    }
}

QString ProgramTable::LabelText(int row) const {
    const Row& r = fRows[size_t(row)];
    // A positive number is a canonical label, a negative one points into fOddLabels, and 0 is an
    // empty label.
    if (r.labelNumber > 0) return QString::number(r.labelNumber) + u':';
    if (r.labelNumber < 0) return fOddLabels.value(row);
    return QString();
}

void ProgramTable::SetLabel(int row, const QString& text) {
    Row& r = fRows[size_t(row)];
    // An old odd text is removed first, so a row that now gets a canonical or empty label leaves
    // no stale hash entry.
    fOddLabels.remove(row);
    LabelsStaleFrom(row);
    if (text.isEmpty()) {
        r.labelNumber = 0;
    } else if (const qint32 number = CanonicalLabelNumber(text)) {
        r.labelNumber = number;
    } else {
        r.labelNumber = -1;
        fOddLabels.insert(row, text);
    }
}

QString ProgramTable::GetCell(int col, int row) const {
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColumnCount) return QString();
    if (row == 0) return fHeader[col];
    switch (col) {
    case ColLabel:
        return LabelText(row);
    case ColCmd:
        return fRows[size_t(row)].cmd;
    default:
        return fRows[size_t(row)].param;
    }
}

void ProgramTable::SetCell(int col, int row, const QString& text) {
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColumnCount) return;
    if (row == 0) {
        fHeader[col] = text;
        // The header is not a model row, so its change goes out through headerDataChanged.
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    Row& r = fRows[size_t(row)];
    switch (col) {
    case ColLabel:
        SetLabel(row, text);
        break;
    case ColCmd:
        r.cmd = Interned(text);
        // The decoded index comes from the text as written, so "INC" still decodes to cmdInc.
        r.command = qint8(CommandIndex(text));
        UpdateFilled(row);
        break;
    default:
        WriteParam(row, text);
        break;
    }
    EmitRowChanged(row, col, col);
}

void ProgramTable::WriteParam(int row, const QString& text) {
    Row& r = fRows[size_t(row)];
    r.param = text;
    qint32 value = 0;
    // A text that does not convert is stored with a value of 0 and is never plain.
    const bool converts = TryStrToInt(text, value);
    r.paramValue = converts ? value : 0;
    r.plainParam = converts && IsPlainNumber(text);
    UpdateFilled(row);
}

void ProgramTable::WriteParamNumber(int row, qint32 number) {
    char16_t digits[12];
    char16_t* const end = digits + 12;
    char16_t* begin = end;
    // The magnitude is taken in unsigned arithmetic, so -2147483648 needs no overflowing negation;
    // twelve slots hold ten digits and a sign. For -305 the digits 5, 0, 3 are written backwards,
    // then '-'.
    quint32 rest = number < 0 ? 0u - quint32(number) : quint32(number);
    do {
        *--begin = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (number < 0) *--begin = u'-';
    Row& r = fRows[size_t(row)];
    // Keeps the buffer when nobody else shares it and it is large enough.
    if (r.param.size() != end - begin || !r.param.isDetached()) r.param.resize(end - begin);
    std::copy(begin, end, reinterpret_cast<char16_t*>(r.param.data()));
    r.paramValue = number;
    r.plainParam = true;
    // A number is never blank.
    fFilledRows += int(!r.filled);
    r.filled = true;
}

// The single-row writers emit nothing; this method gathers them into one signal.
void ProgramTable::SetParams(const std::vector<TParamWrite>& writes) {
    int low = RowCount();
    int high = 0;
    for (const TParamWrite& w : writes) {
        // Header rows and rows past the end are skipped without notice.
        if (w.row <= 0 || w.row >= RowCount()) continue;
        if (w.text)
            WriteParam(w.row, *w.text);
        else
            WriteParamNumber(w.row, w.number);
        low = std::min(low, w.row);
        high = std::max(high, w.row);
    }
    // One signal covers low .. high, including rows not written in between: writes to rows 3 and 9
    // report model rows 2 .. 8.
    if (low <= high)
        emit dataChanged(index(low - 1, ColParam), index(high - 1, ColParam), {Qt::DisplayRole});
}

// Rebuilds the hash. With from 4 and delta -2, keys 4 and 5 are dropped, 6 becomes 4, and keys
// below 4 stay.
void ProgramTable::MoveOddLabels(int from, int delta) {
    if (fOddLabels.isEmpty()) return;
    QHash<int, QString> moved;
    for (auto it = fOddLabels.cbegin(); it != fOddLabels.cend(); ++it) {
        if (it.key() < from)
            moved.insert(it.key(), it.value());
        else if (delta > 0 || it.key() >= from - delta)
            moved.insert(it.key() + delta, it.value());
    }
    fOddLabels.swap(moved);
}

void ProgramTable::InsertEmptyRows(int first, int count) {
    if (count < 1) return;
    const int old = RowCount();
    // A first of old appends at the end.
    first = std::clamp(first, 1, old);
    // The insertion is reported as rows added at the end; the moved rows are reported as changed
    // below.
    beginInsertRows(QModelIndex(), old - 1, old + count - 2);
    fRows.insert(fRows.begin() + first, size_t(count), Row());
    MoveOddLabels(first, count);
    LabelsStaleFrom(first);
    endInsertRows();
    // Only rows that shifted down need a changed signal.
    if (first < old)
        emit dataChanged(index(first - 1, ColLabel), index(RowCount() - 2, ColParam),
                         {Qt::DisplayRole});
}

void ProgramTable::DeleteRows(int first, int count) {
    const int old = RowCount();
    if (first < 1 || first >= old) return;
    count = std::min(count, old - first);
    if (count < 1) return;
    // The last count model rows, old-1-count .. old-2, are reported as removed.
    beginRemoveRows(QModelIndex(), old - 1 - count, old - 2);
    for (int r = first; r < first + count; ++r)
        fFilledRows -= fRows[size_t(r)].filled;
    fRows.erase(fRows.begin() + first, fRows.begin() + first + count);
    MoveOddLabels(first, -count);
    LabelsStaleFrom(first);
    endRemoveRows();
    // Rows that moved up into first and below it are reported as changed.
    if (first < RowCount())
        emit dataChanged(index(first - 1, ColLabel), index(RowCount() - 2, ColParam),
                         {Qt::DisplayRole});
}

void ProgramTable::UpdateFilled(int row) {
    Row& r = fRows[size_t(row)];
    const bool filled = !IsBlankText(r.cmd) || !IsBlankText(r.param);
    // Adds -1, 0 or +1, so the total stays in step with the flags.
    fFilledRows += int(filled) - int(r.filled);
    r.filled = filled;
}

void ProgramTable::ClearRow(int row) {
    if (row <= 0 || row >= RowCount()) return;
    fFilledRows -= fRows[size_t(row)].filled;
    // A default Row also clears the label (labelNumber 0) and all decoded fields.
    fRows[size_t(row)] = Row();
    fOddLabels.remove(row);
    LabelsStaleFrom(row);
    EmitRowChanged(row, ColLabel, ColParam);
}

void ProgramTable::CopyRow(int source, int target) {
    if (target <= 0 || target >= RowCount()) return;
    if (source <= 0 || source >= RowCount()) {
        ClearRow(target);
        return;
    }
    // The count is adjusted before the copy overwrites the target's flag.
    fFilledRows += int(fRows[size_t(source)].filled) - int(fRows[size_t(target)].filled);
    fRows[size_t(target)] = fRows[size_t(source)];
    LabelsStaleFrom(target);
    // A copied labelNumber of -1 needs its text copied into the hash too; otherwise any old odd
    // text of the target must go.
    if (fRows[size_t(source)].labelNumber < 0)
        fOddLabels.insert(target, fOddLabels.value(source));
    else
        fOddLabels.remove(target);
    EmitRowChanged(target, ColLabel, ColParam);
}

void ProgramTable::RenumberLabels() {
    // Rows below fLabelsFrom carry their labels already, and every odd
    // label lies at or behind it.
    const int from = std::max(fLabelsFrom, 1);
    // After this, every row is labelled, so the next call starts at the end unless an edit lowers
    // the mark.
    fLabelsFrom = RowCount();
    if (from >= RowCount()) return;
    for (int r = from; r < RowCount(); ++r)
        fRows[size_t(r)].labelNumber = r;
    // All odd labels lie at or after from and have just been overwritten by numbers, so the whole
    // hash is cleared.
    fOddLabels.clear();
    emit dataChanged(index(from - 1, ColLabel), index(RowCount() - 2, ColLabel), {Qt::DisplayRole});
}

QString ProgramTable::InstructionText(int row) const {
    return InstructionText(row, GetCell(ColCmd, row), GetCell(ColParam, row));
}

QString ProgramTable::InstructionText(int row, const QString& command, const QString& param) {
    // Row 4 with "inc" and "7" gives "4: inc(7)".
    return QString::number(row) + QStringLiteral(": ") + command + u'(' + param + u')';
}

void ProgramTable::Assign(const ProgramTable& other) {
    if (&other == this) return;
    beginResetModel();
    fRows = other.fRows;
    fOddLabels = other.fOddLabels;
    fFilledRows = other.fFilledRows;
    fLabelsFrom = other.fLabelsFrom;
    for (int c = 0; c < ColumnCount; ++c)
        fHeader[c] = other.fHeader[c];
    endResetModel();
}

void ProgramTable::Assign(ProgramTable&& other) {
    if (&other == this) return;
    beginResetModel();
    // Both models reset, because other loses its rows as well.
    other.beginResetModel();
    fRows.swap(other.fRows);
    fOddLabels.swap(other.fOddLabels);
    fFilledRows = std::exchange(other.fFilledRows, 0);
    // The emptied table's mark starts at 1; with only the header row, RenumberLabels returns at
    // once.
    fLabelsFrom = std::exchange(other.fLabelsFrom, 1);
    for (int c = 0; c < ColumnCount; ++c)
        fHeader[c] = other.fHeader[c];
    // The other table keeps its header row, as every table does.
    other.fRows.assign(1, Row());
    other.fOddLabels.clear();
    other.endResetModel();
    endResetModel();
}

void ProgramTable::EmitRowChanged(int row, int firstCol, int lastCol) {
    // Program row r is model row r-1.
    emit dataChanged(index(row - 1, firstCol), index(row - 1, lastCol), {Qt::DisplayRole});
}

int ProgramTable::rowCount(const QModelIndex& parent) const {
    // The header row is not counted as a model row.
    return parent.isValid() ? 0 : RowCount() - 1;
}

int ProgramTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProgramTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::AccessibleTextRole) {
        // The label with its note; without one, screen readers read the text.
        if (index.column() != ColLabel || !fLabelNote) return {};
        // The note function takes a program row, one more than the model row.
        const QString note = fLabelNote(index.row() + 1);
        if (note.isEmpty()) return {};
        return GetCell(ColLabel, index.row() + 1) + u' ' + note;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return GetCell(index.column(), index.row() + 1);
}

void ProgramTable::LabelNoteChanged(int row) {
    if (row < 1 || row >= RowCount()) return;
    const QModelIndex cell = index(row - 1, ColLabel);
    emit dataChanged(cell, cell, {Qt::AccessibleTextRole});
}

bool ProgramTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    // The model row plus one gives the program row; the result is true even when the text is
    // unchanged.
    SetCell(index.column(), index.row() + 1, value.toString());
    return true;
}

QVariant ProgramTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return fHeader[section];
}

Qt::ItemFlags ProgramTable::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Views may not edit or select labels; only SetCell and renumbering change them.
    if (index.column() == ColLabel) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
