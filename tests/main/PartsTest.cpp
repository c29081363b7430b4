// The window's parts on their own, without the main window.
#include "ProgramTable.h"
#include "uCommentBox.h"
#include "uImages.h"
#include "uMainActions.h"
#include "uProgramArea.h"
#include "uProgramGrid.h"
#include "uRunControls.h"
#include "uZoom.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Handlers that only note which one ran.
class TRecordingHandlers : public IMainHandlers {
public:
    // Names of the handlers that ran, in call order. Each test clears the list before one trigger,
    // so comparing the whole list catches both a wrong handler and a second one.
    QStringList called;
    // Runs the command at once, so anything passed through here has finished, and shows in
    // `called`, before `trigger()` returns.
    void RunCommand(const std::function<void()>& command) override { command(); }
// Each use defines an override that appends its own name through `#name`. For example,
// `TOLVAR_RECORD(mnuBtnNewClick)` appends "mnuBtnNewClick".
#define TOLVAR_RECORD(name)                                                                        \
    void name() override {                                                                         \
        called << QStringLiteral(#name);                                                           \
    }
    TOLVAR_RECORD(mnuBtnNewClick)
    TOLVAR_RECORD(mnuBtnOpenClick)
    TOLVAR_RECORD(mnuBtnSaveClick)
    TOLVAR_RECORD(mnuBtnSaveAsClick)
    TOLVAR_RECORD(mnuBtnExpBackClick)
    TOLVAR_RECORD(mnuBtnExpTxtClick)
    TOLVAR_RECORD(mnuBtnPrintClick)
    TOLVAR_RECORD(mnuBtnPrintPreviewClick)
    TOLVAR_RECORD(mnuBtnTestCasesClick)
    TOLVAR_RECORD(mnuBtnExitClick)
    TOLVAR_RECORD(mnuBtnUndoClick)
    TOLVAR_RECORD(mnuBtnRedoClick)
    TOLVAR_RECORD(mnuBtnAddRowClick)
    TOLVAR_RECORD(mnuBtnDelRowClick)
    TOLVAR_RECORD(mnuBtnDelCommentClick)
    TOLVAR_RECORD(mnuBtnTraceClick)
    TOLVAR_RECORD(mnuBtnDTByteClick)
    TOLVAR_RECORD(mnuBtnSettingsClick)
    TOLVAR_RECORD(mnuBtnZoomInClick)
    TOLVAR_RECORD(mnuBtnZoomOutClick)
    TOLVAR_RECORD(mnuBtnZoomResetClick)
    TOLVAR_RECORD(mnuBtnHelpClick)
    TOLVAR_RECORD(mnuBtnUpdateClick)
    TOLVAR_RECORD(mnuBtnAboutClick)
    TOLVAR_RECORD(popBtnAddRowBeforeClick)
    TOLVAR_RECORD(popBtnAddRowAfterClick)
    TOLVAR_RECORD(popBtnDelRowClick)
    TOLVAR_RECORD(actSelectAllExecute)
#undef TOLVAR_RECORD
};

// The members are built in declaration order and destroyed in reverse. So `actions` is built from
// an existing window and handlers, and goes away before either of them.
class MainActionsTest : public ::testing::Test {
protected:
    QMainWindow window;
    TRecordingHandlers handlers;
    TMainActions actions{window, handlers};
};

// Each item, looked up by object name, must reach exactly one handler. The four register-type
// items all share `mnuBtnDTByteClick`.
TEST_F(MainActionsTest, EveryItemRunsItsOwnHandler) {
    const struct {
        const char* item;
        const char* handler;
    } routes[] = {
        {"mnuBtnNew", "mnuBtnNewClick"},
        {"mnuBtnOpen", "mnuBtnOpenClick"},
        {"mnuBtnSave", "mnuBtnSaveClick"},
        {"mnuBtnSaveAs", "mnuBtnSaveAsClick"},
        {"mnuBtnExpBack", "mnuBtnExpBackClick"},
        {"mnuBtnExpTxt", "mnuBtnExpTxtClick"},
        {"mnuBtnPrint", "mnuBtnPrintClick"},
        {"mnuBtnPrintPreview", "mnuBtnPrintPreviewClick"},
        {"mnuBtnTestCases", "mnuBtnTestCasesClick"},
        {"mnuBtnExit", "mnuBtnExitClick"},
        {"mnuBtnUndo", "mnuBtnUndoClick"},
        {"mnuBtnRedo", "mnuBtnRedoClick"},
        {"mnuBtnAddRow", "mnuBtnAddRowClick"},
        {"mnuBtnDelRow", "mnuBtnDelRowClick"},
        {"mnuBtnDelComment", "mnuBtnDelCommentClick"},
        {"mnuBtnTrace", "mnuBtnTraceClick"},
        {"mnuBtnDTByte", "mnuBtnDTByteClick"},
        {"mnuBtnDTShortInt", "mnuBtnDTByteClick"},
        {"mnuBtnDTWord", "mnuBtnDTByteClick"},
        {"mnuBtnDTSmallInt", "mnuBtnDTByteClick"},
        {"mnuBtnSettings", "mnuBtnSettingsClick"},
        {"mnuBtnZoomIn", "mnuBtnZoomInClick"},
        {"mnuBtnZoomOut", "mnuBtnZoomOutClick"},
        {"mnuBtnZoomReset", "mnuBtnZoomResetClick"},
        {"mnuBtnHelp", "mnuBtnHelpClick"},
        {"mnuBtnUpdate", "mnuBtnUpdateClick"},
        {"mnuBtnAbout", "mnuBtnAboutClick"},
        {"popBtnAddRowBefore", "popBtnAddRowBeforeClick"},
        {"popBtnAddRowAfter", "popBtnAddRowAfterClick"},
        {"popBtnDelRow", "popBtnDelRowClick"},
        {"actSelectAll", "actSelectAllExecute"},
    };
    // Undo and Redo run only while there is something to undo or redo.
    actions.ShowUndoState(true, QStringLiteral("Zeilen einfügen"), true,
                          QStringLiteral("Zeilen löschen"));
    // `ASSERT_NE` ends the test on a missing item rather than calling `trigger()` on null.
    for (const auto& route : routes) {
        QAction* action = actions.Action(route.item);
        ASSERT_NE(action, nullptr) << route.item;
        handlers.called.clear();
        action->trigger();
        EXPECT_EQ(handlers.called, QStringList{QLatin1String(route.handler)}) << route.item;
    }
}

// Compares each menu's items as a space-joined string against the expected layout, and checks that
// each menu has an accessible name.
TEST_F(MainActionsTest, MenusHoldTheirItemsInOrderWithRules) {
    // The items of each menu by object name; "-" a rule, "[...]" a submenu.
    auto names = [](QMenu* menu) {
        // A rule becomes "-", a submenu becomes its menu's object name in brackets, and anything
        // else becomes its action's object name. For example, `mnuHelp` gives "mnuBtnHelp -
        // mnuBtnAbout".
        QStringList list;
        for (QAction* action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-")
                     : action->menu()      ? "[" + action->menu()->objectName() + "]"
                                           : action->objectName());
        return list.join(u' ');
    };
    const struct {
        const char* menu;
        const char* items;
    } menus[] = {
        {"mnuFile",
         "mnuBtnNew mnuBtnOpen [mnuExamples] - mnuBtnSave mnuBtnSaveAs - [mnuExport] - mnuBtnPrint "
         "mnuBtnPrintPreview mnuBtnTestCases - mnuBtnExit"},
        {"mnuExport", "mnuBtnExpBack mnuBtnExpTxt"},
        {"mnuEdit", "mnuBtnUndo mnuBtnRedo - mnuBtnAddRow mnuBtnDelRow mnuBtnTrace - mnuBtnDelComment"},
        {"mnuSettings", "[mnuRegisterType] [mnuZoom] mnuBtnSettings"},
        {"mnuRegisterType", "mnuBtnDTByte mnuBtnDTShortInt - mnuBtnDTWord mnuBtnDTSmallInt"},
        {"mnuZoom", "mnuBtnZoomIn mnuBtnZoomOut - mnuBtnZoomReset - mnuBtnZoom100 mnuBtnZoom125 "
                    "mnuBtnZoom150 mnuBtnZoom175 mnuBtnZoom200 mnuBtnZoom225 mnuBtnZoom250 "
                    "mnuBtnZoom275 mnuBtnZoom300"},
        {"mnuHelp", "mnuBtnHelp - mnuBtnAbout"},
        {"popProgram", "popBtnAddRowBefore popBtnAddRowAfter - popBtnDelRow"},
    };
    for (const auto& m : menus) {
        QMenu* menu = actions.Menu(m.menu);
        ASSERT_NE(menu, nullptr) << m.menu;
        EXPECT_EQ(names(menu).toStdString(), m.items) << m.menu;
        EXPECT_FALSE(menu->accessibleName().isEmpty()) << m.menu;
    }
    // The window carries the items that no menu shows.
    EXPECT_TRUE(window.actions().contains(actions.Action("mnuBtnUpdate")));
    EXPECT_TRUE(window.actions().contains(actions.Action("actSelectAll")));
}

// With nothing checked, the data type reads as `dtByte`. After every trigger, exactly one of the
// four items must be checked.
TEST_F(MainActionsTest, RegisterTypesAreOneGroupAndNoneCheckedMeansByte) {
    EXPECT_EQ(actions.CheckedDataType(), dtByte);
    const struct {
        const char* item;
        TDataType type;
    } steps[] = {
        {"mnuBtnDTWord", dtWord},
        {"mnuBtnDTShortInt", dtShortInt},
        {"mnuBtnDTSmallInt", dtSmallInt},
        // Choosing the checked item unchecks it: Byte comes back.
        {"mnuBtnDTSmallInt", dtByte},
    };
    for (const auto& step : steps) {
        actions.Action(step.item)->trigger();
        EXPECT_EQ(actions.CheckedDataType(), step.type) << step.item;
        // Counts the checked items among the four. In the last step, SmallInt was checked and is
        // unchecked again, so a count of 1 means Byte took its place.
        int checked = 0;
        for (const char* name :
             {"mnuBtnDTByte", "mnuBtnDTShortInt", "mnuBtnDTWord", "mnuBtnDTSmallInt"})
            checked += actions.Action(name)->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1) << step.item;
    }
    // Setting the type from code, without a trigger, must also move the check mark.
    actions.CheckDataType(dtWord);
    EXPECT_TRUE(actions.Action("mnuBtnDTWord")->isChecked());
    EXPECT_FALSE(actions.Action("mnuBtnDTByte")->isChecked());
}

// Each case sets the current zoom and the largest level allowed. For example, at 150 with levels
// up to 175, Zoom In stays on; at 175 with the same limit, it goes off. Zoom Out is on only above
// 100.
TEST_F(MainActionsTest, ZoomItemsOfferOnlyTheLevelsThatAreAllowed) {
    const struct {
        int percent;
        int largestAllowed;
        bool in;
    } cases[] = {{100, 300, true},
                 {150, 175, true},
                 {175, 175, false},
                 {300, 300, false},
                 {100, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << " up to " << c.largestAllowed);
        // `Zoom()` is shared state that outlives each case and this test, which is why it is reset
        // at the end.
        Zoom().SetPercent(c.percent);
        actions.UpdateZoomItems([&](int p) { return p <= c.largestAllowed; });
        EXPECT_EQ(actions.Action("mnuBtnZoomIn")->isEnabled(), c.in);
        EXPECT_EQ(actions.Action("mnuBtnZoomOut")->isEnabled(), c.percent > 100);
        // Levels run from 100 to 300 in steps of 25. Only the current level is checked. A level is
        // enabled when it is allowed or when it is the current one.
        for (int p = 100; p <= 300; p += 25) {
            QAction* level = actions.Action(("mnuBtnZoom" + std::to_string(p)).c_str());
            EXPECT_EQ(level->isChecked(), p == c.percent) << p;
            EXPECT_EQ(level->isEnabled(), p <= c.largestAllowed || p == c.percent) << p;
        }
    }
    // A level that is off cannot be chosen; one that is on sets the zoom.
    actions.Action("mnuBtnZoom125")->trigger();
    EXPECT_EQ(Zoom().Percent(), 100);
    actions.UpdateZoomItems([](int) { return true; });
    actions.Action("mnuBtnZoom125")->trigger();
    EXPECT_EQ(Zoom().Percent(), 125);
    // Puts the shared zoom back so later tests don't start at 125.
    Zoom().Reset();
}

// The parent is shown because the mouse and key clicks below need a visible widget. Only StepBack
// has a key in the table.
TEST(RunControls, ButtonsReportClicksAndTheSliderIsThePause) {
    QWidget parent;
    TRunControls controls(&parent);
    parent.show();
    const struct {
        TRunControls::TButton button;
        const char* name;
        void (TRunControls::*signal)();
        const char* key; // "": none
    } buttons[] = {
        {TRunControls::Start, "btnStart", &TRunControls::StartClicked, ""},
        {TRunControls::Stop, "btnStop", &TRunControls::StopClicked, ""},
        {TRunControls::Step, "btnStep", &TRunControls::StepClicked, ""},
        {TRunControls::Reset, "btnReset", &TRunControls::ResetClicked, ""},
        {TRunControls::StepBack, "btnStepBack", &TRunControls::StepBackClicked, "F10"},
    };
    // Stop and StepBack start disabled. Both are switched on first, since a click on a disabled
    // button emits nothing.
    EXPECT_FALSE(controls.Button(TRunControls::Stop)->isEnabled()) << "Stop is off at start";
    EXPECT_FALSE(controls.Button(TRunControls::StepBack)->isEnabled())
        << "no step to take back at start";
    controls.SetButtonEnabled(TRunControls::Stop, true);
    controls.SetButtonEnabled(TRunControls::StepBack, true);
    for (const auto& b : buttons) {
        QPushButton* button = controls.Button(b.button);
        // The button returned by `Button()` must be the child with that object name.
        EXPECT_EQ(button, parent.findChild<QPushButton*>(QLatin1String(b.name)));
        EXPECT_FALSE(button->accessibleName().isEmpty());
        // The tip names the key, where there is one.
        const QString key = QLatin1String(b.key);
        // The tip equals the accessible name, with " (F10)" added for StepBack only.
        EXPECT_EQ(button->toolTip(), key.isEmpty() ? button->accessibleName()
                                                   : button->accessibleName() + " (" + key + ")");
        QSignalSpy spy(&controls, b.signal);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(spy.count(), 1) << b.name;
        if (key.isEmpty()) continue;
        // The key acts at once while the button is on, and not while it is off.
        parent.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
        // `QKeySequence("F10")[0].key()` yields the F10 key. One press raises the count from 1 to
        // 2.
        QTest::keyClick(&parent, QKeySequence(key)[0].key());
        EXPECT_EQ(spy.count(), 2) << b.name;
        // Once the button is disabled, the same key must leave the count at 2. StepBack stays
        // disabled after the loop.
        controls.SetButtonEnabled(b.button, false);
        QTest::keyClick(&parent, QKeySequence(key)[0].key());
        EXPECT_EQ(spy.count(), 2) << b.name;
    }

    // The slider starts at 25 ms. The label follows it as "N ms/step" for each value set,
    // including 0.
    auto* slider = parent.findChild<QSlider*>(QStringLiteral("tbSpeed"));
    auto* label = parent.findChild<QLabel*>(QStringLiteral("lblSpeed"));
    EXPECT_EQ(controls.SpeedMs(), 25);
    EXPECT_EQ(label->text(), QStringLiteral("25 ms/step"));
    for (int ms : {0, 500, 137}) {
        slider->setValue(ms);
        EXPECT_EQ(controls.SpeedMs(), ms);
        EXPECT_EQ(label->text(), QString::number(ms) + QStringLiteral(" ms/step"));
    }
    // In the tab order, Reset comes before Step, unlike the order of the table above.
    const QList<QWidget*> order{
        controls.Button(TRunControls::Start), controls.Button(TRunControls::Stop),
        controls.Button(TRunControls::Reset), controls.Button(TRunControls::Step),
        controls.Button(TRunControls::StepBack), slider};
    EXPECT_EQ(controls.TabChain(), order);
}

// `SetUp` gives 40 numbered rows, then sizes the area to 189 by 423 and waits until it is exposed.
// The checks on positions and visibility depend on that real geometry.
class ProgramAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.SetRowCount(40);
        table.RenumberLabels();
        area.resize(189, 423);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    // The arrow is found by its object name, `imgArrow`, among the area's children.
    QLabel* Arrow() { return area.findChild<QLabel*>(QStringLiteral("imgArrow")); }

    ProgramTable table;
    // `area` is declared after `table`, so the table exists when the area is built around it.
    // Arrow pictures of the requested size come from `Images::Arrow`.
    TProgramArea area{table, [](int size) { return Images::Arrow(size); }};
};

// For visible rows, the arrow sits 135 px right of the grid's content edge, level with the top of
// the row's cell in column 0.
TEST_F(ProgramAreaTest, ArrowStandsBesideItsRowAndHidesOutOfView) {
    TProgramGrid* grid = area.Grid();
    for (int row : {1, 2, 5}) {
        area.PlaceArrow(row);
        EXPECT_TRUE(Arrow()->isVisible()) << row;
        EXPECT_EQ(Arrow()->pos(),
                  QPoint(grid->contentsRect().left() + 135, grid->CellRect(0, row).top()))
            << row;
    }
    // Row 39 of 40 lies past the rows that fit in 423 px, so the arrow hides.
    area.PlaceArrow(39); // below the visible rows
    EXPECT_FALSE(Arrow()->isVisible());
    const qint64 updates = area.ArrowUpdateCount();
    const qint64 moves = area.ArrowMoveCount();
    // Placing it again at the same row counts as an update but not as a move.
    area.PlaceArrow(39);
    EXPECT_EQ(area.ArrowUpdateCount(), updates + 1);
    EXPECT_EQ(area.ArrowMoveCount(), moves) << "placed again where it is: no move";

    // The rows changing asks for the arrow's place again.
    QSignalSpy moved(&area, &TProgramArea::ArrowMoved);
    // Cutting the table to 10 rows must emit `ArrowMoved` at least once.
    table.SetRowCount(10);
    EXPECT_GE(moved.count(), 1);
}

// Clearing an empty comment emits nothing. Clearing a non-empty one emits `CommentChanged` at
// least once and leaves the text empty.
TEST_F(ProgramAreaTest, CommentLinesGoInAndOutAndClearingReportsOnlyARealChange) {
    QSignalSpy changed(&area, &TProgramArea::CommentChanged);
    area.ClearComment();
    EXPECT_EQ(changed.count(), 0) << "an empty comment stays unchanged";
    // An empty line and a leading tab must survive the round trip through `SetCommentLines` and
    // `CommentLines`.
    const QStringList lines{QStringLiteral("R3 := R1 + R2"), QString(), QStringLiteral("\tEnde")};
    area.SetCommentLines(lines);
    EXPECT_EQ(area.CommentLines(), lines);
    changed.clear();
    area.ClearComment();
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(area.Comment()->toPlainText().isEmpty());
}

// Starting from the command column of row 7, the call must move the current cell to the parameter
// column of row 1.
TEST_F(ProgramAreaTest, FirstParameterCellBecomesCurrent) {
    area.Grid()->SetCurrentCell(ProgramTable::ColCmd, 7);
    area.MakeFirstParamCurrent();
    EXPECT_EQ(area.Grid()->CurrentRow(), 1);
    EXPECT_EQ(area.Grid()->CurrentCol(), ProgramTable::ColParam);
}
} // namespace
