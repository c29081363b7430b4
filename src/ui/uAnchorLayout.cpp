/*
 * Each added widget gets its zoomed design rectangle, moved or stretched by how far the parent's
 * size differs from the zoomed design size, and then raised to its zoomed minimum. Apply runs on
 * every Add, on each Resize of the parent seen through the event filter, and on each zoom change.
 */
#include "uAnchorLayout.h"

#include "uZoom.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

TAnchorLayout::TAnchorLayout(QWidget* parent, const QSize& designSize)
    : QObject(parent), fParent(parent), fDesign(designSize) {
    parent->installEventFilter(this);
    connect(&Zoom(), &TZoom::Changed, this, &TAnchorLayout::Apply);
}

void TAnchorLayout::Add(QWidget* widget, const QRect& designRect, Qt::Edges anchors,
                        const QSize& minimumSize) {
    fItems.push_back({widget, designRect, anchors, minimumSize});
    Apply();
}

void TAnchorLayout::Apply() {
    // Design positions and sizes are taken at the window's zoom; the
    // anchored edges keep their distances at that zoom.
    const QSize design = Zoomed(fDesign);
    // For example, a design of 400x300 at zoom 1 in a parent of 500x350 gives dx 100 and dy 50. A
    // control at (10, 10, 80x20) anchored left and right becomes 180 wide; anchored right only, it
    // moves to left 110.
    const int dx = fParent->width() - design.width();
    const int dy = fParent->height() - design.height();
    for (const Item& item : fItems) {
        QRect r = Zoomed(item.design);
        const QSize minimum = Zoomed(item.minimum);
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
        // Minimums are applied after anchoring, so a parent shrunk below the design size cannot
        // give a negative size; the widget then extends past the parent's edge.
        r.setWidth(std::max(r.width(), minimum.width()));
        r.setHeight(std::max(r.height(), minimum.height()));
        item.widget->setGeometry(r);
    }
}

bool TAnchorLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fParent && event->type() == QEvent::Resize) Apply();
    // Returning false lets the parent handle its Resize as usual.
    return false;
}
