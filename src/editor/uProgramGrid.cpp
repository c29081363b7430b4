#include "uProgramGrid.h"

#include "ProgramTable.h"
#include "uActionShortcuts.h"
#include "uBreakpointColumn.h"
#include "uComboBoxWTab.h"
#include "uProgramEdits.h"
#include "uZoom.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

// ---- The program grid ---------------------------------------------------

namespace {
// The header row at its fixed height, whatever the style would choose.
class THeaderRow : public QHeaderView {
public:
    explicit THeaderRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    QSize sizeHint() const override {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(Zoomed(TProgramGrid::HeaderHeight));
        return size;
    }
};

constexpr int kColumnWidths[ProgramTable::ColumnCount] = {40, 50, 40};

} // namespace

TProgramGrid::TProgramGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("sgProgram"));

    auto* header = new THeaderRow(this);
    setHorizontalHeader(header);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    // Column widths are set, never limited by the header's font.
    header->setMinimumSectionSize(1);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->viewport()->installEventFilter(this);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(Zoomed(DefaultRowHeight));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The grid opens its own editor; Tab stays inside the grid.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);

    // The parameter cell's editor: one line edit that moves with the
    // current cell, like the in-place editor of a string grid.
    fEdit = new QLineEdit(viewport());
    fEdit->setObjectName(QStringLiteral("sgProgramEdit"));
    RetranslateUi();
    fEdit->setFrame(false);
    fEdit->setContextMenuPolicy(Qt::NoContextMenu); // the grid's menu instead
    fEdit->hide();
    GiveShortcutsToActions(fEdit);
    fEdit->installEventFilter(this);
    connect(fEdit, &QLineEdit::textChanged, this, &TProgramGrid::OnEditTextChanged);

    fBreakpointColumn = new TBreakpointColumn(this);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TProgramGrid::OnScrolled);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TProgramGrid::OnScrolled);
    connect(&Zoom(), &TZoom::Changed, this, &TProgramGrid::ApplyZoom);
}

void TProgramGrid::RetranslateUi() {
    fEdit->setAccessibleName(tr("Parameter der Programmzeile"));
}

void TProgramGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TProgramGrid::ApplyZoom() {
    // Rows, header and columns at the zoom; the editor and the chooser
    // follow their cells. The fonts come from the window.
    verticalHeader()->setDefaultSectionSize(Zoomed(DefaultRowHeight));
    ApplyColumnWidths();
    horizontalHeader()->updateGeometry();
    updateGeometries();
    FollowChooser();
    emit TopLeftChanged();
}

void TProgramGrid::SetTable(ProgramTable* table) {
    if (fTable) {
        disconnect(fTable.data(), nullptr, this, nullptr);
        fBreakpointColumn->DetachLabelNote();
    }
    CloseChooser();
    fEditRow = 0;
    fTable = table;
    setModel(table);
    ApplyColumnWidths();
    if (!table) {
        UpdateEditor(false);
        return;
    }
    // Connected after the view's own handlers, so these see the view updated.
    connect(table, &QAbstractItemModel::modelReset, this, &TProgramGrid::OnModelReset);
    connect(table, &QAbstractItemModel::rowsRemoved, this, &TProgramGrid::OnRowsChanged);
    connect(table, &QAbstractItemModel::rowsInserted, this, &TProgramGrid::OnRowsChanged);
    fLastRow = 1;
    fBreakpointColumn->AttachLabelNote();
    RestoreCurrentCell();
    UpdateEditor(true);
}

void TProgramGrid::SetEdits(TProgramEdits* edits) {
    fEdits = edits;
    if (edits) edits->SetEnabled(fEditingEnabled);
}

void TProgramGrid::ApplyColumnWidths() {
    if (!model()) return;
    for (int c = 0; c < ProgramTable::ColumnCount; ++c)
        setColumnWidth(c, Zoomed(kColumnWidths[c]));
}

void TProgramGrid::SetEditingEnabled(bool enabled) {
    if (enabled == fEditingEnabled) return;
    if (!enabled) {
        EndEdit();
        CloseChooser();
    }
    fEditingEnabled = enabled;
    if (fEdits) fEdits->SetEnabled(enabled);
    UpdateEditor(false);
}

bool TProgramGrid::SetCurrentCell(int col, int row) {
    SelectCell(col, row, true);
    return CurrentCol() == col && CurrentRow() == row;
}

int TProgramGrid::CurrentCol() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : -1;
}

int TProgramGrid::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

QRect TProgramGrid::CellRect(int col, int row) const {
    if (!fTable || col < 0 || col >= ProgramTable::ColumnCount || row < 0 ||
        row >= fTable->RowCount())
        return QRect();
    if (row == 0) {
        const QHeaderView* header = horizontalHeader();
        if (header->isHidden()) return QRect();
        return QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col),
                     header->height())
            .translated(header->pos());
    }
    const QRect cell = visualRect(fTable->index(row - 1, col));
    if (!cell.isValid() || !cell.intersects(viewport()->rect())) return QRect();
    return cell.translated(viewport()->pos());
}

QPoint TProgramGrid::CellAtGlobal(const QPoint& globalPos) const {
    const QPoint inView = viewport()->mapFromGlobal(globalPos);
    if (viewport()->rect().contains(inView)) {
        const QModelIndex index = indexAt(inView);
        return index.isValid() ? QPoint(index.column(), index.row() + 1) : QPoint(-1, -1);
    }
    const QHeaderView* header = horizontalHeader();
    const QPoint inHeader = header->viewport()->mapFromGlobal(globalPos);
    if (header->isVisible() && header->viewport()->rect().contains(inHeader)) {
        const int col = header->logicalIndexAt(inHeader.x());
        return col >= 0 ? QPoint(col, 0) : QPoint(-1, -1);
    }
    return QPoint(-1, -1);
}

void TProgramGrid::popProgramPopup(const QPoint& globalPos) {
    fPrgPopupPos = CellAtGlobal(globalPos);
}

void TProgramGrid::ShowPopup(const QPoint& globalPos) {
    popProgramPopup(globalPos);
    emit PopupRequested(globalPos);
    if (fPopupMenu) fPopupMenu->popup(globalPos);
}

// ---- Selection rule -----------------------------------------------------

// Answers whether (col, row) may become current. A command cell never does:
// it opens the chooser over itself instead.
bool TProgramGrid::sgProgramSelectCell(int col, int row) {
    if (!fEditingEnabled || !fTable) return false;
    if (row < 1 || row >= fTable->RowCount()) return false;
    if (col == ProgramTable::ColCmd) {
        if (fChooser) {
            fIPE = fChooser;
            PlaceInplaceEditor(col, row);
        }
        return false;
    }
    return col == ProgramTable::ColParam;
}

bool TProgramGrid::SelectCell(int col, int row, bool endEdit) {
    if (!sgProgramSelectCell(col, row)) return false;
    if (CurrentCol() == col && CurrentRow() == row) return true;
    if (endEdit) EndEdit();
    // Ending the edit may have given back a spare row.
    row = std::min(row, fTable->RowCount() - 1);
    if (row < 1) return false;
    selectionModel()->setCurrentIndex(fTable->index(row - 1, col),
                                      QItemSelectionModel::ClearAndSelect);
    return true;
}

// ---- Parameter-edit rule ------------------------------------------------

void TProgramGrid::sgProgramSetEditText(int col, int row, const QString& text) {
    if (col != ProgramTable::ColParam || !fTable || fInRule) return;
    {
        const QScopedValueRollback inRule(fInRule, true);
        const QString digits = FilterDigits(text);
        if (row == fEditRow && fEdit->isVisible()) {
            if (fEdit->text() != digits) {
                const QSignalBlocker quiet(fEdit);
                fEdit->setText(digits);
            }
            fEdit->setCursorPosition(int(digits.size()));
        }
        // The cell, the spare rows and the labels; with a history as one
        // undo command.
        if (fEdits)
            fEdits->EditParam(row, digits);
        else
            ApplyParamEdit(*fTable, row, digits);
    }
    if (HasProgram(*fTable)) emit ProgramEdited();
}

void TProgramGrid::OnEditTextChanged(const QString& text) {
    if (fEditRow < 1) return;
    sgProgramSetEditText(ProgramTable::ColParam, fEditRow, text);
}

void TProgramGrid::EndEdit() {
    if (fEditRow > 0 && fEdit->isVisible())
        sgProgramSetEditText(ProgramTable::ColParam, fEditRow, fEdit->text());
    // Keystrokes after this start a command of their own.
    if (fEdits) fEdits->EndTyping();
}

void TProgramGrid::LoadEditorText() {
    const QSignalBlocker quiet(fEdit);
    fEdit->setText(fTable ? fTable->GetCell(ProgramTable::ColParam, fEditRow) : QString());
}

// Shows the editor on the current parameter cell while editing is on, and
// hides it otherwise. `reload` reads the cell's text afresh.
void TProgramGrid::UpdateEditor(bool reload) {
    const QModelIndex current = currentIndex();
    const bool show = fEditingEnabled && fTable && current.isValid() &&
                      current.column() == ProgramTable::ColParam;
    if (!show) {
        // Hand the focus to the grid before hiding: a focused widget that
        // hides passes the focus on as if Tab had been pressed.
        fEditRow = 0;
        if (fState == TEditState::EditingParam) fState = TEditState::Idle;
        if (fEdit->hasFocus()) setFocus(Qt::OtherFocusReason);
        fEdit->hide();
        return;
    }
    const int row = current.row() + 1;
    if (fState == TEditState::Idle) fState = TEditState::EditingParam;
    if (row != fEditRow || reload) {
        if (fEdits && row != fEditRow) fEdits->EndTyping();
        fEditRow = row;
        LoadEditorText();
        fEdit->selectAll();
    }
    PositionEditor();
    fEdit->show();
    if (hasFocus()) fEdit->setFocus(Qt::OtherFocusReason);
}

void TProgramGrid::PositionEditor() {
    if (fEditRow < 1 || !fTable) return;
    fEdit->setGeometry(visualRect(fTable->index(fEditRow - 1, ProgramTable::ColParam)));
}

bool TProgramGrid::EditorAtLeftSide() const {
    if (!fEdit->isVisible()) return true;
    if (fEdit->hasSelectedText())
        return fEdit->selectionStart() == 0 && fEdit->selectedText().size() == fEdit->text().size();
    return fEdit->cursorPosition() == 0;
}

// ---- Keys -------------------------------------------------------------

// Tab and Right (with or without Shift) in a parameter cell off the last
// row go to a command: without Shift to the next row's, with Shift to this
// row's.
bool TProgramGrid::sgProgramKeyDown(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Right) return false;
    if (!fTable || (fChooser && fChooser->hasFocus())) return false;
    const int row = CurrentRow();
    if (CurrentCol() != ProgramTable::ColParam || row < 1 || row >= fTable->RowCount() - 1)
        return false;
    const bool shift = (event->modifiers() & Qt::ShiftModifier) || key == Qt::Key_Backtab;
    if (!shift) SelectCell(ProgramTable::ColParam, row + 1, true);
    SelectCell(ProgramTable::ColCmd, CurrentRow(), true);
    return true;
}

bool TProgramGrid::GridKeyDown(QKeyEvent* event) {
    if (sgProgramKeyDown(event)) return true;
    if (!fTable) return false;
    // The grid's own keys, each move going through the selection rule.
    const int key = event->key();
    const int row = CurrentRow();
    const bool shift = (event->modifiers() & Qt::ShiftModifier) || key == Qt::Key_Backtab;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Back to the command of this row; forward there is no next cell
        // on the last row. Tab never leaves the grid.
        if (shift && row > 0) SelectCell(ProgramTable::ColCmd, row, true);
        return true;
    case Qt::Key_Left:
        if (!EditorAtLeftSide()) return false;
        if (row > 0) SelectCell(ProgramTable::ColCmd, row, true);
        return true;
    case Qt::Key_Up:
        if (row > 1) SelectCell(ProgramTable::ColParam, row - 1, true);
        return true;
    case Qt::Key_Down:
        if (row > 0 && row < fTable->RowCount() - 1)
            SelectCell(ProgramTable::ColParam, row + 1, true);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (row < 1) return true;
        const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(row - 1)) - 1);
        const int target = key == Qt::Key_PageUp ? std::max(1, row - page)
                                                 : std::min(fTable->RowCount() - 1, row + page);
        SelectCell(ProgramTable::ColParam, target, true);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_F9:
        if (event->modifiers() != Qt::NoModifier) return false;
        fBreakpointColumn->Toggle(row);
        return true;
    default:
        return false;
    }
}

void TProgramGrid::keyPressEvent(QKeyEvent* event) {
    if (GridKeyDown(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex TProgramGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Only reached for keys GridKeyDown leaves alone, and when the view
    // would pick a first cell on getting the focus (it must not: the
    // current cell is set by SetTable, SetCurrentCell and after resets).
    // Never leave the parameter column.
    const QModelIndex current = currentIndex();
    if (!fEditingEnabled || !fTable || !current.isValid()) return current;
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    return target.isValid() ? target.siblingAtColumn(ProgramTable::ColParam) : current;
}

void TProgramGrid::keyboardSearch(const QString&) {
    // Typing never jumps to a cell whose text starts with the key.
}

// ---- Mouse, focus, context menu -----------------------------------------

bool TProgramGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fEdit) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (GridKeyDown(static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            EndEdit();
            break;
        default:
            break;
        }
    } else if (watched == horizontalHeader()->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            EndEdit();
            if (fChooser && fChooser->hasFocus()) setFocus(Qt::MouseFocusReason);
            break;
        case QEvent::ContextMenu:
            ShowPopup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void TProgramGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (fEditRow > 0 && fEdit->isVisible() && !fEdit->hasFocus()) fEdit->setFocus(event->reason());
}

void TProgramGrid::mousePressEvent(QMouseEvent* event) {
    EndEdit();
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            // A label is never selected (the rule refuses it); a click on
            // it sets or clears the row's breakpoint.
            SelectCell(index.column(), index.row() + 1, false);
            if (index.column() == ProgramTable::ColLabel)
                fBreakpointColumn->Toggle(index.row() + 1);
        }
    }
    event->accept();
}

void TProgramGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click on a label toggles again, as two
    // single clicks would.
    mousePressEvent(event);
}

void TProgramGrid::mouseMoveEvent(QMouseEvent* event) {
    // No selecting by dragging: only clicks choose cells.
    event->accept();
}

void TProgramGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void TProgramGrid::contextMenuEvent(QContextMenuEvent* event) {
    ShowPopup(event->globalPos());
    event->accept();
}

// ---- Following the model and the view ------------------------------------

void TProgramGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) fLastRow = current.row() + 1;
    UpdateEditor(false);
}

void TProgramGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
    QTableView::dataChanged(topLeft, bottomRight, roles);
    if (!fTable) return;
    if (fState == TEditState::ChoosingCommand && topLeft.row() < fInplaceRow &&
        fInplaceRow <= bottomRight.row() + 1 && topLeft.column() <= ProgramTable::ColCmd &&
        ProgramTable::ColCmd <= bottomRight.column())
        ShowCommandInChooser();
    // A write from elsewhere (a row dialog, a load) into the open cell.
    if (fEditRow < 1 || fInRule) return;
    const int modelRow = fEditRow - 1;
    if (topLeft.row() <= modelRow && modelRow <= bottomRight.row() &&
        topLeft.column() <= ProgramTable::ColParam &&
        ProgramTable::ColParam <= bottomRight.column() &&
        fEdit->text() != fTable->GetCell(ProgramTable::ColParam, fEditRow))
        LoadEditorText();
}

void TProgramGrid::updateGeometries() {
    QTableView::updateGeometries();
    PositionEditor();
}

void TProgramGrid::OnScrolled() {
    PositionEditor();
    FollowChooser();
    emit TopLeftChanged();
}

void TProgramGrid::RestoreCurrentCell() {
    if (!fTable || currentIndex().isValid() || fLastRow < 1 || fTable->rowCount() == 0) return;
    const int row = std::clamp(fLastRow, 1, fTable->RowCount() - 1);
    selectionModel()->setCurrentIndex(fTable->index(row - 1, ProgramTable::ColParam),
                                      QItemSelectionModel::ClearAndSelect);
}

void TProgramGrid::OnModelReset() {
    ApplyColumnWidths();
    CloseChooser(); // its row may hold something else now
    fEditRow = 0;
    RestoreCurrentCell();
    UpdateEditor(true);
}

void TProgramGrid::OnRowsChanged() {
    if (fState == TEditState::ChoosingCommand && fTable && fInplaceRow >= fTable->RowCount())
        CloseChooser();
    RestoreCurrentCell();
    UpdateEditor(false);
}
