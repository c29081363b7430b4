#pragma once

#include "ProgramTable.h"
#include "uBreakpointColumn.h"
#include "uBreakpoints.h"
#include "uProgramEdit.h"

#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QTableView>

class TComboBoxWTab;
#include "uProgramEdits.h"
class QLineEdit;

// ---- The program grid ---------------------------------------------------

// The program grid `sgProgram`: a table view over a ProgramTable with the
// parameter cell's editor always open on the current cell, and the command
// chooser `cbxInplace` shown over a command cell when one is selected.
//
// Only parameter cells (column 2) ever become current. Selecting a command
// cell (column 1) by mouse or keyboard opens the chooser over it instead;
// label cells (column 0) are never selected, and while editing is switched
// off no cell is. Program row r is model row r - 1; rows and columns in the
// public functions are the table's (row 0 is the header row).
//
// The window creates the chooser as a child of the panel that holds the
// grid (never of a QSplitter, which would take it as a pane) and hands it
// over with AttachInplaceEditor. It connects the signals:
//   ProgramEdited  -> set fFileChanged (a parameter edit left a non-blank program)
//   CommandChanged -> set fFileChanged (a command was picked or deleted in the chooser)
//   TopLeftChanged -> PlaceArrow (the grid scrolled)
//   PopupRequested -> show popProgram at the point (or use SetPopupMenu)
//
// The chooser's placement, keys and picks are in uProgramGridChooser.cpp;
// the breakpoint dots, notes and toggling belong to TBreakpointColumn.
class TProgramGrid : public QTableView {
    Q_OBJECT
public:
    // Design heights; the grid multiplies them and its column widths by
    // the window's zoom.
    enum { HeaderHeight = 17, DefaultRowHeight = 19 };

    // Where the user's input goes: nowhere (editing is off, or no cell is
    // current), into the parameter editor of the current cell, or into the
    // chooser over a command cell (the parameter editor stays open beneath).
    enum class TEditState { Idle, EditingParam, ChoosingCommand };

    explicit TProgramGrid(QWidget* parent = nullptr);

    void SetTable(ProgramTable* table);
    ProgramTable* Table() const { return fTable.data(); }
    // The document's edit history, for the table set here: every change the
    // grid makes goes through it as an undo command. Without it the grid
    // writes the table directly. The editing switch turns its Undo and
    // Redo off and on with the grid's editing.
    void SetEdits(TProgramEdits* edits);

    // Takes `chooser` as the command chooser: gives it the command list,
    // turns WantTabs on, hides it and binds its key, select and exit events.
    void AttachInplaceEditor(TComboBoxWTab* chooser);
    TComboBoxWTab* InplaceEditor() const { return fChooser; }
    // The program row whose command the chooser edits (0 before first use).
    int InplaceRow() const { return fInplaceRow; }
    TEditState EditState() const { return fState; }

    // The rows with a breakpoint, drawn as a red dot in the label column. A
    // click on a row's label, or F9 on the current row (or in the chooser on
    // its row), sets or clears the row's breakpoint, also while a program
    // runs. nullptr: no breakpoints. The grid does not own them.
    void SetBreakpoints(TBreakpoints* breakpoints) {
        fBreakpointColumn->SetBreakpoints(breakpoints);
    }
    TBreakpoints* Breakpoints() const { return fBreakpointColumn->Breakpoints(); }
    // The note screen readers read with a label that has a breakpoint.
    static QString BreakpointNote() { return TBreakpointColumn::Note(); }

    // The editing switch; off while a program runs.
    void SetEditingEnabled(bool enabled);
    bool EditingEnabled() const { return fEditingEnabled; }

    // Makes a cell current as a click or key would, through the selection
    // rule: a command cell opens the chooser, a label cell does nothing.
    // Returns whether the current cell is now (col, row).
    bool SetCurrentCell(int col, int row);
    // Current column and table row; -1 and 0 while there is none.
    int CurrentCol() const;
    int CurrentRow() const;

    // The parameter editor; visible while a parameter cell is current and
    // editing is on.
    QLineEdit* ParamEditor() const { return fEdit; }

    // The cell's rectangle in the grid's own widget coordinates (the header
    // row included). A program row that is not in view gives an empty
    // rectangle with top 0, so the pointer arrow can tell it apart.
    QRect CellRect(int col, int row) const;
    // The cell (x = column, y = table row) under a screen point; the header
    // gives row 0, a point on no cell (-1, -1).
    QPoint CellAtGlobal(const QPoint& globalPos) const;

    // Records the cell under the point at which the context menu opens.
    void popProgramPopup(const QPoint& globalPos);
    QPoint PrgPopupPos() const { return fPrgPopupPos; }
    // Optional: a menu the grid pops up itself after recording the cell.
    void SetPopupMenu(QMenu* menu) { fPopupMenu = menu; }

signals:
    void ProgramEdited();
    void CommandChanged();
    void TopLeftChanged();
    void PopupRequested(const QPoint& globalPos);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyboardSearch(const QString& search) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void updateGeometries() override;

private:
    // The editor's name in the current language.
    void RetranslateUi();
    bool sgProgramSelectCell(int col, int row);
    void sgProgramSetEditText(int col, int row, const QString& text);
    bool sgProgramKeyDown(QKeyEvent* event);
    void cbxInplaceKeyDown(QKeyEvent* event);
    void cbxInplaceSelect(int index);
    void cbxInplaceExit();
    // Writes the chooser's row's command cell (through the history).
    void WriteCommand(const QString& command);
    void PlaceInplaceEditor(int col, int row);

    // Moves the current cell through the selection rule; `endEdit` runs the
    // parameter-edit rule for the cell being left first.
    bool SelectCell(int col, int row, bool endEdit);
    // Handles a key of the grid or its editor; true when it was taken.
    bool GridKeyDown(QKeyEvent* event);
    // Editing of the current parameter cell ends (cell left, mouse down).
    void EndEdit();
    void UpdateEditor(bool reload);
    void PositionEditor();
    void LoadEditorText();
    bool EditorAtLeftSide() const;
    QRect InplaceGeometry(int col, int row) const;
    void FollowChooser();
    void CloseChooser();
    // The chooser has been hidden: input goes back to the parameter editor.
    void ChooserClosed();
    // Selects the chooser's item for the command its row holds now.
    void ShowCommandInChooser();
    void ShowPopup(const QPoint& globalPos);
    void ApplyColumnWidths();
    void ApplyZoom();
    void RestoreCurrentCell();
    void OnModelReset();
    void OnRowsChanged();
    void OnEditTextChanged(const QString& text);
    void OnScrolled();

    QPointer<ProgramTable> fTable; // the window owns it; it may go first
    QPointer<TProgramEdits> fEdits;
    QLineEdit* fEdit = nullptr;
    TComboBoxWTab* fChooser = nullptr;
    QPointer<QWidget> fIPE; // the active in-place editor: the chooser once used
    QPointer<QMenu> fPopupMenu;
    TBreakpointColumn* fBreakpointColumn = nullptr; // the label column's dots and notes
    TEditState fState = TEditState::Idle;
    int fInplaceRow = 0;
    int fEditRow = 0; // row the parameter editor is open on, 0 when closed
    int fLastRow = 0; // last current row, to come back to after a reset
    bool fEditingEnabled = true;
    // While the parameter-edit rule runs: its own writes to the table are
    // not news to the open editor, and it does not run again inside itself.
    bool fInRule = false;
    QPoint fPrgPopupPos{0, 0};
};
