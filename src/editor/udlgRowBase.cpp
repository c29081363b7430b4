#include "udlgRowBase.h"

#include "uClampSpinBox.h"
#include "uDialogZoom.h"
#include "uFonts.h"
#include "uWindowPlace.h"
#include "uZoom.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TdlgRowBase::TdlgRowBase(QWidget* parent, const QString& name, QSize size) : QDialog(parent) {
    setObjectName(name);
    setFixedSize(size);
    setFont(TahomaPointFont(8));
    new TCentreOnShow(this, [this] { return FrameCentre(); });
    // The captions fit again at every zoom.
    connect(TDialogZoom::Of(this), &TDialogZoom::Applied, this, &TdlgRowBase::FitCaptions);
}

void TdlgRowBase::SetTitle(const QString& title) {
    setWindowTitle(title);
    setAccessibleName(title);
}

void TdlgRowBase::FinishTexts() {
    btnCancel->setText(tr("Abbrechen"));
    // Captions start again from the dialog's bold font at the zoom, so a
    // shorter text gets its full size back; then they shrink to fit.
    const QFont bold = Zoomed(TahomaPointFont(8, true));
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->wordWrap())
            label->setFont(bold);
        else
            label->adjustSize();
    }
    for (QRadioButton* button : findChildren<QRadioButton*>())
        button->setFont(bold);
    FitCaptions();
    NameControlsByText();
}

void TdlgRowBase::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TdlgRowBase::FitCaptions() {
    for (QLabel* label : findChildren<QLabel*>())
        if (label->wordWrap()) ShrinkWrappedFontToFit(label);
    for (QRadioButton* button : findChildren<QRadioButton*>())
        ShrinkFontToFit(button);
}

void TdlgRowBase::SetTable(ProgramTable* table) {
    fTable = table;
}

QLabel* TdlgRowBase::AddCaption(int width) {
    QLabel* label = AddBoldLabel(QStringLiteral("lblCaption"), {8, 8});
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(8, 8, width, 26);
    return label;
}

QLabel* TdlgRowBase::AddBoldLabel(const QString& name, QPoint pos) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setFont(TahomaPointFont(8, true));
    label->move(pos);
    return label;
}

TClampSpinBox* TdlgRowBase::AddSpinBox(const QString& name, int maximum, const QRect& geometry) {
    auto* box = new TClampSpinBox(this);
    box->setObjectName(name);
    box->setRange(1, maximum);
    box->setValue(1);
    box->setGeometry(geometry);
    return box;
}

void TdlgRowBase::AddButtons(int top) {
    // "OK" in every language.
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(8, top, 75, 25);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(width() - 8 - 75, top, 75, 25);
    // Neither button is the default one: Enter presses neither.
    for (QPushButton* button : {btnOK, btnCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(btnCancel, &QPushButton::clicked, this, &TdlgRowBase::btnCancelClick);
}

void TdlgRowBase::NameControlsByText() {
    for (QLabel* label : findChildren<QLabel*>())
        label->setAccessibleName(label->text());
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setAccessibleName(button->text());
}

void TdlgRowBase::btnCancelClick() {
    reject();
}

void TdlgRowBase::keyPressEvent(QKeyEvent* event) {
    // No button is the cancel button, so Escape does not close the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // No button is the default one either, but Enter presses the button
    // that has the focus, as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button && button->window() == this && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
