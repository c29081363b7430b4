#include "udlgUpdate.h"

#include <QFont>

TdlgUpdate::TdlgUpdate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgUpdate"));
    setWindowTitle(QStringLiteral("Update"));
    setAccessibleName(QStringLiteral("Update"));
    setFixedSize(196, 150);
    QFont font;
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    setFont(font);
}
