#pragma once

#include "ProgramTable.h"
#include "uProgramEdit.h"

#include <QStringList>
#include <QUndoCommand>
#include <functional>
#include <utility>
#include <vector>

// The undo commands of the program. Each is built after its change has been
// made (the "isz" question may have said no), so the first redo(), which
// QUndoStack::push runs, does nothing. Each stores what changed, never a
// copy of the program.

// What the spare-row rule did behind a change: the table went from `from`
// rows to `to` rows at its end. Removed rows are kept (they are empty but
// for blanks) so that the undo gives them back exactly.
struct TRowTail {
    struct TSavedRow {
        int row;
        QString command;
        QString param;
    };
    bool active = false;
    int from = 0;
    int to = 0;
    std::vector<TSavedRow> rows;

    // This tail followed by `next`.
    void Append(const TRowTail& next);
    bool IsEmpty() const { return !active || from == to; }
};

class TProgramCommand : public QUndoCommand {
public:
    // All program commands share one id, so that QUndoStack offers every
    // push to the command below it (mergeWith decides).
    enum { kId = 0x544c };

    TProgramCommand(ProgramTable& table, const QString& text);
    int id() const override { return kId; }
    void redo() final;
    void undo() final;

    // The spare-row rule changed the end of the table after this command
    // and before any other: that becomes part of it.
    void AppendTail(const TRowTail& tail) { fTail.Append(tail); }

protected:
    virtual void RedoChange() = 0;
    virtual void UndoChange() = 0;
    ProgramTable& Table() const { return fTable; }
    const TRowTail& Tail() const { return fTail; }

private:
    ProgramTable& fTable;
    TRowTail fTail;
    bool fFirstRedo = true;
};

// A typed parameter: consecutive keystrokes in one cell make one command
// until the typing there ends.
class TParamCommand : public TProgramCommand {
public:
    TParamCommand(ProgramTable& table, int row, QString oldText, QString newText);
    bool mergeWith(const QUndoCommand* other) override;
    void EndTyping() { fTyping = false; }

protected:
    void RedoChange() override;
    void UndoChange() override;

private:
    int fRow;
    QString fOld;
    QString fNew;
    bool fTyping = true;
};

// A command picked or deleted in the chooser.
class TCommandCommand : public TProgramCommand {
public:
    TCommandCommand(ProgramTable& table, int row, QString oldText, QString newText);

protected:
    void RedoChange() override;
    void UndoChange() override;

private:
    int fRow;
    QString fOld;
    QString fNew;
};

// Rows inserted or deleted, jump targets renumbered.
class TRowsCommand : public TProgramCommand {
public:
    enum TKind { rkInsert, rkDelete };
    TRowsCommand(ProgramTable& table, TKind kind, TRowShiftRecord record);
    const TRowShiftRecord& Record() const { return fRecord; }

protected:
    void RedoChange() override;
    void UndoChange() override;

private:
    TKind fKind;
    TRowShiftRecord fRecord;
};

// "Kommentar löschen": the comment as it was, put back through `setComment`.
class TClearCommentCommand : public TProgramCommand {
public:
    using TSetComment = std::function<void(const QStringList&)>;
    TClearCommentCommand(ProgramTable& table, QStringList oldLines, TSetComment setComment);

protected:
    void RedoChange() override;
    void UndoChange() override;

private:
    QStringList fOld;
    TSetComment fSetComment;
};
