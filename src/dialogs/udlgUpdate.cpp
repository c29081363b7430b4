#include "udlgUpdate.h"

#include "uFonts.h"

TdlgUpdate::TdlgUpdate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgUpdate"));
    setWindowTitle(QStringLiteral("Update"));
    setAccessibleName(QStringLiteral("Update"));
    setFixedSize(196, 150);
    setFont(TahomaPixelFont(11));
}
