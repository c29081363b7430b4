#include "udlgSettings.h"

#include "uFonts.h"

TdlgSettings::TdlgSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgSettings"));
    setWindowTitle(QStringLiteral("Optionen"));
    setAccessibleName(QStringLiteral("Optionen"));
    setFixedSize(193, 112);
    setFont(TahomaPointFont(8));
}
