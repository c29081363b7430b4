#pragma once

#include <QDialog>

// The options dialog (file-type links). Created once at start and reused;
// its controls follow with the file-type registration.
class TdlgSettings : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSettings(QWidget* parent = nullptr);
};
