#pragma once

class QString;
class QWidget;
class TStatusBar;

// The main window's status bar: seven panels, numbered from 0.
enum TMainStatusPanel {
    pnlStepsCaption,
    pnlSteps, // the engine's step count
    pnlCommandCaption,
    pnlCommand, // the instruction of the last step
    pnlFileCaption,
    pnlFile, // the document name; takes what the others leave
    pnlWeb   // the credit line, a link to the maker's page
};

// The status bar with its panels at their design widths and texts; the
// credit line names `webHost`.
TStatusBar* CreateMainStatusBar(QWidget* parent, const QString& webHost);
// The captions and the bar's name in the current language.
void RetranslateMainStatusBar(TStatusBar& bar);
// The file-name panel takes the width that the other panels leave.
void FitFileNamePanel(TStatusBar& bar);
