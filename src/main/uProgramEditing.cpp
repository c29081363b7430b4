/*
 * Ties the program's edit history to the grid, the document host, the comment and the Undo and
 * Redo items, and shows the two row dialogs. The constructor creates the TProgramEdits, gives it
 * read and write access to the comment lines, hands it to the grid and the document host, and
 * refreshes the menu items whenever the history reports a state change. The row dialogs must be
 * set through SetRowDialogs before ShowAddRowDialog or ShowDelRowDialog do anything.
 */
#include "uProgramEditing.h"

#include "ProgramTable.h"
#include "uMainActions.h"
#include "uProgramArea.h"
#include "uProgramCommands.h"
#include "uProgramEdits.h"
#include "uProgramGrid.h"
#include "uPrompts.h"
#include "uWindowDocumentHost.h"
#include "udlgAddRow.h"
#include "udlgDelRow.h"

#include <QScopedValueRollback>
#include <QUndoStack>

TProgramEditing::TProgramEditing(ProgramTable& table, TProgramArea& programArea,
                                 TWindowDocumentHost& documentHost, TMainActions& actions,
                                 QObject* parent)
    : QObject(parent), fTable(table), fProgramArea(programArea), fDocumentHost(documentHost),
      fActions(actions) {
    // Parented to `parent`, not to this object.
    fEdits = new TProgramEdits(fTable, parent);
    fEdits->SetCommentAccess([this] { return fProgramArea.CommentLines(); },
                             [this](const QStringList& lines) {
                                 // CommentByHistory is true only during this write; the rollback
                                 // restores the earlier value when the lambda returns, also when
                                 // SetCommentLines throws.
                                 const QScopedValueRollback byHistory(fCommentByHistory, true);
                                 fProgramArea.SetCommentLines(lines);
                             });
    fProgramArea.Grid()->SetEdits(fEdits);
    fDocumentHost.SetEdits(fEdits);
    connect(fEdits, &TProgramEdits::StateChanged, this, &TProgramEditing::UpdateUndoItems);
    // Sets the items for the history's present state, since the connection only reacts to later
    // changes.
    UpdateUndoItems();
}

void TProgramEditing::UpdateUndoItems() {
    const QUndoStack& stack = fEdits->Stack();
    // The history keeps the German names; they are shown in the language
    // of the moment.
    fActions.ShowUndoState(fEdits->CanUndo(), TProgramCommand::DisplayName(stack.undoText()),
                           fEdits->CanRedo(), TProgramCommand::DisplayName(stack.redoText()));
}

void TProgramEditing::SetRowDialogs(TdlgAddRow* addRow, TdlgDelRow* delRow) {
    dlgAddRow = addRow;
    dlgDelRow = delRow;
}

void TProgramEditing::ShowAddRowDialog(int row, bool after) {
    // Until SetRowDialogs has given a dialog, this does nothing.
    if (!dlgAddRow) return;
    dlgAddRow->SetTable(&fTable);
    dlgAddRow->SetEdits(fEdits);
    // The isz warning is asked through the prompts, which tests replace.
    dlgAddRow->SetConfirm([this](const QString& text) {
        // The warning gets the dialog as parent, so it borrows that window's icon and is centred
        // on its screen.
        return fDocumentHost.Prompts().AskIszWarning(dlgAddRow, text);
    });
    // Preset with the current row count, the given row and whether the new rows go after it.
    dlgAddRow->Prepare(fTable.RowCount(), row, after);
    // During a run this holds the run until the dialog closes; the next
    // step reads the changed table.
    dlgAddRow->exec();
}

void TProgramEditing::ShowDelRowDialog(int row) {
    if (!dlgDelRow) return;
    dlgDelRow->SetTable(&fTable);
    dlgDelRow->SetEdits(fEdits);
    dlgDelRow->SetConfirm([this](const QString& text) {
        return fDocumentHost.Prompts().AskIszWarning(dlgDelRow, text);
    });
    // Preset with the current row count and the row to start from.
    dlgDelRow->Prepare(fTable.RowCount(), row);
    dlgDelRow->exec();
}
