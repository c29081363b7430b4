#include "ufrmMain.h"

#include "uAnchorLayout.h"
#include "uBreakpoints.h"
#include "uCommentBox.h"
#include "uDebugSession.h"
#include "uDocument.h"
#include "uEngine.h"
#include "uExampleMenu.h"
#include "uFonts.h"
#include "uHelpCommands.h"
#include "uImages.h"
#include "uInstallPaths.h"
#include "uLanguage.h"
#include "uLanguageSwitch.h"
#include "uMainStatusBar.h"
#include "uMessageBox.h"
#include "uNamed.h"
#include "uPrintDialogs.h"
#include "uProgramArea.h"
#include "uProgramEditing.h"
#include "uProgramEdits.h"
#include "uProgramFile.h"
#include "uProgramGrid.h"
#include "uPrompts.h"
#include "uRecoveryKeeper.h"
#include "uRegisterArea.h"
#include "uRegisterNeeds.h"
#include "uRunControls.h"
#include "uRunDisplay.h"
#include "uSelectAll.h"
#include "uStatusBar.h"
#include "uTranslations.h"
#include "uUserError.h"
#include "uUtils.h"
#include "uVersion.h"
#include "uWindowDocumentHost.h"
#include "uWindowPlace.h"
#include "uWindowZoom.h"
#include "uWorkRecovery.h"
#include "uZoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <exception>

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // The product's name, the same in every language.
    setWindowTitle(QStringLiteral("Tolvar Computer XP ({VERSION})"));
    setAccessibleName(QStringLiteral("Tolvar Computer XP"));
    setWindowIcon(Images::AppIcon());
    setFont(WindowFont(11));
    CreateParts();
    FormCreate();
    // Started zoomed (command line): everything follows at once.
    connect(&Zoom(), &TZoom::Changed, this, &TfrmMain::ApplyZoom);
    if (fZoomPercent != Zoom().Percent()) ApplyZoom();
}

TBreakpoints& TfrmMain::Breakpoints() {
    return fDebug->Breakpoints();
}

TRunHistory& TfrmMain::History() {
    return fDebug->History();
}

TfrmTrace* TfrmMain::TraceWindow() const {
    return fDebug->TraceWindow();
}

TRecoveryKeeper& TfrmMain::Recovery() const {
    return fRecovery->Keeper();
}

TProgramEdits& TfrmMain::Edits() const {
    return fEditing->Edits();
}

QString TfrmMain::Version() {
    return QStringLiteral(TOLVAR_VERSION);
}

TfrmMain::~TfrmMain() {
    FormDestroy();
}

// ---------------------------------------------------------------------------
// The parts

void TfrmMain::CreateParts() {
    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(clientArea);
    clientArea->resize(ClientWidth, ClientHeight);
    fClientLayout = new TAnchorLayout(clientArea, QSize(ClientWidth, ClientHeight));

    imgLogo = new QLabel(clientArea);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(Images::Logo());
    fClientLayout->Add(imgLogo, QRect(199, 4, 105, 105), Qt::LeftEdge | Qt::TopEdge);

    fProgramArea = new TProgramArea(
        fTable, [](int size) { return Images::Arrow(size); }, clientArea);
    fClientLayout->Add(fProgramArea, QRect(4, 4, 189, 423),
                       Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    fRunControls = new TRunControls(clientArea);
    fClientLayout->Add(fRunControls->ControlsGroup(), QRect(201, 115, 105, 89),
                       Qt::LeftEdge | Qt::TopEdge);
    fClientLayout->Add(fRunControls->SpeedGroup(), QRect(201, 210, 105, 70),
                       Qt::LeftEdge | Qt::TopEdge);
    fRegisterArea = new TRegisterArea(fRegisters, clientArea);
    fRegisterArea->SetCheckGlyph(
        [](int size) { return Images::Glyph(QStringLiteral("check"), size); });
    fClientLayout->Add(fRegisterArea, QRect(310, 4, 387, 425),
                       Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, QSize(185, 0));
    statusBar = CreateMainStatusBar(clientArea, QUrl(MakerWebAddress()).host());
    fClientLayout->Add(
        statusBar,
        QRect(0, ClientHeight - TStatusBar::DesignHeight, ClientWidth, TStatusBar::DesignHeight),
        Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    connect(statusBar, &TStatusBar::Resized, this, &TfrmMain::FormResize);
    connect(statusBar, &TStatusBar::Clicked, this,
            [this](const QPoint& position) { RunCommand([&] { statusBarClick(position); }); });
    fActions = new TMainActions(*this, *this);
    fActions->CheckLanguage(CurrentLanguage());
    fExampleMenu =
        new TExampleMenu(*fActions->Menu("mnuExamples"),
                         FindExampleFolder(QCoreApplication::applicationDirPath()), this);
    // The examples follow the interface language.
    fExampleMenu->SetLanguageSource(&CurrentLanguage);
    connect(fExampleMenu, &TExampleMenu::ExampleChosen, this,
            [this](const QString& file) { RunCommand([&] { mnuBtnExampleClick(file); }); });

    fRunDisplay = new TRunDisplay(*this, fTable, *statusBar, pnlSteps, pnlCommand, *fProgramArea,
                                  *fRegisterArea, *fRunControls);
    fRunDisplay->SetNoticePanel(pnlWeb);
    fEngine = std::make_unique<TEngine>(fTable, fRegisters, *fRunDisplay);
    fDebug = std::make_unique<TDebugSession>(
        fTable, fRegisters, *fEngine, *fProgramArea, *fRunControls, *this,
        [this](const std::function<void()>& command) { RunCommand(command); },
        [this](QWidget* parent, QString& fileName) {
            return fDocumentHost->Prompts().ChooseTraceFile(parent, fileName);
        });
    fDocumentHost =
        std::make_unique<TWindowDocumentHost>(*this, *fProgramArea, *statusBar, pnlFile);
    fDocument = std::make_unique<TDocument>(fTable, *fDocumentHost);
    fPrint = std::make_unique<TPrintCommands>(this);
    fRecovery =
        std::make_unique<TWorkRecovery>(fTable, *fDocument, *fDocumentHost, *statusBar, *this,
                                        [this] { return fProgramArea->CommentLines(); });

    // What the parts report goes to the named handlers.
    auto route = [this](auto* sender, auto signal, void (TfrmMain::*handler)()) {
        connect(sender, signal, this, [this, handler] { RunCommand([&] { (this->*handler)(); }); });
    };
    route(fRunControls, &TRunControls::StartClicked, &TfrmMain::btnStartClick);
    route(fRunControls, &TRunControls::StopClicked, &TfrmMain::btnStopClick);
    route(fRunControls, &TRunControls::StepClicked, &TfrmMain::btnStepClick);
    route(fRunControls, &TRunControls::ResetClicked, &TfrmMain::btnResetClick);
    route(fRunControls, &TRunControls::StepBackClicked, &TfrmMain::btnStepBackClick);
    route(fRegisterArea, &TRegisterArea::SetCountClicked, &TfrmMain::btnSetRegCountClick);
    route(fRegisterArea, &TRegisterArea::ClearClicked, &TfrmMain::btnClearRegsClick);
    connect(fRegisterArea, &TRegisterArea::PanelsChanged, this, &TfrmMain::SetTabOrder);
    fDebug->FollowEdits();
    // Program changes mark the document through their history, the comment's
    // own changes directly.
    fEditing = new TProgramEditing(fTable, *fProgramArea, *fDocumentHost, *fActions, this);
    fHelp = new THelpCommands(*this, *statusBar, Version(), MakerWebAddress());
    fLanguage = new TLanguageSwitch(*this, *fActions, *fEditing, *fRunControls, *statusBar,
                                    *fDocumentHost, *fDocument);
    fRegisterNeeds = new TRegisterNeeds(
        fTable, fRegisters, *fEngine, *fDocumentHost, *this,
        [this](const std::function<void()>& command) { RunCommand(command); },
        [this](TDataType type, int count) { SetRegisterSetup(type, count); },
        [this] { FlushDisplay(); });
    connect(fProgramArea, &TProgramArea::CommentChanged, this, &TfrmMain::mmCommentChange);
    connect(fProgramArea, &TProgramArea::ArrowMoved, fRunDisplay, &TRunDisplay::ReplaceArrow);
    // The grid records the cell under the menu before it asks.
    connect(fProgramArea, &TProgramArea::PopupRequested, this,
            [this](const QPoint& globalPos) { fActions->PopupMenu()->popup(globalPos); });

    // Centred on the screen, frame included.
    fWindowZoom = new TWindowZoom(*this, *clientArea);
    connect(fWindowZoom, &TWindowZoom::LevelsChanged, this, &TfrmMain::UpdateZoomItems);
    fWindowZoom->CentreOnScreen(QSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height()));
    UpdateZoomItems();
    RetranslateUi();
}

void TfrmMain::RetranslateUi() {
    clientArea->setAccessibleName(tr("Hauptfenster"));
    imgLogo->setAccessibleName(tr("Logo"));
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The widget parts follow by themselves; the actions and the run
    // controls are no widgets and follow from here.
    RetranslateUi();
    fLanguage->RetranslateParts();
    FormResize();
    // Numbers in the status bar take the language's form.
    fRunDisplay->FlushDisplay();
}

void TfrmMain::mnuBtnLangDeClick() {
    fLanguage->Choose(QStringLiteral("de"));
}

void TfrmMain::mnuBtnLangEnClick() {
    fLanguage->Choose(QStringLiteral("en"));
}

void TfrmMain::SetTabOrder() {
    // Program, registers, run controls (Start, Stop, Reset, Step), speed.
    QList<QWidget*> chain{fProgramArea->Grid(), fProgramArea->Comment()};
    chain << fRegisterArea->TabChain() << fRunControls->TabChain();
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ---------------------------------------------------------------------------
// Window events

void TfrmMain::FormCreate() {
    // 1. The caption carries the version.
    QString caption = windowTitle();
    const qsizetype at = caption.indexOf(QStringLiteral("{VERSION}"));
    if (at >= 0) setWindowTitle(caption.replace(at, QStringLiteral("{VERSION}").size(), Version()));
    // 2. fLoaded starts false in the document.
    // 3. The in-place command chooser came with the program area.
    // 4. The grid: header, column widths and labels come with the table.
    fTable.RenumberLabels();
    // 5. Pointer 1 and step count 0 are the engine's starting state.
    // 6. The arrow sits on the grid beside the pointer's row.
    fRunDisplay->PlaceArrow(fEngine->PrgPos());
    fRunDisplay->FlushDisplay();
    // 7. Qt paints every widget double-buffered already.
    // 8. The document starts without a name and unchanged; the status bar
    //    keeps "[Unbenannt]" until a document command writes it.
    // 9. The register bank.
    SetRegisterCount(fRegisterArea->ChosenCount());
    FormResize();
}

void TfrmMain::FormShow() {
    RunCommand([this] {
        // Unsaved work of an earlier run is offered first, once.
        fRecovery->OfferOnce();
        // Row 1's parameter cell, then the command-line file the first
        // time, unless restored work already is the document.
        const QStringList arguments =
            ParseLanguageOption(WithoutZoomOption(QCoreApplication::arguments().mid(1))).arguments;
        fDocument->FormShow(fRecovery->Restored() ? QStringList() : arguments);
        DocumentSettled();
    });
    fRunDisplay->FlushDisplay();
}

void TfrmMain::DocumentSettled() {
    fRecovery->Keeper().DocumentSettled();
}

void TfrmMain::FormResize() {
    FitFileNamePanel(*statusBar);
}

bool TfrmMain::FormCloseQuery() {
    // Closing runs New with its save question; only a save that the answer
    // Ja started and that did not happen keeps the window open.
    return fDocument->CloseQuery();
}

void TfrmMain::FormDestroy() {
    Q_ASSERT(!fEngine->Running());
    SetRegisterCount(0);
    // The grid lets go of the table before the table goes.
    fProgramArea->Grid()->SetTable(nullptr);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;
    FormShow();
    UpdateZoomItems();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    bool close = true;
    RunCommand([&] { close = FormCloseQuery(); });
    if (!close) {
        event->ignore();
        return;
    }
    // A normal end: the document has been dealt with, its copy goes.
    DocumentSettled();
    // A running program ends at once; it unwinds before the window goes.
    SetApplicationTerminating(true);
    event->accept();
}

void TfrmMain::AttachDialogs(TdlgAddRow* addRow, TdlgDelRow* delRow, TdlgSettings* settings,
                             TdlgAbout* about, TdlgUpdate* update) {
    fEditing->SetRowDialogs(addRow, delRow);
    fHelp->SetDialogs(settings, about, update);
}

void TfrmMain::RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const TUserError& e) {
        ShowErrorReport(this, e.Message());
    } catch (const std::exception& e) {
        // Our own texts are UTF-8; so are the standard library's here.
        ShowErrorReport(this, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorReport(this, tr("Unbekannter Fehler"));
    }
}

void TfrmMain::FlushDisplay() {
    fRunDisplay->FlushDisplay();
}

// ---------------------------------------------------------------------------
// Run controls and registers

void TfrmMain::btnStartClick() {
    fRunDisplay->ClearNotice();
    fDebug->StepBackOff();
    fDebug->EngineWrites([this] { fEngine->Start(); });
    fDebug->RunActionEnded();
}

void TfrmMain::btnStopClick() {
    fEngine->Stop();
}

void TfrmMain::btnStepClick() {
    fRunDisplay->ClearNotice();
    fDebug->EngineWrites([this] { fEngine->Step(); });
    fDebug->RunActionEnded();
}

void TfrmMain::btnResetClick() {
    fRunDisplay->ClearNotice();
    fDebug->EngineWrites([this] { fEngine->Reset(); });
    fEngine->EndHistory();
    fDebug->RunActionEnded();
}

void TfrmMain::btnStepBackClick() {
    // The key reaches here only while the button is on; a run may have
    // started since.
    if (fEngine->Running() || !fEngine->CanStepBack()) return;
    fRunDisplay->ClearNotice();
    fDebug->EngineWrites([this] { fEngine->StepBack(); });
    fDebug->RunActionEnded();
}

void TfrmMain::SetRegisterCount(int count) {
    fRegisterArea->SetRegisterCount(count);
}

void TfrmMain::btnSetRegCountClick() {
    // A typed value outside 1..64 is brought to the nearer limit.
    SetRegisterCount(fRegisterArea->ChosenCount());
}

void TfrmMain::btnClearRegsClick() {
    fRegisters.Clear();
}

void TfrmMain::mnuBtnDTByteClick() {
    // With none of the four checked, Byte is checked again.
    const TDataType type = fActions->CheckedDataType();
    fRegisterArea->ShowDataType(type);
    fRegisters.SetDataType(type);
    // Also during a run: the values the history holds belong to the old type.
    fDebug->EndHistory();
}

void TfrmMain::mnuBtnTestCasesClick() {
    fRegisterNeeds->ShowTestCases();
}

// ---------------------------------------------------------------------------
// Window, document and printing commands

void TfrmMain::mnuBtnExitClick() {
    close();
}

// Breakpoints belong to the document that is open: a new or another one
// starts without any.
void TfrmMain::mnuBtnNewClick() {
    if (fDocument->New()) fDebug->Breakpoints().Clear();
    DocumentSettled();
}

void TfrmMain::mnuBtnOpenClick() {
    if (fDocument->Open()) fDebug->Breakpoints().Clear();
    DocumentSettled();
}

// An example opens as a copy without a name; its case file names the
// register type and count it is written for.
void TfrmMain::mnuBtnExampleClick(const QString& programFile) {
    if (!fDocument->OpenCopy(programFile)) return;
    fDebug->Breakpoints().Clear();
    DocumentSettled();
    fRegisterNeeds->AdoptExample(programFile);
}

void TfrmMain::SetRegisterSetup(TDataType type, int count) {
    fActions->CheckDataType(type);
    mnuBtnDTByteClick();
    fRegisterArea->SetChosenCount(count);
    btnSetRegCountClick();
}

void TfrmMain::mnuBtnSaveClick() {
    fDocument->Save();
    DocumentSettled();
}

void TfrmMain::mnuBtnSaveAsClick() {
    fDocument->SaveAs();
    DocumentSettled();
}

void TfrmMain::mnuBtnExpBackClick() {
    fDocument->ExportExchangeFile();
}

void TfrmMain::mnuBtnExpTxtClick() {
    fDocument->ExportTextFile();
}

void TfrmMain::mnuBtnPrintClick() {
    fPrint->Print(ProgramListing());
}

void TfrmMain::mnuBtnPrintPreviewClick() {
    fPrint->Preview(ProgramListing());
}

TListingInput TfrmMain::ProgramListing() {
    // The file name without its folder.
    const QString& name = fDocument->Filename();
    TListingInput listing =
        ListingFromGrid(*fProgramArea->Grid(), QStringLiteral("TolvarComputer XP"),
                        name.mid(name.lastIndexOf(u'/') + 1), fProgramArea->CommentLines());
    // The page takes the columns at their unzoomed widths.
    for (int& width : listing.columnWidths)
        width = qRound(width / Zoom().Factor());
    return listing;
}

void TfrmMain::SetPrompts(TPrompts* prompts) {
    fDocumentHost->SetPrompts(prompts);
}

void TfrmMain::SetPrintDialogs(TPrintDialogs* dialogs) {
    fPrint->SetDialogs(dialogs);
}

// ---------------------------------------------------------------------------
// Program editor commands

void TfrmMain::mnuBtnUndoClick() {
    Edits().Undo();
}

void TfrmMain::mnuBtnRedoClick() {
    Edits().Redo();
}

void TfrmMain::mnuBtnAddRowClick() {
    fEditing->ShowAddRowDialog(1, false);
}

void TfrmMain::mnuBtnDelRowClick() {
    fEditing->ShowDelRowDialog(1);
}

void TfrmMain::mnuBtnDelCommentClick() {
    // Emptying a comment that held text is a change of the document, on
    // its history.
    Edits().ClearComment();
}

// The context menu's items act on the row under the mouse (fPrgPopupPos),
// not on the current cell; the header or no cell gives row 1.
void TfrmMain::popBtnAddRowBeforeClick() {
    fEditing->ShowAddRowDialog(fProgramArea->Grid()->PrgPopupPos().y(), false);
}

void TfrmMain::popBtnAddRowAfterClick() {
    fEditing->ShowAddRowDialog(fProgramArea->Grid()->PrgPopupPos().y(), true);
}

void TfrmMain::popBtnDelRowClick() {
    fEditing->ShowDelRowDialog(fProgramArea->Grid()->PrgPopupPos().y());
}

void TfrmMain::mnuBtnTraceClick() {
    fDebug->ShowTrace();
}

void TfrmMain::actSelectAllExecute() {
    SelectAllInFocusedControl();
}

void TfrmMain::mmCommentChange() {
    if (!fEditing->CommentByHistory()) fDocument->MarkChanged();
    fRecovery->Keeper().Schedule();
}

// ---------------------------------------------------------------------------
// Settings, help, update, about

void TfrmMain::mnuBtnSettingsClick() {
    fHelp->ShowSettings();
}

void TfrmMain::mnuBtnHelpClick() {
    fHelp->ShowHelp();
}

void TfrmMain::mnuBtnUpdateClick() {
    fHelp->ShowUpdate();
}

void TfrmMain::mnuBtnAboutClick() {
    fHelp->ShowAbout();
}

void TfrmMain::statusBarClick(const QPoint& position) {
    fHelp->StatusBarClick(position);
}

// ---------------------------------------------------------------------------
// Zoom and the screen

void TfrmMain::mnuBtnZoomInClick() {
    // A level the screen cannot hold is not offered.
    if (fWindowZoom->ZoomAllowed(Zoom().Percent() + TZoom::StepPercent)) Zoom().ZoomIn();
}

void TfrmMain::mnuBtnZoomOutClick() {
    Zoom().ZoomOut();
}

void TfrmMain::mnuBtnZoomResetClick() {
    Zoom().Reset();
}

void TfrmMain::ApplyZoom() {
    const int oldPercent = fZoomPercent;
    fZoomPercent = Zoom().Percent();
    // The parts follow the zoom by themselves; here go the window's font,
    // its logo and what the window sizes itself.
    setFont(WindowFont(Zoomed(11)));
    fActions->ApplyZoom();
    imgLogo->setPixmap(Images::Logo(Zoomed(105)));
    fProgramArea->BeginZoom(oldPercent);
    fWindowZoom->ApplyZoom(oldPercent);
    fClientLayout->Apply();
    fProgramArea->EndZoom();
    statusBar->ApplyZoom();
    FormResize();
    fRunDisplay->FlushDisplay();
    UpdateZoomItems();
}

void TfrmMain::UpdateZoomItems() {
    fActions->UpdateZoomItems([this](int percent) { return fWindowZoom->ZoomAllowed(percent); });
}
