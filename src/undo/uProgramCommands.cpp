#include "uProgramCommands.h"

#include <QCoreApplication>

#include <algorithm>

// ---- The spare rows behind a change ----------------------------------------

void TRowTail::Append(const TRowTail& next) {
    if (!next.active) return;
    if (!active) {
        *this = next;
        return;
    }
    // Rows that `next` removed and that this tail added were empty rows of
    // its own making; only rows that stood before it need keeping.
    to = next.to;
    for (const TSavedRow& saved : next.rows) {
        const bool known = std::any_of(rows.begin(), rows.end(),
                                       [&](const TSavedRow& r) { return r.row == saved.row; });
        if (saved.row < from && !known) rows.push_back(saved);
    }
}

// ---- The common part --------------------------------------------------------

TProgramCommand::TProgramCommand(ProgramTable& table, const QString& text)
    : QUndoCommand(text), fTable(table) {}

void TProgramCommand::redo() {
    if (fFirstRedo) {
        fFirstRedo = false; // made already, before the push
        return;
    }
    RedoChange();
    if (fTail.active) {
        fTable.SetRowCount(fTail.to);
        fTable.RenumberLabels();
    }
}

void TProgramCommand::undo() {
    if (fTail.active) {
        fTable.SetRowCount(fTail.from);
        for (const TRowTail::TSavedRow& saved : fTail.rows) {
            fTable.SetCell(ProgramTable::ColCmd, saved.row, saved.command);
            fTable.SetCell(ProgramTable::ColParam, saved.row, saved.param);
        }
        fTable.RenumberLabels();
    }
    UndoChange();
}

// ---- Parameters -----------------------------------------------------------------

TParamCommand::TParamCommand(ProgramTable& table, int row, QString oldText, QString newText)
    : TProgramCommand(table, QCoreApplication::translate("TProgramCommand", "Parameter ändern")), fRow(row), fOld(std::move(oldText)),
      fNew(std::move(newText)) {}

bool TParamCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const TParamCommand*>(other);
    if (!fTyping || !next || next->fRow != fRow) return false;
    fNew = next->fNew;
    AppendTail(next->Tail());
    // Typed and taken back again: nothing is left to undo.
    setObsolete(fOld == fNew && Tail().IsEmpty());
    return true;
}

void TParamCommand::RedoChange() {
    Table().SetCell(ProgramTable::ColParam, fRow, fNew);
}

void TParamCommand::UndoChange() {
    Table().SetCell(ProgramTable::ColParam, fRow, fOld);
}

// ---- Commands in the chooser --------------------------------------------------

TCommandCommand::TCommandCommand(ProgramTable& table, int row, QString oldText, QString newText)
    : TProgramCommand(table, newText.isEmpty() ? QCoreApplication::translate("TProgramCommand", "Befehl löschen")
                                               : QCoreApplication::translate("TProgramCommand", "Befehl ändern")),
      fRow(row), fOld(std::move(oldText)), fNew(std::move(newText)) {}

void TCommandCommand::RedoChange() {
    Table().SetCell(ProgramTable::ColCmd, fRow, fNew);
}

void TCommandCommand::UndoChange() {
    Table().SetCell(ProgramTable::ColCmd, fRow, fOld);
}

// ---- Rows ----------------------------------------------------------------------------

TRowsCommand::TRowsCommand(ProgramTable& table, TKind kind, TRowShiftRecord record)
    : TProgramCommand(table, kind == rkInsert ? QCoreApplication::translate("TProgramCommand", "Zeilen einfügen")
                                              : QCoreApplication::translate("TProgramCommand", "Zeilen löschen")),
      fKind(kind), fRecord(std::move(record)) {}

void TRowsCommand::RedoChange() {
    // The user answered the "isz" question when the change was made.
    const int rowsAfter = fRecord.rowCountAfter;
    // Spare rows that went meanwhile come back first, so that the rows it
    // inserts before or deletes are the same as the first time.
    if (Table().RowCount() < fRecord.rowCountBefore) Table().SetRowCount(fRecord.rowCountBefore);
    if (fKind == rkInsert)
        InsertProgramRows(Table(), fRecord.jumpsFrom, fRecord.count, AlwaysConfirm, &fRecord);
    else
        DeleteProgramRows(Table(), fRecord.first, fRecord.count, AlwaysConfirm, &fRecord);
    // Spare rows that came or went meanwhile do not move the end.
    Table().SetRowCount(rowsAfter);
    fRecord.rowCountAfter = rowsAfter;
}

void TRowsCommand::UndoChange() {
    if (fKind == rkInsert)
        UndoInsertProgramRows(Table(), fRecord);
    else
        UndoDeleteProgramRows(Table(), fRecord);
}

// ---- The comment ---------------------------------------------------------------------

TClearCommentCommand::TClearCommentCommand(ProgramTable& table, QStringList oldLines,
                                           TSetComment setComment)
    : TProgramCommand(table, QCoreApplication::translate("TProgramCommand", "Kommentar löschen")), fOld(std::move(oldLines)),
      fSetComment(std::move(setComment)) {}

void TClearCommentCommand::RedoChange() {
    if (fSetComment) fSetComment({});
}

void TClearCommentCommand::UndoChange() {
    if (fSetComment) fSetComment(fOld);
}
