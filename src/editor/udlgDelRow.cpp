#include "udlgDelRow.h"

#include "uClampSpinBox.h"
#include "uFonts.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {
QLabel* BoldLabel(const QString& text, const char* name, QPoint pos, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(TahomaPointFont(8, true));
    label->move(pos);
    label->adjustSize();
    return label;
}
} // namespace

TdlgDelRow::TdlgDelRow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgDelRow"));
    setWindowTitle(QStringLiteral("Zeilen löschen"));
    setAccessibleName(QStringLiteral("Zeilen löschen"));
    setFixedSize(239, 113);
    setFont(TahomaPointFont(8));

    lblCaption = BoldLabel(QStringLiteral("Zeilen löschen und Adressen neu berechnen..."),
                           "lblCaption", {8, 8}, this);
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCaption->setWordWrap(true);
    lblCaption->setGeometry(8, 8, 223, 26);

    lblStart = BoldLabel(QStringLiteral("Ab Zeile:"), "lblStart", {8, 50}, this);
    jvStart = new TClampSpinBox(this);
    jvStart->setObjectName(QStringLiteral("jvStart"));
    jvStart->setAccessibleName(QStringLiteral("Ab Zeile"));
    jvStart->setRange(1, 1);
    jvStart->setValue(1);
    jvStart->setGeometry(62, 47, 58, 21);
    lblStart->setBuddy(jvStart);

    lblCount = BoldLabel(QStringLiteral("Anzahl:"), "lblCount", {126, 50}, this);
    jvCount = new TClampSpinBox(this);
    jvCount->setObjectName(QStringLiteral("jvCount"));
    jvCount->setAccessibleName(QStringLiteral("Anzahl"));
    jvCount->setRange(1, 100);
    jvCount->setValue(1);
    jvCount->setGeometry(173, 47, 58, 21);
    lblCount->setBuddy(jvCount);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(8, 80, 75, 25);
    btnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(156, 80, 75, 25);
    // Neither button is the default one: Enter presses neither.
    for (QPushButton* button : {btnOK, btnCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(btnOK, &QPushButton::clicked, this, &TdlgDelRow::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgDelRow::btnCancelClick);

    setTabOrder(jvStart, jvCount);
    setTabOrder(jvCount, btnOK);
    setTabOrder(btnOK, btnCancel);

    // Screen readers read the controls by their texts.
    for (QLabel* label : findChildren<QLabel*>())
        label->setAccessibleName(label->text());
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setAccessibleName(button->text());
}

void TdlgDelRow::SetTable(ProgramTable* table) {
    fTable = table;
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
    if (fTable && DeleteProgramRows(*fTable, start, count, fConfirm)) emit TableChanged();
    accept();
}

void TdlgDelRow::btnCancelClick() {
    reject();
}

void TdlgDelRow::showEvent(QShowEvent* event) {
    // Centred on the screen of the main window at every opening.
    QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    if (QScreen* screen = owner->screen())
        move(screen->availableGeometry().center() -
             (frameGeometry().center() - frameGeometry().topLeft())); // frame included
    QDialog::showEvent(event);
}

void TdlgDelRow::keyPressEvent(QKeyEvent* event) {
    // No button is the cancel button, so Escape does not close the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
