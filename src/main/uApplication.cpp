/*
 * Sets up the application. TApplication names it and turns exceptions that escape event handling
 * into an error report. CreateApplicationWindows builds the main window and hands it its five
 * dialogs. ApplyZoomOption reads the zoom arguments, checks the percent against the primary screen
 * and sets it.
 */
#include "uApplication.h"

#include "uDialogZoom.h"
#include "uMessageBox.h"
#include "uTranslations.h"
#include "uUserError.h"
#include "uVersion.h"
#include "uWindowFit.h"
#include "uZoom.h"
#include "udlgAbout.h"
#include "udlgAddRow.h"
#include "udlgDelRow.h"
#include "udlgSettings.h"
#include "udlgUpdate.h"
#include "ufrmMain.h"

#include <QScreen>
#include <cstdio>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The title the task bar shows. (An application display name would be
    // appended to every window caption, so the name carries it.)
    setApplicationName(AppTitle());
    setApplicationVersion(QStringLiteral(TOLVAR_VERSION));
}

// An exception leaving an event handler is caught here instead of passing through Qt's event loop.
// The user sees its message over the active window, and the event counts as not handled.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const TUserError& e) {
        ShowErrorReport(activeWindow(), e.Message());
    } catch (const std::exception& e) {
        ShowErrorReport(activeWindow(), QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorReport(activeWindow(), tr("Unbekannter Fehler"));
    }
    return false;
}

bool InstallGermanTranslation() {
    return InstallTranslations(*qApp, QStringLiteral("de"));
}

std::unique_ptr<TfrmMain> CreateApplicationWindows() {
    // Dialogs and message boxes show their text at the window's zoom.
    InstallDialogZoom();
    auto frmMain = std::make_unique<TfrmMain>();
    // The dialogs come after the main window because each takes it as parent, and AttachDialogs
    // needs all five at once.
    auto* addRow = new TdlgAddRow(frmMain.get());
    auto* delRow = new TdlgDelRow(frmMain.get());
    auto* settings = new TdlgSettings(frmMain.get());
    auto* about = new TdlgAbout(TfrmMain::MakerWebAddress(), frmMain.get());
    auto* update = new TdlgUpdate(frmMain.get());
    frmMain->AttachDialogs(addRow, delRow, settings, about, update);
    return frmMain;
}

TZoomOption ZoomOptionFor(const QStringList& arguments, const QRect& available,
                          const QMargins& frame) {
    TZoomOption option = ParseZoomOption(arguments);
    // A zoom that parses but does not fit the available area falls back to MinPercent with an
    // error. Without a screen the rectangle is invalid and the check is skipped.
    if (option.given && option.error.isEmpty() && available.isValid()) {
        option.error = ZoomRefusal(option.percent, available, frame);
        if (!option.error.isEmpty()) option.percent = TZoom::MinPercent;
    }
    return option;
}

void ApplyZoomOption(const QStringList& arguments) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The window has no frame yet; a typical one stands in for it.
    const TZoomOption option =
        ZoomOptionFor(arguments, screen ? screen->availableGeometry() : QRect(), kTypicalFrame);
    // The error goes to stderr but the run goes on, and a refused zoom still applies the fallback
    // percent.
    if (!option.error.isEmpty()) {
        std::fputs(option.error.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
    if (option.given) Zoom().SetPercent(option.percent);
}
