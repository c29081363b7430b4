#include "uHelpCommands.h"

#include "uHelp.h"
#include "uMainStatusBar.h"
#include "uMessageBox.h"
#include "uStatusBar.h"
#include "udlgAbout.h"
#include "udlgSettings.h"
#include "udlgUpdate.h"

#include <QCoreApplication>
#include <QUrl>

THelpCommands::THelpCommands(QWidget& window, TStatusBar& statusBar, QString version,
                             QString webAddress)
    : QObject(&window), fWindow(window), fStatusBar(statusBar), fVersion(std::move(version)),
      fWebAddress(std::move(webAddress)) {}

void THelpCommands::SetDialogs(TdlgSettings* settings, TdlgAbout* about, TdlgUpdate* update) {
    dlgSettings = settings;
    dlgAbout = about;
    dlgUpdate = update;
}

void THelpCommands::ShowSettings() {
    // The dialog applies its own changes; its result is of no interest here.
    if (dlgSettings) dlgSettings->exec();
}

void THelpCommands::ShowHelp() {
    // The desktop is asked without blocking the window; the message comes
    // when it answers that nothing opened the document.
    OpenHelpDocument(QCoreApplication::applicationDirPath(), &fWindow, [this](bool opened) {
        if (!opened) ShowPlainMessage(&fWindow, HelpOpenFailedText());
    });
}

void THelpCommands::ShowUpdate() {
    if (!dlgUpdate) return;
    // The dialog reports a failed check through the general error report.
    dlgUpdate->SetProgramInfo(fVersion, fWebAddress);
    dlgUpdate->SetErrorReport(
        [](QWidget* parent, const QString& message) { ShowErrorReport(parent, message); });
    dlgUpdate->exec();
}

void THelpCommands::ShowAbout() {
    if (dlgAbout) dlgAbout->exec();
}

void THelpCommands::StatusBarClick(const QPoint& position) {
    // Only the web-link panel reacts; whether the desktop opened the page
    // is not looked at.
    // While the panel tells where a run stopped, it is no link.
    if (fStatusBar.PanelAt(position.x()) == pnlWeb && !fStatusBar.HasNotice(pnlWeb))
        OpenWithDesktop(QUrl(fWebAddress));
}
