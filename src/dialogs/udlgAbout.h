#pragma once

#include <QDialog>

// The about box: a small tool window on black. Created once at start and
// reused; the scrolling credits follow with the about box itself.
class TdlgAbout : public QDialog {
    Q_OBJECT
public:
    explicit TdlgAbout(QWidget* parent = nullptr);
};
