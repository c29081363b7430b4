/*
 * Checks how the zoom level is limited by the screen area a window manager leaves and by the
 * window frame, and where a zoomed window is placed. The free-function tests compare
 * LargestFittingZoom, ZoomFits and ZoomedWindowRect against explicit geometry built from
 * MinimumWindowSize. They also check that ZoomOptionFor turns a refused command-line zoom into 100
 * % with a message. The fixture tests then set a screen area on the real window's WindowZoom and
 * check which menu levels are enabled, and that the frame and key widgets stay inside that area
 * after each zoom.
 */
#include "WindowFixture.h"
#include "uWindowFit.h"
#include "uWindowZoom.h"
#include "uZoom.h"

#include <QMenuBar>
#include <gtest/gtest.h>

namespace {
// Screens as a window manager leaves them: a projector, a laptop, an old
// monitor, a full-HD monitor with a 40-pixel panel.
const QRect kProjector(0, 0, 1280, 800);
// Each area is the usable rectangle, not the full screen, so its height already lacks any panel.
const QRect kLaptop(0, 0, 1366, 768);
const QRect kOldMonitor(0, 0, 1024, 768);
const QRect kFullHd(0, 0, 1920, 1040);
// A projector with a 32-pixel panel at the top: 225 % is the largest
// level whether the frame is thin or typical.
const QRect kProjectorWithPanel(0, 32, 1280, 768);

// Both corners of a QRect are inclusive, so a rect ending exactly on the area's last pixel row or
// column still counts as inside.
bool Inside(const QRect& area, const QRect& rect) {
    return area.contains(rect.topLeft()) && area.contains(rect.bottomRight());
}

// Worked case with the thin frame on kProjectorWithPanel: at 250 % the smallest window is 1225 x
// 795, and 795 + 4 = 799 exceeds the 768-pixel height, so 225 % is the largest level. With the
// tall title bar on kProjector, 225 % gives a height of about 716 + 88 > 800, while 200 % gives
// 636 + 88 = 724, which fits.
TEST(WindowFit, LargestZoomIsTheLastWhoseSmallestWindowFitsWithItsFrame) {
    // One row per screen: the usable area, the frame drawn around the client window, and the
    // expected largest fitting percent.
    const struct {
        QRect area;
        QMargins frame;
        int largest;
    } cases[] = {
        {kProjector, kTypicalFrame, 225},
        {kProjectorWithPanel, kTypicalFrame, 225},
        {kProjectorWithPanel, QMargins(2, 2, 2, 2), 225},
        {kLaptop, kTypicalFrame, 225},
        {kOldMonitor, kTypicalFrame, 200},
        {kFullHd, kTypicalFrame, 300},
        {QRect(0, 0, 800, 600), kTypicalFrame, 150},
        // A tall title bar takes a level on the projector.
        {kProjector, QMargins(8, 80, 8, 8), 200},
        // Too small for anything: 100 % is still the answer.
        {QRect(0, 0, 300, 200), kTypicalFrame, 100},
    };
    // The trace prints the area's size so a failing row can be told apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width() << "x" << c.area.height());
        EXPECT_EQ(LargestFittingZoom(c.area, c.frame), c.largest);
        // Walks every zoom level in steps of TZoom::StepPercent, from the smallest to the largest.
        for (int percent = TZoom::MinPercent; percent <= TZoom::MaxPercent;
             percent += TZoom::StepPercent) {
            // The client-sized smallest window is put at the area's top-left corner, moved in by
            // the frame's left and top, so that adding the frame back starts exactly at the
            // corner.
            const QRect smallest(c.area.topLeft() + QPoint(c.frame.left(), c.frame.top()),
                                 MinimumWindowSize(percent));
            // ZoomFits must agree with this direct test for every level, including levels above
            // the expected largest.
            EXPECT_EQ(ZoomFits(c.area, c.frame, percent),
                      Inside(c.area, smallest.marginsAdded(c.frame)))
                << percent;
            // The lowest level is left out, because 100 % is still the answer on an area too small
            // for it (the 300 x 200 row), where ZoomFits may be false.
            if (percent > TZoom::MinPercent && percent <= c.largest)
                EXPECT_TRUE(ZoomFits(c.area, c.frame, percent)) << percent;
            // Levels above the largest must not fit, so the fitting levels form one unbroken run
            // from the bottom.
            if (percent > c.largest) EXPECT_FALSE(ZoomFits(c.area, c.frame, percent)) << percent;
        }
    }
}

// The smallest window scales linearly with the percent: 490 x 318 at 100 % becomes 1225 x 795 at
// 250 % (490 x 2.5, 318 x 2.5).
TEST(WindowFit, SmallestWindowGrowsWithTheZoom) {
    EXPECT_EQ(MinimumWindowSize(100), QSize(490, 318));
    EXPECT_EQ(MinimumWindowSize(200), QSize(980, 636));
    EXPECT_EQ(MinimumWindowSize(250), QSize(1225, 795));
}

// Each case gives a wanted client size, a zoom and a point to centre on, and checks that the
// result is clamped between the zoom's minimum and the area's room.
TEST(WindowFit, ZoomedWindowWithItsFrameStaysInsideTheArea) {
    const struct {
        const char* name;
        QRect area;
        QMargins frame;
        QSize wanted;
        int percent;
        QPoint centre;
    } cases[] = {
        {"projector 225 %, centred", kProjector, kTypicalFrame, QSize(1575, 1050), 225,
         kProjector.center()},
        {"full HD 250 %, too tall", kFullHd, kTypicalFrame, QSize(1750, 1150), 250,
         kFullHd.center()},
        {"near the right edge", kFullHd, kTypicalFrame, QSize(700, 470), 100, QPoint(1900, 500)},
        {"near the top left", kFullHd, kTypicalFrame, QSize(700, 470), 100, QPoint(0, 0)},
        {"second screen to the right", QRect(1920, 0, 1280, 800), kTypicalFrame, QSize(1400, 920),
         200, QPoint(2000, 100)},
        {"small window, centred", kFullHd, QMargins(2, 2, 2, 2), QSize(700, 470), 100,
         kFullHd.center()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize minimum = MinimumWindowSize(c.percent);
        // This is a precondition of the placement rules: above 100 % the minimum must fit the area
        // with its frame, or staying inside could not be demanded.
        ASSERT_TRUE(c.percent == 100 || ZoomFits(c.area, c.frame, c.percent));
        // For example, in "full HD 250 %, too tall" the wanted height of 1150 is larger than 1040
        // minus the frame, so the height is cut to that room, while the width of 1750 is kept.
        const QRect rect = ZoomedWindowRect(c.area, c.frame, c.wanted, minimum, c.centre);
        EXPECT_TRUE(Inside(c.area, rect.marginsAdded(c.frame)));
        EXPECT_GE(rect.width(), minimum.width());
        EXPECT_GE(rect.height(), minimum.height());
        EXPECT_LE(rect.width(), c.wanted.width());
        EXPECT_LE(rect.height(), c.wanted.height());
        // As large as wanted where the area lets it be.
        const QSize room = c.area.size().shrunkBy(c.frame);
        // The expected size is the wanted size bounded by the room left after the frame, then
        // raised to the minimum, so the minimum wins over the room.
        EXPECT_EQ(rect.size(), c.wanted.boundedTo(room).expandedTo(minimum));
    }
    // Where it fits, the window with its frame is centred on the point.
    const QRect centred = ZoomedWindowRect(kFullHd, kTypicalFrame, QSize(700, 470),
                                           MinimumWindowSize(100), QPoint(960, 520));
    // The centre is compared on the outer rectangle with the frame, not on the client rect.
    const QRect outer = centred.marginsAdded(kTypicalFrame);
    // One pixel of tolerance allows for integer halving when the sizes are odd.
    EXPECT_LE(std::abs(outer.center().x() - 960), 1);
    EXPECT_LE(std::abs(outer.center().y() - 520), 1);
}

// The area, 400 x 300, is smaller than the 100 % minimum of 490 x 318, so the window cannot be
// inside it; this case is checked apart from the Inside checks above.
TEST(WindowFit, TheSmallestWindowTooLargeForTheAreaStartsAtItsTopLeft) {
    const QRect area(100, 50, 400, 300);
    // The centre point is ignored here: the window keeps its minimum size and is pinned so that it
    // overflows only to the right and downward.
    const QRect rect =
        ZoomedWindowRect(area, kTypicalFrame, QSize(700, 470), QSize(490, 318), QPoint(300, 200));
    EXPECT_EQ(rect.size(), QSize(490, 318));
    EXPECT_EQ(rect.marginsAdded(kTypicalFrame).topLeft(), area.topLeft());
}

// A level that does not fit the given area gives 100 % and an error naming the largest level that
// fits, for example 225 % on the projector and 200 % on the old monitor.
TEST(WindowFit, CommandLineRefusesAZoomThatCannotFitAndNamesTheLargest) {
    const struct {
        QStringList arguments;
        QRect area;
        int percent;
        const char* message; // a part of the message; nullptr: none
    } cases[] = {
        {{"--zoom", "250"}, kProjector, 100, "am größten passen 225 %"},
        {{"--zoom=300"}, kProjector, 100, "Zoom 300 % passt nicht"},
        {{"--zoom", "225"}, kProjector, 225, nullptr},
        {{"--zoom", "250"}, kFullHd, 250, nullptr},
        {{"--zoom", "300", "a.tlp"}, kOldMonitor, 100, "am größten passen 200 %"},
        // An unusable value keeps its own message.
        {{"--zoom", "130"}, kProjector, 100, "Ungültiger Zoom"},
        {{"a.tlp"}, kProjector, 100, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // The area and frame are passed in, so the result does not depend on the screen the tests
        // run on.
        const TZoomOption option = ZoomOptionFor(c.arguments, c.area, kTypicalFrame);
        EXPECT_EQ(option.percent, c.percent);
        if (c.message) {
            EXPECT_TRUE(option.error.contains(QString::fromUtf8(c.message)))
                << option.error.toStdString();
            // Every refusal also tells the user that 100 % is used instead.
            EXPECT_TRUE(option.error.contains(QStringLiteral("100 %")));
        } else {
            EXPECT_TRUE(option.error.isEmpty()) << option.error.toStdString();
        }
    }
}

// The real window on a projector's area.
class WindowFitWindowTest : public TWindowTest {
protected:
    // The zoom is a shared state that outlives each window, so it is reset before the window is
    // created and again after the test, so no level leaks into later tests.
    void SetUp() override {
        Zoom().Reset();
        TWindowTest::SetUp();
    }
    void TearDown() override {
        Zoom().Reset();
        TWindowTest::TearDown();
    }

    // Checks the whole frame geometry, then the status bar, the speed slider and the register box
    // mapped to global coordinates, since a frame inside the area does not prove that its widgets
    // are.
    void ExpectInside(const QRect& area) {
        EXPECT_TRUE(Inside(area, frm->frameGeometry()))
            << frm->frameGeometry().x() << "," << frm->frameGeometry().y() << " "
            << frm->frameGeometry().width() << "x" << frm->frameGeometry().height();
        // The status bar, the slider and the registers are on the screen.
        for (QWidget* w : {static_cast<QWidget*>(statusBar()), static_cast<QWidget*>(tbSpeed()),
                           static_cast<QWidget*>(sbxRegisters())})
            EXPECT_TRUE(Inside(area, QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
                << w->objectName().toStdString();
    }
};

TEST_F(WindowFitWindowTest, OnAProjectorTheLevelsThatCannotFitAreOffAndTheRestFit) {
    // Setting the screen area makes the window recompute which levels fit, before any level is
    // chosen.
    frm->WindowZoom().SetScreenArea(kProjectorWithPanel);
    for (int percent = TZoom::MinPercent; percent <= TZoom::MaxPercent;
         percent += TZoom::StepPercent) {
        // One checkable action per level, named by its percent.
        QAction* level = Action(("mnuBtnZoom" + std::to_string(percent)).c_str());
        ASSERT_NE(level, nullptr);
        // On this area 225 % is the largest fitting level, so the levels above it are disabled but
        // still present.
        EXPECT_EQ(level->isEnabled(), percent <= 225) << percent;
        EXPECT_EQ(level->isChecked(), percent == 100) << percent;
    }
    // Up by the keys to the largest level that fits, and no further.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(frm.get(), Qt::Key_Plus, Qt::ControlModifier);
    // Eight Ctrl++ presses would go from 100 % to 300 %; stepping stops at 225 %.
    EXPECT_EQ(Zoom().Percent(), 225);
    // Zoom in is disabled once the next level would not fit, not only at the absolute maximum.
    EXPECT_FALSE(Action("mnuBtnZoomIn")->isEnabled());
    EXPECT_TRUE(Action("mnuBtnZoom225")->isChecked());
    ExpectInside(kProjectorWithPanel);

    // Choosing a lower level from the menu opens the way up again.
    Action("mnuBtnZoom150")->trigger();
    EXPECT_EQ(Zoom().Percent(), 150);
    EXPECT_TRUE(Action("mnuBtnZoomIn")->isEnabled());
    ExpectInside(kProjectorWithPanel);
}

// Checks that on a screen where both high levels fit, growing the window moves it as needed to
// keep its frame inside.
TEST_F(WindowFitWindowTest, AWindowZoomedOnALargeScreenKeepsItsFrameInside) {
    // Moved near the bottom right first: growing keeps it on the screen.
    frm->WindowZoom().SetScreenArea(kFullHd);
    // This starting position leaves no room to grow to the right or downward, so the window must
    // be moved back onto the area.
    frm->move(1500, 700);
    Action("mnuBtnZoom250")->trigger();
    ASSERT_EQ(Zoom().Percent(), 250);
    ExpectInside(kFullHd);
    // A second step from 250 % to 300 % must also keep the window in.
    Action("mnuBtnZoom300")->trigger();
    ASSERT_EQ(Zoom().Percent(), 300);
    ExpectInside(kFullHd);
}
} // namespace
