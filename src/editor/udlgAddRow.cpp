#include "udlgAddRow.h"

#include "uFonts.h"

TdlgAddRow::TdlgAddRow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAddRow"));
    setWindowTitle(QStringLiteral("Zeilen einfügen"));
    setAccessibleName(QStringLiteral("Zeilen einfügen"));
    setFixedSize(254, 121);
    setFont(TahomaPointFont(8));
}
