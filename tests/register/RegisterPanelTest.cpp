/*
 * Tests the register panel in two ways. One checks the static drawImage, which paints one match
 * per count. The other checks a live TframeRegister bound to a TRegister inside a focusable
 * parent. Pictures are checked pixel by pixel against the design layout: matches 10 pixels apart
 * inside a black outline. Panel tests type, click and resize through QTest, then read back the
 * register value, the value box's text and font, the label's geometry and the accessible name.
 * Panel tests need a shown, active window so that focus and key events reach the value box.
 */
#include "uFrameRegister.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Head and stick fill colours, which the pixel checks compare exactly.
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// A register with its panel inside a focusable area, as in the window.
class RegisterPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        area = std::make_unique<QWidget>();
        // ClickFocus lets the area itself take focus, which the middle-click test relies on.
        area->setFocusPolicy(Qt::ClickFocus);
        area->resize(200, 60);
        reg = new TRegister(area.get());
        // Index 3 is the label text the label test starts from.
        reg->SetIdx(3);
        panel = new TframeRegister(reg, area.get());
        area->show();
        area->activateWindow();
        // Without an active window, setFocus and keyClicks would not reach the value box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    }

    // Replaces the whole text of the value box by typing `keys`.
    void Type(const QString& keys) {
        panel->edValue->setFocus();
        // Selecting first makes the typed keys replace the old text instead of inserting into it.
        panel->edValue->selectAll();
        QTest::keyClicks(panel->edValue, keys);
    }

    // Grabs the widget as it is shown, so a picture that was not repainted is seen as such.
    QImage Picture() { return panel->imgRegIMG->grab().toImage(); }

    std::unique_ptr<QWidget> area;
    TRegister* reg = nullptr;
    TframeRegister* panel = nullptr;
};

// The picture as drawImage paints it into a plain image.
QImage Painted(const QSize& size, qint32 value, const QColor& background = Qt::white) {
    QImage image(size, QImage::Format_RGB32);
    // The gray fill marks pixels drawImage leaves untouched, so they cannot pass for a white
    // background.
    image.fill(Qt::gray);
    QPainter painter(&image);
    TframeRegister::drawImage(painter, size, value, background);
    return image;
}

// Counts red runs on row 9, where every head is red; only a run's left edge counts, so a head
// several pixels wide counts once.
int CountMatchHeads(const QImage& image) {
    int heads = 0;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, 9) == kRed && (x == 0 || image.pixelColor(x - 1, 9) != kRed))
            ++heads;
    return heads;
}

TEST(RegisterPicture, MatchesStandTenPixelsApartFromXTen) {
    // Value 3 in a 140 by 40 picture gives matches starting at x = 10, 20 and 30.
    const QImage image = Painted(QSize(140, 40), 3);
    // Outline on all four edges, black.
    for (QPoint p : {QPoint(0, 0), QPoint(139, 0), QPoint(0, 39), QPoint(139, 39), QPoint(70, 39)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    // Each match spans x to x + 4; its stick is yellow with an olive outline down to y = 34.
    for (int i = 0; i < 3; ++i) {
        const int x = 10 + 10 * i;
        EXPECT_EQ(image.pixelColor(x + 2, 10), kRed) << "head of match " << i;
        EXPECT_EQ(image.pixelColor(x + 2, 25), kYellow) << "stick of match " << i;
        // Stick outline: olive from x to x + 4 and from y = 12 to y = 34.
        EXPECT_EQ(image.pixelColor(x, 25), QColor(128, 128, 0));
        EXPECT_EQ(image.pixelColor(x + 4, 25), QColor(128, 128, 0));
        EXPECT_EQ(image.pixelColor(x + 2, 34), QColor(128, 128, 0));
        EXPECT_EQ(image.pixelColor(x + 5, 25), QColor(Qt::white)) << "match is 5 pixels wide";
        EXPECT_EQ(image.pixelColor(x + 2, 35), QColor(Qt::white)) << "stick ends at y = 34";
    }
    EXPECT_EQ(image.pixelColor(42, 25), QColor(Qt::white)) << "no fourth match";
    EXPECT_EQ(CountMatchHeads(image), 3);
}

TEST(RegisterPicture, ZeroAndNegativeShowOnlyTheOutlinedBackground) {
    // Zero and negative values draw no match at all, only background and outline.
    for (qint32 value : {0, -1, -32768}) {
        const QImage image = Painted(QSize(140, 40), value, QColor(240, 240, 240));
        // Sampling every 7th column and 5th row inside the outline catches any stray match.
        for (int x = 1; x < 139; x += 7)
            for (int y = 1; y < 39; y += 5)
                ASSERT_EQ(image.pixelColor(x, y), QColor(240, 240, 240)) << value;
        EXPECT_EQ(image.pixelColor(0, 20), QColor(Qt::black));
    }
}

TEST(RegisterPicture, LargeValuesFillThePictureToItsRightEdge) {
    const QImage image = Painted(QSize(140, 40), 65535);
    EXPECT_EQ(CountMatchHeads(image), 13); // x = 10 .. 130 fully visible
    // x = 132 lies inside the stick of the last fitting match, which starts at x = 130.
    EXPECT_EQ(image.pixelColor(132, 25), kYellow);
    EXPECT_EQ(image.pixelColor(139, 25), QColor(Qt::black)) << "the outline is drawn over them";
}

TEST_F(RegisterPanelTest, TypingWritesBackTheValueReducedToTheType) {
    // Each case sets the type, types the keys and expects the stored value, the shown text and the
    // font size.
    struct Case {
        TDataType type;
        const char* keys;
        qint32 value;
        const char* shown;
    };
    // Traced: 300 as a byte is 300 - 256 = 44, 70000 as a word is 70000 - 65536 = 4464, 200 as a
    // short int is 200 - 256 = -56. Letters and blanks are dropped, so "12ab 3" gives 123.
    const Case cases[] = {
        {dtByte, "300", 44, "44"},
        {dtByte, "-", 0, "0"},
        {dtByte, "12ab 3", 123, "123"},
        {dtWord, "70000", 4464, "4464"},
        // A lone "-" turns into "0" before the digit arrives.
        {dtSmallInt, "-5", 5, "5"},
        {dtShortInt, "200", -56, "-56"},
        {dtWord, "65535", 65535, "65535"},
    };
    for (const Case& c : cases) {
        reg->SetDataType(c.type);
        Type(QString::fromLatin1(c.keys));
        EXPECT_EQ(reg->Value(), c.value) << c.keys;
        EXPECT_EQ(panel->edValue->text(), QLatin1String(c.shown)) << c.keys;
        // The font is 8 points for up to four characters and 6 beyond, e.g. "4464" gives 8 and
        // "65535" gives 6.
        EXPECT_EQ(panel->edValue->font().pointSize(), qstrlen(c.shown) <= 4 ? 8 : 6) << c.keys;
    }
}

// The register starts as a byte here, so a minus put before 5 makes -5, stored as 256 - 5 = 251.
TEST_F(RegisterPanelTest, MinusInFrontOfAValueWrapsUnderUnsignedTypes) {
    Type(QStringLiteral("5"));
    panel->edValue->setCursorPosition(0);
    QTest::keyClick(panel->edValue, Qt::Key_Minus);
    EXPECT_EQ(reg->Value(), 251);
    EXPECT_EQ(panel->edValue->text(), "251");

    // A signed type keeps the minus as typed.
    reg->SetDataType(dtShortInt);
    Type(QStringLiteral("5"));
    panel->edValue->setCursorPosition(0);
    QTest::keyClick(panel->edValue, Qt::Key_Minus);
    EXPECT_EQ(panel->edValue->text(), "-5");
}

TEST_F(RegisterPanelTest, DeletingEveryDigitShowsZeroAtOnce) {
    Type(QStringLiteral("42"));
    // Moves the cursor to the end so each backspace removes the last digit.
    panel->edValue->end(false);
    QTest::keyClick(panel->edValue, Qt::Key_Backspace);
    EXPECT_EQ(panel->edValue->text(), "4");
    QTest::keyClick(panel->edValue, Qt::Key_Backspace);
    // An emptied box shows "0" at once rather than staying blank.
    EXPECT_EQ(panel->edValue->text(), "0");
    EXPECT_EQ(reg->Value(), 0);
}

TEST_F(RegisterPanelTest, ClicksOnThePictureCountUpAndDownWithWrapping) {
    const QPoint inside(70, 20);
    reg->SetValue(255);
    // A left click counts up, and 255 + 1 wraps to 0 for a byte; a right click counts down and
    // wraps back to 255.
    QTest::mouseClick(panel->imgRegIMG, Qt::LeftButton, {}, inside);
    EXPECT_EQ(reg->Value(), 0);
    EXPECT_EQ(panel->edValue->text(), "0");
    QTest::mouseClick(panel->imgRegIMG, Qt::RightButton, {}, inside);
    EXPECT_EQ(reg->Value(), 255);
    EXPECT_EQ(panel->edValue->text(), "255");
}

TEST_F(RegisterPanelTest, MiddleClickOnlyMovesTheFocusToTheRegisterArea) {
    reg->SetValue(7);
    panel->edValue->setFocus();
    ASSERT_TRUE(panel->edValue->hasFocus());
    // The middle button changes no value; focus leaves the value box for the area.
    QTest::mouseClick(panel->imgRegIMG, Qt::MiddleButton, {}, QPoint(70, 20));
    EXPECT_EQ(reg->Value(), 7);
    EXPECT_TRUE(area->hasFocus());
}

TEST_F(RegisterPanelTest, KeyFilterDropsLettersBlanksAndControlCharacters) {
    Type(QStringLiteral("17"));
    // None of these keys is a digit or minus, and Ctrl+V is swallowed too, so the text stays "17".
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Plus, Qt::Key_Period, Qt::Key_Return})
        QTest::keyClick(panel->edValue, key);
    QTest::keyClick(panel->edValue, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(panel->edValue->text(), "17");
    EXPECT_EQ(reg->Value(), 17);
}

TEST_F(RegisterPanelTest, ValueChangesFromTheMachineShowAtTheNextFrame) {
    // PaintCount counts paints across all panels, so the test compares with a snapshot rather than
    // with zero.
    const qint64 paintsBefore = TframeRegister::PaintCount();
    for (int i = 0; i < 1000; ++i)
        reg->SetValue(reg->Value() + 1); // 1000 wraps to 232
    // Right after the writes the box still shows 0: writes do no display work, and the panel
    // catches up later in the event loop.
    EXPECT_EQ(panel->edValue->text(), "0") << "no display work per write";
    // QTRY_COMPARE runs the event loop until the deferred update arrives or the timeout ends.
    QTRY_COMPARE(panel->edValue->text(), QStringLiteral("232"));
    QTRY_VERIFY(TframeRegister::PaintCount() > paintsBefore);
    // 232 matches are far more than the 13 that fit in 140 pixels.
    EXPECT_EQ(CountMatchHeads(Picture()), 13);
}

TEST_F(RegisterPanelTest, WideningThePanelShowsMoreMatches) {
    reg->SetDataType(dtWord);
    reg->SetValue(40);
    // SyncDisplay forces the update; the short wait lets the picture repaint before it is grabbed.
    panel->SyncDisplay();
    QTest::qWait(50);
    EXPECT_EQ(CountMatchHeads(Picture()), 13);
    area->resize(400, 60);
    panel->resize(340, TframeRegister::DesignHeight);
    // The picture keeps its 40 pixel left offset and takes the rest of the width, 340 - 40 = 300,
    // while its height stays 40.
    EXPECT_EQ(panel->imgRegIMG->width(), 300);
    EXPECT_EQ(panel->imgRegIMG->height(), 40);
    EXPECT_EQ(CountMatchHeads(Picture()), 29); // x = 10 .. 290
    // The value box keeps its design rectangle when only the width grows.
    EXPECT_EQ(panel->edValue->geometry(), QRect(3, 23, 35, 19));
}

TEST_F(RegisterPanelTest, NumberLabelKeepsItsRightEdgeAndScreenReadersHearTheValue) {
    reg->SetValue(44);
    EXPECT_EQ(panel->lblRegCAP->text(), "3");
    // The label's right edge stays at x = 38, the value box's right edge (3 + 35), for one digit
    // or two.
    EXPECT_EQ(panel->lblRegCAP->geometry().right() + 1, 38);
    reg->SetIdx(64);
    EXPECT_EQ(panel->lblRegCAP->text(), "64");
    EXPECT_EQ(panel->lblRegCAP->geometry().right() + 1, 38);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(iface, nullptr);
    // The accessible name joins the register index and its current value.
    EXPECT_EQ(iface->text(QAccessible::Name), "Register 64: 44");
}
} // namespace
