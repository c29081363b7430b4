/*
 * Records each program edit on one QUndoStack: a method changes the table, then pushes a command
 * holding the old and new values, whose first redo does nothing. Parameter edits also run the
 * spare-row rule, whose TRowTail joins the new command or, when the cell stayed as it was, the
 * command on top. The stack's signals are all forwarded as StateChanged.
 */
#include "uProgramEdits.h"

#include "uProgramCommands.h"

#include <algorithm>

namespace {
// Runs the spare-row rule and the labels, and tells what that did to the
// end of the table. The rule removes at most the last row per run.
TRowTail RunSpareRowRule(ProgramTable& table) {
    TRowTail tail;
    tail.active = true;
    tail.from = table.RowCount();
    std::vector<TRowTail::TSavedRow> last;
    // Up to three rows before the end are saved first, never the header; e.g. 8 rows saves rows 5,
    // 6 and 7, and if the rule leaves 7 rows, only row 7 (now past the end) stays in tail.rows for
    // undo to restore.
    for (int r = std::max(1, tail.from - 3); r < tail.from; ++r)
        last.push_back({r, table.GetCell(ProgramTable::ColCmd, r),
                        table.GetCell(ProgramTable::ColParam, r)});
    KeepSpareRows(table);
    table.RenumberLabels();
    tail.to = table.RowCount();
    for (const TRowTail::TSavedRow& saved : last)
        if (saved.row >= tail.to) tail.rows.push_back(saved);
    return tail;
}
} // namespace

TProgramEdits::TProgramEdits(ProgramTable& table, QObject* parent)
    : QObject(parent), fTable(table) {
    connect(&fStack, &QUndoStack::indexChanged, this, &TProgramEdits::StateChanged);
    connect(&fStack, &QUndoStack::cleanChanged, this, &TProgramEdits::StateChanged);
    connect(&fStack, &QUndoStack::canUndoChanged, this, &TProgramEdits::StateChanged);
    connect(&fStack, &QUndoStack::canRedoChanged, this, &TProgramEdits::StateChanged);
    connect(&fStack, &QUndoStack::undoTextChanged, this, &TProgramEdits::StateChanged);
    connect(&fStack, &QUndoStack::redoTextChanged, this, &TProgramEdits::StateChanged);
}

TProgramEdits::~TProgramEdits() {
    // The stack empties itself when it goes; nobody is to hear of that.
    fStack.blockSignals(true);
}

void TProgramEdits::SetCommentAccess(std::function<QStringList()> get,
                                     std::function<void(const QStringList&)> set) {
    fGetComment = std::move(get);
    fSetComment = std::move(set);
}

TProgramCommand* TProgramEdits::Top() const {
    const int index = fStack.index();
    // Null when the stack is empty or undone commands wait above the index, so a tail or EndTyping
    // never lands on a command that is not the latest one done.
    if (index < 1 || index != fStack.count()) return nullptr;
    // Only program commands go on this stack.
    return static_cast<TProgramCommand*>(const_cast<QUndoCommand*>(fStack.command(index - 1)));
}

void TProgramEdits::Push(TProgramCommand* command) {
    fStack.push(command);
}

void TProgramEdits::AppendTail(const TRowTail& tail) {
    // An inactive tail, or one that left the row count unchanged, adds nothing; without a top
    // command the tail stays out of the history.
    if (tail.IsEmpty()) return;
    if (TProgramCommand* top = Top()) top->AppendTail(tail);
}

void TProgramEdits::EditParam(int row, const QString& digits) {
    // A row outside 1..RowCount()-1 or an unchanged text records no command, but the rule still
    // runs and its tail may join the top command.
    const bool inTable = row >= 1 && row < fTable.RowCount();
    const QString old = inTable ? fTable.GetCell(ProgramTable::ColParam, row) : QString();
    if (!inTable || old == digits) {
        AppendTail(RunSpareRowRule(fTable));
        return;
    }
    // The cell is written before the rule runs so the rule sees the new text; the tail is attached
    // before Push so mergeWith carries it into a merged command.
    fTable.SetCell(ProgramTable::ColParam, row, digits);
    auto* command = new TParamCommand(fTable, row, old, digits);
    command->AppendTail(RunSpareRowRule(fTable));
    Push(command);
}

void TProgramEdits::EndTyping() {
    if (auto* param = dynamic_cast<TParamCommand*>(Top())) param->EndTyping();
}

void TProgramEdits::SetCommand(int row, const QString& command) {
    // Unlike EditParam, this runs no spare-row rule; equal text records nothing.
    if (row < 1 || row >= fTable.RowCount()) return;
    const QString old = fTable.GetCell(ProgramTable::ColCmd, row);
    if (old == command) return;
    fTable.SetCell(ProgramTable::ColCmd, row, command);
    Push(new TCommandCommand(fTable, row, old, command));
}

bool TProgramEdits::InsertRows(int first, int count, const TConfirmIsz& confirm) {
    TRowShiftRecord record;
    if (!InsertProgramRows(fTable, first, count, confirm, &record)) return false;
    Push(new TRowsCommand(fTable, TRowsCommand::rkInsert, std::move(record)));
    return true;
}

bool TProgramEdits::DeleteRows(int start, int count, const TConfirmIsz& confirm) {
    TRowShiftRecord record;
    if (!DeleteProgramRows(fTable, start, count, confirm, &record)) return false;
    Push(new TRowsCommand(fTable, TRowsCommand::rkDelete, std::move(record)));
    return true;
}

void TProgramEdits::ClearComment() {
    if (!fGetComment || !fSetComment) return;
    const QStringList old = fGetComment();
    if (old.isEmpty()) return;
    fSetComment({});
    Push(new TClearCommentCommand(fTable, old, fSetComment));
}

void TProgramEdits::SetEnabled(bool enabled) {
    if (enabled == fEnabled) return;
    fEnabled = enabled;
    emit StateChanged();
}

void TProgramEdits::Undo() {
    if (CanUndo()) fStack.undo();
}

void TProgramEdits::Redo() {
    if (CanRedo()) fStack.redo();
}

void TProgramEdits::Reset() {
    fStack.clear();
}

void TProgramEdits::MarkSaved() {
    fStack.setClean();
}
