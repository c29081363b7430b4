#include "uWindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QPoint CentredFrameTopLeft(QPoint centre, QSize client, const QMargins& margins,
                           const QRect& available) {
    const QSize frame = client.grownBy(margins);
    // The frame's QRect::center() is then exactly `centre`.
    QPoint topLeft(centre.x() - (frame.width() - 1) / 2, centre.y() - (frame.height() - 1) / 2);
    if (available.isEmpty()) return topLeft;
    // Right and bottom first, so that a frame larger than the area keeps
    // its top-left corner inside.
    topLeft.setX(std::min(topLeft.x(), available.x() + available.width() - frame.width()));
    topLeft.setY(std::min(topLeft.y(), available.y() + available.height() - frame.height()));
    topLeft.setX(std::max(topLeft.x(), available.x()));
    topLeft.setY(std::max(topLeft.y(), available.y()));
    return topLeft;
}

std::optional<QPoint> FrameBesideTopLeft(const QRect& owner, QSize frame, const QRect& available) {
    if (frame.height() > available.height()) return std::nullopt;
    const int top = std::clamp(owner.top(), available.top(),
                               available.top() + available.height() - frame.height());
    const int right = owner.left() + owner.width(); // first column right of the owner
    if (right + frame.width() <= available.left() + available.width())
        return QPoint(std::max(right, available.left()), top);
    if (owner.left() - frame.width() >= available.left())
        return QPoint(owner.left() - frame.width(), top);
    return std::nullopt;
}

namespace {
// The frame margins the window system reports for the widget's window;
// none while it does not know them (before a window manager has framed it).
QMargins KnownMargins(const QWidget* widget) {
    const QWindow* handle = widget ? widget->window()->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}
} // namespace

QMargins FrameMarginsOf(const QWidget* window, const QWidget* owner) {
    const QMargins own = KnownMargins(window);
    if (!own.isNull()) return own;
    return KnownMargins(owner);
}

TCentreOnShow::TCentreOnShow(QWidget* window, TCentre centre)
    : QObject(window), fWindow(window), fCentre(std::move(centre)) {
    window->installEventFilter(this);
    // The window manager tells the frame some moments after the showing,
    // not always with an event: look a few times.
    fSettleTimer.setInterval(SettleCheckMs);
    connect(&fSettleTimer, &QTimer::timeout, this, [this] {
        if (--fSettleChecks <= 0) fSettleTimer.stop();
        Settle();
    });
}

std::optional<QPoint> TCentreOnShow::FrameTopLeft(const QMargins& margins) const {
    const std::optional<QPoint> centre = fCentre();
    if (!centre) return std::nullopt;
    QScreen* screen = QGuiApplication::screenAt(*centre);
    if (!screen) screen = fWindow->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    return CentredFrameTopLeft(*centre, fWindow->size(), margins, available);
}

void TCentreOnShow::Centre() {
    // move() places the frame's top-left corner, also before the frame is known.
    if (const std::optional<QPoint> topLeft =
            FrameTopLeft(FrameMarginsOf(fWindow, fWindow->parentWidget())))
        fWindow->move(*topLeft);
}

bool TCentreOnShow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != fWindow) return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!event->spontaneous()) {
            fShown = true;
            fSettling = MaxCorrections;
            fSettleChecks = MaxSettleChecks;
            Centre();
            fSettleTimer.start();
        }
        break;
    case QEvent::Hide:
        if (!event->spontaneous()) {
            fShown = false;
            fSettleTimer.stop();
        }
        break;
    case QEvent::Resize:
        if (fShown) Centre();
        break;
    case QEvent::Move:
    case QEvent::WindowActivate:
        // Until the window manager has framed the window, the frame was a
        // guess and the window system may have placed the client area
        // where the frame was meant to go: once the real frame is known,
        // the window is centred again.
        if (fShown && fSettling > 0) Settle();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        fSettling = 0; // the user has taken over
        fSettleTimer.stop();
        break;
    default:
        break;
    }
    return false;
}

void TCentreOnShow::Settle() {
    if (!fShown || fSettling <= 0) {
        fSettleTimer.stop();
        return;
    }
    const QMargins real = KnownMargins(fWindow);
    if (real.isNull()) return;
    const std::optional<QPoint> topLeft = FrameTopLeft(real);
    if (!topLeft || fWindow->frameGeometry().topLeft() == *topLeft) {
        fSettling = 0;
        fSettleTimer.stop();
        return;
    }
    --fSettling;
    fWindow->move(*topLeft);
}

TCentreOnShow::TCentre CentreOfWindow(const QWidget* widget) {
    return [owner = QPointer<const QWidget>(widget)]() -> std::optional<QPoint> {
        if (!owner) return std::nullopt;
        const QWidget* window = owner->window();
        // Before its first showing a window's frame is its client area.
        return window->frameGeometry().center();
    };
}

TCentreOnShow::TCentre CentreOfScreen(const QWidget* widget) {
    return [owner = QPointer<const QWidget>(widget)]() -> std::optional<QPoint> {
        QScreen* screen = owner ? owner->window()->screen() : QGuiApplication::primaryScreen();
        if (!screen) return std::nullopt;
        return screen->availableGeometry().center();
    };
}

void StepAsideFor(QWidget* window, QWidget* owner) {
    QWidget* main = owner->window();
    if (window->isVisible()) {
        QScreen* screen = main->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        if (const std::optional<QPoint> place = FrameBesideTopLeft(
                main->frameGeometry(), window->frameGeometry().size(), available))
            window->move(*place);
        else {
            // A window manager keeps a dialog above the window it belongs
            // to; released from it, the dialog can go behind.
            if (QWindow* handle = window->windowHandle()) handle->setTransientParent(nullptr);
            window->lower();
        }
    }
    main->raise();
    main->activateWindow();
}
