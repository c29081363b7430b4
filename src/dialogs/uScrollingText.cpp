/*
 * Draws text that scrolls upward in a black widget. A QTextDocument wrapped to the widget's width
 * holds the text, and fTop is its vertical offset. A timer runs only while the widget is shown and
 * lowers fTop by one pixel per tick. Font and size changes lay the document out again.
 */
#include "uScrollingText.h"

#include "uFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextOption>
#include <QtMath>

TScrollingText::TScrollingText(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(TahomaPixelFont(11));
    fDocument.setDocumentMargin(0);
    fDocument.setDefaultFont(font());
    QTextOption option(Qt::AlignHCenter);
    // Long lines (web addresses) break anywhere rather than run out.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    fDocument.setDefaultTextOption(option);
    fTimer.setInterval(StepInterval);
    connect(&fTimer, &QTimer::timeout, this, &TScrollingText::Step);
    Restart();
}

void TScrollingText::SetText(const QString& text) {
    fText = text;
    fDocument.setPlainText(text);
    Layout();
    update();
    // Screen readers read the whole text at once, not what scrolls past.
    setAccessibleDescription(text);
}

int TScrollingText::TextHeight() const {
    return qCeil(fDocument.size().height());
}

void TScrollingText::Restart() {
    // Starting at height() puts the text's top just below the visible area, so it scrolls in from
    // the bottom.
    fTop = height();
    update();
}

void TScrollingText::Step() {
    --fTop;
    // Example: with height 100 and text height 300, fTop reaches -300 after 400 steps. The text's
    // bottom has then passed the upper edge, so it restarts at 100.
    if (fTop + TextHeight() <= 0) fTop = height();
    update();
}

void TScrollingText::Layout() {
    fDocument.setTextWidth(width());
}

void TScrollingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.translate(0, fTop);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::white);
    // After the translation the clip is in document coordinates, so only the slice visible in the
    // widget is drawn.
    context.clip = QRectF(0, -fTop, width(), height());
    fDocument.documentLayout()->draw(&painter, context);
}

void TScrollingText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void TScrollingText::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fDocument.setDefaultFont(font());
        Layout();
        update();
    }
}

void TScrollingText::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fTimer.start();
}

void TScrollingText::hideEvent(QHideEvent* event) {
    fTimer.stop();
    QWidget::hideEvent(event);
}
