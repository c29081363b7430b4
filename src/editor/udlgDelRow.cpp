#include "udlgDelRow.h"

#include <QFont>

TdlgDelRow::TdlgDelRow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgDelRow"));
    setWindowTitle(QStringLiteral("Zeilen löschen"));
    setAccessibleName(QStringLiteral("Zeilen löschen"));
    setFixedSize(239, 113);
    QFont font;
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    setFont(font);
}
