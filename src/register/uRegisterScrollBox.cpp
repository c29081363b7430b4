#include "uRegisterScrollBox.h"

#include <QScrollBar>
#include <QWheelEvent>

TRegisterScrollBox::TRegisterScrollBox(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    setFocusPolicy(Qt::ClickFocus);
    auto* content = new QWidget;
    // Its name comes from the register area, in the current language.
    content->setObjectName(QStringLiteral("sbxRegistersContent"));
    // Giving the content the focus gives it to the scroll box itself.
    content->setFocusProxy(this);
    setWidget(content);
    verticalScrollBar()->setTracking(true);
    // The bar would scroll by its own step (three lines a notch).
    verticalScrollBar()->installEventFilter(this);
}

void TRegisterScrollBox::SetContentHeight(int height) {
    fContentHeight = height;
    widget()->resize(ContentWidth(), height);
}

void TRegisterScrollBox::wheelEvent(QWheelEvent* event) {
    CountNotches(event);
}

bool TRegisterScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalScrollBar() && event->type() == QEvent::Wheel) {
        CountNotches(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void TRegisterScrollBox::CountNotches(QWheelEvent* event) {
    fWheelRemainder += event->angleDelta().y();
    while (fWheelRemainder >= 120) {
        fWheelRemainder -= 120;
        emit MouseWheelUp();
    }
    while (fWheelRemainder <= -120) {
        fWheelRemainder += 120;
        emit MouseWheelDown();
    }
    event->accept();
}

void TRegisterScrollBox::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    widget()->resize(ContentWidth(), fContentHeight);
    emit Resized();
}
