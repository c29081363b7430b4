/*
 * Sizes and places the main window for the zoom. CentreOnScreen and ApplyZoom set the zoom's
 * minimum size, get a geometry from ZoomedWindowRect and hand it to Place, which remembers the
 * frame it used. On each show, move and resize the event filter calls FitToFrame. It refits only
 * when the real frame differs from the remembered one, then signals that the fitting levels may
 * have changed.
 */
#include "uWindowZoom.h"

#include "uWindowFit.h"
#include "uZoom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

// The typical frame counts as fitted until the window manager gives a real one that differs.
TWindowZoom::TWindowZoom(QMainWindow& window, QWidget& clientArea)
    : QObject(&window), fWindow(window), fClientArea(clientArea), fFittedFrame(kTypicalFrame) {
    setObjectName(QStringLiteral("WindowZoom"));
    window.installEventFilter(this);
}

void TWindowZoom::SetScreenArea(const QRect& area) {
    fScreenArea = area;
    emit LevelsChanged();
}

QRect TWindowZoom::ScreenArea() const {
    if (!fScreenArea.isEmpty()) return fScreenArea;
    // Falls back from the set area to the window's screen, then the primary screen; with neither,
    // the rectangle is empty and the methods here treat the area as no limit.
    const QScreen* screen = fWindow.screen() ? fWindow.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins TWindowZoom::Frame() const {
    const QRect outer = fWindow.frameGeometry();
    const QRect inner = fWindow.geometry();
    // Until the window is visible and its frame geometry differs from its geometry, the typical
    // frame is assumed.
    if (!fWindow.isVisible() || outer == inner) return kTypicalFrame;
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

bool TWindowZoom::ZoomAllowed(int percent) const {
    const QRect area = ScreenArea();
    return percent == TZoom::MinPercent || !area.isValid() || ZoomFits(area, Frame(), percent);
}

void TWindowZoom::CentreOnScreen(const QSize& wanted) {
    fWindow.setMinimumSize(MinimumWindowSize(Zoom().Percent()));
    const QRect area = ScreenArea();
    const QMargins frame = Frame();
    Place(area.isValid()
              ? ZoomedWindowRect(area, frame, wanted, fWindow.minimumSize(), area.center())
              : QRect(QPoint(0, 0), wanted.expandedTo(fWindow.minimumSize())),
          frame);
}

void TWindowZoom::ApplyZoom(int oldPercent) {
    fWindow.setMinimumSize(MinimumWindowSize(Zoom().Percent()));
    if (fWindow.isMaximized() || fWindow.isFullScreen()) return;
    // The client area keeps its size in design pixels; when the window has
    // not been resized since the last zoom, that size is the one recorded
    // then, so zooming back returns to the same size exactly.
    const QSize client = fClientArea.size();
    // Example: a 600 x 400 client at 125 % is 480 x 320 design pixels; a factor of 1.5 makes it
    // 720 x 480, plus the menu bar's height.
    QSizeF design = QSizeF(client) * 100.0 / oldPercent;
    // The recorded design size is reused even when the screen bounded the last window. Zooming
    // back therefore restores the size asked for, not the clamped one.
    if (client == fClient && !fDesignClient.isEmpty()) design = fDesignClient;
    const int menuHeight = fWindow.menuBar()->sizeHint().height();
    const QSize wanted(qRound(design.width() * Zoom().Factor()),
                       qRound(design.height() * Zoom().Factor()) + menuHeight);
    // Grown about its centre; before the first showing centred on the area.
    const QRect area = ScreenArea();
    const QMargins frame = Frame();
    const QPoint centre =
        fWindow.isVisible() || !area.isValid() ? fWindow.geometry().center() : area.center();
    const QRect target =
        area.isValid()
            ? ZoomedWindowRect(area, frame, wanted, fWindow.minimumSize(), centre)
            : QRect(fWindow.geometry().topLeft(), wanted.expandedTo(fWindow.minimumSize()));
    fDesignClient = design;
    fClient = target.size() - QSize(0, menuHeight);
    Place(target, frame);
}

void TWindowZoom::Place(const QRect& rect, const QMargins& frame) {
    // Recording the frame here keeps FitToFrame from refitting after the resize and move below,
    // which carry the same frame.
    fFittedFrame = frame;
    fWindow.resize(rect.size());
    // A top-level window is moved by its frame's corner.
    fWindow.move(rect.topLeft() - QPoint(frame.left(), frame.top()));
}

void TWindowZoom::FitToFrame() {
    if (!fWindow.isVisible() || fWindow.isMaximized() || fWindow.isFullScreen()) return;
    const QMargins frame = Frame();
    if (frame == fFittedFrame) return;
    const QRect area = ScreenArea();
    if (area.isValid()) {
        const QRect fitted = ZoomedWindowRect(area, frame, fWindow.size(), fWindow.minimumSize(),
                                              fWindow.geometry().center());
        if (fitted != fWindow.geometry()) Place(fitted, frame);
    }
    fFittedFrame = frame;
    // The frame enters ZoomFits, so the allowed levels may now differ.
    emit LevelsChanged();
}

bool TWindowZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &fWindow) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            FitToFrame();
            break;
        default:
            break;
        }
    }
    return false;
}
