#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where the main window may lie on its screen at a zoom. Every size here is
// the window without its frame (the menu bar inside); `frame` is what the
// window manager puts around it, and `available` the screen's area without
// panels and docks. The window with its frame always lies inside that area.

// The frame a window manager typically gives before the window has its
// own: borders of 8 pixels and a 31-pixel title bar.
inline constexpr QMargins kTypicalFrame(8, 31, 8, 8);

// The smallest window at `percent`: 506 x 357 pixels with the typical frame
// at 100 %, everything multiplied by the zoom.
QSize MinimumWindowSize(int percent);

// True when the smallest window at `percent`, frame included, fits into
// `available`.
bool ZoomFits(const QRect& available, const QMargins& frame, int percent);

// The largest zoom level that fits; 100 % when none does.
int LargestFittingZoom(const QRect& available, const QMargins& frame);

// The window's geometry for the size it wants at the zoom: never smaller
// than `minimum`, no larger than the area leaves beside the frame, centred
// on `centre` and moved as little as needed to keep it and its frame
// inside the area. Where even `minimum` does not fit, the window keeps
// `minimum` and its frame's top left corner lies at the area's.
QRect ZoomedWindowRect(const QRect& available, const QMargins& frame, const QSize& wanted,
                       const QSize& minimum, const QPoint& centre);

// The German message that refuses `percent` on the command line because
// the window cannot fit the screen at that zoom, naming the largest level
// that fits; empty when it fits.
QString ZoomRefusal(int percent, const QRect& available, const QMargins& frame);
