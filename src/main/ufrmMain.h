#pragma once

#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uMainActions.h"

#include <QMainWindow>
#include <QPoint>
#include <functional>
#include <memory>

class QLabel;
class TAnchorLayout;
class TBreakpoints;
class TDebugSession;
class TRunHistory;
class TfrmTrace;
class TDocument;
class THelpCommands;
class TEngine;
class TExampleMenu;
class TPrintCommands;
class TProgramEdits;
class TProgramEditing;
class TLanguageSwitch;
class TRegisterNeeds;
class TPrintDialogs;
class TPrompts;
class TRecoveryKeeper;
class TWorkRecovery;
class TProgramArea;
class TRegisterArea;
class TRunControls;
class TRunDisplay;
class TStatusBar;
class TWindowDocumentHost;
class TWindowZoom;
class TdlgAbout;
class TdlgAddRow;
class TdlgDelRow;
class TdlgSettings;
class TdlgUpdate;
struct TListingInput;

// The main window. It owns the program table, the register bank, the
// engine and the document, composes the parts that own the window's areas
// (actions and menus, program area, register area, run controls, run
// display, document host, status bar, logo) and the parts for the debug
// session, the edit history, the language, the recovery of unsaved work,
// the registers a case or an example needs and the help commands, and
// routes every named handler to the part or the core object that does the
// work. It also fits itself, frame included, onto its screen at every zoom.
class TfrmMain : public QMainWindow, public IMainHandlers {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 700;
    static constexpr int ClientHeight = 450;
    static QString Version();
    static QString MakerWebAddress() { return QStringLiteral("https://tolvar.example.org"); }

    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The five dialogs, created once after the main window (program entry).
    void AttachDialogs(TdlgAddRow* addRow, TdlgDelRow* delRow, TdlgSettings* settings,
                       TdlgAbout* about, TdlgUpdate* update);

    ProgramTable& Table() { return fTable; }
    RegisterBank& Registers() { return fRegisters; }
    TEngine& Engine() { return *fEngine; }
    TDocument& Document() { return *fDocument; }
    // The breakpoints of the open document and the history of the run.
    TBreakpoints& Breakpoints();
    TRunHistory& History();
    // The trace window; nullptr until "Ablaufprotokoll..." first opens it.
    TfrmTrace* TraceWindow() const;
    // The recovery copy of unsaved work.
    TRecoveryKeeper& Recovery() const;
    TProgramEdits& Edits() const;

    // The parts.
    TMainActions& Actions() const { return *fActions; }
    TProgramArea& ProgramArea() const { return *fProgramArea; }
    TRegisterArea& RegisterArea() const { return *fRegisterArea; }
    TRunControls& RunControls() const { return *fRunControls; }
    TRunDisplay& RunDisplay() const { return *fRunDisplay; }
    TStatusBar& StatusBar() const { return *statusBar; }
    TExampleMenu& ExampleMenu() const { return *fExampleMenu; }
    TDebugSession& DebugSession() const { return *fDebug; }
    TProgramEditing& ProgramEditing() const { return *fEditing; }

    // The questions and file dialogs; tests put in their own, nullptr
    // brings back the real ones.
    void SetPrompts(TPrompts* prompts);
    // The print dialog and preview; tests put in their own, nullptr brings
    // back the real ones.
    void SetPrintDialogs(TPrintDialogs* dialogs);
    TPrintCommands& PrintCommands() { return *fPrint; }
    // What "Drucken..." prints: grid, title, file name without its folder,
    // comment lines.
    TListingInput ProgramListing();
    // Brings status texts, arrow and register panels up to date at once.
    void FlushDisplay();

    TWindowZoom& WindowZoom() const { return *fWindowZoom; }

    // IMainHandlers
    void RunCommand(const std::function<void()>& command) override;

public slots:
    // Run controls and speed.
    void btnStartClick();
    void btnStopClick();
    void btnStepClick();
    void btnResetClick();
    void btnStepBackClick();
    // Registers.
    void btnSetRegCountClick();
    void btnClearRegsClick();
    void mnuBtnDTByteClick() override;
    // Window.
    void mnuBtnExitClick() override;
    // Documents, files and printing.
    void mnuBtnNewClick() override;
    void mnuBtnOpenClick() override;
    void mnuBtnSaveClick() override;
    void mnuBtnSaveAsClick() override;
    void mnuBtnExampleClick(const QString& programFile);
    void mnuBtnExpBackClick() override;
    void mnuBtnExpTxtClick() override;
    void mnuBtnPrintClick() override;
    void mnuBtnPrintPreviewClick() override;
    // Program editor.
    void mnuBtnUndoClick() override;
    void mnuBtnRedoClick() override;
    void mnuBtnAddRowClick() override;
    void mnuBtnDelRowClick() override;
    void mnuBtnDelCommentClick() override;
    void mnuBtnTraceClick() override;
    void popBtnAddRowBeforeClick() override;
    void popBtnAddRowAfterClick() override;
    void popBtnDelRowClick() override;
    void actSelectAllExecute() override;
    void mmCommentChange();
    // Settings, zoom, help, update, about.
    void mnuBtnSettingsClick() override;
    void mnuBtnZoomInClick() override;
    void mnuBtnZoomOutClick() override;
    void mnuBtnZoomResetClick() override;
    void mnuBtnLangDeClick() override;
    void mnuBtnLangEnClick() override;
    void mnuBtnHelpClick() override;
    void mnuBtnUpdateClick() override;
    void mnuBtnAboutClick() override;
    void statusBarClick(const QPoint& position);
    // Test cases.
    void mnuBtnTestCasesClick() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormResize();
    bool FormCloseQuery();
    void FormDestroy();

    void CreateParts();
    void SetTabOrder();
    // Captions, names and status texts in the current language.
    void RetranslateUi();
    void SetRegisterCount(int count);
    // A document command has ended: the recovery copy follows the
    // document's changed mark.
    void DocumentSettled();

    // Register type and count through the usual register commands.
    void SetRegisterSetup(TDataType type, int count);

    // Zoom: fonts, pictures and the window's size follow it.
    void ApplyZoom();
    // The zoom items: levels the screen cannot hold are off.
    void UpdateZoomItems();

    ProgramTable fTable;
    RegisterBank fRegisters;
    // Breakpoints, run history and trace window; the engine points at them,
    // so they go after it.
    std::unique_ptr<TDebugSession> fDebug;
    std::unique_ptr<TEngine> fEngine;
    std::unique_ptr<TWindowDocumentHost> fDocumentHost;
    std::unique_ptr<TDocument> fDocument;
    std::unique_ptr<TPrintCommands> fPrint;
    // The recovery copy of unsaved work and its offer at start.
    std::unique_ptr<TWorkRecovery> fRecovery;
    TProgramEditing* fEditing = nullptr;
    TLanguageSwitch* fLanguage = nullptr;
    TRegisterNeeds* fRegisterNeeds = nullptr;

    QWidget* clientArea = nullptr;
    TAnchorLayout* fClientLayout = nullptr;
    QLabel* imgLogo = nullptr;
    TStatusBar* statusBar = nullptr;
    TMainActions* fActions = nullptr;
    TProgramArea* fProgramArea = nullptr;
    TRegisterArea* fRegisterArea = nullptr;
    TRunControls* fRunControls = nullptr;
    TRunDisplay* fRunDisplay = nullptr;
    TWindowZoom* fWindowZoom = nullptr;
    TExampleMenu* fExampleMenu = nullptr;

    THelpCommands* fHelp = nullptr;

    // The zoom the window shows.
    int fZoomPercent = 100;
};
