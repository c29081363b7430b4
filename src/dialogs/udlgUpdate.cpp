#include "udlgUpdate.h"

#include "uAnnounce.h"
#include "uDialogZoom.h"
#include "uFonts.h"
#include "uUpdateSoap.h"
#include "uWaitAnimation.h"
#include "uWindowPlace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {
const QString ProductId = QStringLiteral("bwxi");

// A caption left of an edit: as wide as the room up to the edit, so that
// the caption of every language fits and grows with the zoom.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(TahomaPixelFont(11, true));
    label->setGeometry(left, top, 108, label->sizeHint().height());
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int top) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFont(TahomaPixelFont(13, true));
    edit->setGeometry(119, top, 69, 24);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 117, 75, 25);
    return button;
}

// A caption and the name screen readers read for it.
void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text.trimmed());
}

void SetCaption(QPushButton* button, const QString& text) {
    button->setText(text);
    button->setAccessibleName(text);
}
} // namespace

TdlgUpdate::TdlgUpdate(QWidget* parent)
    : QDialog(parent), fVersion(QCoreApplication::applicationVersion()),
      fErrorReport([](QWidget* parent, const QString& message) {
          QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
      }),
      fTimeout(DefaultSoapTimeoutMs) {
    setObjectName(QStringLiteral("dlgUpdate"));
    setFixedSize(196, 150);
    setFont(TahomaPixelFont(11));

    // "Schließen" comes first in the tab order.
    btnCancel = MakeButton(this, "btnCancel", 8);
    btnCheck = MakeButton(this, "btnCheck", 113);
    Label1 = MakeLabel(this, "Label1", 8, 13);
    edCurrent = MakeEdit(this, "edCurrent", 8);
    edCurrent->setText(QStringLiteral("{V}"));
    SetBackground(edCurrent, clYellow());
    Label2 = MakeLabel(this, "Label2", 8, 43);
    edNewest = MakeEdit(this, "edNewest", 38);
    SetBackground(edNewest, clLime());
    Label3 = MakeLabel(this, "Label3", 8, 68);
    lblResult = new QLabel(this);
    lblResult->setObjectName(QStringLiteral("lblResult"));
    // No accessible name of its own: screen readers read the result text
    // itself and hear it change.
    // A service's answer never becomes markup.
    lblResult->setTextFormat(Qt::PlainText);
    lblResult->setWordWrap(true);
    lblResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResult->setGeometry(8, 84, 180, 27);
    gifLoad = new TWaitAnimation(this);
    gifLoad->setObjectName(QStringLiteral("gifLoad"));
    gifLoad->move(143, 117);
    gifLoad->hide();

    setTabOrder(btnCancel, btnCheck);
    setTabOrder(btnCheck, edCurrent);
    setTabOrder(edCurrent, edNewest);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCheck, &QPushButton::clicked, this, &TdlgUpdate::btnCheckClick);
    new TCentreOnShow(this, CentreOfWindow(parent));
    connect(TDialogZoom::Of(this), &TDialogZoom::Applied, this, &TdlgUpdate::FitResult);
    RetranslateUi();
    FormCreate();
}

void TdlgUpdate::RetranslateUi() {
    setWindowTitle(tr("Update"));
    setAccessibleName(windowTitle());
    SetCaption(btnCancel, tr("Schließen"));
    SetCaption(btnCheck, tr("Prüfen"));
    SetCaption(Label1, tr("Programmversion:"));
    edCurrent->setAccessibleName(tr("Programmversion"));
    SetCaption(Label2, tr("Aktuelle Version:"));
    edNewest->setAccessibleName(tr("Aktuelle Version"));
    SetCaption(Label3, tr("Ergebnis: "));
    gifLoad->setAccessibleName(tr("Prüfung läuft"));
    if (!fNewestKnown) edNewest->setText(NotCheckedNewestText());
    SetResult(fResult);
}

void TdlgUpdate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

QString TdlgUpdate::NotCheckedNewestText() {
    return tr("[prüfen]");
}

QString TdlgUpdate::ResultText(TResult result) const {
    switch (result) {
    case resNotChecked:
        return tr("Nicht geprüft...");
    case resNewer:
        return tr("Es gibt eine neuere Version auf %1").arg(fMakerWebAddress);
    case resCurrent:
        return tr("Diese Version ist aktuell.");
    }
    return QString();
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
    fNewestKnown = false;
    edNewest->setText(NotCheckedNewestText());
}

void TdlgUpdate::FormShow() {
    edCurrent->setText(fVersion);
    SetBackground(edCurrent, clYellow());
    fNewestKnown = false;
    edNewest->setText(NotCheckedNewestText());
    SetResult(resNotChecked);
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
        SetResult(resNewer);
    } else {
        SetBackground(edCurrent, clLime());
        SetResult(resCurrent);
    }
    fNewestKnown = true;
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

void TdlgUpdate::SetResult(TResult result) {
    fResult = result;
    SetAnnouncedText(lblResult, ResultText(result));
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
