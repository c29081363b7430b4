#pragma once

#include "uDisplayThrottle.h"

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class TStatusBar;

// The panel under x, given the panels' right edges from left to right: the
// first panel whose right edge is greater than x, so that x on an edge
// counts for the next panel; right of the last edge, the last panel. -1
// when there are no panels.
int PanelIndexAt(const std::vector<int>& rightEdges, int x);

// One panel of the status bar. Screen readers see it as a text of its
// own; a value panel may carry the caption of the panel before it as its
// label, so that it is read as "Schritte: 1.234".
class TStatusPanel : public QObject {
    Q_OBJECT
public:
    TStatusPanel(TStatusBar* bar, int index);

    TStatusBar* Bar() const { return fBar; }
    int Index() const { return fIndex; }
    QString Text() const;
    QString Label() const { return fLabel; }
    void SetLabel(const QString& label) { fLabel = label; }
    // The text as a screen reader announces it: label and text.
    QString AccessibleText() const;

private:
    TStatusBar* fBar;
    int fIndex;
    QString fLabel;
};

// The status bar (statusBar): one widget that paints its panels side by
// side from their widths, each with its text, alignment and an optional
// sunken frame. A panel's text is either set, or read from a source
// function when the bar paints; the owner calls Invalidate() when the
// source's state changes, and the bar repaints at display rate.
class TStatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignHeight = 19;

    explicit TStatusBar(QWidget* parent = nullptr);

    // `width` is the design width; the panel is that wide at the zoom.
    int AddPanel(const QString& text, int width, Qt::Alignment alignment, bool sunken);
    int PanelCount() const { return int(fPanels.size()); }
    TStatusPanel* Panel(int index) const { return fPanels[size_t(index)].object; }

    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    void SetPanelTextSource(int index, std::function<QString()> source);
    // A notice shown in the panel in place of its own text until it is
    // cleared (an empty text clears it); the panel's text stays underneath.
    void ShowNotice(int index, const QString& text);
    bool HasNotice(int index) const;
    int PanelWidth(int index) const { return fPanels[size_t(index)].width; }
    void SetPanelWidth(int index, int width);
    // The panel's area in the bar; panels lie side by side from x = 0.
    // Painting and clicks both take the panels' edges from here.
    QRect PanelRect(int index) const;
    // Every panel back to its design width at the current zoom (the owner
    // then gives the filling panel the rest of the bar).
    void ApplyZoom();
    // The panel a click at x (bar coordinates) counts for (PanelIndexAt
    // over the panels' edges).
    int PanelAt(int x) const;
    // The panel that acts as a link: the mouse pointer over it is a
    // pointing hand. -1: none.
    void SetLinkPanel(int index);

    // A message across the whole bar, over the panels, for `timeoutMs` or
    // until the bar is clicked; then the panels show again. Screen readers
    // are told the message.
    void ShowMessage(const QString& text, int timeoutMs);
    void ClearMessage();
    const QString& Message() const { return fMessage; }

    // The state behind a text source has changed: repaint soon.
    void Invalidate() { fDisplay.Touch(); }
    // Paint events so far (display benchmark).
    qint64 PaintCount() const { return fPaintCount; }

signals:
    void Clicked(const QPoint& position);
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PanelState {
        QString text;
        std::function<QString()> source;
        int designWidth;
        int width; // in pixels, at the zoom
        Qt::Alignment alignment;
        bool sunken;
        TStatusPanel* object;
        QString notice; // shown in place of the text while not empty
    };
    void Flush();

    std::vector<PanelState> fPanels;
    TDisplayThrottle fDisplay;
    QStringList fAnnounced; // texts last told to accessibility tools
    qint64 fPaintCount = 0;
    int fLinkPanel = -1;
    QString fMessage;
    QTimer* fMessageTimer = nullptr;
};
