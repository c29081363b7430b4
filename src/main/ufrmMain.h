#pragma once

#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uDisplayThrottle.h"
#include "uDocument.h"
#include "uEngine.h"
#include "uEngineHost.h"
#include "uEventPacer.h"
#include "uRowEdit.h"

#include <QMainWindow>
#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QSplitter;
class TAnchorLayout;
class TClampSpinBox;
class TComboBoxWTab;
class TCommentBox;
class TPrintCommands;
class TPrintDialogs;
class TPrompts;
class TProgramGrid;
class TRegisterScrollBox;
class TStatusBar;
class TdlgAbout;
class TdlgAddRow;
class TdlgDelRow;
class TdlgSettings;
class TdlgUpdate;
class TdlgTestCases;
class TframeRegister;
struct TListingInput;

// The main window: program grid with comment, register area, run and
// speed controls, logo, status bar, menus. It owns the program table, the
// register bank and the engine, routes every command to its handler, and
// is the engine's host and the document's. Display work during a run is
// only recorded and then painted at screen rate, so the run keeps its speed.
class TfrmMain : public QMainWindow, public IEngineHost, public IDocumentHost {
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
    TEngine& Engine() { return fEngine; }
    TDocument& Document() { return fDocument; }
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
    TframeRegister* RegisterPanel(int index) const;
    int RegisterPanelCount() const { return int(fRegisterPanels.size()); }

    // Runs a command; a failure it does not handle itself ends the command
    // and is shown by the general error report. The application goes on.
    void RunCommand(const std::function<void()>& command);

    // Brings status texts, arrow and register panels up to date at once
    // instead of at the next display frame.
    void FlushDisplay();
    // How often the pointer arrow has been placed on the screen, and how
    // often that moved it (display benchmark).
    qint64 ArrowUpdateCount() const { return fArrowUpdates; }
    qint64 ArrowMoveCount() const { return fArrowMoves; }

    // IEngineHost
    void ShowError(const QString& message) override;
    void ShowStepCount(qint64 steps) override;
    void ShowInstruction(int row) override;
    void SetControlEnabled(TControl control, bool enabled) override;
    void SetRegisterPanelEnabled(int index, bool enabled) override;
    void SetGridEditing(bool enabled) override;
    void PlaceArrow(int row) override;
    int SpeedPosition() override { return fSpeed; }
    void ProcessEvents() override;
    bool Terminating() override;
    // The window paints at display rate, so a run at full speed need not
    // show it every step.
    qint64 NextShownStep(qint64) override { return std::numeric_limits<qint64>::max(); }
    // Events are processed about a thousand times a second, however many
    // steps that is: often enough to repaint and to stop at once.
    qint64 NextEventStep(qint64 steps) override { return fEventPacer.NextEventStep(steps); }

    // IDocumentHost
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

    // Components, named as the handlers and later commands know them.
    QWidget* clientArea;
    QLabel* imgLogo;
    QGroupBox* grpProgram;
    QWidget* pnlProgram;
    TProgramGrid* sgProgram;
    QSplitter* splitProgram;
    TCommentBox* mmComment;
    QLabel* imgArrow;
    TComboBoxWTab* cbxInplace = nullptr;
    QGroupBox* grpControls;
    QPushButton* btnStart;
    QPushButton* btnStop;
    QPushButton* btnStep;
    QPushButton* btnReset;
    QGroupBox* grpTimer;
    QLabel* imgTimer;
    QLabel* lblSpeed;
    QSlider* tbSpeed;
    QGroupBox* grpRegisters;
    TRegisterScrollBox* sbxRegisters;
    QWidget* pnlRegisters;
    QLabel* Label1;
    TClampSpinBox* seRegCount;
    QPushButton* btnSetRegCount;
    QPushButton* btnClearRegs;
    TStatusBar* statusBar;

    QAction* mnuBtnNew;
    QAction* mnuBtnOpen;
    QAction* mnuBtnSave;
    QAction* mnuBtnSaveAs;
    QMenu* mnuExport;
    QAction* mnuBtnExpBack;
    QAction* mnuBtnExpTxt;
    QAction* mnuBtnPrint;
    QAction* mnuBtnPrintPreview;
    QAction* mnuBtnExit;
    QAction* mnuBtnTestCases = nullptr;
    QAction* mnuBtnAddRow;
    QAction* mnuBtnDelRow;
    QAction* mnuBtnDelComment;
    QMenu* mnuRegisterType;
    QAction* mnuBtnDTByte;
    QAction* mnuBtnDTShortInt;
    QAction* mnuBtnDTWord;
    QAction* mnuBtnDTSmallInt;
    QAction* mnuBtnSettings;
    QMenu* mnuZoom;
    QAction* mnuBtnZoomIn;
    QAction* mnuBtnZoomOut;
    QAction* mnuBtnZoomReset;
    QAction* mnuBtnHelp;
    QAction* mnuBtnUpdate;
    QAction* mnuBtnAbout;
    QMenu* popProgram;
    QAction* popBtnAddRowBefore;
    QAction* popBtnAddRowAfter;
    QAction* popBtnDelRow;
    QAction* actSelectAll;

    TdlgAddRow* dlgAddRow = nullptr;
    TdlgDelRow* dlgDelRow = nullptr;
    TdlgSettings* dlgSettings = nullptr;
    TdlgAbout* dlgAbout = nullptr;
    TdlgUpdate* dlgUpdate = nullptr;
    // Created at its first use: "Testfälle prüfen".
    TdlgTestCases* dlgTestCases = nullptr;

public slots:
    // Run controls and speed.
    void btnStartClick();
    void btnStopClick();
    void btnStepClick();
    void btnResetClick();
    void tbSpeedChange();
    // Registers.
    void btnSetRegCountClick();
    void btnClearRegsClick();
    void mnuBtnDTByteClick();
    void sbxRegistersMouseWheelDown();
    void sbxRegistersMouseWheelUp();
    void sbxRegistersResize();
    // Window.
    void mnuBtnExitClick();
    // Documents, files and printing.
    void mnuBtnNewClick();
    void mnuBtnOpenClick();
    void mnuBtnSaveClick();
    void mnuBtnSaveAsClick();
    void mnuBtnExpBackClick();
    void mnuBtnExpTxtClick();
    void mnuBtnPrintClick();
    void mnuBtnPrintPreviewClick();
    // Program editor.
    void mnuBtnAddRowClick();
    void mnuBtnDelRowClick();
    void mnuBtnDelCommentClick();
    void popBtnAddRowBeforeClick();
    void popBtnAddRowAfterClick();
    void popBtnDelRowClick();
    void actSelectAllExecute();
    void sgProgramTopLeftChanged();
    void mmCommentChange();
    // Settings, help, update, about (empty handlers so far).
    void mnuBtnSettingsClick();
    // Zoom of the window (Einstellungen > Zoom).
    void mnuBtnZoomInClick();
    void mnuBtnZoomOutClick();
    void mnuBtnZoomResetClick();
    void mnuBtnHelpClick();
    void mnuBtnUpdateClick();
    void mnuBtnAboutClick();
    void statusBarClick(const QPoint& position);
    // Test cases.
    void mnuBtnTestCasesClick();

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

    void CreateComponents();
    void CreateProgramArea();
    void CreateControlGroups();
    void CreateRegisterArea();
    void CreateStatusBar();
    void CreateMenus();
    void CreatePopupMenu();
    void CreateInplaceChooser();
    void SetTabOrder();
    QAction* MakeAction(const char* name, const QString& caption, const QKeySequence& shortcut,
                        int icon, void (TfrmMain::*handler)());
    void RouteRegisterTypeItem(QAction* item);
    void CreateZoomMenu(QMenu* settings);
    void UpdateZoomItems();
    void ApplyMinimumSize();
    // Brings fonts, pictures, panels and the window's size to the zoom.
    void ApplyZoom();
    void ResizeForZoom(int oldPercent);

    // The row dialogs, preset for `row` (of fPrgPopupPos or 1) and shown
    // modally; a change they make marks the document.
    void ShowAddRowDialog(int row, bool after);
    void ShowDelRowDialog(int row);
    TConfirmIsz IszConfirm(QWidget* dialog);
    void ProgramRowsChanged();

    void SetRegisterCount(int count);
    void RegisterAdded(int index);
    void RegisterRemoving(int index);
    void PlaceRegisterPanels();
    void PlaceArrowNow();
    void TakeOverTestCase(TDataType type, int registers, const QList<qint32>& values);

    ProgramTable fTable;
    RegisterBank fRegisters;
    TEngine fEngine;
    std::vector<TframeRegister*> fRegisterPanels;

    // The document: name, change flag and its commands.
    TDocument fDocument;
    std::unique_ptr<TPrompts> fRealPrompts;
    TPrompts* fPrompts;
    std::unique_ptr<TPrintCommands> fPrint;

    // What the status bar and the arrow show, recorded at every step and
    // painted at display rate.
    qint64 fShownSteps = 0;
    int fShownRow = 0; // 0: the design text "1: ()" before any step
    // The row's two cells as they were at that step (shared, not copied).
    QString fShownCommand;
    QString fShownParam;
    int fArrowRow = 1;
    int fSpeed = 25;
    TDisplayThrottle fArrowDisplay;
    TEventPacer fEventPacer;
    qint64 fArrowUpdates = 0;
    qint64 fArrowMoves = 0;

    // The zoom the window shows, and the client size it was given for it
    // (in design pixels and on the screen), so that zooming back without a
    // resize in between returns to the same size exactly.
    int fZoomPercent = 100;
    QSizeF fZoomDesignClient;
    QSize fZoomClient;
    qreal fZoomCommentDesign = 0;
    int fZoomComment = -1;

    TAnchorLayout* fClientLayout = nullptr;
    TAnchorLayout* fCountLayout = nullptr;
};
