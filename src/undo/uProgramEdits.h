#pragma once

#include "ProgramTable.h"
#include "uProgramEdit.h"

#include <QObject>
#include <QStringList>
#include <QUndoStack>
#include <functional>

struct TRowTail;

// The edit history of one document. Every change of the program made here
// is done on the table and put on the document's undo stack as one
// command: parameters (keystrokes in one cell merge), commands from the
// chooser, row insertions and deletions with their renumbering, and
// "Kommentar löschen". The grid, the row dialogs and the window edit
// through it; New and Open start an empty stack, and the document counts
// as changed while the stack is away from its clean (saved) state.
class TProgramEdits : public QObject {
    Q_OBJECT
public:
    explicit TProgramEdits(ProgramTable& table, QObject* parent = nullptr);
    ~TProgramEdits() override;

    ProgramTable& Table() const { return fTable; }
    QUndoStack& Stack() { return fStack; }
    const QUndoStack& Stack() const { return fStack; }

    // How "Kommentar löschen" reads and restores the comment.
    void SetCommentAccess(std::function<QStringList()> get,
                          std::function<void(const QStringList&)> set);

    // The parameter-edit rule with `digits` for `row`: the cell, then the
    // spare rows and labels. Recorded when it changed the program; the spare
    // rows alone join the command before, if there is one to join.
    void EditParam(int row, const QString& digits);
    // The typing in a parameter cell ended (the cell was left): the next
    // keystroke starts a new command.
    void EndTyping();
    // The chooser wrote `command` into `row`.
    void SetCommand(int row, const QString& command);
    // The row dialogs' operations; false (nothing recorded) when the "isz"
    // question said Nein or nothing changed.
    bool InsertRows(int first, int count, const TConfirmIsz& confirm);
    bool DeleteRows(int start, int count, const TConfirmIsz& confirm);
    // "Kommentar löschen"; a comment that is empty already stays unrecorded.
    void ClearComment();

    // Undo and Redo are off while a program runs.
    void SetEnabled(bool enabled);
    bool CanUndo() const { return fEnabled && fStack.canUndo(); }
    bool CanRedo() const { return fEnabled && fStack.canRedo(); }
    void Undo();
    void Redo();

    // New or Open: an empty stack, and the program as it is now is clean.
    void Reset();
    // Saved: the program as it is now is clean.
    void MarkSaved();
    // The program differs from the one saved or opened.
    bool ProgramChanged() const { return !fStack.isClean(); }

signals:
    // What Undo and Redo offer changed (availability or command names).
    void StateChanged();

private:
    void Push(class TProgramCommand* command);
    // The spare-row rule alone: joins the command on top when nothing lies
    // above it to redo; otherwise it stays out of the history.
    void AppendTail(const TRowTail& tail);
    TProgramCommand* Top() const;

    ProgramTable& fTable;
    QUndoStack fStack;
    std::function<QStringList()> fGetComment;
    std::function<void(const QStringList&)> fSetComment;
    bool fEnabled = true;
};
