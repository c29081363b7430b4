#include "udlgAddRow.h"

#include "uClampSpinBox.h"
#include "uFonts.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

TdlgAddRow::TdlgAddRow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAddRow"));
    setWindowTitle(QStringLiteral("Zeilen einfügen"));
    setAccessibleName(QStringLiteral("Zeilen einfügen"));
    setFixedSize(254, 121);
    setFont(TahomaPointFont(8));

    const QFont bold = TahomaPointFont(8, true);
    lblCaption = new QLabel(QStringLiteral("Zeilen einfügen und Adressen neu berechnen..."), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setFont(bold);
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCaption->setWordWrap(true);
    lblCaption->setGeometry(8, 8, 238, 26);

    rbBefore = new QRadioButton(QStringLiteral("Vor Zeile"), this);
    rbBefore->setObjectName(QStringLiteral("rbBefore"));
    rbBefore->setFont(bold);
    rbBefore->setGeometry(8, 40, 80, 17);
    rbBefore->setChecked(true);

    rbAfter = new QRadioButton(QStringLiteral("Nach Zeile"), this);
    rbAfter->setObjectName(QStringLiteral("rbAfter"));
    rbAfter->setFont(bold);
    rbAfter->setGeometry(8, 60, 80, 17);
    // Where Tahoma is missing the fallback runs wider: the captions shrink
    // a little rather than being cut off.
    for (QRadioButton* rb : {rbBefore, rbAfter}) {
        QFont font = rb->font();
        while (rb->sizeHint().width() > rb->width() && font.pointSizeF() > 6.0) {
            font.setPointSizeF(font.pointSizeF() - 0.25);
            rb->setFont(font);
        }
    }

    jvRow = new TClampSpinBox(this);
    jvRow->setObjectName(QStringLiteral("jvRow"));
    jvRow->setAccessibleName(QStringLiteral("Zeile"));
    jvRow->setRange(1, 1);
    jvRow->setValue(1);
    jvRow->setGeometry(94, 47, 47, 21);

    lblCount = new QLabel(QStringLiteral("Anzahl:"), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setFont(bold);
    lblCount->move(147, 50);
    lblCount->adjustSize();

    jvCount = new TClampSpinBox(this);
    jvCount->setObjectName(QStringLiteral("jvCount"));
    jvCount->setAccessibleName(QStringLiteral("Anzahl"));
    jvCount->setRange(1, 100);
    jvCount->setValue(1);
    jvCount->setGeometry(194, 47, 52, 21);
    lblCount->setBuddy(jvCount);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(8, 88, 75, 25);
    btnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(171, 88, 75, 25);
    // Neither button is the default one: Enter presses neither.
    for (QPushButton* button : {btnOK, btnCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(btnOK, &QPushButton::clicked, this, &TdlgAddRow::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgAddRow::btnCancelClick);

    setTabOrder(rbBefore, rbAfter);
    setTabOrder(rbAfter, jvRow);
    setTabOrder(jvRow, jvCount);
    setTabOrder(jvCount, btnOK);
    setTabOrder(btnOK, btnCancel);

    // Screen readers read the controls by their texts.
    for (QLabel* label : findChildren<QLabel*>())
        label->setAccessibleName(label->text());
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setAccessibleName(button->text());
}

void TdlgAddRow::SetTable(ProgramTable* table) {
    fTable = table;
}

void TdlgAddRow::Prepare(int rowCount, int row, bool after) {
    // The maximum first, so that the row is not cut to the old range.
    jvRow->setMaximum(std::max(rowCount, 1));
    jvRow->setValue(row < 1 ? 1 : row);
    (after ? rbAfter : rbBefore)->setChecked(true);
    jvCount->setValue(1);
}

void TdlgAddRow::btnOKClick() {
    const int first = FirstInsertedRow(jvRow->Value(), rbAfter->isChecked());
    const int count = jvCount->Value();
    if (fTable && InsertProgramRows(*fTable, first, count, fConfirm)) emit TableChanged();
    accept();
}

void TdlgAddRow::btnCancelClick() {
    reject();
}

void TdlgAddRow::showEvent(QShowEvent* event) {
    // Centred on the main window at every opening.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        move(owner->frameGeometry().center() -
             (frameGeometry().center() - frameGeometry().topLeft())); // frame included
    QDialog::showEvent(event);
}

void TdlgAddRow::keyPressEvent(QKeyEvent* event) {
    // No button is the cancel button, so Escape does not close the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
