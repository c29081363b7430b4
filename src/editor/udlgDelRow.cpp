/*
 * Builds the delete-rows dialog from a start box, a count box and the shared OK and Abbrechen
 * buttons. Prepare presets both boxes before each opening. OK deletes the rows through the edit
 * history when one is set, otherwise straight in the table, and then closes. TableChanged is
 * emitted only when the rows actually changed.
 */
#include "udlgDelRow.h"

#include "uClampSpinBox.h"
#include "uProgramEdits.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

TdlgDelRow::TdlgDelRow(QWidget* parent)
    : TdlgRowBase(parent, QStringLiteral("dlgDelRow"), QStringLiteral("Zeilen löschen"),
                  QSize(239, 113)) {
    lblCaption = AddCaption(QStringLiteral("Zeilen löschen und Adressen neu berechnen..."), 223);

    lblStart = AddBoldLabel(QStringLiteral("Ab Zeile:"), QStringLiteral("lblStart"), {8, 50});
    jvStart =
        AddSpinBox(QStringLiteral("jvStart"), QStringLiteral("Ab Zeile"), 1, {62, 47, 58, 21});
    lblStart->setBuddy(jvStart);

    lblCount = AddBoldLabel(QStringLiteral("Anzahl:"), QStringLiteral("lblCount"), {126, 50});
    // The count box accepts 1 to 100.
    jvCount =
        AddSpinBox(QStringLiteral("jvCount"), QStringLiteral("Anzahl"), 100, {173, 47, 58, 21});
    lblCount->setBuddy(jvCount);

    AddButtons(80);
    connect(btnOK, &QPushButton::clicked, this, &TdlgDelRow::btnOKClick);

    // Tab moves from start to count, then OK, then Abbrechen.
    setTabOrder(jvStart, jvCount);
    setTabOrder(jvCount, btnOK);
    setTabOrder(btnOK, btnCancel);

    // Called after every control exists, so each label and button takes its own text as its
    // accessible name.
    NameControlsByText();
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
    // With edits set, the deletion becomes one undo command. Without edits and without a table,
    // the result is false and nothing is emitted.
    const bool changed = Edits() ? Edits()->DeleteRows(start, count, Confirm())
                                 : Table() && DeleteProgramRows(*Table(), start, count, Confirm());
    if (changed) emit TableChanged();
    // The dialog closes even when nothing changed, for example after Nein.
    accept();
}

std::optional<QPoint> TdlgDelRow::FrameCentre() const {
    // Centred on the screen of the main window at every opening.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    if (QScreen* screen = owner->screen()) return screen->availableGeometry().center();
    return std::nullopt;
}
