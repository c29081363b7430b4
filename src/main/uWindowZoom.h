#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSizeF>

class QMainWindow;
class QWidget;

// The main window's size and place on its screen at the zoom: it grows and
// shrinks with the zoom about its centre, keeps its client area's size in
// design pixels (so zooming back returns to the same size), and lies with
// its frame inside the screen's available area. Before the window manager
// has framed the window, a typical frame stands in; once the real one is
// known the window is fitted again with it.
class TWindowZoom : public QObject {
    Q_OBJECT
public:
    TWindowZoom(QMainWindow& window, QWidget& clientArea);

    // The area the window fits itself into; an empty rectangle means the
    // available area of its screen.
    void SetScreenArea(const QRect& area);
    QRect ScreenArea() const;
    // The window's frame: the real one once there is one.
    QMargins Frame() const;
    // True when the window, frame included, fits the area at `percent`;
    // 100 % is always allowed.
    bool ZoomAllowed(int percent) const;

    // Gives the window the smallest size of the current zoom and `wanted`
    // (without its frame, as far as the area allows), centred on the area.
    void CentreOnScreen(const QSize& wanted);
    // The zoom went from `oldPercent` to the current one: the smallest size
    // and the size follow it.
    void ApplyZoom(int oldPercent);

signals:
    // The levels that fit may have changed (a new area or frame).
    void LevelsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(const QRect& rect, const QMargins& frame);
    void FitToFrame();

    QMainWindow& fWindow;
    QWidget& fClientArea;
    QRect fScreenArea;
    QMargins fFittedFrame;
    // The client size the last zoom gave, in design pixels and on the
    // screen.
    QSizeF fDesignClient;
    QSize fClient;
};
