#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;
class TStatusBar;
class TdlgAbout;
class TdlgSettings;
class TdlgUpdate;

// The commands around the program rather than the document: settings,
// help, the update check, "Über" and the maker's web link in the status
// bar. The dialogs are created once at program entry; without them the
// commands do nothing.
class THelpCommands : public QObject {
    Q_OBJECT
public:
    THelpCommands(QWidget& window, TStatusBar& statusBar, QString version, QString webAddress);

    void SetDialogs(TdlgSettings* settings, TdlgAbout* about, TdlgUpdate* update);

    void ShowSettings();
    // Opens the help document on the desktop.
    void ShowHelp();
    void ShowUpdate();
    void ShowAbout();
    // A click at `position` in the status bar.
    void StatusBarClick(const QPoint& position);

private:
    QWidget& fWindow;
    TStatusBar& fStatusBar;
    QString fVersion;
    QString fWebAddress;
    TdlgSettings* dlgSettings = nullptr;
    TdlgAbout* dlgAbout = nullptr;
    TdlgUpdate* dlgUpdate = nullptr;
};
