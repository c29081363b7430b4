#pragma once

#include <QDialog>

// Asks which program rows to delete. Created once at start and reused;
// its controls follow with the row commands.
class TdlgDelRow : public QDialog {
    Q_OBJECT
public:
    explicit TdlgDelRow(QWidget* parent = nullptr);
};
