#include "udlgDelRow.h"

#include "uFonts.h"

TdlgDelRow::TdlgDelRow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgDelRow"));
    setWindowTitle(QStringLiteral("Zeilen löschen"));
    setAccessibleName(QStringLiteral("Zeilen löschen"));
    setFixedSize(239, 113);
    setFont(TahomaPointFont(8));
}
