/*
 * Repositions child widgets from their design rectangles whenever the parent is resized. Add
 * stores an item and lays it out at once, and the event filter calls Apply on each parent resize.
 * Apply shifts or stretches every rectangle by the parent's size change against the design size.
 */
#include "uAnchorLayout.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

TAnchorLayout::TAnchorLayout(QWidget* parent, const QSize& designSize)
    : QObject(parent), fParent(parent), fDesign(designSize) {
    parent->installEventFilter(this);
}

void TAnchorLayout::Add(QWidget* widget, const QRect& designRect, Qt::Edges anchors,
                        const QSize& minimumSize) {
    fItems.push_back({widget, designRect, anchors, minimumSize});
    Apply();
}

void TAnchorLayout::Apply() {
    const int dx = fParent->width() - fDesign.width();
    const int dy = fParent->height() - fDesign.height();
    for (const Item& item : fItems) {
        QRect r = item.design;
        // With both edges anchored the widget stretches, and with only the far edge anchored it
        // moves. For example, a design width of 400 and a parent width of 500 give dx = 100, so an
        // 80-wide item anchored left and right becomes 180 wide.
        if (item.anchors & Qt::RightEdge) {
            if (item.anchors & Qt::LeftEdge)
                r.setWidth(r.width() + dx);
            else
                r.moveLeft(r.left() + dx);
        }
        if (item.anchors & Qt::BottomEdge) {
            if (item.anchors & Qt::TopEdge)
                r.setHeight(r.height() + dy);
            else
                r.moveTop(r.top() + dy);
        }
        r.setWidth(std::max(r.width(), item.minimum.width()));
        r.setHeight(std::max(r.height(), item.minimum.height()));
        item.widget->setGeometry(r);
    }
}

bool TAnchorLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fParent && event->type() == QEvent::Resize) Apply();
    // Returning false lets the resize reach the parent as usual.
    return false;
}
