/*
 * Keeps the application's zoom percent in one process-wide object, checks and steps it, and scales
 * numbers, rectangles, sizes and fonts by it. Each accepted change is announced through Changed.
 * ParseZoomOption reads --zoom from a command line into a percent, an error message and the
 * arguments left over.
 */
#include "uZoom.h"

#include <QCoreApplication>
#include <cmath>

TZoom& TZoom::Instance() {
    static TZoom* zoom = new TZoom; // lives as long as the process
    return *zoom;
}

// The percent must lie within the bounds and on the grid of StepPercent counted from MinPercent.
bool TZoom::IsValidPercent(int percent) {
    return percent >= MinPercent && percent <= MaxPercent &&
           (percent - MinPercent) % StepPercent == 0;
}

bool TZoom::SetPercent(int percent) {
    // Invalid or unchanged percents are refused without a signal, so listeners see only real
    // changes.
    if (!IsValidPercent(percent) || percent == fPercent) return false;
    fPercent = percent;
    emit Changed(fPercent);
    return true;
}

bool TZoom::ZoomIn() {
    // At the upper bound this returns false without calling SetPercent. ZoomOut mirrors it at the
    // lower bound.
    return fPercent < MaxPercent && SetPercent(fPercent + StepPercent);
}

bool TZoom::ZoomOut() {
    return fPercent > MinPercent && SetPercent(fPercent - StepPercent);
}

int TZoom::ScaleBy(int value, int percent) {
    if (percent == MinPercent) return value;
    // Halves round away from zero, the same way on both sides of zero.
    const qint64 scaled = qint64(value) * percent;
    // Example: ScaleBy(7, 150) gives 1050, then (1050 + 50) / 100 = 11. ScaleBy(-7, 150) gives
    // -11. The qint64 keeps the product from overflowing before the division.
    return int(scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100));
}

QRect TZoom::Scale(const QRect& rect) const {
    const int left = Scale(rect.left());
    const int top = Scale(rect.top());
    // The right and bottom edges are scaled and the size taken as the difference, so rectangles
    // sharing an edge before scaling still share it after.
    return QRect(left, top, Scale(rect.left() + rect.width()) - left,
                 Scale(rect.top() + rect.height()) - top);
}

QSize TZoom::Scale(const QSize& size) const {
    return QSize(Scale(size.width()), Scale(size.height()));
}

QFont TZoom::Scale(const QFont& font) const {
    // Pixel sizes are scaled by the integer rounding; point sizes are multiplied and keep their
    // fractions. A font with neither size positive comes back unchanged.
    if (fPercent == MinPercent) return font;
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(Scale(font.pixelSize()));
    else if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * Factor());
    return scaled;
}

namespace {
const QString kOption = QStringLiteral("--zoom");

bool LooksLikeNumber(const QString& text) {
    return !text.isEmpty() && (text[0].isDigit() || text[0] == u'-' || text[0] == u'+');
}

QString InvalidValueMessage(const QString& value) {
    return QCoreApplication::translate(
               "TZoom", "Ungültiger Zoom \"%1\": erlaubt sind 100 bis 300 (Prozent) in "
                        "Schritten von 25. Das Fenster wird in Normalgröße (100 %) gezeigt.")
        .arg(value);
}
} // namespace

TZoomOption ParseZoomOption(const QStringList& arguments) {
    TZoomOption result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        QString value;
        bool hasValue = false;
        if (arg == kOption) {
            // A following argument counts as the value only when it starts with a digit or sign.
            // Otherwise it stays in the argument list and the option is reported as lacking a
            // value, so "--zoom -5" is taken as an invalid value.
            if (i + 1 < arguments.size() && LooksLikeNumber(arguments[i + 1])) {
                value = arguments[++i];
                hasValue = true;
            }
        } else if (arg.startsWith(kOption + u'=')) {
            value = arg.mid(kOption.size() + 1);
            hasValue = true;
        } else {
            result.arguments.append(arg);
            continue;
        }
        // A later option overrides an earlier one, its message included.
        result.given = true;
        // Each occurrence resets percent and error first, so an invalid later option falls back to
        // MinPercent even after a valid earlier one.
        result.percent = TZoom::MinPercent;
        result.error.clear();
        if (!hasValue) {
            result.error = QCoreApplication::translate(
                "TZoom", "Der Option --zoom fehlt der Wert, z. B. --zoom 200. "
                         "Das Fenster wird in Normalgröße (100 %) gezeigt.");
            continue;
        }
        QString number = value.trimmed();
        // A trailing percent sign is allowed: "--zoom=150%" gives 150. The message quotes the
        // value as typed.
        if (number.endsWith(u'%')) number.chop(1);
        bool ok = false;
        const int percent = number.toInt(&ok);
        if (ok && TZoom::IsValidPercent(percent))
            result.percent = percent;
        else
            result.error = InvalidValueMessage(value);
    }
    return result;
}

QStringList WithoutZoomOption(const QStringList& arguments) {
    // The command line with every --zoom option and any value it took removed, the rest in order.
    return ParseZoomOption(arguments).arguments;
}
