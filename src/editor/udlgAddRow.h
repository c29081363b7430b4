#pragma once

#include <QDialog>

// Asks where and how many program rows to insert. Created once at start
// and reused; its controls follow with the row commands.
class TdlgAddRow : public QDialog {
    Q_OBJECT
public:
    explicit TdlgAddRow(QWidget* parent = nullptr);
};
