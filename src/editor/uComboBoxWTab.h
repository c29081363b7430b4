#pragma once

#include <QComboBox>

// A combo box that takes the Tab key itself while WantTabs is on, so a Tab
// pressed in it reaches its key handling instead of moving the focus.
class TComboBoxWTab : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
public:
    explicit TComboBoxWTab(QWidget* parent = nullptr) : QComboBox(parent) {}

    bool WantTabs() const { return fWantTabs; }
    void SetWantTabs(bool want) { fWantTabs = want; }

protected:
    bool event(QEvent* event) override;

private:
    bool fWantTabs = false;
};
