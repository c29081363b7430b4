#include "uFonts.h"

#include <QFontMetrics>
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

} // namespace
