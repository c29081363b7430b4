#pragma once

#include <QDialog>

// The update check dialog. Created once at start and reused; the service
// call follows with the update check.
class TdlgUpdate : public QDialog {
    Q_OBJECT
public:
    explicit TdlgUpdate(QWidget* parent = nullptr);
};
