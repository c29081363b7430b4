/*
 * Checks the window zoom: layout geometry scaled from a 100 % design table, the painted register
 * picture, key and menu stepping, the command-line option, the rounding of Zoomed, and dialogs and
 * message boxes that follow the level. The fixture tests set a large screen area so every level
 * fits, and reset the shared zoom before and after each test. The free tests change the same
 * shared zoom, so they reset it themselves.
 */
#include "WindowFixture.h"
#include "uClampSpinBox.h"
#include "uCommentBox.h"
#include "uFonts.h"
#include "uFrameRegister.h"
#include "uProgramGrid.h"
#include "uRegisterScrollBox.h"
#include "uStatusBar.h"
#include "uWindowZoom.h"
#include "uZoom.h"
#include "udlgAbout.h"
#include "udlgAddRow.h"
#include "udlgDelRow.h"
#include "udlgSettings.h"
#include "udlgUpdate.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The colours checked in the painted match picture.
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kOlive(128, 128, 0);

// Screen limits are kept out of these tests so each level can be reached.
class ZoomWindowTest : public TWindowTest {
protected:
    // The zoom is reset before the base fixture builds the window, so the window starts at 100 %.
    void SetUp() override {
        Zoom().Reset();
        TWindowTest::SetUp();
        // A desktop monitor, on which every zoom level fits.
        frm->WindowZoom().SetScreenArea(QRect(0, 0, 2560, 1600));
    }
    void TearDown() override {
        Zoom().Reset();
        TWindowTest::TearDown();
    }

    // The key and its modifiers are taken apart from the combination for QTest.
    void Key(QKeyCombination key) {
        QTest::keyClick(frm.get(), key.key(), key.keyboardModifiers());
    }

    // The client area at `size`, whatever size the zoom gave the window.
    void ResizeClient(const QSize& size) {
        // The client area lies below the menu bar, so its height is added to get the window size.
        frm->resize(size + QSize(0, frm->menuBar()->height()));
        // Waits until the layout has resized the client area to the asked size.
        QTRY_COMPARE(clientArea()->size(), size);
    }

    // The positions of the layout table, multiplied by `k`, for a client
    // area of 700 x 450 times k.
    void ExpectLayoutTimes(int k) {
        // Every expected rectangle is the 100 % table value times k, so k = 2 checks that scaling
        // by 200 % is exact, not only roughly right.
        ASSERT_EQ(clientArea()->size(), QSize(700, 450) * k);
        EXPECT_EQ(Label("imgLogo")->geometry(), QRect(199 * k, 4 * k, 105 * k, 105 * k));
        EXPECT_EQ(Group("grpProgram")->geometry(), QRect(4 * k, 4 * k, 189 * k, 423 * k));
        EXPECT_EQ(Group("grpControls")->geometry(), QRect(201 * k, 115 * k, 105 * k, 89 * k));
        EXPECT_EQ(Group("grpTimer")->geometry(), QRect(201 * k, 210 * k, 105 * k, 70 * k));
        EXPECT_EQ(Group("grpRegisters")->geometry(), QRect(310 * k, 4 * k, 387 * k, 425 * k));
        EXPECT_EQ(statusBar()->geometry(), QRect(0, 431 * k, 700 * k, 19 * k));
        EXPECT_EQ(Button("btnStart")->geometry(), QRect(8 * k, 24 * k, 29 * k, 25 * k));
        EXPECT_EQ(Button("btnStop")->geometry(), QRect(39 * k, 24 * k, 28 * k, 25 * k));
        EXPECT_EQ(Button("btnStep")->geometry(), QRect(69 * k, 24 * k, 28 * k, 25 * k));
        EXPECT_EQ(Button("btnReset")->geometry(), QRect(8 * k, 51 * k, 29 * k, 25 * k));
        EXPECT_EQ(Button("btnStepBack")->geometry(), QRect(69 * k, 51 * k, 28 * k, 25 * k));
        EXPECT_EQ(Button("btnStart")->iconSize(), QSize(16, 16) * k);
        EXPECT_EQ(Label("imgTimer")->geometry(), QRect(8 * k, 16 * k, 24 * k, 24 * k));
        EXPECT_EQ(tbSpeed()->geometry(), QRect(3 * k, 42 * k, 99 * k, 20 * k));
        EXPECT_EQ(seRegCount()->geometry(), QRect(55 * k, 4 * k, 50 * k, 21 * k));
        EXPECT_EQ(Button("btnClearRegs")->geometry(), QRect(335 * k, 4 * k, 45 * k, 21 * k));
        // The logo pixmap grows in device-independent size, not only in widget geometry.
        EXPECT_EQ(Label("imgLogo")->pixmap().deviceIndependentSize().toSize(), QSize(105, 105) * k);
        // Font size 11 at 100 % becomes 22 at 200 %.
        EXPECT_EQ(frm->font().pixelSize(), 11 * k);
        EXPECT_EQ(mmComment()->height(), 50 * k);

        // Grid: rows, header and columns.
        EXPECT_EQ(sgProgram()->rowHeight(0), 19 * k);
        EXPECT_EQ(sgProgram()->horizontalHeader()->height(), 17 * k);
        EXPECT_EQ(sgProgram()->columnWidth(0), 40 * k);
        EXPECT_EQ(sgProgram()->columnWidth(1), 50 * k);
        EXPECT_EQ(sgProgram()->columnWidth(2), 40 * k);

        // The arrow beside its row.
        frm->FlushDisplay();
        // The display is flushed first, so the arrow's geometry is read after the placement is
        // applied.
        EXPECT_EQ(Label("imgArrow")->size(), QSize(16, 16) * k);
        // The arrow's y is the grid's content top plus the header (17) and one row (19), both
        // scaled.
        EXPECT_EQ(Label("imgArrow")->pos(),
                  QPoint(sgProgram()->contentsRect().left() + 135 * k,
                         sgProgram()->contentsRect().top() + 17 * k + 19 * k));
        // This must agree with the grid's own cell rectangle, so the arrow and the grid use the
        // same row geometry.
        EXPECT_EQ(Label("imgArrow")->pos().y(), sgProgram()->CellRect(0, 2).top());

        // Register panels: stacked at their height, as wide as the area.
        for (int i = 0; i < RegisterPanelCount(); ++i)
            EXPECT_EQ(RegisterPanel(i)->geometry(),
                      QRect(0, 43 * k * i, sbxRegisters()->width() - 20, 43 * k))
                << i;
        // Panels are 43 high times k and stacked with no gap, so the content is exactly the panel
        // count times that height.
        EXPECT_EQ(sbxRegisters()->Content()->height(), 43 * k * RegisterPanelCount());
        TframeRegister* panel = RegisterPanel(0);
        // The controls inside the first panel scale too; the picture fills the panel width from x
        // = 40k.
        EXPECT_EQ(panel->edValue->geometry(), QRect(3 * k, 23 * k, 35 * k, 19 * k));
        EXPECT_EQ(panel->imgRegIMG->geometry(),
                  QRect(40 * k, 3 * k, panel->width() - 40 * k, 40 * k));
        // The caption ends exactly where the value field's column begins.
        EXPECT_EQ(panel->lblRegCAP->geometry().right() + 1, 38 * k);

        // Status bar: the panels' edges, which painting and clicks use.
        const int widths[] = {50, 50, 50, 70, 45, 285, 150};
        // Running left edge in 100 % units; it is scaled with the width, so panel 3 starts at 150k
        // and is 70k wide.
        int x = 0;
        for (int i = 0; i < 7; ++i) {
            // These rectangles are also used for painting and clicks, so a mismatch would misplace
            // both.
            EXPECT_EQ(statusBar()->PanelRect(i), QRect(x * k, 0, widths[i] * k, 19 * k)) << i;
            x += widths[i];
        }
    }
};

// Four Ctrl++ steps go 100 → 125 → 150 → 175 → 200; Ctrl+0 must bring back the exact 100 % layout
// and minimum size.
TEST_F(ZoomWindowTest, TwoHundredPercentDoublesTheLayoutAndBackAtHundredItIsTheTable) {
    // Three registers and an arrow on row 2 make the panel and arrow checks meaningful.
    seRegCount()->setValue(3);
    QTest::mouseClick(Button("btnSetRegCount"), Qt::LeftButton);
    ASSERT_EQ(RegisterPanelCount(), 3);
    frm->RunDisplay().PlaceArrow(2);
    // The 100 % minimum is kept to check doubling and restoring.
    const QSize minimum = frm->minimumSize();
    ExpectLayoutTimes(1);

    // Four Ctrl++ presses go 100 → 125 → 150 → 175 → 200.
    for (int i = 0; i < 4; ++i)
        Key(Qt::CTRL | Qt::Key_Plus);
    ASSERT_EQ(Zoom().Percent(), 200);
    // The window grew (as far as the screen lets it) and never below its
    // doubled smallest size.
    EXPECT_EQ(frm->minimumSize().width(), 2 * minimum.width());
    EXPECT_EQ(frm->minimumSize().height(), 2 * minimum.height());
    EXPECT_GE(frm->width(), frm->minimumSize().width());
    // The client is sized explicitly because the screen may have kept the window from reaching
    // twice its size.
    ResizeClient(QSize(1400, 900));
    ExpectLayoutTimes(2);

    // Ctrl+0 goes straight back to 100 % from any level.
    Key(Qt::CTRL | Qt::Key_0);
    ASSERT_EQ(Zoom().Percent(), 100);
    QTRY_COMPARE(clientArea()->size(), QSize(700, 450));
    // The minimum size returns exactly, with no leftover rounding.
    EXPECT_EQ(frm->minimumSize(), minimum);
    ExpectLayoutTimes(1);
}

// At 200 % the register value 3 must paint three matches, each of them at twice the design
// geometry.
TEST_F(ZoomWindowTest, RegisterPicturePaintsTheMatchesAtDoubledGeometry) {
    // The zoom is set directly, without keys or menus.
    Zoom().SetPercent(200);
    RegisterPanel(0)->SetValue(3);
    frm->FlushDisplay();
    const QImage image = RegisterPanel(0)->imgRegIMG->grab().toImage();
    // The picture is 40 high at 100 %, so 80 here.
    ASSERT_EQ(image.height(), 80);
    // The one-pixel outline is doubled: x = 1 is black and x = 2 is not.
    EXPECT_EQ(image.pixelColor(1, 40), QColor(Qt::black)) << "two-pixel outline";
    EXPECT_NE(image.pixelColor(2, 40), QColor(Qt::black));
    for (int i = 0; i < 3; ++i) {
        // The matches start 20 pixels apart from x = 20, so they are at 20, 40 and 60.
        const int x = 20 + 20 * i;
        EXPECT_EQ(image.pixelColor(x + 5, 20), kRed) << "head of match " << i;
        EXPECT_EQ(image.pixelColor(x + 5, 50), kYellow) << "stick of match " << i;
        EXPECT_EQ(image.pixelColor(x, 50), kOlive);
        EXPECT_EQ(image.pixelColor(x + 1, 50), kOlive);
        EXPECT_EQ(image.pixelColor(x + 9, 50), kOlive) << "match is 10 pixels wide";
        EXPECT_NE(image.pixelColor(x + 10, 50), kOlive);
        // The stick's last olive row is 69, and row 70 is past it.
        EXPECT_EQ(image.pixelColor(x + 5, 69), kOlive) << "stick ends at y = 69";
        EXPECT_NE(image.pixelColor(x + 5, 70), kOlive);
    }
    // A fourth match would sit at x = 80, so x = 85 would be its stick.
    EXPECT_NE(image.pixelColor(85, 50), kYellow) << "no fourth match";
}

// Ctrl+- and Ctrl+0 at 100 % emit no Changed signal; Ctrl+= zooms in like Ctrl++.
TEST_F(ZoomWindowTest, KeysStepByAQuarterAndStopAtTheLimits) {
    const QSize client = clientArea()->size();
    // Counts Changed signals, so steps that leave the level unchanged can be told apart from real
    // ones.
    QSignalSpy changes(&Zoom(), &TZoom::Changed);
    const struct {
        QKeyCombination key;
        int percent;
        bool changes;
    } steps[] = {
        {Qt::CTRL | Qt::Key_Minus, 100, false}, // at 100 % nothing happens
        {Qt::CTRL | Qt::Key_Plus, 125, true},   {Qt::CTRL | Qt::Key_Equal, 150, true},
        {Qt::CTRL | Qt::Key_Minus, 125, true},  {Qt::CTRL | Qt::Key_0, 100, true},
        {Qt::CTRL | Qt::Key_0, 100, false},
    };
    for (const auto& step : steps) {
        // Only the change caused by this key is compared.
        const qsizetype before = changes.count();
        Key(step.key);
        EXPECT_EQ(Zoom().Percent(), step.percent);
        // Each real step emits Changed exactly once.
        EXPECT_EQ(changes.count() - before, step.changes ? 1 : 0) << step.percent;
    }
    // Steps that do not double leave no rounding behind.
    EXPECT_EQ(clientArea()->size(), client);
    // The comment box is back at its design height after 125 → 150 → 125 → 100.
    EXPECT_EQ(mmComment()->height(), 50);
    // Goes straight to the step below the maximum.
    Zoom().SetPercent(275);
    Key(Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(Zoom().Percent(), 300);
    EXPECT_FALSE(Action("mnuBtnZoomIn")->isEnabled());
    // From here no further key may change the level or signal.
    const qsizetype atLimit = changes.count();
    Key(Qt::CTRL | Qt::Key_Plus);
    Key(Qt::CTRL | Qt::Key_Equal);
    EXPECT_EQ(Zoom().Percent(), 300);
    EXPECT_EQ(changes.count(), atLimit) << "Ctrl++ at 300 % does nothing";
    // At 300 % the font size is 33 (11 x 3), the row height is 57 (19 x 3) and the panel height is
    // 129 (43 x 3).
    EXPECT_EQ(frm->font().pixelSize(), 33);
    EXPECT_EQ(sgProgram()->rowHeight(0), 57);
    EXPECT_EQ(RegisterPanel(0)->height(), 129);
}

// Checks the zoom submenu's place, its German captions and shortcuts, the enabled state at 100 %
// and after one step, and that a dialog follows the zoom.
TEST_F(ZoomWindowTest, ZoomMenuSitsInTheSettingsMenu) {
    auto* settings = frm->findChild<QMenu*>(QStringLiteral("mnuSettings"));
    ASSERT_NE(settings, nullptr);
    // The zoom menu is a submenu of the settings menu, reached through its menu action.
    ASSERT_TRUE(settings->actions().contains(Menu("mnuZoom")->menuAction()));
    EXPECT_EQ(Menu("mnuZoom")->title(), "Zoom");
    EXPECT_EQ(Menu("mnuZoom")->objectName(), "mnuZoom");
    const struct {
        QAction* action;
        const char* caption;
        const char* shortcuts;
    } items[] = {{Action("mnuBtnZoomIn"), "Vergrößern", "Ctrl++; Ctrl+="},
                 {Action("mnuBtnZoomOut"), "Verkleinern", "Ctrl+-"},
                 {Action("mnuBtnZoomReset"), "Normalgröße", "Ctrl+0"}};
    for (const auto& item : items) {
        EXPECT_TRUE(Menu("mnuZoom")->actions().contains(item.action));
        EXPECT_EQ(item.action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(QKeySequence::listToString(item.action->shortcuts(), QKeySequence::PortableText),
                  QLatin1String(item.shortcuts));
    }
    // The dialog's design font and size are kept before the zoom changes.
    const QFont dialogFont = dlgAddRow()->font();
    const QSize dialogSize = dlgAddRow()->size();
    // At 100 % only the way up is open.
    EXPECT_TRUE(Action("mnuBtnZoomIn")->isEnabled());
    // At the lowest level zoom out and reset do nothing, so both are disabled.
    EXPECT_FALSE(Action("mnuBtnZoomOut")->isEnabled());
    EXPECT_FALSE(Action("mnuBtnZoomReset")->isEnabled());
    Action("mnuBtnZoomIn")->trigger();
    EXPECT_EQ(Zoom().Percent(), 125);
    EXPECT_TRUE(Action("mnuBtnZoomOut")->isEnabled());
    EXPECT_TRUE(Action("mnuBtnZoomReset")->isEnabled());
    // Dialogs follow the zoom.
    EXPECT_DOUBLE_EQ(dlgAddRow()->font().pointSizeF(), dialogFont.pointSizeF() * 1.25);
    // The dialog size scales through Zoomed, so it is rounded the same way as widget geometry.
    EXPECT_EQ(dlgAddRow()->size(), Zoomed(dialogSize));
}

// A program that loops forever is started; a zoom step in the middle must not stop it or cause a
// message.
TEST_F(ZoomWindowTest, ARunningProgramKeepsRunningWhileTheZoomChanges) {
    ProgramTable& table = frm->Table();
    // Row 1 increments and row 2 jumps back to row 1, so the program never ends by itself.
    table.SetRowCount(5);
    table.SetCell(ProgramTable::ColCmd, 1, QStringLiteral("inc"));
    table.SetCell(ProgramTable::ColParam, 1, QStringLiteral("1"));
    table.SetCell(ProgramTable::ColCmd, 2, QStringLiteral("jmp"));
    table.SetCell(ProgramTable::ColParam, 2, QStringLiteral("1"));
    table.RenumberLabels();
    // Slider value 0 is used for the run.
    tbSpeed()->setValue(0);
    qint64 stepsAtZoom = -1;
    bool stillRunning = false;
    // After 150 ms the step count is recorded and the zoom is stepped while the program runs.
    QTimer::singleShot(150, frm.get(), [&] {
        stepsAtZoom = frm->Engine().Steps();
        Key(Qt::CTRL | Qt::Key_Plus);
    });
    // After 400 ms the running state is recorded before Stop is clicked.
    QTimer::singleShot(400, frm.get(), [&] {
        stillRunning = frm->Engine().Running();
        QTest::mouseClick(Button("btnStop"), Qt::LeftButton);
    });
    // The checks below rely on both timers having fired before this click returns, so Start must
    // run the program while processing events until Stop.
    QTest::mouseClick(Button("btnStart"), Qt::LeftButton);
    // If the zoom step had ended the run, this would be false and no steps would be added after
    // the zoom.
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(Zoom().Percent(), 125);
    EXPECT_GT(frm->Engine().Steps(), stepsAtZoom);
    EXPECT_TRUE(messages.empty());
}

// ---- The command-line option ---------------------------------------------

TEST(ZoomOption, TakesThePercentageOutOfTheArguments) {
    // Each case gives the input arguments, what is left after the option is taken out, the percent
    // and whether an error is expected.
    const struct {
        QStringList arguments;
        QStringList rest;
        int percent;
        bool error;
    } cases[] = {
        {{"a.tlp"}, {"a.tlp"}, 100, false},
        {{"--zoom", "200", "a.tlp"}, {"a.tlp"}, 200, false},
        {{"--zoom=150", "a.tlp"}, {"a.tlp"}, 150, false},
        {{"a.tlp", "--zoom", "300"}, {"a.tlp"}, 300, false},
        {{"--zoom", "125%"}, {}, 125, false},
        {{"--zoom", "130", "a.tlp"}, {"a.tlp"}, 100, true},
        {{"--zoom=400", "a.tlp"}, {"a.tlp"}, 100, true},
        {{"--zoom", "75"}, {}, 100, true},
        {{"--zoom", "-200", "a.tlp"}, {"a.tlp"}, 100, true},
        {{"--zoom=", "a.tlp"}, {"a.tlp"}, 100, true},
        {{"--zoom=zwei", "a.tlp"}, {"a.tlp"}, 100, true},
        // No number after it: the option lacks its value, the file stays.
        {{"--zoom", "a.tlp"}, {"a.tlp"}, 100, true},
        {{"--zoom"}, {}, 100, true},
    };
    // Invalid values fall back to 100 % with an error: 130 is not a step, 400 is above and 75
    // below the range, and a negative, empty or word value has no usable number.
    for (const auto& c : cases) {
        const TZoomOption option = ParseZoomOption(c.arguments);
        const std::string name = c.arguments.join(u' ').toStdString();
        // The option and its value are removed; other arguments keep their order.
        EXPECT_EQ(option.arguments, c.rest) << name;
        EXPECT_EQ(option.percent, c.percent) << name;
        // Only the error's presence is compared here; its text is checked for the 100 % note.
        EXPECT_EQ(!option.error.isEmpty(), c.error) << name;
        if (c.error) {
            EXPECT_TRUE(option.error.contains(QStringLiteral("100 %"))) << name;
        }
        // WithoutZoomOption must strip the same arguments as ParseZoomOption, including when the
        // option lacks a value.
        EXPECT_EQ(WithoutZoomOption(c.arguments), c.rest) << name;
    }
}

// Not a fixture, so the shared zoom is set and reset by hand.
TEST(ZoomOption, AnUnusableValueLeavesTheWindowAtHundredPercent) {
    // The zoom starts at a level other than 100 %, so the fallback is visible.
    Zoom().SetPercent(200);
    // An invalid value sets 100 % rather than keeping the level that was there.
    ApplyZoomOption({"--zoom", "130"});
    EXPECT_EQ(Zoom().Percent(), 100);
    ApplyZoomOption({"--zoom=150"});
    EXPECT_EQ(Zoom().Percent(), 150);
    // 250 % fits a large screen; the offscreen test screen (800 x 600) is
    // too small for it, and the option is refused there.
    const TZoomOption option = ZoomOptionFor({"--zoom=250"}, QRect(0, 0, 1920, 1080), QMargins());
    // With the area given, 250 % is accepted.
    EXPECT_TRUE(option.error.isEmpty());
    EXPECT_EQ(option.percent, 250);
    // ApplyZoomOption checks the real screen, so the same option is refused here.
    ApplyZoomOption({"--zoom=250"});
    EXPECT_EQ(Zoom().Percent(), 100);
    // Puts back the shared zoom for later tests.
    Zoom().Reset();
}

// At 125 %, 43 becomes 54 (53.75 rounded). The rect (8, 24, 29, 25) becomes (10, 30, 36, 31): its
// edges 8 and 37 scale to 10 and 46.25 → 46, so the width is 36.
TEST(ZoomFactor, ScalesEdgesSoNeighboursStayNeighbours) {
    Zoom().SetPercent(125);
    // 43 × 1.25 = 53.75, rounded to 54.
    EXPECT_EQ(Zoomed(43), 54);
    // Top 24 becomes 30 and the bottom edge 49 becomes 61.25 → 61, giving a height of 31.
    EXPECT_EQ(Zoomed(QRect(8, 24, 29, 25)), QRect(10, 30, 36, 31));
    // A rectangle ending where the next begins still does.
    EXPECT_EQ(Zoomed(QRect(0, 0, 37, 1)).right() + 1, Zoomed(QRect(37, 0, 2, 1)).left());
    // A level that is not a step is refused with false, and the current level stays.
    EXPECT_FALSE(Zoom().SetPercent(130));
    EXPECT_EQ(Zoom().Percent(), 125);
    Zoom().Reset();
    // At 100 % Zoomed returns its input unchanged.
    EXPECT_EQ(Zoomed(QRect(8, 24, 29, 25)), QRect(8, 24, 29, 25));
}
// The window's dialogs and every message box show their text at the zoom,
// whether they are first shown before or after it changes, and are their
// design again at 100 %.
TEST_F(ZoomWindowTest, DialogsAndMessageBoxesFollowTheZoom) {
    // A dialog with its design size and the design font it must return to.
    struct TDialogCase {
        QDialog* dialog;
        QSize design;
        QFont font; // the dialog's design font
    };
    // Two dialogs use a pixel font and the others a point font, so both kinds of scaling are
    // covered.
    const TDialogCase cases[] = {
        {dlgAddRow(), {254, 121}, TahomaPointFont(8)},
        {dlgDelRow(), {239, 113}, TahomaPointFont(8)},
        {frm->findChild<TdlgSettings*>(), {193, 112}, TahomaPointFont(8)},
        {frm->findChild<TdlgUpdate*>(), {196, 150}, TahomaPixelFont(11)},
        {frm->findChild<TdlgAbout*>(),
         {480, 360},
         QApplication::font(frm->findChild<TdlgAbout*>())},
    };
    // One shown before the zoom changes, the others first after it.
    dlgAddRow()->show();
    // Showing and hiding once before the change checks dialogs that were already laid out.
    dlgAddRow()->hide();
    // 300 % makes every expected size three times the design.
    Zoom().SetPercent(300);
    for (const TDialogCase& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString());
        c.dialog->show();
        // Each dialog's size is its design size times three.
        EXPECT_EQ(c.dialog->size(), c.design * 3);
        // Scales the pixel size when the font has one, otherwise the point size.
        if (c.font.pixelSize() > 0)
            EXPECT_EQ(c.dialog->font().pixelSize(), c.font.pixelSize() * 3);
        else
            EXPECT_DOUBLE_EQ(c.dialog->font().pointSizeF(), c.font.pointSizeF() * 3);
        c.dialog->hide();
    }
    {
        // A message box created after the change, parented to the window, gets the zoom too.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tolvar Computer XP"),
                        QStringLiteral("Ungültige Sprungadresse"), QMessageBox::Ok, frm.get());
        box.show();
        const QFont normal = QApplication::font(&box);
        // The application font for the box is the 100 % base; the box's own font must be three
        // times that size.
        if (normal.pixelSize() > 0)
            EXPECT_EQ(box.font().pixelSize(), normal.pixelSize() * 3);
        else
            EXPECT_DOUBLE_EQ(box.font().pointSizeF(), normal.pointSizeF() * 3);
    }
    // After Reset each dialog must match its design again, not just be close to it.
    Zoom().Reset();
    for (const TDialogCase& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString());
        EXPECT_EQ(c.dialog->size(), c.design);
        // The whole font is compared, so the family and the kind of size come back as well.
        EXPECT_EQ(c.dialog->font(), c.font);
    }
}
} // namespace
