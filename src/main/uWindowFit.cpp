/*
 * Computes where the main window may lie at a zoom level: the smallest window at that zoom,
 * whether it fits the free screen area, the largest level that fits, a centred and clamped
 * geometry, and the text refusing a level that does not fit. Every check takes the frame off the
 * area through Room, so the frame is counted once.
 */
#include "uWindowFit.h"

#include "uZoom.h"

#include <QCoreApplication>
#include <algorithm>

// The typical frame comes off the 506 x 357 outer size first, leaving 490 x 318 inside, which
// TZoom::ScaleBy then scales by the zoom.
QSize MinimumWindowSize(int percent) {
    return QSize(TZoom::ScaleBy(506 - kTypicalFrame.left() - kTypicalFrame.right(), percent),
                 TZoom::ScaleBy(357 - kTypicalFrame.top() - kTypicalFrame.bottom(), percent));
}

namespace {
QSize Room(const QRect& available, const QMargins& frame) {
    return QSize(available.width() - frame.left() - frame.right(),
                 available.height() - frame.top() - frame.bottom());
}
} // namespace

bool ZoomFits(const QRect& available, const QMargins& frame, int percent) {
    const QSize room = Room(available, frame);
    const QSize minimum = MinimumWindowSize(percent);
    return minimum.width() <= room.width() && minimum.height() <= room.height();
}

int LargestFittingZoom(const QRect& available, const QMargins& frame) {
    // Levels are tried from the largest down; MinPercent itself is never tested and is returned
    // when nothing above it fits.
    for (int percent = TZoom::MaxPercent; percent > TZoom::MinPercent;
         percent -= TZoom::StepPercent)
        if (ZoomFits(available, frame, percent)) return percent;
    return TZoom::MinPercent;
}

QRect ZoomedWindowRect(const QRect& available, const QMargins& frame, const QSize& wanted,
                       const QSize& minimum, const QPoint& centre) {
    // Example: an area of 1000 x 800 at 0,0, the typical frame, wanted 600 x 400 and centre
    // 500,400 give an outer size of 616 x 439. The top left is then 192,181, the clamps allow up
    // to 384,361, and the window lands at 200,212.
    const QSize size = wanted.boundedTo(Room(available, frame)).expandedTo(minimum);
    const QSize outer = size.grownBy(frame);
    QPoint topLeft = centre - QPoint(outer.width() / 2, outer.height() / 2);
    // Moved into the area; where it is too large, its top left stays inside.
    topLeft.setX(
        std::max(available.left(),
                 std::min(topLeft.x(), available.left() + available.width() - outer.width())));
    topLeft.setY(
        std::max(available.top(),
                 std::min(topLeft.y(), available.top() + available.height() - outer.height())));
    return QRect(topLeft + QPoint(frame.left(), frame.top()), size);
}

QString ZoomRefusal(int percent, const QRect& available, const QMargins& frame) {
    if (ZoomFits(available, frame, percent)) return {};
    return QCoreApplication::translate(
               "TWindowFit", "Zoom %1 % passt nicht auf den Bildschirm (%2 × %3 Pixel frei); "
                             "am größten passen %4 %. Das Fenster wird in Normalgröße (100 %) "
                             "gezeigt.")
        .arg(percent)
        .arg(available.width())
        .arg(available.height())
        .arg(LargestFittingZoom(available, frame));
}
