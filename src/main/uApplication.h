#pragma once

#include "uZoom.h"

#include <QApplication>
#include <QMargins>
#include <QRect>
#include <memory>

class TfrmMain;

// The application object: takes the title "Tolvar Computer XP" and shows
// any failure that escapes an event handler in the general error report
// instead of ending the application.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Loads Qt's own German translation, so that standard dialogs and buttons
// read German. False when it is not installed.
bool InstallGermanTranslation();

// Creates the main window and then, in this order, the insert-rows,
// delete-rows, options, about and update dialogs, which live as long as
// the main window.
std::unique_ptr<TfrmMain> CreateApplicationWindows();

// The zoom the command line asks for (--zoom PERCENT or --zoom=PERCENT,
// `arguments` without the program name), refused with a German message
// naming the largest level that fits when the window with `frame` around
// it cannot fit into `available` at that zoom; then 100 %.
TZoomOption ZoomOptionFor(const QStringList& arguments, const QRect& available,
                          const QMargins& frame);
// Takes the zoom from the command line and sets it, for the primary
// screen. An unusable or refused value is reported on standard error, and
// the window shows at 100 %.
void ApplyZoomOption(const QStringList& arguments);
