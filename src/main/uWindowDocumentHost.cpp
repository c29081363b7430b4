/*
 * Connects the document's requests to the window. Dialogs go through a TPrompts object and notices
 * and errors through message-box helpers. Comments and the current cell go through the program
 * area, the file name through one status-bar panel, and the changed and saved state through an
 * optional edits object.
 */
#include "uWindowDocumentHost.h"

#include "uMessageBox.h"
#include "uProgramArea.h"
#include "uProgramEdits.h"
#include "uPrompts.h"
#include "uStatusBar.h"

// fPrompts starts at the owned TPrompts and can later be pointed at another one.
TWindowDocumentHost::TWindowDocumentHost(QWidget& window, TProgramArea& programArea,
                                         TStatusBar& statusBar, int fileNamePanel)
    : fWindow(window), fProgramArea(programArea), fStatusBar(statusBar),
      fFileNamePanel(fileNamePanel), fRealPrompts(std::make_unique<TPrompts>()),
      fPrompts(fRealPrompts.get()) {}

// The destructor is defined here, where TPrompts is a complete type, as destroying the unique_ptr
// requires.
TWindowDocumentHost::~TWindowDocumentHost() = default;

void TWindowDocumentHost::SetPrompts(TPrompts* prompts) {
    // A null pointer restores the owned prompts, so fPrompts is never null.
    fPrompts = prompts ? prompts : fRealPrompts.get();
}

bool TWindowDocumentHost::AskYesNo(const QString& question) {
    return fPrompts->AskYesNo(&fWindow, question);
}

bool TWindowDocumentHost::ChooseOpenFile(QString& fileName, int& filterIndex) {
    return fPrompts->ChooseOpenFile(&fWindow, fileName, filterIndex);
}

bool TWindowDocumentHost::ChooseSaveFile(QString& fileName) {
    return fPrompts->ChooseSaveFile(&fWindow, fileName);
}

bool TWindowDocumentHost::ChooseExportFile(TExportKind kind, QString& fileName) {
    return fPrompts->ChooseExportFile(&fWindow, kind, fileName);
}

void TWindowDocumentHost::ShowNotice(const QString& text) {
    ShowPlainMessage(&fWindow, text);
}

void TWindowDocumentHost::ReportError(const QString& message) {
    ShowErrorReport(&fWindow, message);
}

QStringList TWindowDocumentHost::CommentLines() {
    return fProgramArea.CommentLines();
}

void TWindowDocumentHost::SetCommentLines(const QStringList& lines) {
    fProgramArea.SetCommentLines(lines);
}

void TWindowDocumentHost::SetFileNamePanel(const QString& text) {
    // SetPanelText removes any text source from the panel and ignores an index out of range.
    fStatusBar.SetPanelText(fFileNamePanel, text);
}

void TWindowDocumentHost::MakeFirstParamCurrent() {
    fProgramArea.MakeFirstParamCurrent();
}

bool TWindowDocumentHost::ProgramChanged() const {
    // Without an edits object the program never counts as changed, and ProgramSaved and
    // ProgramReplaced do nothing.
    return fEdits && fEdits->ProgramChanged();
}

void TWindowDocumentHost::ProgramSaved() {
    if (fEdits) fEdits->MarkSaved();
}

void TWindowDocumentHost::ProgramReplaced() {
    if (fEdits) fEdits->Reset();
}
