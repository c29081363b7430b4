/*
 * Builds the options dialog at fixed design coordinates: two check boxes for the two file types,
 * plus OK and Cancel. Each showing centres the dialog on the owner's window and sets the boxes
 * from the registrar's IsLinked answers. OK compares each box with the current state and links or
 * unlinks only where they differ. Captions come from RetranslateUi, which runs at construction and
 * on each language change, and FitCheckBoxes then shrinks the boxes' fonts. The registrar is
 * either the one set from outside or one the dialog makes itself and keeps.
 */
#include "udlgSettings.h"

#include "uDialogZoom.h"
#include "uFileTypeRegistrar.h"
#include "uFonts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

TdlgSettings::TdlgSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgSettings"));
    setFixedSize(193, 112);
    setFont(TahomaPointFont(8));

    grpFileTypes = new QGroupBox(this);
    grpFileTypes->setObjectName(QStringLiteral("grpFileTypes"));
    grpFileTypes->setGeometry(8, 8, 177, 65);

    auto makeCheckBox = [this](const char* name, int top) {
        auto* box = new QCheckBox(grpFileTypes);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(8, top, 157, 17);
        return box;
    };
    cbLinkedTLP = makeCheckBox("cbLinkedTLP", 20);
    cbLinkedTLC = makeCheckBox("cbLinkedTLC", 40);

    // Plain buttons: neither is pressed by Enter on its own.
    auto makeButton = [this](const char* name, int left) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(left, 79, 75, 25);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    btnOK = makeButton("btnOK", 8);
    btnCancel = makeButton("btnCancel", 110);
    connect(btnOK, &QPushButton::clicked, this, &TdlgSettings::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgSettings::btnCancelClick);
    // Each time the dialog's zoom object signals Applied, the check box captions are fitted again
    // to their width.
    connect(TDialogZoom::Of(this), &TDialogZoom::Applied, this, &TdlgSettings::FitCheckBoxes);
    // All texts are set here, before the first showing; RetranslateUi ends by fitting the check
    // boxes.
    RetranslateUi();
}

void TdlgSettings::RetranslateUi() {
    setWindowTitle(tr("Optionen"));
    setAccessibleName(windowTitle());
    grpFileTypes->setTitle(tr("Dateitypen"));
    grpFileTypes->setAccessibleName(grpFileTypes->title());
    // Each caption becomes both the visible text and the accessible name, so a screen reader hears
    // the same words in the new language.
    const std::pair<QAbstractButton*, QString> captions[] = {
        {cbLinkedTLP, tr("mit .tlp-Dateien verknüpfen")},
        {cbLinkedTLC, tr("mit .tlc-Dateien verknüpfen")},
        {btnOK, tr("OK")},
        {btnCancel, tr("Abbrechen")},
    };
    for (const auto& [button, caption] : captions) {
        button->setText(caption);
        button->setAccessibleName(caption);
    }
    FitCheckBoxes();
}

void TdlgSettings::FitCheckBoxes() {
    // From the dialog's font at its zoom, so that a shorter caption in
    // another language is not left small.
    for (QCheckBox* box : {cbLinkedTLP, cbLinkedTLC}) {
        // An empty QFont sets nothing of its own, so the box inherits the dialog's font again
        // before ShrinkFontToFit reduces it.
        box->setFont(QFont());
        ShrinkFontToFit(box);
    }
}

void TdlgSettings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

TdlgSettings::~TdlgSettings() = default;

void TdlgSettings::SetRegistrar(IFileTypeRegistrar* registrar) {
    fRegistrar = registrar;
}

void TdlgSettings::SetExePath(const QString& exePath) {
    fExePath = exePath;
}

// The first call without a set registrar makes the platform's one and keeps it for the dialog's
// lifetime. A later SetRegistrar(nullptr) falls back to that same object instead of making
// another.
IFileTypeRegistrar& TdlgSettings::Registrar() {
    if (!fRegistrar) {
        if (!fOwnRegistrar) fOwnRegistrar = CreatePlatformFileTypeRegistrar();
        fRegistrar = fOwnRegistrar.get();
    }
    return *fRegistrar;
}

void TdlgSettings::showEvent(QShowEvent* event) {
    // Centred on the main window.
    if (QWidget* owner = parentWidget()) {
        // For example, an owner frame at (100, 100) sized 800x600 has its centre at (500, 400); a
        // dialog frame of 200x140 is then moved to (400, 330).
        const QRect area = owner->window()->frameGeometry();
        const QSize frame = frameGeometry().size();
        move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    // The boxes are filled before the base showEvent, so they already show the stored state when
    // the dialog appears.
    FormShow();
    QDialog::showEvent(event);
}

void TdlgSettings::FormShow() {
    // The first kFileTypes entry goes to cbLinkedTLP and the second to cbLinkedTLC, the same
    // pairing btnOKClick keeps through its boxes array.
    cbLinkedTLP->setChecked(Registrar().IsLinked(QLatin1String(kFileTypes[0].ext)));
    cbLinkedTLC->setChecked(Registrar().IsLinked(QLatin1String(kFileTypes[1].ext)));
}

void TdlgSettings::btnOKClick() {
    const QString exePath = fExePath.isEmpty()
                                ? QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
                                : fExePath;
    const QCheckBox* boxes[] = {cbLinkedTLP, cbLinkedTLC};
    for (int i = 0; i < 2; ++i) {
        const QString ext = QLatin1String(kFileTypes[i].ext);
        const QString typeName = QString::fromUtf8(kFileTypes[i].typeName);
        // IsLinked is asked again here rather than remembered from FormShow, so a change made
        // elsewhere while the dialog was open is taken into account.
        const bool linked = Registrar().IsLinked(ext);
        // A type that is linked and stays checked is left alone, whoever
        // linked it. Failures are silent: the next showing tells the truth.
        // The desktop hears of every attempt, also a failed one.
        if (linked && !boxes[i]->isChecked()) {
            Registrar().Unlink(ext);
            Registrar().Announce();
        } else if (!linked && boxes[i]->isChecked()) {
            Registrar().Link(ext, typeName, exePath);
            Registrar().Announce();
        }
    }
    // The dialog is accepted whether or not a Link or Unlink succeeded.
    accept();
}

void TdlgSettings::btnCancelClick() {
    reject();
}
