#include "udlgSettings.h"

#include <QFont>

TdlgSettings::TdlgSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgSettings"));
    setWindowTitle(QStringLiteral("Optionen"));
    setAccessibleName(QStringLiteral("Optionen"));
    setFixedSize(193, 112);
    QFont font;
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    setFont(font);
}
