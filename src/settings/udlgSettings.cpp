#include "udlgSettings.h"

#include "uFileTypeRegistrar.h"
#include "uFonts.h"
#include "uNamed.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>

TdlgSettings::TdlgSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgSettings"));
    setWindowTitle(QStringLiteral("Optionen"));
    setAccessibleName(QStringLiteral("Optionen"));
    setFixedSize(193, 112);
    setFont(TahomaPointFont(8));

    grpFileTypes = new QGroupBox(QStringLiteral("Dateitypen"), this);
    Named(grpFileTypes, "grpFileTypes", grpFileTypes->title());
    grpFileTypes->setGeometry(8, 8, 177, 65);

    auto makeCheckBox = [this](const char* name, const QString& caption, int top) {
        auto* box = new QCheckBox(caption, grpFileTypes);
        Named(box, name, caption);
        box->setGeometry(8, top, 157, 17);
        ShrinkFontToFit(box);
        return box;
    };
    cbLinkedTLP = makeCheckBox("cbLinkedTLP", QStringLiteral("mit .tlp-Dateien verknüpfen"), 20);
    cbLinkedTLC = makeCheckBox("cbLinkedTLC", QStringLiteral("mit .tlc-Dateien verknüpfen"), 40);

    // Plain buttons: neither is pressed by Enter on its own.
    auto makeButton = [this](const char* name, const QString& caption, int left) {
        auto* button = new QPushButton(caption, this);
        Named(button, name, caption);
        button->setGeometry(left, 79, 75, 25);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    btnOK = makeButton("btnOK", QStringLiteral("OK"), 8);
    btnCancel = makeButton("btnCancel", QStringLiteral("Abbrechen"), 110);
    connect(btnOK, &QPushButton::clicked, this, &TdlgSettings::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgSettings::btnCancelClick);
}

TdlgSettings::~TdlgSettings() = default;

void TdlgSettings::SetRegistrar(IFileTypeRegistrar* registrar) {
    fRegistrar = registrar;
}

void TdlgSettings::SetExePath(const QString& exePath) {
    fExePath = exePath;
}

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
        const QRect area = owner->window()->frameGeometry();
        const QSize frame = frameGeometry().size();
        move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    FormShow();
    QDialog::showEvent(event);
}

void TdlgSettings::FormShow() {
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
    accept();
}

void TdlgSettings::btnCancelClick() {
    reject();
}
