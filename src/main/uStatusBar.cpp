/*
 * Paints the status bar as one widget whose panels are plain records, and gives each panel a
 * QObject so accessibility tools see it as a text of its own. A panel's text is its notice if one
 * is set, otherwise its source function's result, otherwise its fixed text. Changes touch a
 * display throttle whose Flush repaints and tells accessibility tools only the panel texts that
 * differ from those told last. While a message is non-empty, it covers the panels in painting, in
 * the bar's accessible name and for clicks. PanelRect derives every panel's place from the running
 * sum of widths, and both painting and hit tests use it.
 */
#include "uStatusBar.h"

#include "uFonts.h"
#include "uZoom.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {
// The accessible view of a panel: static text with no children. Its name is label plus text, its
// value the text alone, and its rectangle is the panel's place mapped to screen coordinates.
class TStatusPanelAccessible : public QAccessibleObject {
public:
    explicit TStatusPanelAccessible(TStatusPanel* panel) : QAccessibleObject(panel) {}

    TStatusPanel* Panel() const { return static_cast<TStatusPanel*>(object()); }

    QAccessibleInterface* parent() const override {
        // The parent is the bar's interface, which the factory below creates, so tools can walk
        // from a panel up to the bar.
        return QAccessible::queryAccessibleInterface(Panel()->Bar());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Panel()->AccessibleText();
        if (t == QAccessible::Value) return Panel()->Text();
        return QString();
    }
    QRect rect() const override {
        TStatusBar* bar = Panel()->Bar();
        // With panel widths 100 and 50, panel 1 covers x 100 to 150 in the bar before it is mapped
        // to global coordinates.
        const QRect r = bar->PanelRect(Panel()->Index());
        return QRect(bar->mapToGlobal(r.topLeft()), r.size());
    }
};

class TStatusBarAccessible : public QAccessibleWidget {
public:
    explicit TStatusBarAccessible(TStatusBar* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    TStatusBar* Bar() const { return static_cast<TStatusBar*>(widget()); }

    // A message over the panels is what the bar says while it shows.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !Bar()->Message().isEmpty()) return Bar()->Message();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return Bar()->PanelCount(); }
    QAccessibleInterface* child(int index) const override {
        // The range check is needed because Panel() indexes the vector unchecked.
        if (index < 0 || index >= Bar()->PanelCount()) return nullptr;
        return QAccessible::queryAccessibleInterface(Bar()->Panel(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A null child matches no panel, so the result is -1.
        for (int i = 0; i < Bar()->PanelCount(); ++i)
            if (child && child->object() == Bar()->Panel(i)) return i;
        return -1;
    }
};

// Any other class gets nullptr, so Qt falls back to its own interfaces. The bar is matched only
// when the object is a widget, because QAccessibleWidget needs one.
QAccessibleInterface* StatusBarAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TStatusBar") && object && object->isWidgetType())
        return new TStatusBarAccessible(static_cast<TStatusBar*>(object));
    if (className == QLatin1String("TStatusPanel") && object)
        return new TStatusPanelAccessible(static_cast<TStatusPanel*>(object));
    return nullptr;
}
} // namespace

// With edges {100, 150, 200}: x = 99 gives 0, x = 100 gives 1, and x = 250 runs past every edge
// and gives 2. An empty vector gives 0 − 1 = −1.
int PanelIndexAt(const std::vector<int>& rightEdges, int x) {
    for (size_t i = 0; i < rightEdges.size(); ++i)
        if (rightEdges[i] > x) return int(i);
    return int(rightEdges.size()) - 1;
}

// The panel is parented to the bar and deleted with it; index 2 gets the object name
// "statusPanel2".
TStatusPanel::TStatusPanel(TStatusBar* bar, int index) : QObject(bar), fBar(bar), fIndex(index) {
    setObjectName(QStringLiteral("statusPanel") + QString::number(index));
}

QString TStatusPanel::Text() const {
    return fBar->PanelText(fIndex);
}

QString TStatusPanel::AccessibleText() const {
    // For label "Schritte:" and text "1.234" the result is "Schritte: 1.234"; with no label it is
    // the text alone.
    return fLabel.isEmpty() ? Text() : fLabel + u' ' + Text();
}

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent), fDisplay([this] { Flush(); }) {
    // The static local runs the lambda only once, so the factory is installed a single time
    // however many bars are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(StatusBarAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    connect(&Zoom(), &TZoom::Changed, this, &TStatusBar::ApplyZoom);
}

void TStatusBar::ApplyZoom() {
    // Each width is recomputed from the design width, which drops any width set by SetPanelWidth.
    for (PanelState& p : fPanels)
        p.width = Zoomed(p.designWidth);
    update();
}

int TStatusBar::AddPanel(const QString& text, int width, Qt::Alignment alignment, bool sunken) {
    const int index = PanelCount();
    // The new panel starts with no source and no notice, and with width Zoomed(width). Its index
    // is its position in fPanels, which PanelText and PanelRect rely on.
    fPanels.push_back(
        {text, {}, width, Zoomed(width), alignment, sunken, new TStatusPanel(this, index)});
    // fAnnounced grows with fPanels, so Flush can index it per panel; it starts with the initial
    // text, so that text is not announced as a change.
    fAnnounced.append(text);
    update();
    return index;
}

QString TStatusBar::PanelText(int index) const {
    if (index < 0 || index >= PanelCount()) return QString();
    const PanelState& p = fPanels[size_t(index)];
    // Priority: notice, then source, then fixed text.
    if (!p.notice.isEmpty()) return p.notice;
    return p.source ? p.source() : p.text;
}

void TStatusBar::ShowNotice(int index, const QString& text) {
    // An unchanged notice returns before the throttle is touched.
    if (index < 0 || index >= PanelCount() || fPanels[size_t(index)].notice == text) return;
    fPanels[size_t(index)].notice = text;
    // The cursor is reset at once, because mouseMoveEvent updates it only when the mouse moves.
    if (index == fLinkPanel && !text.isEmpty()) unsetCursor();
    fDisplay.Touch();
}

bool TStatusBar::HasNotice(int index) const {
    return index >= 0 && index < PanelCount() && !fPanels[size_t(index)].notice.isEmpty();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    if (index < 0 || index >= PanelCount()) return;
    PanelState& p = fPanels[size_t(index)];
    // The source is cleared because PanelText would otherwise keep returning its result over the
    // new text.
    p.source = {};
    p.text = text;
    fDisplay.Touch();
}

void TStatusBar::SetPanelTextSource(int index, std::function<QString()> source) {
    if (index < 0 || index >= PanelCount()) return;
    fPanels[size_t(index)].source = std::move(source);
    fDisplay.Touch();
}

void TStatusBar::SetPanelWidth(int index, int width) {
    // The width is in pixels at the current zoom, not a design width. The bar repaints through
    // update() without going through the throttle.
    if (index < 0 || index >= PanelCount() || fPanels[size_t(index)].width == width) return;
    fPanels[size_t(index)].width = width;
    update();
}

QRect TStatusBar::PanelRect(int index) const {
    int x = 0;
    // With widths 120, 80 and 200, PanelRect(2) starts at x 200 and is 200 wide.
    for (int i = 0; i < index; ++i)
        x += fPanels[size_t(i)].width;
    return QRect(x, 0, index < PanelCount() ? fPanels[size_t(index)].width : 0, height());
}

int TStatusBar::PanelAt(int x) const {
    // The edges are rebuilt from PanelRect on every call, so they always match what is painted.
    std::vector<int> edges;
    edges.reserve(fPanels.size());
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        edges.push_back(r.x() + r.width());
    }
    return PanelIndexAt(edges, x);
}

void TStatusBar::ShowMessage(const QString& text, int timeoutMs) {
    // The single-shot timer is created on the first message. A new message restarts it, replacing
    // the earlier message and its timeout.
    if (!fMessageTimer) {
        fMessageTimer = new QTimer(this);
        fMessageTimer->setSingleShot(true);
        connect(fMessageTimer, &QTimer::timeout, this, &TStatusBar::ClearMessage);
    }
    fMessage = text;
    fMessageTimer->start(timeoutMs);
    update();
    // The bar's accessible name is the message while one shows, so a change of name is reported.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TStatusBar::ClearMessage() {
    // The timer is stopped first so a pending timeout cannot fire later. An empty message returns
    // without a repaint or an event.
    if (fMessageTimer) fMessageTimer->stop();
    if (fMessage.isEmpty()) return;
    fMessage.clear();
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TStatusBar::SetLinkPanel(int index) {
    fLinkPanel = index;
    // Mouse moves without a pressed button reach mouseMoveEvent only while tracking is on, and
    // that is needed only while a link panel is set.
    setMouseTracking(index >= 0);
    if (index < 0) unsetCursor();
}

void TStatusBar::Flush() {
    update();
    // Without an active accessibility client fAnnounced is left alone, so once one is active the
    // next flush reports every text that changed since the last report.
    if (!QAccessible::isActive()) return;
    for (int i = 0; i < PanelCount(); ++i) {
        const QString text = PanelText(i);
        if (text == fAnnounced[i]) continue;
        fAnnounced[i] = text;
        QAccessibleEvent event(Panel(i), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TStatusBar::paintEvent(QPaintEvent*) {
    ++fPaintCount;
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Window));
    const int line = Zoomed(1);
    const int gap = Zoomed(2);
    const int margin = Zoomed(3);
    painter.fillRect(0, 0, width(), line, pal.color(QPalette::Dark));
    painter.setPen(pal.color(QPalette::WindowText));
    if (!fMessage.isEmpty()) {
        const QRect box(0, gap, width(), height() - gap);
        qDrawShadePanel(&painter, box, pal, true, line);
        const QRect textBox = box.adjusted(margin, 0, -margin, 0);
        painter.setFont(FontFitting(font(), fMessage, textBox.width()));
        painter.drawText(textBox, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine,
                         fMessage);
        return;
    }
    for (int i = 0; i < PanelCount(); ++i) {
        const PanelState& p = fPanels[size_t(i)];
        const QRect panel = PanelRect(i);
        // Neighbouring panels are two pixels apart, like separate boxes.
        const QRect box(panel.left(), gap, std::max(0, panel.width() - gap), height() - gap);
        // A frame is drawn only for a sunken panel whose box has width left after the gap.
        if (p.sunken && box.width() > 0) qDrawShadePanel(&painter, box, pal, true, line);
        const QRect textBox = box.adjusted(margin, 0, -margin, 0);
        // When the margins leave no width, the text is skipped.
        if (textBox.width() > 0) {
            painter.save();
            // The clip lies inside the frame line, so long text cannot paint over the frame.
            painter.setClipRect(box.adjusted(line, line, -line, -line));
            painter.setPen(pal.color(QPalette::WindowText));
            const QString text = PanelText(i);
            painter.setFont(FontFitting(font(), text, textBox.width()));
            painter.drawText(textBox, int(p.alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                             text);
            painter.restore();
        }
    }
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    // A click on a message puts it away; the panels under it are not hit.
    if (!fMessage.isEmpty() && event->button() == Qt::LeftButton) {
        ClearMessage();
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A click: the left button released over the bar.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked(event->position().toPoint());
    // The base handler runs in both paths.
    QWidget::mouseReleaseEvent(event);
}

void TStatusBar::mouseMoveEvent(QMouseEvent* event) {
    // Nothing is done without a link panel, so the cursor set elsewhere is left as it is.
    if (fLinkPanel >= 0) {
        // A panel showing a notice is no link meanwhile.
        if (PanelAt(event->position().toPoint().x()) == fLinkPanel && !HasNotice(fLinkPanel))
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }
    QWidget::mouseMoveEvent(event);
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resized is emitted after the base handler, so listeners see the new size.
    emit Resized();
}
