/*
 * Checks that a zoom percentage scales both the register picture and the panel layout. drawImage
 * with a percent multiplies every design length. Panels built while zoomed, or resized after a
 * zoom change, get doubled boxes and fonts. The zoom is global state set through Zoom(), so the
 * panel test resets it before its final checks at 100 %.
 */
#include "uFrameRegister.h"
#include "uZoom.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
const QColor kRed(255, 0, 0);
const QColor kDarkRed(128, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kOlive(128, 128, 0);

// As in the unzoomed helper, the gray fill shows where drawImage painted nothing.
QImage Painted(const QSize& size, qint32 value, int percent) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    TframeRegister::drawImage(painter, size, value, Qt::white, percent);
    return image;
}

// The design picture with every length multiplied by k: outlines k pixels
// wide inside their boxes, matches at x = 10k + 10k i.
TEST(ZoomedRegisterPicture, EveryLengthIsMultiplied) {
    for (int k : {2, 3}) {
        // Size and percent grow together; k = 2 gives a 280 by 80 picture at 200 %.
        const QImage image = Painted(QSize(140 * k, 40 * k), 3, 100 * k);
        // The outline is k pixels wide; d walks across it on the left, right and bottom edges.
        for (int d = 0; d < k; ++d) {
            EXPECT_EQ(image.pixelColor(d, 20 * k), QColor(Qt::black)) << k;
            EXPECT_EQ(image.pixelColor(140 * k - 1 - d, 20 * k), QColor(Qt::black)) << k;
            EXPECT_EQ(image.pixelColor(70 * k, 40 * k - 1 - d), QColor(Qt::black)) << k;
        }
        // Pixel k is the first one inside the outline, so it is already background.
        EXPECT_EQ(image.pixelColor(k, 20 * k), QColor(Qt::white)) << k;
        for (int i = 0; i < 3; ++i) {
            const int x = 10 * k + 10 * k * i;
            EXPECT_EQ(image.pixelColor(x + 2 * k, 9 * k), kRed) << k << " head " << i;
            // The head's outline begins at y = 5k (within the ellipse's
            // raster, a pixel at most below).
            int top = k;
            // Scans down the head's centre column from just inside the top outline to the first
            // pixel that is not white; for k = 2 that is y = 10 or 11.
            while (top < 40 * k && image.pixelColor(x + 5 * k / 2, top) == QColor(Qt::white))
                ++top;
            EXPECT_TRUE(top == 5 * k || top == 5 * k + 1) << k << " head top " << top;
            // The pixel below the first non-white one still lies in the head's dark red outline.
            EXPECT_EQ(image.pixelColor(x + 5 * k / 2, top + 1), kDarkRed) << k;
            EXPECT_EQ(image.pixelColor(x + 2 * k, 25 * k), kYellow) << k << " stick " << i;
            for (int d = 0; d < k; ++d) {
                EXPECT_EQ(image.pixelColor(x + d, 25 * k), kOlive) << k;
                EXPECT_EQ(image.pixelColor(x + 5 * k - 1 - d, 25 * k), kOlive) << k;
                EXPECT_EQ(image.pixelColor(x + 2 * k, 35 * k - 1 - d), kOlive) << k;
            }
            // x + k is the first pixel past the stick's k-wide left outline.
            EXPECT_EQ(image.pixelColor(x + k, 25 * k), kYellow) << k;
            EXPECT_EQ(image.pixelColor(x + 5 * k, 25 * k), QColor(Qt::white)) << k;
            EXPECT_EQ(image.pixelColor(x + 2 * k, 35 * k), QColor(Qt::white)) << k;
        }
        EXPECT_EQ(image.pixelColor(42 * k, 25 * k), QColor(Qt::white)) << k << " no fourth";
    }
}

TEST(ZoomedRegisterPicture, LargeValuesStopJustBeyondTheRightEdge) {
    // At 200 %, matches start at x = 20 + 20i; the one at x = 260 has yellow stick at x = 265,
    // while x = 279 still belongs to the outline.
    const QImage image = Painted(QSize(280, 80), 65535, 200);
    EXPECT_EQ(image.pixelColor(265, 50), kYellow);
    EXPECT_EQ(image.pixelColor(279, 50), QColor(Qt::black));
}

// A panel made while zoomed, and a panel that follows a change of zoom.
TEST(ZoomedRegisterPanel, DoublesItsBoxesAndFonts) {
    QWidget area;
    area.resize(400, 200);
    TRegister reg(&area);
    reg.SetIdx(12);
    // Built at 100 %, this panel must follow the later zoom change when it is resized.
    TframeRegister before(&reg, &area);
    const QFont valueFont = before.edValue->font();
    const QFont numberFont = before.lblRegCAP->font();

    Zoom().SetPercent(200);
    TframeRegister made(&reg, &area);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Twice the design size of 180 by 43.
    EXPECT_EQ(made.size(), QSize(360, 86));
    before.resize(360, 86);
    for (TframeRegister* panel : {&made, &before}) {
        EXPECT_EQ(panel->edValue->geometry(), QRect(6, 46, 70, 38));
        EXPECT_EQ(panel->imgRegIMG->geometry(), QRect(80, 6, 280, 80));
        // A right edge of 76 matches the value box's right edge, 6 + 70.
        EXPECT_EQ(panel->lblRegCAP->geometry().right() + 1, 76);
        EXPECT_EQ(panel->lblRegCAP->geometry().top(), 6);
        EXPECT_DOUBLE_EQ(panel->edValue->font().pointSizeF(), 2 * valueFont.pointSizeF());
        EXPECT_DOUBLE_EQ(panel->lblRegCAP->font().pointSizeF(), 2 * numberFont.pointSizeF());
    }
    // The small font of five-digit values is doubled too.
    reg.SetDataType(dtWord);
    reg.SetValue(65535);
    made.SyncDisplay();
    before.SyncDisplay();
    // 12 points is the five-digit font size of 6, doubled.
    EXPECT_DOUBLE_EQ(made.edValue->font().pointSizeF(), 12.0);

    // Back at 100 %, resizing the earlier panel to the design size brings back the design boxes
    // and fonts.
    Zoom().Reset();
    before.resize(180, 43);
    EXPECT_EQ(before.edValue->geometry(), QRect(3, 23, 35, 19));
    EXPECT_EQ(before.lblRegCAP->font(), numberFont);
    EXPECT_DOUBLE_EQ(before.edValue->font().pointSizeF(), 6.0) << "65535 at 100 %";
}
} // namespace
