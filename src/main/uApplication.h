#pragma once

#include <QApplication>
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

// Takes the zoom from the command line (--zoom PERCENT or --zoom=PERCENT,
// `arguments` without the program name) and sets it. An unusable value is
// reported on standard error, and the window shows at 100 %.
void ApplyZoomOption(const QStringList& arguments);
