#pragma once

#include <QScrollArea>
#include <algorithm>

// The register area (sbxRegisters): a borderless scroll box whose content
// holds the register panels stacked from the top. It reports each wheel
// notch and its resizes; the main window decides what they do.
class TRegisterScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TRegisterScrollBox(QWidget* parent = nullptr);

    // The widget the register panels are placed in.
    QWidget* Content() const { return widget(); }
    // Sizes the content to `height` pixels, the stacked panels.
    void SetContentHeight(int height);
    // Panels are as wide as the box minus room for the vertical scroll bar,
    // and so is the content: it never needs horizontal scrolling.
    int ContentWidth() const { return std::max(0, width() - 20); }

signals:
    void MouseWheelDown();
    void MouseWheelUp();
    void Resized();

protected:
    void wheelEvent(QWheelEvent* event) override;
    // Wheel events over the scroll bar take the same path.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CountNotches(QWheelEvent* event);

    int fWheelRemainder = 0; // partial notches of high-resolution wheels
    int fContentHeight = 0;
};
