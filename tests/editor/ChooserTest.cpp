// The command chooser: the Tab-taking combo box on its own, and the
// chooser over the grid's command cells.

#include "EditorPanel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QSignalSpy>

#include <functional>

// Tab with the focus in the box either moves the focus on to the line edit or, with WantTabs on,
// stays in the box and reaches the KeyDown handler; the four cases check both effects, for Tab and
// for Shift+Tab.
TEST(ComboBoxWTab, TabReachesTheKeyHandlerOnlyWhileWantTabsIsOn) {
    QWidget window;
    auto* combo = new TComboBoxWTab(&window);
    // The line edit is a second focusable widget, so a Tab the box does not take has somewhere to
    // send the focus and the focus check can tell the two outcomes apart.
    auto* next = new QLineEdit(&window);
    next->move(0, 40);
    combo->addItems({"a", "b"});
    QList<int> keys;
    // Records every key the box passes to its handler, so each case can check whether Tab got
    // there.
    QObject::connect(combo, &TComboBoxWTab::KeyDown, [&](QKeyEvent* e) { keys << e->key(); });
    window.show();
    window.activateWindow();
    // Key clicks and focus checks need an active window; the test stops here if the window is
    // never activated.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_FALSE(combo->WantTabs()) << "off by default";
    const struct {
        bool wantTabs;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // staysInCombo covers both checks at once: in every case the focus stays exactly when the
        // handler sees the key.
        bool staysInCombo;
    } cases[] = {
        {false, Qt::Key_Tab, Qt::NoModifier, false},
        {false, Qt::Key_Backtab, Qt::ShiftModifier, false},
        {true, Qt::Key_Tab, Qt::NoModifier, true},
        {true, Qt::Key_Backtab, Qt::ShiftModifier, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wantTabs);
        combo->SetWantTabs(c.wantTabs);
        combo->setFocus();
        ASSERT_TRUE(combo->hasFocus());
        keys.clear();
        QTest::keyClick(combo, c.key, c.mods);
        EXPECT_EQ(combo->hasFocus(), c.staysInCombo);
        EXPECT_EQ(keys.contains(c.key), c.staysInCombo);
    }
    // The last case leaves WantTabs on, and that setting is also readable by name through
    // QObject::property.
    EXPECT_TRUE(combo->property("WantTabs").toBool());
}

// Accepting a key in the KeyDown handler keeps it from the box: the accepted Down leaves the index
// at 0, while End, which the handler does not accept, still moves to the last item, index 2.
TEST(ComboBoxWTab, AKeyTakenByTheHandlerIsNotHandledByTheBox) {
    TComboBoxWTab combo;
    combo.addItems({"a", "b", "c"});
    QObject::connect(&combo, &TComboBoxWTab::KeyDown, [](QKeyEvent* e) {
        if (e->key() == Qt::Key_Down) e->accept();
    });
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 0);
    QTest::keyClick(&combo, Qt::Key_End);
    EXPECT_EQ(combo.currentIndex(), 2);
}

namespace {
// Five program rows; after Load(kFiveRows, 8) the table reports 8 rows, yet row 7 is the last row
// the cases reach, so rows 6 and 7 are empty program rows.
const std::vector<std::pair<QString, QString>> kFiveRows = {
    {"inc", "1"}, {"dec", "2"}, {"inc", "3"}, {"jmp", "1"}, {"stp", ""}};
} // namespace

// Tab and Right from a parameter go on to the next row's command, while Shift+Tab, Shift+Right and
// Left go back to the same row's command; for example, Tab from row 3 opens the chooser over row
// 4. A click is the only case where the chooser's row (5) and the current row (2) differ.
TEST_F(EditorPanelTest, TheChooserOpensOnTheRowTheKeyOrClickAimsAt) {
    using Action = std::function<void()>;
    const struct {
        const char* name;
        int startRow;
        Action act;
        int chooserRow, currentRow;
    } cases[] = {
        {"click on a command cell", 2, [&] { ClickCell(ProgramTable::ColCmd, 5); }, 5, 2},
        {"Tab", 3, [] { Key(Qt::Key_Tab); }, 4, 4},
        {"Right in the middle of the text", 3,
         [&] {
             // With the cursor at 0 in the one-character parameter "3", Right is not at the end of
             // the text, yet it still opens the chooser.
             Editor()->setCursorPosition(0);
             Key(Qt::Key_Right);
         },
         4, 4},
        {"Shift+Tab", 3, [] { Key(Qt::Key_Backtab, Qt::ShiftModifier); }, 3, 3},
        {"Shift+Right", 3, [] { Key(Qt::Key_Right, Qt::ShiftModifier); }, 3, 3},
        {"Left at the start of the text", 3,
         [&] {
             // At position 0 Left has no character to step over, so it leaves the parameter for
             // the same row's command.
             Editor()->setCursorPosition(0);
             Key(Qt::Key_Left);
         },
         3, 3},
        {"Left with the text selected on arrival", 3, [] { Key(Qt::Key_Left); }, 3, 3},
        {"Shift+Tab in the last row", 7, [] { Key(Qt::Key_Backtab, Qt::ShiftModifier); }, 7, 7},
        {"Tab to the last row", 6, [] { Key(Qt::Key_Tab); }, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reloads the program, so every case starts from the same eight rows, whatever
        // the previous case changed.
        Load(kFiveRows, 8);
        grid->SetCurrentCell(ProgramTable::ColParam, c.startRow);
        // Making a parameter cell current must put the focus in its editor, because the cases send
        // their keys to whatever widget has the focus.
        ASSERT_EQ(Focus(), Editor());
        c.act();
        ExpectChooserOver(c.chooserRow);
        EXPECT_EQ(Focus(), chooser);
        EXPECT_EQ(grid->CurrentRow(), c.currentRow);
        EXPECT_EQ(grid->CurrentCol(), 2);
        // Moving into the chooser adds and removes no rows, so the count stays at 8.
        EXPECT_EQ(table->RowCount(), 8);
    }
}

// Tab and Right on row 7 find no next row's command; Left with a character before the cursor only
// moves the cursor; a label click is handled by the breakpoint code; Enter and Escape keep the
// parameter. In every case the current row and the focus stay where they were.
TEST_F(EditorPanelTest, KeysThatOpenNoChooser) {
    using Action = std::function<void()>;
    const struct {
        const char* name;
        int startRow;
        Action act;
        int currentRow;
    } cases[] = {
        {"Tab in the last row", 7, [] { Key(Qt::Key_Tab); }, 7},
        {"Right in the last row", 7, [] { Key(Qt::Key_Right); }, 7},
        {"Left inside the text", 3,
         [&] {
             // The text "13" with the cursor at 1 leaves one character before the cursor, so Left
             // moves inside the text instead of leaving it.
             Editor()->setText("13");
             Editor()->setCursorPosition(1);
             Key(Qt::Key_Left);
         },
         3},
        {"click on a label", 3, [&] { ClickCell(ProgramTable::ColLabel, 4); }, 3},
        {"Enter and Escape", 3,
         [] {
             // Both keys go to the parameter editor, one after the other; neither opens a chooser
             // or moves the row.
             Key(Qt::Key_Return);
             Key(Qt::Key_Escape);
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(kFiveRows, 8);
        grid->SetCurrentCell(ProgramTable::ColParam, c.startRow);
        c.act();
        EXPECT_FALSE(ChooserOpen());
        EXPECT_EQ(grid->CurrentRow(), c.currentRow);
        EXPECT_EQ(Focus(), Editor()) << "the focus stays in the grid";
        EXPECT_TRUE(Editor()->isVisible());
    }
}

// The chooser stands over row 5 while the current row is 2, and the keys return relative to the
// current row: Tab, Right and Enter go to row 2's parameter, and Left, Shift+Left, Shift+Tab and
// Shift+Right go to row 1's parameter, the row before it.
TEST_F(EditorPanelTest, ChooserKeysReturnToAParameterCell) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int currentRow;
    } cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, 2},
        {"Right", Qt::Key_Right, Qt::NoModifier, 2},
        {"Enter", Qt::Key_Return, Qt::NoModifier, 2},
        {"Left", Qt::Key_Left, Qt::NoModifier, 1},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, 1},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 1},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(kFiveRows, 8);
        grid->SetCurrentCell(ProgramTable::ColParam, 2);
        ClickCell(ProgramTable::ColCmd, 5); // the current cell stays on row 2
        ExpectChooserOver(5);
        Key(c.key, c.mods);
        EXPECT_FALSE(ChooserOpen());
        EXPECT_EQ(grid->CurrentRow(), c.currentRow);
        EXPECT_EQ(Focus(), Editor());
        // The editor must show the parameter of the row it returned to, not some leftover text.
        EXPECT_EQ(Editor()->text(), Param(c.currentRow));
        EXPECT_EQ(Cmd(5), "stp") << "keys that leave do not change the command";
    }
    // Left on row 1 stays on row 1.
    Load(kFiveRows, 8);
    // After Load the parameter of row 1 is current, so Shift+Tab opens the chooser over row 1's
    // own command, and Left from there has no earlier row to go to.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ExpectChooserOver(1);
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->CurrentRow(), 1);
    EXPECT_EQ(Focus(), Editor());
}

// The expected indexes give the list order: an empty item at 0, jmp at 1, isz at 2 and stp at 5.
// Matching ignores case but compares the whole text, so "jump" and " jmp" with its leading space
// match no item, giving -1.
TEST_F(EditorPanelTest, ChooserShowsTheCellsCommandIgnoringCase) {
    const struct {
        QString command;
        int index;
    } cases[] = {{"JMP", 1}, {"Jmp", 1},   {"isz", 2},  {"sTp", 5},
                 {"", 0},    {"jump", -1}, {" jmp", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        // One program row in a table of four rows, reloaded for each case.
        Load({{c.command, "4"}}, 4);
        ClickCell(ProgramTable::ColCmd, 1);
        ExpectChooserOver(1);
        EXPECT_EQ(chooser->currentIndex(), c.index);
        EXPECT_EQ(Cmd(1), c.command) << "opening the chooser writes nothing";
    }
}

TEST_F(EditorPanelTest, PickingAndDeletingInTheChooserWriteTheCommandCell) {
    Load(kFiveRows, 8);
    // The spy counts one signal for each write to a command cell, so the counts below tell real
    // changes from no-ops.
    QSignalSpy commands(grid, &TProgramGrid::CommandChanged);
    grid->SetCurrentCell(ProgramTable::ColParam, 2);
    ClickCell(ProgramTable::ColCmd, 3);
    Key(Qt::Key_Up); // inc -> isz
    EXPECT_EQ(Cmd(3), "isz");
    EXPECT_EQ(commands.count(), 1);

    // Delete empties the command by selecting the empty item at index 0; the chooser stays open
    // over the same row.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Cmd(3), "");
    EXPECT_EQ(Param(3), "3") << "the parameter stays";
    EXPECT_EQ(chooser->currentIndex(), 0);
    EXPECT_EQ(chooser->currentText(), "");
    EXPECT_TRUE(ChooserOpen());
    EXPECT_EQ(commands.count(), 2);
    EXPECT_EQ(Cmd(2), "dec") << "the current row's command is untouched";
}

TEST_F(EditorPanelTest, DeletingAnEmptyCommandOrChoosingTheSameOneIsNoChange) {
    // Row 2 has an empty command, so Delete there has nothing to remove and must not signal.
    Load({{"inc", "1"}, {"", "5"}}, 4);
    QSignalSpy commands(grid, &TProgramGrid::CommandChanged);
    ClickCell(ProgramTable::ColCmd, 2);
    ASSERT_TRUE(ChooserOpen());
    Key(Qt::Key_Delete);
    EXPECT_EQ(Cmd(2), "");
    EXPECT_EQ(commands.count(), 0) << "Delete on an empty command";

    // The item the cell holds, chosen again from the open list.
    ClickCell(ProgramTable::ColCmd, 1);
    // The chooser shows the item matching the cell's text; Return in the open list picks that same
    // highlighted item again.
    ASSERT_EQ(chooser->currentText(), "inc");
    chooser->showPopup();
    QAbstractItemView* list = chooser->view();
    // The popup is shown and hidden by the widget system, so the checks wait for its visibility to
    // change.
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    EXPECT_EQ(Cmd(1), "inc");
    EXPECT_EQ(commands.count(), 0) << "the same command chosen again";

    // A command in other letters is rewritten by the chooser: a change.
    Load({{"INC", "1"}}, 3);
    ClickCell(ProgramTable::ColCmd, 1);
    // The cell holds "INC" but the chooser matches it to "inc" regardless of case, and picking
    // that item writes the lowercase text, which differs from the cell and so counts as a change.
    ASSERT_EQ(chooser->currentText(), "inc");
    chooser->showPopup();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(Cmd(1), "inc");
    EXPECT_EQ(commands.count(), 1);

    Key(Qt::Key_Delete);
    EXPECT_EQ(Cmd(1), "");
    EXPECT_EQ(commands.count(), 2) << "Delete on a command is a change";
}

// The grid's one edit state follows where the user's input goes.
TEST_F(EditorPanelTest, TheEditStateSaysWhereInputGoes) {
    using S = TProgramGrid::TEditState;
    // The steps run in order on one loaded program, and each one starts from the state the
    // previous step left.
    Load(kFiveRows, 8);
    const struct {
        const char* name;
        std::function<void()> act;
        S state;
        bool chooserOpen;
    } steps[] = {
        {"a parameter cell is current", [] {}, S::EditingParam, false},
        {"a command cell clicked", [&] { ClickCell(ProgramTable::ColCmd, 2); }, S::ChoosingCommand,
         true},
        {"Tab back to the parameter", [] { Key(Qt::Key_Tab); }, S::EditingParam, false},
        {"Tab on to the next command", [] { Key(Qt::Key_Tab); }, S::ChoosingCommand, true},
        {"editing switched off", [&] { grid->SetEditingEnabled(false); }, S::Idle, false},
        {"and on again", [&] { grid->SetEditingEnabled(true); }, S::EditingParam, false},
        {"the chooser left for the comment",
         [&] {
             ClickCell(ProgramTable::ColCmd, 4);
             QTest::mouseClick(comment->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
         },
         S::EditingParam, false},
        {"a chooser over a row that goes",
         [&] {
             ClickCell(ProgramTable::ColCmd, 7);
             // Removing three rows from row 5 removes rows 5 to 7, including row 7 under the
             // chooser, so the chooser closes and editing goes back to a parameter.
             DeleteProgramRows(*table, 5, 3, {});
         },
         S::EditingParam, false},
        {"a table without program rows", [&] { table->SetRowCount(1); }, S::Idle, false},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(grid->EditState(), step.state) << step.name;
        EXPECT_EQ(ChooserOpen(), step.chooserOpen) << step.name;
        // The parameter editor is visible in every state but Idle, including while the chooser is
        // open.
        EXPECT_EQ(Editor()->isVisible(), step.state != S::Idle) << step.name;
    }
}

// Rows inserted or deleted while the chooser stands over row 3 move
// another command under it. The chooser shows that command, so that a key
// steps from what the user sees, never from the command that was there.
TEST_F(EditorPanelTest, AfterARowOperationTheChooserShowsTheCommandNowUnderIt) {
    const std::vector<std::pair<QString, QString>> program = {
        {"isz", "2"}, {"jmp", "4"}, {"stp", ""}, {"dec", "2"}, {"INC", "1"}, {"jmp", "1"}};
    const struct {
        const char* name;
        bool insert;
        int row, count;
        QString shown;   // the chooser's text afterwards; "" with no item for
        int shownIndex;  // a text outside the list
        QString afterUp; // row 3's command after Up in the chooser
    } cases[] = {
        {"insert before 2", true, 2, 1, "jmp", 1, ""},
        {"insert before 1, count 2", true, 1, 2, "isz", 2, "jmp"},
        {"delete from 1", false, 1, 1, "dec", 4, "inc"},
        {"delete from 2, count 2: INC in capitals", false, 2, 2, "inc", 3, "isz"},
    };
    // Row 3 starts with "stp". Inserting one row before 2 moves jmp (index 1) under the chooser,
    // and Up from there picks the empty item; deleting rows 2 and 3 moves INC under it, shown as
    // "inc" at index 3, and Up picks isz at index 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(program, 9);
        grid->SetCurrentCell(ProgramTable::ColParam, 3);
        ClickCell(ProgramTable::ColCmd, 3);
        ASSERT_EQ(chooser->currentText(), "stp");
        // A predicate that answers true for every string it is given, so the row operation goes
        // ahead.
        const auto yes = [](const QString&) { return true; };
        ASSERT_TRUE(c.insert ? InsertProgramRows(*table, c.row, c.count, yes)
                             : DeleteProgramRows(*table, c.row, c.count, yes));
        ExpectChooserOver(3);
        EXPECT_EQ(Focus(), chooser);
        EXPECT_EQ(chooser->currentIndex(), c.shownIndex);
        EXPECT_EQ(chooser->currentText(), c.shown);
        // The cell may keep capitals such as "INC" while the chooser shows "inc", so the
        // comparison is made in lowercase.
        const QString under = Cmd(3);
        EXPECT_EQ(under.toLower(), c.shown) << "showing is no choice: the cell keeps its text";
        Key(Qt::Key_Up);
        EXPECT_EQ(Cmd(3), c.afterUp);
    }
}

// What a row operation writes under a chooser that shows no listed item.
TEST_F(EditorPanelTest, AChooserOverAMovedInUnlistedCommandShowsNoItem) {
    // "JUMP" matches no list item; inserting a row before 2 moves it from row 2 to row 3, under
    // the chooser.
    Load({{"inc", "1"}, {"JUMP", "2"}, {"stp", ""}}, 5);
    ClickCell(ProgramTable::ColCmd, 3);
    ASSERT_EQ(chooser->currentText(), "stp");
    ASSERT_TRUE(InsertProgramRows(*table, 2, 1, {}));
    ExpectChooserOver(3);
    EXPECT_EQ(chooser->currentIndex(), -1);
    EXPECT_EQ(Cmd(3), "JUMP") << "the text stays until the user picks an item";
}

// A click into the comment box takes the focus and hides the chooser; a click on the grid's header
// also hides it and sends the focus back to the parameter editor.
TEST_F(EditorPanelTest, LeavingTheChooserForAnotherControlHidesIt) {
    Load(kFiveRows, 8);
    ClickCell(ProgramTable::ColCmd, 4);
    ASSERT_TRUE(ChooserOpen());
    QTest::mouseClick(comment->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(ChooserOpen());
    EXPECT_EQ(Focus(), comment);
    // The typed text lands in the comment, so the hidden chooser no longer takes keys.
    Type("x");
    EXPECT_EQ(comment->toPlainText(), "x");
    // The first row's parameter "1" is unchanged, so none of the typed text reached the grid.
    EXPECT_EQ(Param(1), "1");

    // A click on the grid's header while the chooser is open hides it too.
    ClickCell(ProgramTable::ColCmd, 4);
    ASSERT_TRUE(ChooserOpen());
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(ChooserOpen());
    EXPECT_EQ(Focus(), Editor());
}

TEST_F(EditorPanelTest, WindowShortcutsWinOverTheEditorsOwnKeys) {
    // Ctrl+Delete is added as an action of the panel; with Qt's default window shortcut context it
    // fires while the focus is in any widget of the panel's window.
    QAction deleteRows(panel.get());
    deleteRows.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    panel->addAction(&deleteRows);
    QSignalSpy triggered(&deleteRows, &QAction::triggered);

    Load({{"inc", "12"}}, 4);
    Editor()->setCursorPosition(0);
    Key(Qt::Key_Delete, Qt::ControlModifier); // would delete the word "12"
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(Param(1), "12");

    // In the chooser too the shortcut fires, and the command stays "inc".
    ClickCell(ProgramTable::ColCmd, 1);
    ASSERT_EQ(Focus(), chooser);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 2);
    EXPECT_EQ(Cmd(1), "inc");

    // In the comment box, Ctrl+Delete at position 0 would remove the first word; the shortcut
    // takes it instead, so the text stays whole.
    comment->setPlainText("two words");
    comment->setFocus();
    QTextCursor start = comment->textCursor();
    start.setPosition(0);
    comment->setTextCursor(start);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 3);
    EXPECT_EQ(comment->toPlainText(), "two words");

    // Without such an action the editor keeps its own key.
    deleteRows.setEnabled(false);
    // The focus goes back to the grid, which hands it to the parameter editor, so the key below
    // reaches the editor.
    grid->setFocus();
    Editor()->setCursorPosition(0);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 3);
    // With the cursor at 0, the editor's own Ctrl+Delete removes the word "12", leaving the
    // parameter empty.
    EXPECT_EQ(Param(1), "");
}

// Opening the chooser's drop-down list does not count as leaving the chooser: after Down and
// Return in the list the list closes, the chooser stays open over row 2, and the picked command is
// written.
TEST_F(EditorPanelTest, OpeningTheChoosersListKeepsItOpen) {
    Load(kFiveRows, 8);
    ClickCell(ProgramTable::ColCmd, 2);
    ASSERT_EQ(Focus(), chooser);
    chooser->showPopup();
    ASSERT_TRUE(chooser->view()->isVisible());
    EXPECT_TRUE(ChooserOpen());
    QTest::keyClick(chooser->view(), Qt::Key_Down); // dec -> stp
    QTest::keyClick(chooser->view(), Qt::Key_Return);
    EXPECT_FALSE(chooser->view()->isVisible());
    EXPECT_TRUE(ChooserOpen());
    EXPECT_EQ(Cmd(2), "stp");
    ExpectChooserOver(2);
}
