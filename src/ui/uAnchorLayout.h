#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Places child widgets at their design positions and keeps the distances
// to the parent's edges named in their anchors when the parent is resized:
// anchored left and right, a control stretches; anchored right only, it
// moves with the right edge; the same for top and bottom. Design
// rectangles are multiplied by the window's zoom.
class TAnchorLayout : public QObject {
public:
    TAnchorLayout(QWidget* parent, const QSize& designSize);

    void Add(QWidget* widget, const QRect& designRect, Qt::Edges anchors,
             const QSize& minimumSize = QSize(0, 0));
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QWidget* widget;
        QRect design;
        Qt::Edges anchors;
        QSize minimum;
    };
    QWidget* fParent;
    QSize fDesign;
    std::vector<Item> fItems;
};
