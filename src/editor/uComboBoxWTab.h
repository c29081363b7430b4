#pragma once

#include <QComboBox>

class QKeyEvent;

// A combo box that takes the Tab key itself while WantTabs is on: Tab and
// Shift+Tab then reach its key handling (and KeyDown) instead of moving the
// focus to the next control.
class TComboBoxWTab : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
public:
    explicit TComboBoxWTab(QWidget* parent = nullptr);

    bool WantTabs() const { return fWantTabs; }
    void SetWantTabs(bool want) { fWantTabs = want; }

signals:
    // A key went down, before the box handles it. The event arrives ignored;
    // a receiver that takes the key accepts it, and the box then leaves it
    // alone.
    void KeyDown(QKeyEvent* event);
    // The box lost the focus to another control. Opening its own list and
    // the window losing activation (another application, a modal dialog)
    // do not count: the box is still the window's focused control then.
    void Exit();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool fWantTabs = false;
};
