#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

// Where windows go on the screen. The rules are plain functions of
// rectangles, so they can be checked without a window system; the helpers
// below apply them to real windows.

// The top-left corner of a window frame (the client area `client` plus the
// frame `margins`) whose centre (QRect::center) lies on `centre`. Where the frame fits into
// `available` it is kept inside; a larger one starts at its top-left
// corner, so that the caption stays within reach. An empty `available`
// limits nothing.
QPoint CentredFrameTopLeft(QPoint centre, QSize client, const QMargins& margins,
                           const QRect& available);

// The top-left corner for a window frame of `frame` size beside the frame
// `owner`, both inside `available`: to the right of the owner, else to its
// left, at the owner's top as far as the screen allows. None when neither
// side has room, so that the window would cover the owner.
std::optional<QPoint> FrameBesideTopLeft(const QRect& owner, QSize frame, const QRect& available);

// The frame margins of a top-level `window`: its own once the window
// system has told them, else those of `owner`'s window (its frame is the
// best guess before the first showing), else none.
QMargins FrameMarginsOf(const QWidget* window, const QWidget* owner = nullptr);

// Centres `window` at every showing on the point `centre` gives (screen
// coordinates; none leaves the window where it is). The frame counts,
// with or without a window manager: before the window system reports the
// frame it is guessed from the owner's, and the window is centred again
// when the real one turns out different. A window that changes its size
// while shown (a message box fitting its text, a new zoom) is centred
// again.
class TCentreOnShow : public QObject {
    Q_OBJECT
public:
    using TCentre = std::function<std::optional<QPoint>()>;
    TCentreOnShow(QWidget* window, TCentre centre);

    // Places the window now.
    void Centre();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int MaxCorrections = 3;
    static constexpr int MaxSettleChecks = 20;
    static constexpr int SettleCheckMs = 50;
    // Where the frame's top-left corner goes with the frame `margins`.
    std::optional<QPoint> FrameTopLeft(const QMargins& margins) const;
    void Settle();

    QWidget* fWindow;
    TCentre fCentre;
    bool fShown = false;
    int fSettling = 0; // corrections left until the frame is where it belongs
    int fSettleChecks = 0;
    QTimer fSettleTimer;
};

// The centre of `widget`'s window frame, as a TCentreOnShow centre.
TCentreOnShow::TCentre CentreOfWindow(const QWidget* widget);
// The centre of the available area of `widget`'s screen.
TCentreOnShow::TCentre CentreOfScreen(const QWidget* widget);

// Puts `window` beside `owner`'s window when the screen has room for it
// there, otherwise lowers it behind; either way the owner's window comes
// to the front and becomes the active one.
void StepAsideFor(QWidget* window, QWidget* owner);
