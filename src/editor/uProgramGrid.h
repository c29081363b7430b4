#pragma once

#include <QTableView>

class ProgramTable;

// The program grid (sgProgram): a table view over the ProgramTable with
// the header row "Idx", "Cmd", "Param", fixed column widths, 19-pixel rows
// and lines between all cells. Its editing switch is the one a run turns
// off; the cell editor rules of the program editor build on this class.
class TProgramGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 17;
    static constexpr int RowHeight = 19;

    explicit TProgramGrid(QWidget* parent = nullptr);
    ~TProgramGrid() override;

    void SetProgramTable(ProgramTable* table);
    ProgramTable* Table() const { return fTable; }

    // Editing switch: off during a run, when no cell can be edited or
    // selected.
    bool Editing() const { return fEditing; }
    void SetEditing(bool editing);

    // The rectangle of the cell in column `col` and table row `row` (1 is
    // the first program row, 0 the header), in the grid's client
    // coordinates, whose origin is the top left of the header row. A row
    // that is not in view, or beyond the last row, gives an empty rectangle
    // with its top at 0.
    QRect CellRect(int col, int row) const;
    // Top left of the grid's client area in widget coordinates.
    QPoint ClientOrigin() const { return contentsRect().topLeft(); }

signals:
    // The grid has scrolled (sgProgramTopLeftChanged).
    void TopLeftChanged();

private:
    void CloseEditor();

    ProgramTable* fTable = nullptr;
    bool fEditing = true;
};
