#pragma once

#include "uDocument.h"

#include <memory>

class QWidget;
class TProgramArea;
class TProgramEdits;
class TPrompts;
class TStatusBar;

// The document's host in the window: the save questions and file dialogs
// (through the prompts, which tests replace), the comment in the program
// area and the file-name panel of the status bar.
class TWindowDocumentHost : public IDocumentHost {
public:
    TWindowDocumentHost(QWidget& window, TProgramArea& programArea, TStatusBar& statusBar,
                        int fileNamePanel);
    ~TWindowDocumentHost() override;

    // The questions and file dialogs; nullptr brings back the real ones.
    void SetPrompts(TPrompts* prompts);
    TPrompts& Prompts() const { return *fPrompts; }

    bool AskYesNo(const QString& question) override;
    bool ChooseOpenFile(QString& fileName, int& filterIndex) override;
    bool ChooseSaveFile(QString& fileName) override;
    bool ChooseExportFile(TExportKind kind, QString& fileName) override;
    void ShowNotice(const QString& text) override;
    void ReportError(const QString& message) override;
    QStringList CommentLines() override;
    void SetCommentLines(const QStringList& lines) override;
    void SetFileNamePanel(const QString& text) override;
    void MakeFirstParamCurrent() override;
    // The program's edit history, which New, Open and Save reset or mark.
    void SetEdits(TProgramEdits* edits) { fEdits = edits; }
    bool ProgramChanged() const override;
    void ProgramSaved() override;
    void ProgramReplaced() override;

private:
    QWidget& fWindow;
    TProgramArea& fProgramArea;
    TStatusBar& fStatusBar;
    int fFileNamePanel;
    std::unique_ptr<TPrompts> fRealPrompts;
    TPrompts* fPrompts;
    TProgramEdits* fEdits = nullptr;
};
