/*
 * Stores breakpoints as one flag byte per program row, indexed by row, with a running count so
 * IsEmpty needs no scan. Toggle and the table's row shifts edit the vector, and Trim then cuts
 * trailing zeros. A model reset empties it, and Changed follows each edit.
 */
#include "uBreakpoints.h"

#include <algorithm>

TBreakpoints::TBreakpoints(ProgramTable& table, QObject* parent) : QObject(parent) {
    connect(&table, &ProgramTable::ProgramRowsShifted, this, &TBreakpoints::RowsShifted);
    connect(&table, &QAbstractItemModel::modelReset, this, &TBreakpoints::Clear);
}

void TBreakpoints::Toggle(int row) {
    if (row < 1) return;
    // Growing to row + 1 makes the row addressable: toggling row 5 on an empty set gives flags for
    // rows 0 to 5.
    if (row >= int(fFlags.size())) fFlags.resize(size_t(row) + 1, 0);
    quint8& flag = fFlags[size_t(row)];
    flag = flag ? 0 : 1;
    fCount += flag ? 1 : -1;
    Trim();
    emit Changed();
}

void TBreakpoints::Clear() {
    if (fFlags.empty()) return;
    fFlags.clear();
    fCount = 0;
    emit Changed();
}

QList<int> TBreakpoints::Rows() const {
    QList<int> rows;
    rows.reserve(fCount);
    for (size_t row = 1; row < fFlags.size(); ++row)
        if (fFlags[row]) rows.append(int(row));
    return rows;
}

void TBreakpoints::RowsShifted(int first, int delta) {
    first = std::max(first, 1);
    // Rows at or past the flag end carry no breakpoint, so there is nothing to move.
    if (delta == 0 || first >= int(fFlags.size())) return;
    const auto at = fFlags.begin() + first;
    if (delta > 0) {
        fFlags.insert(at, size_t(delta), 0);
    } else {
        // Deletes -delta flags from `first`, capped at the end, and takes the set ones off the
        // count: first 3, delta -2 drops rows 3 and 4.
        const auto end = fFlags.begin() + std::min(first - delta, int(fFlags.size()));
        fCount -= int(std::count(at, end, quint8(1)));
        fFlags.erase(at, end);
    }
    Trim();
    emit Changed();
}

void TBreakpoints::Trim() {
    while (!fFlags.empty() && fFlags.back() == 0)
        fFlags.pop_back();
}
