/*
 * Builds fonts whose family list starts with the design font and falls back to fixed families, and
 * makes fonts smaller until text fits. FontFitting only computes a font, while the two Shrink
 * functions set the font on the widget and measure again after each step.
 */
#include "uFonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace {
const QStringList& Fallbacks() {
    // Built once, on first use.
    static const QStringList families{QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    return families;
}

QFont FontOf(const QString& family, bool bold) {
    QFont font;
    // The families are tried in this order, so the fallbacks serve only where the first one is
    // missing.
    font.setFamilies(QStringList{family} + Fallbacks());
    font.setBold(bold);
    return font;
}
} // namespace

QFont WindowFont(int pixelSize) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Segoe UI"), QStringLiteral("Tahoma")} +
                     Fallbacks());
    font.setPixelSize(pixelSize);
    return font;
}

QFont TahomaPointFont(int pointSize, bool bold) {
    QFont font = FontOf(QStringLiteral("Tahoma"), bold);
    font.setPointSize(pointSize);
    return font;
}

QFont TahomaPixelFont(int pixelSize, bool bold) {
    QFont font = FontOf(QStringLiteral("Tahoma"), bold);
    font.setPixelSize(pixelSize);
    return font;
}

QFont FontFitting(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    // Pixel-sized fonts shrink by whole pixels, point-sized ones by quarter points.
    const bool pixels = font.pixelSize() > 0;
    const qreal size = pixels ? font.pixelSize() : font.pointSizeF();
    const qreal step = pixels ? 1.0 : 0.25;
    for (qreal s = size; QFontMetrics(fitted).horizontalAdvance(text) > width;) {
        s -= step;
        // Example: a 12 px font may go down to 8 px. When 8 px is still too wide, s becomes 7 and
        // the loop stops, returning 8 px even though the text does not fit.
        if (s < size * 2 / 3) break;
        if (pixels)
            fitted.setPixelSize(int(s));
        else
            fitted.setPointSizeF(s);
    }
    return fitted;
}

void ShrinkFontToFit(QWidget* widget) {
    QFont font = widget->font();
    // sizeHint is read again after each setFont, so each check measures the new font.
    while (widget->sizeHint().width() > widget->width() && font.pointSizeF() > 6.0) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget->setFont(font);
    }
}

bool WrappedTextFits(const QLabel* label) {
    // The height the label needs for its wrapped text at its present width, compared with the
    // height it has.
    return label->heightForWidth(label->width()) <= label->height();
}

void ShrinkWrappedFontToFit(QLabel* label) {
    const QFont start = label->font();
    const bool pixels = start.pixelSize() > 0;
    const qreal size = pixels ? start.pixelSize() : start.pointSizeF();
    const qreal step = pixels ? 1.0 : 0.25;
    QFont font = start;
    // The fit is checked before each step, so a label that fits already keeps its font. The lowest
    // size tried is two thirds of the starting one.
    for (qreal s = size - step; !WrappedTextFits(label) && s >= size * 2 / 3; s -= step) {
        if (pixels)
            font.setPixelSize(int(s));
        else
            font.setPointSizeF(s);
        label->setFont(font);
    }
}
