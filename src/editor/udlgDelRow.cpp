#include "udlgDelRow.h"

#include "uClampSpinBox.h"
#include "uProgramEdits.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

TdlgDelRow::TdlgDelRow(QWidget* parent)
    : TdlgRowBase(parent, QStringLiteral("dlgDelRow"), QSize(239, 113)) {
    lblCaption = AddCaption(223);

    lblStart = AddBoldLabel(QStringLiteral("lblStart"), {8, 50});
    jvStart = AddSpinBox(QStringLiteral("jvStart"), 1, {62, 47, 58, 21});
    lblStart->setBuddy(jvStart);

    lblCount = AddBoldLabel(QStringLiteral("lblCount"), {126, 50});
    jvCount = AddSpinBox(QStringLiteral("jvCount"), 100, {173, 47, 58, 21});
    lblCount->setBuddy(jvCount);

    AddButtons(80);
    connect(btnOK, &QPushButton::clicked, this, &TdlgDelRow::btnOKClick);

    setTabOrder(jvStart, jvCount);
    setTabOrder(jvCount, btnOK);
    setTabOrder(btnOK, btnCancel);

    RetranslateUi();
}

void TdlgDelRow::RetranslateUi() {
    SetTitle(tr("Zeilen löschen"));
    lblCaption->setText(tr("Zeilen löschen und Adressen neu berechnen..."));
    lblStart->setText(tr("Ab Zeile:"));
    jvStart->setAccessibleName(tr("Ab Zeile"));
    lblCount->setText(tr("Anzahl:"));
    jvCount->setAccessibleName(tr("Anzahl"));
    FinishTexts();
}

void TdlgDelRow::Prepare(int rowCount, int row) {
    // The maximum first, so that the row is not cut to the old range.
    jvStart->setMaximum(std::max(rowCount, 1));
    jvStart->setValue(row < 1 ? 1 : row);
    jvCount->setValue(1);
}

void TdlgDelRow::btnOKClick() {
    const int start = jvStart->Value();
    const int count = jvCount->Value();
    const bool changed = Edits() ? Edits()->DeleteRows(start, count, Confirm())
                                 : Table() && DeleteProgramRows(*Table(), start, count, Confirm());
    if (changed) emit TableChanged();
    accept();
}

std::optional<QPoint> TdlgDelRow::FrameCentre() const {
    // Centred on the screen of the main window at every opening.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    if (QScreen* screen = owner->screen()) return screen->availableGeometry().center();
    return std::nullopt;
}
