#pragma once

#include <QTimer>
#include <QWidget>

// A 24 x 24 wait animation: twelve spokes around a centre, the bright one
// moving on every frame. Painted in code and paced by a timer of the
// user-interface thread, so it moves as long as that thread is free,
// which the asynchronous service calls leave it.
class TWaitAnimation : public QWidget {
    Q_OBJECT
public:
    static constexpr int Size = 24;
    static constexpr int Frames = 12;
    static constexpr int FrameMs = 80;

    explicit TWaitAnimation(QWidget* parent = nullptr);

    void Start();
    void Stop();
    bool Animating() const { return fTimer.isActive(); }
    // The frame shown, 0 to Frames - 1.
    int Frame() const { return fFrame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer fTimer;
    int fFrame = 0;
};
