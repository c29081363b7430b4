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
class TRunHistory;
class TfrmTrace;
class TDocument;
class TEngine;
class TExampleMenu;
class TPrintCommands;
class TProgramEdits;
class TPrintDialogs;
class TPrompts;
class TRecoveryKeeper;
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
class TdlgTestCases;
struct TListingInput;

// The main window. It owns the program table, the register bank, the
// engine and the document, composes the parts that own the window's areas
// (actions and menus, program area, register area, run controls, run
// display, document host, status bar, logo) and routes every named
// handler to the part or the core object that does the work. It also fits
// itself, frame included, onto its screen at every zoom.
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
    TBreakpoints& Breakpoints() { return *fBreakpoints; }
    TRunHistory& History() { return *fHistory; }
    // The trace window; nullptr until "Ablaufprotokoll..." first opens it.
    TfrmTrace* TraceWindow() const { return frmTrace; }
    // The recovery copy of unsaved work.
    TRecoveryKeeper& Recovery() { return *fRecovery; }
    TProgramEdits& Edits() const { return *fEdits; }

    // The parts.
    TMainActions& Actions() const { return *fActions; }
    TProgramArea& ProgramArea() const { return *fProgramArea; }
    TRegisterArea& RegisterArea() const { return *fRegisterArea; }
    TRunControls& RunControls() const { return *fRunControls; }
    TRunDisplay& RunDisplay() const { return *fRunDisplay; }
    TStatusBar& StatusBar() const { return *statusBar; }
    TExampleMenu& ExampleMenu() const { return *fExampleMenu; }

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
    void mnuBtnHelpClick() override;
    void mnuBtnUpdateClick() override;
    void mnuBtnAboutClick() override;
    void statusBarClick(const QPoint& position);
    // Test cases.
    void mnuBtnTestCasesClick() override;

private slots:
    // The user changed the program or a register: the run's history ends.
    void EndHistory();

protected:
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
    void SetRegisterCount(int count);
    // Offers the unsaved work of earlier runs that did not end normally;
    // true when one became the document.
    bool OfferRecovery();
    // A document command has ended: the recovery copy follows the
    // document's changed mark.
    void DocumentSettled();

    // The row dialogs, preset for `row` (of the grid's popup cell or 1) and
    // shown modally; a change they make marks the document.
    void ShowAddRowDialog(int row, bool after);
    void ShowDelRowDialog(int row);
    void TakeOverTestCase(TDataType type, int registers, const QList<qint32>& values);
    // The program's edit history: its commands reach the grid, the row
    // dialogs and the comment; the Undo and Redo items follow it.
    void CreateEdits();
    void UpdateUndoItems();
    // Register type and count through the usual register commands.
    void SetRegisterSetup(TDataType type, int count);

    // After a step, a run, a step back or Reset: "Schritt zurück" is on when
    // there is a step to take back, and the trace window shows the history.
    void RunActionEnded();
    void UpdateStepBack();
    void RefreshTrace();
    // The trace window asks to show program row `row` in the grid.
    void ShowProgramRow(int row);
    void WatchRegister(int index);

    // Zoom: fonts, pictures and the window's size follow it.
    void ApplyZoom();
    // The zoom items: levels the screen cannot hold are off.
    void UpdateZoomItems();

    ProgramTable fTable;
    RegisterBank fRegisters;
    std::unique_ptr<TBreakpoints> fBreakpoints;
    std::unique_ptr<TRunHistory> fHistory;
    std::unique_ptr<TEngine> fEngine;
    std::unique_ptr<TWindowDocumentHost> fDocumentHost;
    std::unique_ptr<TDocument> fDocument;
    std::unique_ptr<TPrintCommands> fPrint;
    std::unique_ptr<TRecoveryKeeper> fRecovery;
    bool fRecoveryOffered = false;
    // A restored document is not replaced by the command-line file.
    bool fRestored = false;
    TProgramEdits* fEdits = nullptr;
    // "Kommentar löschen" or its undo is writing the comment: the history
    // covers that change.
    bool fCommentByHistory = false;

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

    TdlgAddRow* dlgAddRow = nullptr;
    TdlgDelRow* dlgDelRow = nullptr;
    TdlgSettings* dlgSettings = nullptr;
    TdlgAbout* dlgAbout = nullptr;
    TdlgUpdate* dlgUpdate = nullptr;
    // Created at its first use: "Testfälle prüfen".
    TdlgTestCases* dlgTestCases = nullptr;
    // Created at its first use: "Ablaufprotokoll".
    TfrmTrace* frmTrace = nullptr;
    // While the engine itself writes the registers (a step, a run, a step
    // back, Reset), their changes are no edits that end the history.
    bool fEngineWrites = false;

    // The zoom the window shows.
    int fZoomPercent = 100;
};
