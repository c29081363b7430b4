/*
 * The insert-rows dialog builds its controls on the TdlgRowBase layout. Prepare sets the row, the
 * side and the count before each showing. OK inserts the rows through the edit history when there
 * is one, or else straight into the table. TableChanged is emitted only when rows were actually
 * inserted.
 */
#include "udlgAddRow.h"

#include "uClampSpinBox.h"
#include "uProgramEdits.h"
#include "uFonts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

TdlgAddRow::TdlgAddRow(QWidget* parent)
    : TdlgRowBase(parent, QStringLiteral("dlgAddRow"), QStringLiteral("Zeilen einfügen"),
                  QSize(254, 121)) {
    lblCaption = AddCaption(QStringLiteral("Zeilen einfügen und Adressen neu berechnen..."), 238);

    const QFont bold = TahomaPointFont(8, true);
    rbBefore = new QRadioButton(QStringLiteral("Vor Zeile"), this);
    rbBefore->setObjectName(QStringLiteral("rbBefore"));
    rbBefore->setFont(bold);
    rbBefore->setGeometry(8, 40, 80, 17);
    rbBefore->setChecked(true);

    rbAfter = new QRadioButton(QStringLiteral("Nach Zeile"), this);
    rbAfter->setObjectName(QStringLiteral("rbAfter"));
    rbAfter->setFont(bold);
    rbAfter->setGeometry(8, 60, 80, 17);
    ShrinkFontToFit(rbBefore);
    ShrinkFontToFit(rbAfter);

    // The row box starts at 1; Prepare sets its range and value for the actual table.
    jvRow = AddSpinBox(QStringLiteral("jvRow"), QStringLiteral("Zeile"), 1, {94, 47, 47, 21});

    lblCount = AddBoldLabel(QStringLiteral("Anzahl:"), QStringLiteral("lblCount"), {147, 50});
    jvCount =
        AddSpinBox(QStringLiteral("jvCount"), QStringLiteral("Anzahl"), 100, {194, 47, 52, 21});
    lblCount->setBuddy(jvCount);

    AddButtons(88);
    connect(btnOK, &QPushButton::clicked, this, &TdlgAddRow::btnOKClick);

    setTabOrder(rbBefore, rbAfter);
    setTabOrder(rbAfter, jvRow);
    setTabOrder(jvRow, jvCount);
    setTabOrder(jvCount, btnOK);
    setTabOrder(btnOK, btnCancel);

    NameControlsByText();
}

void TdlgAddRow::Prepare(int rowCount, int row, bool after) {
    // The maximum first, so that the row is not cut to the old range.
    jvRow->setMaximum(std::max(rowCount, 1));
    jvRow->setValue(row < 1 ? 1 : row);
    (after ? rbAfter : rbBefore)->setChecked(true);
    jvCount->setValue(1);
}

void TdlgAddRow::btnOKClick() {
    // The chosen row and the Before/After choice give the index of the first new row.
    const int first = FirstInsertedRow(jvRow->Value(), rbAfter->isChecked());
    const int count = jvCount->Value();
    // The edit history is used first; with neither history nor table, changed stays false and
    // nothing is written.
    const bool changed = Edits() ? Edits()->InsertRows(first, count, Confirm())
                                 : Table() && InsertProgramRows(*Table(), first, count, Confirm());
    if (changed) emit TableChanged();
    // The dialog closes with accept even when no row was inserted.
    accept();
}

// Returns nullopt when the dialog has no parent widget.
std::optional<QPoint> TdlgAddRow::FrameCentre() const {
    // Centred on the main window at every opening.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        return owner->frameGeometry().center();
    return std::nullopt;
}
