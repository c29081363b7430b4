#pragma once

#include "uDocument.h"
#include "uRecoveryKeeper.h"

#include <QString>

class QWidget;

// The window's save questions and file dialogs: one seam that tests replace
// to answer a question or pick a file. This base class shows the real
// QMessageBox and QFileDialog.
class TPrompts {
public:
    virtual ~TPrompts() = default;

    // "Ja" / "Nein" question captioned with the application title.
    virtual bool AskYesNo(QWidget* parent, const QString& question);
    // The row dialogs' "isz" warning: "Ja" / "Nein", captioned "Warnung",
    // warning icon, centred on the screen.
    virtual bool AskIszWarning(QWidget* parent, const QString& text);
    // dlgOpen: the entry `filterIndex` (1-based) is preselected and the chosen
    // one comes back. The file must exist.
    virtual bool ChooseOpenFile(QWidget* parent, QString& fileName, int& filterIndex);
    // dlgSave: ".tlp" for a name without extension, asks before overwriting.
    virtual bool ChooseSaveFile(QWidget* parent, QString& fileName);
    // saveDlgExport, prepared for the exchange or the text export.
    virtual bool ChooseExportFile(QWidget* parent, IDocumentHost::TExportKind kind,
                                  QString& fileName);
    // The question about unsaved work of an earlier run: Ja restores it,
    // Nein keeps it for the next start, Verwerfen removes it. Closing the
    // box without an answer counts as Nein, so nothing is lost.
    virtual TRecoveryAnswer AskRecovery(QWidget* parent, const QString& question);
    // The test-case file for "Testfälle prüfen"; `fileName` comes in as the
    // last one chosen. The file must exist.
    virtual bool ChooseTestCaseFile(QWidget* parent, QString& fileName);
    // The CSV file for the trace export; `fileName` comes in as the last one
    // chosen. ".csv" for a name without extension, asks before overwriting.
    virtual bool ChooseTraceFile(QWidget* parent, QString& fileName);

private:
    QString fOpenFolder;
    QString fSaveFolder;
    QString fExportName; // the name last chosen in the export dialog
};
