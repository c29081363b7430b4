#pragma once

#include "ProgramTable.h"

#include <QList>
#include <QObject>
#include <vector>

// The program rows that carry a breakpoint, kept with the open document for
// as long as it is open; the file formats know nothing of them. A breakpoint
// follows its row through row insertion and deletion and goes with the whole
// program on New and Open (the table's model reset).
class TBreakpoints : public QObject {
    Q_OBJECT
public:
    explicit TBreakpoints(ProgramTable& table, QObject* parent = nullptr);

    // True when program row `row` has a breakpoint; one bounds check and one
    // load, cheap enough for the run loop.
    bool Contains(int row) const {
        return row > 0 && row < int(fFlags.size()) && fFlags[size_t(row)] != 0;
    }
    bool IsEmpty() const { return fCount == 0; }
    // Sets the breakpoint of program row `row` (from 1), or clears it when set.
    void Toggle(int row);
    void Clear();
    // The rows with a breakpoint, ascending.
    QList<int> Rows() const;

    // The flat view the run loop reads: Flags()[row] != 0 for a row with a
    // breakpoint, for rows below FlagCount().
    const quint8* Flags() const { return fFlags.data(); }
    int FlagCount() const { return int(fFlags.size()); }

signals:
    void Changed();

private:
    // Rows from `first` on moved by `delta` (see ProgramTable::ProgramRowsShifted).
    void RowsShifted(int first, int delta);
    // Drops trailing rows without a breakpoint.
    void Trim();

    std::vector<quint8> fFlags; // index: program row; row 0 is never set
    int fCount = 0;
};
