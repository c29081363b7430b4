#include "uProgramGrid.h"

#include "ProgramTable.h"
#include "uComboBoxWTab.h"
#include "uProgramEdits.h"

#include <QApplication>
#include <QKeyEvent>

// ---- The command chooser over a command cell ------------------------------

void TProgramGrid::AttachInplaceEditor(TComboBoxWTab* chooser) {
    if (fChooser) disconnect(fChooser, nullptr, this, nullptr);
    fChooser = chooser;
    if (!chooser) return;
    if (chooser->objectName().isEmpty()) chooser->setObjectName(QStringLiteral("cbxInplace"));
    chooser->setEditable(false);
    chooser->clear();
    chooser->addItems(CommandList());
    chooser->SetWantTabs(true);
    chooser->hide();
    connect(chooser, &TComboBoxWTab::KeyDown, this, &TProgramGrid::cbxInplaceKeyDown);
    connect(chooser, &QComboBox::activated, this, &TProgramGrid::cbxInplaceSelect);
    connect(chooser, &TComboBoxWTab::Exit, this, &TProgramGrid::cbxInplaceExit);
}

// The chooser sits over the cell in the coordinates of its parent panel:
// one pixel left over the grid line, flush with the cell's top, as wide as
// the cell and that line. Its list drops down as a window of its own, so the
// box itself is one row high: the cell and the grid line below it.
QRect TProgramGrid::InplaceGeometry(int col, int row) const {
    const QRect cell = CellRect(col, row);
    QPoint topLeft = mapToGlobal(cell.topLeft());
    if (fIPE && fIPE->parentWidget()) topLeft = fIPE->parentWidget()->mapFromGlobal(topLeft);
    return QRect(topLeft.x() - 1, topLeft.y(), cell.width() + 1, rowHeight(row - 1));
}

void TProgramGrid::PlaceInplaceEditor(int col, int row) {
    if (!fIPE) return;
    fInplaceRow = row;
    fState = TEditState::ChoosingCommand;
    ShowCommandInChooser();
    scrollTo(fTable->index(row - 1, col));
    fIPE->setGeometry(InplaceGeometry(col, row));
    fIPE->show();
    fIPE->raise();
    fIPE->setFocus(Qt::OtherFocusReason);
}

void TProgramGrid::FollowChooser() {
    if (!fChooser || fState != TEditState::ChoosingCommand || fInplaceRow < 1) return;
    if (CellRect(ProgramTable::ColCmd, fInplaceRow).isEmpty()) {
        // Its row scrolled out of view: leave it, as if the focus had moved.
        CloseChooser();
        return;
    }
    fChooser->setGeometry(InplaceGeometry(ProgramTable::ColCmd, fInplaceRow));
}

void TProgramGrid::CloseChooser() {
    if (!fChooser) return;
    if (fChooser->window()->focusWidget() == fChooser) setFocus(Qt::OtherFocusReason);
    fChooser->hide();
    ChooserClosed();
}

void TProgramGrid::ChooserClosed() {
    if (fState == TEditState::ChoosingCommand)
        fState = fEditRow > 0 ? TEditState::EditingParam : TEditState::Idle;
}

// The chooser shows what its cell holds, also after the cell was written
// from elsewhere (rows inserted or deleted above it): a key then steps
// from the command the user sees. Setting the item is no choice of the
// user's, so the cell is not written.
void TProgramGrid::ShowCommandInChooser() {
    if (!fChooser || !fTable) return;
    const int index = CommandIndex(fTable->GetCell(ProgramTable::ColCmd, fInplaceRow));
    if (fChooser->currentIndex() != index) fChooser->setCurrentIndex(index);
}

// Keys of the chooser.
void TProgramGrid::cbxInplaceKeyDown(QKeyEvent* event) {
    const int key = event->key();
    const bool shift = (event->modifiers() & Qt::ShiftModifier) || key == Qt::Key_Backtab;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Right:
    case Qt::Key_Left: {
        event->accept();
        const bool back = key == Qt::Key_Left || shift;
        int row = CurrentRow();
        if (row < 1) row = fInplaceRow; // no parameter cell was current yet
        SelectCell(ProgramTable::ColParam, row, true);
        if (back && CurrentRow() > 1) SelectCell(ProgramTable::ColParam, CurrentRow() - 1, true);
        setFocus(Qt::OtherFocusReason);
        return;
    }
    case Qt::Key_F9:
        if (event->modifiers() != Qt::NoModifier) return;
        event->accept();
        fBreakpointColumn->Toggle(fInplaceRow);
        return;
    case Qt::Key_Delete:
        event->accept();
        fChooser->setCurrentIndex(0);
        // Deleting a command that is already empty changes nothing.
        if (fTable && fInplaceRow >= 1 && fInplaceRow < fTable->RowCount() &&
            !fTable->GetCell(ProgramTable::ColCmd, fInplaceRow).isEmpty()) {
            WriteCommand(QString());
            emit CommandChanged();
        }
        return;
    default:
        return; // the list's own keys; a new selection arrives as activated
    }
}

void TProgramGrid::cbxInplaceSelect(int index) {
    if (!fTable || !fChooser || fInplaceRow < 1 || fInplaceRow >= fTable->RowCount()) return;
    const QString command = index >= 0 ? fChooser->itemText(index) : QString();
    // Choosing what the cell already holds is no change.
    if (fTable->GetCell(ProgramTable::ColCmd, fInplaceRow) == command) return;
    WriteCommand(command);
    emit CommandChanged();
}

void TProgramGrid::WriteCommand(const QString& command) {
    if (fEdits)
        fEdits->SetCommand(fInplaceRow, command);
    else
        fTable->SetCell(ProgramTable::ColCmd, fInplaceRow, command);
}

// The chooser lost the focus: it hides. The focus goes back to the grid
// unless the user put it on another control (a click into the comment or a
// register box keeps it there, so typing goes where the user looks).
void TProgramGrid::cbxInplaceExit() {
    if (!fChooser) return;
    const QWidget* now = QApplication::focusWidget();
    fChooser->hide();
    ChooserClosed();
    if (!now || now == fChooser || !now->isVisible()) setFocus(Qt::OtherFocusReason);
}
