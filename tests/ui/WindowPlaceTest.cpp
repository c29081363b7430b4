#include "uWindowPlace.h"

#include "CentringCheck.h"

#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TCentreCase {
    const char* name;
    QPoint centre;
    QSize client;
    QMargins margins;
    QRect available;
    QPoint topLeft;
    bool centred; // not moved to stay on the screen
};

// The frame (client plus margins) is centred on the point and, where it
// fits, kept on the screen; a frame larger than the screen keeps its
// caption in view.
TEST(WindowPlace, CentredFrameTopLeft) {
    const QRect screen(0, 0, 1280, 1024);
    const QMargins wm(4, 24, 4, 4); // a title bar and thin borders
    const TCentreCase cases[] = {
        {"no frame, even size", {640, 512}, {254, 121}, {}, screen, {640 - 126, 512 - 60}, true},
        {"frame counts", {640, 512}, {254, 121}, wm, screen, {640 - 130, 512 - 74}, true},
        {"odd frame", {100, 100}, {11, 11}, {}, {}, {95, 95}, true},
        {"kept inside on the right", {1270, 500}, {200, 100}, {}, screen, {1080, 451}, false},
        {"kept inside at the top", {640, 10}, {200, 100}, {}, screen, {541, 0}, false},
        {"larger than the screen", {640, 512}, {2000, 1500}, wm, screen, {0, 0}, false},
        {"no area limits nothing", {0, 0}, {200, 100}, {}, {}, {-99, -49}, true},
    };
    for (const TCentreCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint topLeft = CentredFrameTopLeft(c.centre, c.client, c.margins, c.available);
        EXPECT_EQ(topLeft, c.topLeft);
        const QRect frame(topLeft, c.client.grownBy(c.margins));
        if (c.centred) {
            EXPECT_EQ(frame.center(), c.centre);
        }
    }
}

struct TBesideCase {
    const char* name;
    QRect owner;
    QSize frame;
    std::optional<QPoint> topLeft;
};

// Beside the owner, never over it: right if there is room, else left,
// else nowhere.
TEST(WindowPlace, FrameBesideTopLeft) {
    const QRect screen(0, 0, 1920, 1080);
    const TBesideCase cases[] = {
        {"right", {100, 100, 716, 489}, {720, 420}, QPoint(816, 100)},
        {"left when the right is too narrow", {1000, 50, 716, 489}, {720, 420}, QPoint(280, 50)},
        {"top kept on the screen", {100, 900, 716, 170}, {720, 420}, QPoint(816, 660)},
        {"exactly to the screen's edge", {0, 0, 1200, 489}, {720, 420}, QPoint(1200, 0)},
        {"no room on either side", {300, 100, 1300, 800}, {720, 420}, std::nullopt},
        {"taller than the screen", {0, 0, 700, 500}, {720, 1200}, std::nullopt},
    };
    for (const TBesideCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QPoint> place = FrameBesideTopLeft(c.owner, c.frame, screen);
        EXPECT_EQ(place, c.topLeft);
        if (place) {
            EXPECT_FALSE(QRect(*place, c.frame).intersects(c.owner));
            EXPECT_TRUE(screen.contains(QRect(*place, c.frame)));
        }
    }
}

// The first showing already centres the frame, and so does every later one
// and a change of size while shown; without a window manager the frame is
// the client area.
TEST(WindowPlace, CentresAtEveryShowing) {
    TShownOwner owner;
    ASSERT_TRUE(owner.exposed);
    QDialog dialog(&owner.window);
    dialog.setFixedSize(254, 121);
    new TCentreOnShow(&dialog, CentreOfWindow(&owner.window));
    ExpectCentredOnOwner(dialog, owner.window);
    dialog.show();
    dialog.setFixedSize(300, 200);
    EXPECT_EQ(dialog.frameGeometry().center(), owner.window.frameGeometry().center());
}

TEST(WindowPlace, CentreOfScreenIsTheAvailableAreasCentre) {
    QDialog dialog;
    dialog.resize(200, 100);
    new TCentreOnShow(&dialog, CentreOfScreen(&dialog));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.frameGeometry().center(), dialog.screen()->availableGeometry().center());
}

} // namespace
