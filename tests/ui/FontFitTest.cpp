#include "uFonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A caption too wide for its box gets a smaller font that fits; one that
// fits keeps its font; the font never goes below two thirds of its size.
TEST(FontFitting, ShrinksOnlyWhatDoesNotFitAndNotBeyondTwoThirds) {
    const QFont font = WindowFont(11);
    const QString text = QStringLiteral("Schritte:");
    const int natural = QFontMetrics(font).horizontalAdvance(text);

    EXPECT_EQ(FontFitting(font, text, natural), font);

    const QFont smaller = FontFitting(font, text, natural - 4);
    EXPECT_LT(smaller.pixelSize(), font.pixelSize());
    EXPECT_LE(QFontMetrics(smaller).horizontalAdvance(text), natural - 4);

    const QFont smallest = FontFitting(font, text, 1);
    EXPECT_GE(smallest.pixelSize() * 3, font.pixelSize() * 2);

    const QFont points = TahomaPointFont(8, true);
    const QFont fitted =
        FontFitting(points, text, QFontMetrics(points).horizontalAdvance(text) - 3);
    EXPECT_LT(fitted.pointSizeF(), points.pointSizeF());
}

struct TWrapCase {
    const char* name;
    QFont font;
    QSize size;
    bool shrinks;
};

// A wrapped caption that needs more lines than its height holds gets a
// smaller font until every line fits; one that fits keeps its font. The
// label keeps its place and size.
TEST(FontFitting, WrappedCaptionShrinksUntilItsLinesFitItsHeight) {
    const QString text = QStringLiteral("Zeilen einfügen und Adressen neu berechnen...");
    const QFont points = TahomaPointFont(8, true);
    const QFont pixels = TahomaPixelFont(11);
    auto linesHeight = [](const QFont& font, int lines) {
        return QFontMetrics(font).lineSpacing() * lines;
    };
    auto wide = [&](const QFont& font) { return QFontMetrics(font).horizontalAdvance(text) + 10; };
    const TWrapCase cases[] = {
        {"one line fits", points, {wide(points), linesHeight(points, 1) + 2}, false},
        {"two lines, room for both",
         points,
         {wide(points) * 2 / 3, linesHeight(points, 2) + 2},
         false},
        {"two lines, cut at the bottom",
         points,
         {wide(points) * 2 / 3, linesHeight(points, 2) - 4},
         true},
        {"pixel font, cut at the bottom",
         pixels,
         {wide(pixels) * 2 / 3, linesHeight(pixels, 2) - 4},
         true},
    };
    for (const TWrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel label(text);
        label.setWordWrap(true);
        label.setFont(c.font);
        label.setGeometry(QRect(QPoint(8, 8), c.size));
        ShrinkWrappedFontToFit(&label);
        EXPECT_EQ(label.geometry(), QRect(QPoint(8, 8), c.size));
        EXPECT_TRUE(WrappedTextFits(&label));
        if (c.shrinks) {
            if (c.font.pixelSize() > 0)
                EXPECT_LT(label.font().pixelSize(), c.font.pixelSize());
            else
                EXPECT_LT(label.font().pointSizeF(), c.font.pointSizeF());
        } else {
            EXPECT_EQ(label.font(), c.font);
        }
    }
}

// Where even two thirds of the size do not fit, the font stops there.
TEST(FontFitting, WrappedCaptionShrinksNoFurtherThanTwoThirds) {
    QLabel label(QStringLiteral("Es gibt eine neuere Version auf https://www.example.org"));
    label.setWordWrap(true);
    const QFont font = TahomaPixelFont(12);
    label.setFont(font);
    label.setGeometry(0, 0, 60, 5);
    ShrinkWrappedFontToFit(&label);
    EXPECT_EQ(label.font().pixelSize(), 8);
    EXPECT_FALSE(WrappedTextFits(&label));
}

} // namespace
