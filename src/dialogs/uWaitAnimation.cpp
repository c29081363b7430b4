/*
 * Draws a ring of Frames spokes and moves the darkest one on by one spoke on each tick of the
 * timer. Start always begins again at frame 0. Stop freezes the frame that is shown. paintEvent
 * works out each spoke's opacity from how far it trails the current frame.
 */
#include "uWaitAnimation.h"

#include <QPainter>

TWaitAnimation::TWaitAnimation(QWidget* parent) : QWidget(parent) {
    setFixedSize(Size, Size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fTimer.setInterval(FrameMs);
    connect(&fTimer, &QTimer::timeout, this, [this] {
        fFrame = (fFrame + 1) % Frames;
        update();
    });
}

void TWaitAnimation::Start() {
    fFrame = 0;
    fTimer.start();
    update();
}

void TWaitAnimation::Stop() {
    fTimer.stop();
}

void TWaitAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const QColor ink = palette().color(QPalette::WindowText);
    for (int spoke = 0; spoke < Frames; ++spoke) {
        // The spoke of the current frame is darkest; those behind it fade.
        const int age = (fFrame - spoke + Frames) % Frames;
        QColor colour = ink;
        // Opacity falls off evenly with age. With 12 frames, age 0 gives 1.0, age 6 gives about
        // 0.56 and age 11 gives 0.2, so no spoke vanishes entirely.
        colour.setAlphaF(1.0 - 0.8 * age / (Frames - 1));
        painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.rotate(spoke * 360.0 / Frames);
        painter.drawLine(QPointF(0, -5), QPointF(0, -10));
        painter.restore();
    }
}
