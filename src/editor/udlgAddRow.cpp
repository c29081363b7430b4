#include "udlgAddRow.h"

#include <QFont>

TdlgAddRow::TdlgAddRow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAddRow"));
    setWindowTitle(QStringLiteral("Zeilen einfügen"));
    setAccessibleName(QStringLiteral("Zeilen einfügen"));
    setFixedSize(254, 121);
    QFont font;
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    setFont(font);
}
