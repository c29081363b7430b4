#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ProgramTable;
class QTableView;
class TBreakpoints;

// The breakpoint column of the program grid: the label cells show a red dot
// on a row with a breakpoint, screen readers hear the note "Haltepunkt"
// with such a label, and Toggle sets or clears a row's breakpoint (the grid
// calls it for a click on a label and for F9). Rows are table rows (row 0
// is the header row); the table is the grid's model.
class TBreakpointColumn : public QObject {
    Q_OBJECT
public:
    // Paints the dots in `grid`'s label column; `grid` owns the column.
    explicit TBreakpointColumn(QTableView* grid);

    // nullptr: no breakpoints. The column does not own them.
    void SetBreakpoints(TBreakpoints* breakpoints);
    TBreakpoints* Breakpoints() const { return fBreakpoints.data(); }
    // The note screen readers read with a label that has a breakpoint.
    static QString Note();

    // Gives the grid's table the label note (none without breakpoints);
    // called when the grid got a new table.
    void AttachLabelNote();
    // Takes the note from the grid's table before the grid lets it go.
    void DetachLabelNote();
    // Sets or clears the breakpoint of a program row of the table.
    void Toggle(int row);

private:
    ProgramTable* Table() const;
    void BreakpointsChanged();

    QTableView* fGrid;
    QPointer<TBreakpoints> fBreakpoints;
    QList<int> fBreakpointRows; // as last drawn, to tell screen readers what changed
};
