#include "udlgUpdate.h"

#include "uAnnounce.h"
#include "uDialogZoom.h"
#include "uFonts.h"
#include "uNamed.h"
#include "uUpdateSoap.h"
#include "uWaitAnimation.h"
#include "uWindowPlace.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {
const QString ProductId = QStringLiteral("bwxi");

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    Named(label, name, text.trimmed());
    label->setFont(TahomaPixelFont(11, true));
    label->adjustSize();
    label->move(left, top);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* edit = new QLineEdit(parent);
    Named(edit, name, caption);
    edit->setReadOnly(true);
    edit->setFont(TahomaPixelFont(13, true));
    edit->setGeometry(119, top, 69, 24);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int left) {
    auto* button = new QPushButton(text, parent);
    Named(button, name, text);
    button->setGeometry(left, 117, 75, 25);
    return button;
}
} // namespace

TdlgUpdate::TdlgUpdate(QWidget* parent)
    : QDialog(parent), fVersion(QCoreApplication::applicationVersion()),
      fErrorReport([](QWidget* parent, const QString& message) {
          QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
      }),
      fTimeout(DefaultSoapTimeoutMs) {
    setObjectName(QStringLiteral("dlgUpdate"));
    setWindowTitle(QStringLiteral("Update"));
    setAccessibleName(QStringLiteral("Update"));
    setFixedSize(196, 150);
    setFont(TahomaPixelFont(11));

    // "Schließen" comes first in the tab order.
    btnCancel = MakeButton(this, "btnCancel", QStringLiteral("Schließen"), 8);
    btnCheck = MakeButton(this, "btnCheck", QStringLiteral("Prüfen"), 113);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Programmversion:"), 8, 13);
    edCurrent = MakeEdit(this, "edCurrent", QStringLiteral("Programmversion"), 8);
    edCurrent->setText(QStringLiteral("{V}"));
    SetBackground(edCurrent, clYellow());
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Aktuelle Version:"), 8, 43);
    edNewest = MakeEdit(this, "edNewest", QStringLiteral("Aktuelle Version"), 38);
    SetBackground(edNewest, clLime());
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Ergebnis: "), 8, 68);
    lblResult = new QLabel(this);
    lblResult->setObjectName(QStringLiteral("lblResult"));
    // No accessible name of its own: screen readers read the result text
    // itself and hear it change.
    // A service's answer never becomes markup.
    lblResult->setTextFormat(Qt::PlainText);
    lblResult->setWordWrap(true);
    lblResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResult->setGeometry(8, 84, 180, 27);
    SetResult(QStringLiteral("Nicht geprüft..."));
    gifLoad = new TWaitAnimation(this);
    Named(gifLoad, "gifLoad", QStringLiteral("Prüfung läuft"));
    gifLoad->move(143, 117);
    gifLoad->hide();

    setTabOrder(btnCancel, btnCheck);
    setTabOrder(btnCheck, edCurrent);
    setTabOrder(edCurrent, edNewest);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCheck, &QPushButton::clicked, this, &TdlgUpdate::btnCheckClick);
    new TCentreOnShow(this, CentreOfWindow(parent));
    connect(TDialogZoom::Of(this), &TDialogZoom::Applied, this, &TdlgUpdate::FitResult);
    FormCreate();
}

TdlgUpdate::~TdlgUpdate() {
    // The program may end during a check: the call ends without a word.
    if (fProxy) fProxy->Abort();
}

void TdlgUpdate::SetProgramInfo(const QString& version, const QString& makerWebAddress) {
    fVersion = version;
    fMakerWebAddress = makerWebAddress;
    if (!Checking() && !isVisible()) FormCreate();
}

void TdlgUpdate::SetErrorReport(TErrorReport report) {
    fErrorReport = std::move(report);
}

void TdlgUpdate::FormCreate() {
    edCurrent->setText(fVersion);
    SetBackground(edCurrent, clYellow());
    edNewest->setText(QStringLiteral("[prüfen]"));
}

void TdlgUpdate::FormShow() {
    edCurrent->setText(fVersion);
    SetBackground(edCurrent, clYellow());
    edNewest->setText(QStringLiteral("[prüfen]"));
    SetResult(QStringLiteral("Nicht geprüft..."));
    btnCancel->setFocus();
}

void TdlgUpdate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TdlgUpdate::done(int result) {
    // Closing during a check cancels it; its answer is never shown.
    if (fProxy) {
        fProxy->Abort();
        EndCheck();
    }
    QDialog::done(result);
}

void TdlgUpdate::btnCheckClick() {
    if (Checking()) return;
    SetCheckingState(true);
    try {
        fProxy = GetQZPortType(false, QString(), nullptr);
    } catch (const TSoapError& e) {
        CheckFailed(e.Message());
        return;
    }
    fProxy->Transport()->SetTimeout(fTimeout);
    fProxy->checkVersion(
        ProductId, QString(),
        [this](const QString& newest) {
            fProxy->checkVersionINT(
                ProductId, QString(),
                [this, newest](qint32 newestInt) { CheckSucceeded(newest, newestInt); },
                [this](const QString& message) { CheckFailed(message); });
        },
        [this](const QString& message) { CheckFailed(message); });
}

void TdlgUpdate::CheckSucceeded(const QString& newest, qint32 newestInt) {
    if (newestInt > NewerThreshold) {
        SetBackground(edCurrent, clRed());
        SetResult(QStringLiteral("Es gibt eine neuere Version auf ") + fMakerWebAddress);
    } else {
        SetBackground(edCurrent, clLime());
        SetResult(QStringLiteral("Diese Version ist aktuell."));
    }
    edNewest->setText(newest);
    edNewest->setCursorPosition(0);
    EndCheck();
}

void TdlgUpdate::CheckFailed(const QString& message) {
    // The fields keep what they showed before the click.
    EndCheck();
    fErrorReport(this, message);
}

void TdlgUpdate::EndCheck() {
    // The proxy goes once the call that reported has returned.
    if (QZPortType* proxy = fProxy.release()) {
        proxy->Abort();
        proxy->setParent(this);
        proxy->deleteLater();
    }
    SetCheckingState(false);
}

void TdlgUpdate::SetCheckingState(bool checking) {
    if (checking) {
        btnCancel->setFocus();
        gifLoad->show();
        gifLoad->Start();
        btnCheck->hide();
    } else {
        gifLoad->hide();
        gifLoad->Stop();
        btnCheck->show();
    }
    // Only "Schließen" and the close box take input during a check.
    edCurrent->setEnabled(!checking);
    edNewest->setEnabled(!checking);
}

void TdlgUpdate::SetResult(const QString& text) {
    SetAnnouncedText(lblResult, text);
    FitResult();
}

void TdlgUpdate::FitResult() {
    // From the dialog's font, so that a short text is not left small; a
    // long one shrinks until its lines, descenders included, fit the label.
    lblResult->setFont(QFont());
    ShrinkWrappedFontToFit(lblResult);
}

void TdlgUpdate::SetBackground(QLineEdit* edit, const QColor& colour) {
    // The same look whether the edit takes input or not.
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
    edit->setPalette(pal);
}
