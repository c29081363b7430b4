#pragma once

#include <QObject>
#include <functional>

class ProgramTable;
class TMainActions;
class TProgramArea;
class TProgramEdits;
class TPrompts;
class TWindowDocumentHost;
class TdlgAddRow;
class TdlgDelRow;

// The program's edit history and the row dialogs: the history's commands
// reach the grid, the row dialogs and the comment; the Undo and Redo items
// follow it.
class TProgramEditing : public QObject {
    Q_OBJECT
public:
    TProgramEditing(ProgramTable& table, TProgramArea& programArea,
                    TWindowDocumentHost& documentHost, TMainActions& actions,
                    QObject* parent = nullptr);

    TProgramEdits& Edits() const { return *fEdits; }
    // "Kommentar löschen" or its undo is writing the comment: the history
    // covers that change.
    bool CommentByHistory() const { return fCommentByHistory; }
    // The Undo and Redo items, named in the language of the moment.
    void UpdateUndoItems();

    // The two row dialogs, created once at program entry.
    void SetRowDialogs(TdlgAddRow* addRow, TdlgDelRow* delRow);
    // The row dialogs, preset for `row` (of the grid's popup cell or 1) and
    // shown modally; a change they make marks the document.
    void ShowAddRowDialog(int row, bool after);
    void ShowDelRowDialog(int row);

private:
    ProgramTable& fTable;
    TProgramArea& fProgramArea;
    TWindowDocumentHost& fDocumentHost;
    TMainActions& fActions;
    TProgramEdits* fEdits = nullptr;
    bool fCommentByHistory = false;
    TdlgAddRow* dlgAddRow = nullptr;
    TdlgDelRow* dlgDelRow = nullptr;
};
