// The program's edit history on the table alone: every change undoes to
// the exact table before it and redoes to the exact table after it.

#include "ProgramTable.h"
#include "uProgramEdit.h"
#include "uProgramEdits.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Program rows written as "cmd|param" and joined by ";".
void Fill(ProgramTable& t, const QString& rows) {
    const QStringList list = rows.split(u';');
    t.SetRowCount(int(list.size()) + 1);
    for (int r = 1; r <= list.size(); ++r) {
        const QStringList cells = list[r - 1].split(u'|');
        t.SetCell(ProgramTable::ColCmd, r, cells.value(0));
        t.SetCell(ProgramTable::ColParam, r, cells.value(1));
    }
    t.RenumberLabels();
}

// Every cell of every row, labels included, as one text.
QString Cells(const ProgramTable& t) {
    QStringList list;
    for (int r = 1; r < t.RowCount(); ++r)
        list << t.GetCell(ProgramTable::ColLabel, r) + t.GetCell(ProgramTable::ColCmd, r) + u'|' +
                    t.GetCell(ProgramTable::ColParam, r);
    return list.join(u';');
}

class ProgramCommandsTest : public ::testing::Test {
protected:
    ProgramTable table;
    TProgramEdits edits{table};
};

TEST_F(ProgramCommandsTest, RowOperationsUndoToTheExactTableAndRedoToTheExactResult) {
    // Jump texts that the renumbering rewrites in a form the undo cannot
    // work out from the new text, targets that stay but read like moved
    // ones, and texts that are no targets.
    const QString odd = "jmp|+7;jmp|007;JMP| 6;jmp|2147483647;jmp|2147483646;jmp|-1;jmp|x;"
                        "isz|3;jmp|;jmp|2;jmp|3;jmp|4;jmp|5;inc|9;;";
    const struct {
        const char* name;
        bool insert;
        int row, count;
    } cases[] = {
        {"insert at the top", true, 1, 1},
        {"insert 3 in the middle", true, 5, 3},
        {"insert before the row after the last", true, 17, 2},
        {"insert past the end", true, 30, 1},
        {"insert 100", true, 2, 100},
        {"delete the top row", false, 1, 1},
        {"delete 2 from row 4, targets 2 and 3 kept", false, 4, 2},
        {"delete rows the jumps point into", false, 10, 4},
        {"delete past the end", false, 14, 9},
        {"delete everything", false, 1, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(table, odd);
        edits.Reset();
        const QString before = Cells(table);
        const int rowsBefore = table.RowCount();
        ASSERT_TRUE(c.insert ? edits.InsertRows(c.row, c.count, AlwaysConfirm)
                             : edits.DeleteRows(c.row, c.count, AlwaysConfirm));
        const QString after = Cells(table);
        ASSERT_NE(after, before);
        EXPECT_EQ(edits.Stack().undoText(), c.insert ? "Zeilen einfügen" : "Zeilen löschen");

        edits.Undo();
        EXPECT_EQ(Cells(table), before);
        EXPECT_EQ(table.RowCount(), rowsBefore);
        edits.Redo();
        EXPECT_EQ(Cells(table), after);
        edits.Undo();
        EXPECT_EQ(Cells(table), before);
    }
}

// A target into the deleted rows can be lowered to -1, a text that no
// longer reads as a target; taking the deletion back still restores it.
TEST_F(ProgramCommandsTest, DeletionThatLowersATargetToMinusOneUndoesExactly) {
    const struct {
        const char* program;
        int start, count;
        const char* after;
    } cases[] = {
        {"inc|1;inc|1;inc|1;jmp|2", 1, 3, "1:jmp|-1"},
        {"inc|1;inc|1;inc|1;inc|1;jmp|3;jmp|2;jmp|4", 2, 3, "1:inc|1;2:jmp|0;3:jmp|-1;4:jmp|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        Fill(table, c.program);
        edits.Reset();
        const QString before = Cells(table);
        ASSERT_TRUE(edits.DeleteRows(c.start, c.count, AlwaysConfirm));
        const QString after = Cells(table);
        EXPECT_EQ(after, c.after);
        edits.Undo();
        EXPECT_EQ(Cells(table), before);
        edits.Redo();
        EXPECT_EQ(Cells(table), after);
        edits.Undo();
        EXPECT_EQ(Cells(table), before);
    }
}

TEST_F(ProgramCommandsTest, UndoAndRedoOfRowsAnnounceTheMovedRows) {
    Fill(table, "inc|1;jmp|1;;");
    QSignalSpy shifted(&table, &ProgramTable::ProgramRowsShifted);
    ASSERT_TRUE(edits.InsertRows(2, 3, AlwaysConfirm));
    edits.Undo();
    edits.Redo();
    ASSERT_TRUE(edits.DeleteRows(1, 2, AlwaysConfirm));
    edits.Undo();
    const QList<QList<QVariant>> expected{{2, 3}, {2, -3}, {2, 3}, {1, -2}, {1, 2}};
    EXPECT_EQ(QList<QList<QVariant>>(shifted.begin(), shifted.end()), expected);
}

TEST_F(ProgramCommandsTest, KeystrokesInOneCellMergeUntilTheTypingEnds) {
    // Typing 1, 2, 3 into row 1 of a new table grows the spare rows once.
    edits.EditParam(1, "1");
    edits.EditParam(1, "12");
    edits.EditParam(1, "123");
    EXPECT_EQ(edits.Stack().count(), 1);
    EXPECT_EQ(edits.Stack().undoText(), "Parameter ändern");
    EXPECT_EQ(Cells(table), "1:|123;2:|;3:|");
    // The next row is a command of its own, and so is row 1 after leaving it.
    edits.EditParam(2, "4");
    edits.EndTyping();
    edits.EditParam(2, "45");
    EXPECT_EQ(edits.Stack().count(), 3);

    edits.Undo();
    EXPECT_EQ(Cells(table), "1:|123;2:|4;3:|;4:|");
    edits.Undo();
    EXPECT_EQ(Cells(table), "1:|123;2:|;3:|");
    edits.Undo();
    EXPECT_EQ(Cells(table), "1:|;2:|") << "the spare rows as they were";
    edits.Redo();
    edits.Redo();
    edits.Redo();
    EXPECT_EQ(Cells(table), "1:|123;2:|45;3:|;4:|");
}

TEST_F(ProgramCommandsTest, TypedAndErasedAgainLeavesNothingToUndo) {
    edits.EditParam(1, "7");
    ASSERT_EQ(table.RowCount(), 4);
    edits.EditParam(1, "");
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_FALSE(edits.CanUndo());
    EXPECT_FALSE(edits.ProgramChanged());
}

TEST_F(ProgramCommandsTest, SpareRowsAfterAChangeJoinItAndNeverCostTheRedo) {
    // A deletion leaves one spare row; the next run of the rule adds one.
    Fill(table, "inc|1;dec|1;");
    ASSERT_TRUE(edits.DeleteRows(2, 1, AlwaysConfirm));
    EXPECT_EQ(Cells(table), "1:inc|1;2:|");
    edits.EditParam(1, "1"); // leaving the cell, nothing typed
    EXPECT_EQ(Cells(table), "1:inc|1;2:|;3:|");
    EXPECT_EQ(edits.Stack().count(), 1) << "no command of its own";
    edits.Undo();
    EXPECT_EQ(Cells(table), "1:inc|1;2:dec|1;3:|");
    edits.Redo();
    EXPECT_EQ(Cells(table), "1:inc|1;2:|;3:|");

    // With something to redo, the rule's rows stay out of the history.
    edits.Undo();
    ASSERT_TRUE(edits.CanRedo());
    table.SetCell(ProgramTable::ColParam, 3, QString()); // already empty
    edits.EditParam(3, "");
    EXPECT_TRUE(edits.CanRedo());
    edits.Redo();
    EXPECT_EQ(Cells(table), "1:inc|1;2:|;3:|");
}

TEST_F(ProgramCommandsTest, CommandsFromTheChooserAndTheCommentUndo) {
    QStringList comment{"Zeile 1", "", "Zeile 3"};
    edits.SetCommentAccess([&] { return comment; },
                           [&](const QStringList& lines) { comment = lines; });
    edits.SetCommand(1, "jmp");
    EXPECT_EQ(edits.Stack().undoText(), "Befehl ändern");
    edits.SetCommand(1, "");
    EXPECT_EQ(edits.Stack().undoText(), "Befehl löschen");
    edits.SetCommand(1, ""); // no change, no command
    edits.ClearComment();
    EXPECT_EQ(edits.Stack().undoText(), "Kommentar löschen");
    EXPECT_TRUE(comment.isEmpty());
    edits.ClearComment(); // empty already
    EXPECT_EQ(edits.Stack().count(), 3);

    edits.Undo();
    EXPECT_EQ(comment, (QStringList{"Zeile 1", "", "Zeile 3"}));
    edits.Undo();
    EXPECT_EQ(table.GetCell(ProgramTable::ColCmd, 1), "jmp");
    edits.Undo();
    EXPECT_EQ(table.GetCell(ProgramTable::ColCmd, 1), "");
}

TEST_F(ProgramCommandsTest, TheChangedMarkFollowsTheSavedState) {
    edits.EditParam(1, "5");
    edits.EndTyping();
    EXPECT_TRUE(edits.ProgramChanged());
    edits.MarkSaved();
    EXPECT_FALSE(edits.ProgramChanged());
    edits.EditParam(1, "56"); // no merging into the saved state
    EXPECT_TRUE(edits.ProgramChanged());
    edits.Undo();
    EXPECT_FALSE(edits.ProgramChanged());
    edits.Undo();
    EXPECT_TRUE(edits.ProgramChanged()) << "before the saved state";
    edits.Redo();
    EXPECT_FALSE(edits.ProgramChanged());
    edits.Reset();
    EXPECT_FALSE(edits.CanUndo());
    EXPECT_FALSE(edits.CanRedo());
    EXPECT_FALSE(edits.ProgramChanged());
}

TEST_F(ProgramCommandsTest, UndoAndRedoAreOffWhileSwitchedOff) {
    edits.EditParam(1, "5");
    edits.SetEnabled(false);
    EXPECT_FALSE(edits.CanUndo());
    edits.Undo();
    EXPECT_EQ(table.GetCell(ProgramTable::ColParam, 1), "5");
    edits.SetEnabled(true);
    edits.Undo();
    EXPECT_EQ(table.GetCell(ProgramTable::ColParam, 1), "");
}

} // namespace
