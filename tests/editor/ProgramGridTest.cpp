// The program grid driven like a user would: keys go to the focused widget,
// clicks land on the widget under the cell.

#include "EditorPanel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>

#include <functional>

using Rows = std::vector<std::pair<QString, QString>>;

// Checks the grid's and chooser's fixed look; the sizes are checked twice, so they must hold after
// SetUp and again after Load has swapped in a new table.
TEST_F(EditorPanelTest, GridIsSetUpLikeTheProgramGrid) {
    EXPECT_EQ(grid->objectName(), "sgProgram");
    EXPECT_EQ(chooser->objectName(), "cbxInplace");
    EXPECT_EQ(chooser->parentWidget(), panel.get());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    // Each pass checks the sizes before it loads, so the second pass sees them after the first
    // Load; the Load in the second pass only ends the loop.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "at start" : "after the table was replaced");
        EXPECT_EQ(grid->horizontalHeader()->height(), 17);
        EXPECT_EQ(grid->rowHeight(0), 19);
        EXPECT_EQ(grid->columnWidth(0), 40);
        EXPECT_EQ(grid->columnWidth(1), 50);
        EXPECT_EQ(grid->columnWidth(2), 40);
        Load({{"inc", "1"}}, 4);
    }
    EXPECT_TRUE(grid->showGrid());
    const QStringList items{"", "jmp", "isz", "inc", "dec", "stp"};
    ASSERT_EQ(chooser->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(chooser->itemText(i), items[i]);
    EXPECT_TRUE(chooser->WantTabs());
    EXPECT_FALSE(chooser->isEditable());
    EXPECT_FALSE(ChooserOpen());
    // The parameter editor is open on row 1 and has the focus.
    EXPECT_EQ(grid->CurrentCol(), 2);
    EXPECT_EQ(grid->CurrentRow(), 1);
    EXPECT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Focus(), Editor());
}

// Each case opens the editor on row 1 holding `before`, then types or pastes; only digits may
// remain, in the table and the editor alike, with the caret after the last character.
TEST_F(EditorPanelTest, ParameterKeepsOnlyDigitsWithTheCaretAtTheEnd) {
    enum How { Typed, Pasted };
    const struct {
        const char* name;
        QString before;
        int caret; // -1: the text as selected on arrival
        How how;
        QString input, after;
    } cases[] = {
        {"typed keys", "", -1, Typed, "a1-2 3", "123"},
        {"pasted text", "", -1, Pasted, "x7y", "7"},
        {"digit typed between two digits", "15", 1, Typed, "2", "125"},
        {"letters typed after a number", "9", 1, Typed, "ab", "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load({{"", c.before}}, 3);
        ASSERT_EQ(Focus(), Editor());
        ASSERT_EQ(Editor()->text(), c.before);
        // Only the insert cases place the caret; with -1 the editor keeps the state it arrived in.
        if (c.caret >= 0) Editor()->setCursorPosition(c.caret);
        if (c.how == Typed) {
            Type(c.input);
        } else {
            QApplication::clipboard()->setText(c.input);
            Key(Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(Param(1), c.after);
        EXPECT_EQ(Editor()->text(), c.after);
        // The caret ends at the end even after a middle insert: "15" with the caret at 1, plus
        // "2", gives "125" and caret 3, not 2.
        EXPECT_EQ(Editor()->cursorPosition(), c.after.size());
    }
}

// A digit keeps two empty rows after the edited row at once: typing in row 1 gives rows 1 to 3
// plus the header, 4; typing in row 2 gives 5.
TEST_F(EditorPanelTest, ADigitAddsTheSpareRowsAtOnce) {
    const struct { int row, rowCount; } cases[] = {{1, 4}, {2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Load({}, 3);
        grid->SetCurrentCell(ProgramTable::ColParam, c.row);
        Type("4");
        EXPECT_EQ(table->RowCount(), c.rowCount);
        for (int r = 1; r < table->RowCount(); ++r)
            EXPECT_EQ(Label(r), QString::number(r) + ":");
        for (int r = c.row + 1; r < table->RowCount(); ++r)
            EXPECT_TRUE(IsEmptyRow(*table, r)) << r;
    }
    // Moving down past the last row adds nothing.
    Load({}, 3);
    grid->SetCurrentCell(ProgramTable::ColParam, 2);
    Key(Qt::Key_Down);
    // Down on the last row neither adds a row nor moves the current cell.
    EXPECT_EQ(table->RowCount(), 3);
    EXPECT_EQ(grid->CurrentRow(), 2);
}

TEST_F(EditorPanelTest, SurplusSpareRowsGoOnePerEdit) {
    Load({{"inc", "1"}, {"jmp", "1"}, {"", ""}, {"", ""}, {"", "7"}}, 8);
    grid->SetCurrentCell(ProgramTable::ColParam, 5);
    // Clearing row 5 leaves row 2 as the last filled row, so the target is 5 rows (header, rows 1
    // and 2, two spares), but one edit removes only row 7.
    Key(Qt::Key_Backspace); // the text is selected on arrival
    EXPECT_EQ(Param(5), "");
    EXPECT_EQ(table->RowCount(), 7) << "row 7 goes";
    // Each time a parameter cell is left, the rule runs once more.
    const struct { int rowCount, currentRow; } steps[] = {{6, 4}, {5, 3}, {5, 2}, {5, 1}};
    for (const auto& s : steps) {
        Key(Qt::Key_Up);
        EXPECT_EQ(table->RowCount(), s.rowCount);
        EXPECT_EQ(grid->CurrentRow(), s.currentRow);
    }
    EXPECT_EQ(Cmd(2), "jmp");
}

TEST_F(EditorPanelTest, LettersInABlankProgramChangeNothing) {
    Load({}, 6);
    QSignalSpy edited(grid, &TProgramGrid::ProgramEdited);
    // Every letter is an edit; the blank table gives back one row per edit
    // but never goes below the header and two rows.
    for (int expected : {5, 4, 3, 3}) {
        Type("q");
        EXPECT_EQ(table->RowCount(), expected);
    }
    EXPECT_EQ(Param(1), "");
    // Letters change no cell, so ProgramEdited stays silent even though rows were removed.
    EXPECT_EQ(edited.count(), 0);
    // The digit in row 1 brings the count back to 4: header, row 1 and two spares.
    Type("4");
    EXPECT_EQ(table->RowCount(), 4);
    EXPECT_GE(edited.count(), 1);
}

TEST_F(EditorPanelTest, CurrentRowRemovedByTheRuleMovesUp) {
    Load({}, 6);
    // Leaving row 1 gives back row 5, the row aimed at: the move ends on the
    // new last row.
    grid->SetCurrentCell(ProgramTable::ColParam, 5);
    // The 6-row table lost row 5 when row 1 was left, so the grid is expected on row 4, the new
    // last row.
    EXPECT_EQ(table->RowCount(), 5);
    EXPECT_EQ(grid->CurrentRow(), 4);
    // An edit there gives back the current row itself; the editor moves up.
    Type("x");
    EXPECT_EQ(table->RowCount(), 4);
    // The letter is an edit that removes row 4 itself, so the editor must move up to row 3 and
    // keep the focus.
    EXPECT_EQ(grid->CurrentRow(), 3);
    EXPECT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Focus(), Editor());
    Type("8");
    EXPECT_EQ(Param(3), "8");
    // "8" in row 3 brings two spares after it, rows 4 and 5, which makes 6 rows with the header.
    EXPECT_EQ(table->RowCount(), 6);
}

// A click on a label cell leaves row 3 and column 2 current and opens no chooser.
TEST_F(EditorPanelTest, ClicksSelectOnlyParameterCells) {
    Load({{"inc", "1"}, {"dec", "2"}, {"jmp", "1"}}, 6);
    ClickCell(ProgramTable::ColParam, 3);
    EXPECT_EQ(grid->CurrentRow(), 3);
    EXPECT_EQ(Focus(), Editor());
    EXPECT_EQ(Editor()->text(), "1");
    ClickCell(ProgramTable::ColLabel, 2);
    EXPECT_EQ(grid->CurrentRow(), 3);
    EXPECT_EQ(grid->CurrentCol(), 2);
    EXPECT_FALSE(ChooserOpen());
}

// With editing off, both in-place editors close, and clicks and keys must change neither the
// current row nor the row count; turning editing on reopens the editor on row 2.
TEST_F(EditorPanelTest, NothingIsSelectedWhileEditingIsOff) {
    Load({{"inc", "1"}, {"dec", "2"}, {"jmp", "1"}}, 6);
    grid->SetCurrentCell(ProgramTable::ColParam, 2);
    ClickCell(ProgramTable::ColCmd, 3);
    ASSERT_TRUE(ChooserOpen());
    grid->SetEditingEnabled(false);
    EXPECT_FALSE(ChooserOpen());
    EXPECT_FALSE(Editor()->isVisible());
    ClickCell(ProgramTable::ColParam, 3);
    ClickCell(ProgramTable::ColCmd, 1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->CurrentRow(), 2);
    EXPECT_FALSE(ChooserOpen());
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(table->RowCount(), 6);

    grid->SetEditingEnabled(true);
    EXPECT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Editor()->text(), "2");
    ClickCell(ProgramTable::ColParam, 3);
    EXPECT_EQ(grid->CurrentRow(), 3);
}

// Wherever a context menu event lands, PrgPopupPos must hold the (column, row) under it, or (-1,
// -1) off the cells, and PopupRequested must carry the global point.
TEST_F(EditorPanelTest, ContextMenuRecordsTheCellUnderThePoint) {
    Load({{"inc", "1"}}, 4);
    QSignalSpy requested(grid, &TProgramGrid::PopupRequested);
    QHeaderView* header = grid->horizontalHeader();
    QWidget* view = grid->viewport();
    // The bottom of row 3, the last program row of the 4-row table, so 25 pixels lower lies empty
    // viewport.
    const int rowBottom = grid->visualRect(table->index(2, 0)).bottom();
    const struct {
        const char* name;
        QWidget* widget; // where the click lands
        QPoint pos;      // in the viewport's or the header's coordinates
        QPoint cell;
    } cases[] = {
        {"header over the commands",
         header->viewport(),
         {header->sectionViewportPosition(1) + 5, 5},
         {1, 0}},
        {"label of row 2", view, grid->visualRect(table->index(1, 0)).center(), {0, 2}},
        {"open parameter editor of row 1",
         view,
         grid->visualRect(table->index(0, 2)).center(),
         {2, 1}},
        {"below the last row", view, {10, rowBottom + 25}, {-1, -1}},
        {"right of the last column", view, {150, 3}, {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Like a real click, the event goes to the child under the point if there is one; in the
        // third case that is the open parameter editor.
        QWidget* target = c.widget->childAt(c.pos) ? c.widget->childAt(c.pos) : c.widget;
        const QPoint local = target->mapFrom(c.widget, c.pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &event);
        EXPECT_EQ(grid->PrgPopupPos(), c.cell);
        // Asserted before takeLast, which needs at least one recorded signal.
        ASSERT_FALSE(requested.isEmpty());
        EXPECT_EQ(requested.takeLast().at(0).toPoint(), target->mapToGlobal(local));
        EXPECT_EQ(grid->CurrentRow(), 1) << "opening the menu keeps the current cell";
    }
}

// A table holding only the header maps to zero model rows, since table row r is model row r-1;
// clicks and keys, a digit included, must then add no row and leave "Param" in the header.
TEST_F(EditorPanelTest, TableWithoutProgramRowsShowsOnlyItsHeader) {
    table->SetRowCount(1);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_TRUE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_FALSE(grid->SetCurrentCell(ProgramTable::ColParam, 1));
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid->columnViewportPosition(2) + 5, 5));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(100, 10));
    grid->setFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Left, Qt::Key_1})
        Key(key);
    EXPECT_EQ(table->RowCount(), 1);
    EXPECT_EQ(table->GetCell(ProgramTable::ColParam, 0), "Param");
    EXPECT_FALSE(ChooserOpen());
    EXPECT_FALSE(Editor()->isVisible());

    // Rows coming back (a new document) bring the editor back.
    table->SetRowCount(3);
    // After renumbering, as for a new document, the grid is expected to make row 1 current and
    // reopen the editor there.
    table->RenumberLabels();
    EXPECT_EQ(grid->CurrentRow(), 1);
    EXPECT_TRUE(Editor()->isVisible());
    Type("5");
    EXPECT_EQ(Param(1), "5");
    EXPECT_EQ(table->RowCount(), 4);
}

// 40 filled rows give room to scroll; the chooser opened on row 8 must follow the scroll and close
// once its row leaves the view.
TEST_F(EditorPanelTest, ScrollingIsReportedAndTheEditorsFollow) {
    Rows rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back({"inc", QString::number(i % 8 + 1)});
    Load(rows, 43);
    QSignalSpy scrolled(grid, &TProgramGrid::TopLeftChanged);
    ClickCell(ProgramTable::ColCmd, 8);
    ExpectChooserOver(8);
    EXPECT_FALSE(grid->CellRect(0, 3).isEmpty());

    // Value 3 hides rows 1 to 3 and puts row 4 at the top.
    grid->verticalScrollBar()->setValue(3);
    EXPECT_GE(scrolled.count(), 1);
    // Rows scrolled out of view give an empty rectangle at the top.
    EXPECT_TRUE(grid->CellRect(0, 3).isEmpty());
    EXPECT_EQ(grid->CellRect(0, 3).top(), 0);
    // Row 4's top equals the viewport's y, so CellRect answers in the grid's coordinates, not the
    // viewport's.
    EXPECT_EQ(grid->CellRect(0, 4).top(), grid->viewport()->y());
    ExpectChooserOver(8);

    grid->verticalScrollBar()->setValue(10); // row 8 leaves the view
    EXPECT_FALSE(ChooserOpen());
}

TEST_F(EditorPanelTest, AProgramTypedWithTheKeyboardOnly) {
    QSignalSpy edited(grid, &TProgramGrid::ProgramEdited);
    QSignalSpy commands(grid, &TProgramGrid::CommandChanged);
    // Shift+Tab moves from the parameter to the command cell of the same row and opens the chooser
    // over it.
    Key(Qt::Key_Backtab, Qt::ShiftModifier); // to the command of row 1
    ExpectChooserOver(1);
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Down); // "", jmp, isz, inc
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Editor());
    Type("1");
    Key(Qt::Key_Tab); // to the command of row 2
    ExpectChooserOver(2);
    Key(Qt::Key_Down);
    Key(Qt::Key_Tab);
    Type("1");

    EXPECT_EQ(Cmd(1), "inc");
    EXPECT_EQ(Param(1), "1");
    EXPECT_EQ(Cmd(2), "jmp");
    EXPECT_EQ(Param(2), "1");
    // Row 2 is the last filled row, so there are 5 rows: header, rows 1 and 2, and two spares.
    EXPECT_EQ(table->RowCount(), 5);
    EXPECT_EQ(Label(4), "4:");
    EXPECT_GE(edited.count(), 1);
    // Four Down presses in the chooser, three in row 1 and one in row 2, give four CommandChanged
    // signals.
    EXPECT_EQ(commands.count(), 4);
}

// Picking a command in row 2, the last row of the default 3-row table, adds no row; only the click
// that ends the parameter edit lets the rule add two spares, from 3 to 5.
TEST_F(EditorPanelTest, ACommandPickedInTheLastRowWaitsForTheRuleToAddRows) {
    grid->SetCurrentCell(ProgramTable::ColParam, 2);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ExpectChooserOver(2);
    Key(Qt::Key_End); // "stp"
    EXPECT_EQ(Cmd(2), "stp");
    EXPECT_EQ(table->RowCount(), 3);
    // A mouse button going down in the grid ends the parameter edit.
    QSignalSpy edited(grid, &TProgramGrid::ProgramEdited);
    ClickCell(ProgramTable::ColParam, 1);
    EXPECT_EQ(table->RowCount(), 5);
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(grid->CurrentRow(), 1);
}

// The grid's table is freed first; the grid must then report no table, and later keys, typing and
// editing toggles run with no table behind them.
TEST(ProgramGrid, OutlivesItsTable) {
    auto table = std::make_unique<ProgramTable>();
    TProgramGrid grid;
    grid.SetTable(table.get());
    grid.show();
    grid.setFocus();
    QTest::keyClicks(grid.ParamEditor(), "12");
    EXPECT_EQ(table->GetCell(ProgramTable::ColParam, 1), "12");
    table.reset(); // the window frees its table before the grid
    EXPECT_EQ(grid.Table(), nullptr);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClicks(grid.ParamEditor(), "3");
    grid.SetEditingEnabled(false);
    grid.SetEditingEnabled(true);
    // With no table there is no cell to make current, so SetCurrentCell returns false.
    EXPECT_FALSE(grid.SetCurrentCell(ProgramTable::ColParam, 1));
    EXPECT_FALSE(grid.ParamEditor()->isVisible());
}
