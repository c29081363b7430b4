#pragma once

#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uDisplayThrottle.h"
#include "uDocument.h"
#include "uEngine.h"
#include "uEngineHost.h"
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
class TComboBoxWTab;
class TCommentBox;
class TPrompts;
class TProgramGrid;
class TRegisterScrollBox;
class TStatusBar;
class TdlgAbout;
class TdlgAddRow;
class TdlgDelRow;
class TdlgSettings;
class TdlgUpdate;
class TframeRegister;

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
    static QString Version() { return QStringLiteral("1.0.1"); }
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
    QSpinBox* seRegCount;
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
    QAction* mnuBtnExit;
    QAction* mnuBtnAddRow;
    QAction* mnuBtnDelRow;
    QAction* mnuBtnDelComment;
    QMenu* mnuRegisterType;
    QAction* mnuBtnDTByte;
    QAction* mnuBtnDTShortInt;
    QAction* mnuBtnDTWord;
    QAction* mnuBtnDTSmallInt;
    QAction* mnuBtnSettings;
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
    // Documents and files; printing is still an empty handler.
    void mnuBtnNewClick();
    void mnuBtnOpenClick();
    void mnuBtnSaveClick();
    void mnuBtnSaveAsClick();
    void mnuBtnExpBackClick();
    void mnuBtnExpTxtClick();
    void mnuBtnPrintClick();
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
    void mnuBtnHelpClick();
    void mnuBtnUpdateClick();
    void mnuBtnAboutClick();
    void statusBarClick();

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

    ProgramTable fTable;
    RegisterBank fRegisters;
    TEngine fEngine;
    std::vector<TframeRegister*> fRegisterPanels;

    // The document: name, change flag and its commands.
    TDocument fDocument;
    std::unique_ptr<TPrompts> fRealPrompts;
    TPrompts* fPrompts;

    // What the status bar and the arrow show, recorded at every step and
    // painted at display rate.
    qint64 fShownSteps = 0;
    int fShownRow = 0; // 0: the design text "1: ()" before any step
    int fArrowRow = 1;
    int fSpeed = 25;
    TDisplayThrottle fArrowDisplay;
    qint64 fArrowUpdates = 0;
    qint64 fArrowMoves = 0;

    TAnchorLayout* fClientLayout = nullptr;
    TAnchorLayout* fCountLayout = nullptr;
};
