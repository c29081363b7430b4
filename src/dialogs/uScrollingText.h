#pragma once

#include <QTextDocument>
#include <QTimer>
#include <QWidget>

// A scrolling text (stAboutScroller): lines centred and wrapped at the
// widget's width, white on black, moving up one pixel per step. The text
// starts with its top at the lower edge; once it has left the upper edge
// completely it starts again from the lower edge. A timer on the UI thread
// steps it while the widget is shown. Screen readers get the whole text
// as the widget's description.
class TScrollingText : public QWidget {
    Q_OBJECT
public:
    static constexpr int StepInterval = 40; // milliseconds between steps

    explicit TScrollingText(QWidget* parent = nullptr);

    QString Text() const { return fText; }
    void SetText(const QString& text);
    // Top of the text relative to the widget's top edge.
    int TextTop() const { return fTop; }
    int TextHeight() const;
    bool Scrolling() const { return fTimer.isActive(); }

    // Puts the text's top back to the lower edge.
    void Restart();
    // Moves the text up by one pixel, wrapping round.
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Layout();

    QString fText;
    QTextDocument fDocument;
    QTimer fTimer;
    int fTop = 0;
};
