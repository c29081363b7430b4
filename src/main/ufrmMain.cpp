#include "ufrmMain.h"

#include "uAnchorLayout.h"
#include "uBreakpoints.h"
#include "uCommentBox.h"
#include "uDocument.h"
#include "uEngine.h"
#include "uExampleMenu.h"
#include "uFonts.h"
#include "uHelp.h"
#include "uImages.h"
#include "uInstallPaths.h"
#include "uMainStatusBar.h"
#include "uMessageBox.h"
#include "uNamed.h"
#include "uPrintDialogs.h"
#include "uProgramArea.h"
#include "uProgramEdits.h"
#include "uProgramGrid.h"
#include "uPrompts.h"
#include "uRecoveryKeeper.h"
#include "uRegisterArea.h"
#include "uRunControls.h"
#include "uRunDisplay.h"
#include "uRunHistory.h"
#include "uSelectAll.h"
#include "uStatusBar.h"
#include "uTrace.h"
#include "uUserError.h"
#include "uUtils.h"
#include "uVersion.h"
#include "uWindowDocumentHost.h"
#include "uWindowPlace.h"
#include "uWindowZoom.h"
#include "uZoom.h"
#include "udlgAbout.h"
#include "udlgAddRow.h"
#include "udlgDelRow.h"
#include "udlgSettings.h"
#include "udlgTestCases.h"
#include "udlgUpdate.h"
#include "ufrmTrace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QUrl>
#include <exception>

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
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

QString TfrmMain::Version() {
    return QStringLiteral(TOLVAR_VERSION);
}

TfrmMain::~TfrmMain() {
    FormDestroy();
}

// ---------------------------------------------------------------------------
// The parts

void TfrmMain::CreateParts() {
    clientArea = Named(new QWidget(this), "clientArea", QStringLiteral("Hauptfenster"));
    setCentralWidget(clientArea);
    clientArea->resize(ClientWidth, ClientHeight);
    fClientLayout = new TAnchorLayout(clientArea, QSize(ClientWidth, ClientHeight));

    imgLogo = Named(new QLabel(clientArea), "imgLogo", QStringLiteral("Logo"));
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
    fExampleMenu =
        new TExampleMenu(*fActions->Menu("mnuExamples"),
                         FindExampleFolder(QCoreApplication::applicationDirPath()), this);
    connect(fExampleMenu, &TExampleMenu::ExampleChosen, this,
            [this](const QString& file) { RunCommand([&] { mnuBtnExampleClick(file); }); });

    fRunDisplay = new TRunDisplay(*this, fTable, *statusBar, pnlSteps, pnlCommand, *fProgramArea,
                                  *fRegisterArea, *fRunControls);
    fRunDisplay->SetNoticePanel(pnlWeb);
    fEngine = std::make_unique<TEngine>(fTable, fRegisters, *fRunDisplay);
    // Breakpoints belong to the open document: they follow its rows and go
    // with New and Open (a model reset of the table).
    fBreakpoints = std::make_unique<TBreakpoints>(fTable);
    fHistory = std::make_unique<TRunHistory>();
    fEngine->SetBreakpoints(fBreakpoints.get());
    fEngine->SetHistory(fHistory.get());
    fProgramArea->Grid()->SetBreakpoints(fBreakpoints.get());
    fDocumentHost =
        std::make_unique<TWindowDocumentHost>(*this, *fProgramArea, *statusBar, pnlFile);
    fDocument = std::make_unique<TDocument>(fTable, *fDocumentHost);
    fPrint = std::make_unique<TPrintCommands>(this);
    // Unsaved work is copied to the user's data folder a little after each
    // change; a copy that cannot be written is told once, in the status bar.
    fRecovery =
        std::make_unique<TRecoveryKeeper>(TRecoveryKeeper::DefaultFolder(), fTable, *fDocument,
                                          [this] { return fProgramArea->CommentLines(); });
    connect(fRecovery.get(), &TRecoveryKeeper::WriteFailed, this, [this](const QString& message) {
        statusBar->ShowMessage(tr("Keine Wiederherstellungskopie: %1").arg(message), 15000);
    });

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
    // Any change of the program or of a register ends the run's history;
    // a breakpoint's note for screen readers is no change of the program.
    connect(&fTable, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles != QList<int>{Qt::AccessibleTextRole}) EndHistory();
            });
    connect(&fTable, &QAbstractItemModel::rowsInserted, this, &TfrmMain::EndHistory);
    connect(&fTable, &QAbstractItemModel::rowsRemoved, this, &TfrmMain::EndHistory);
    connect(&fTable, &QAbstractItemModel::modelReset, this, &TfrmMain::EndHistory);
    connect(&fRegisters, &RegisterBank::RegisterAdded, this, &TfrmMain::WatchRegister);
    connect(&fRegisters, &RegisterBank::RegisterRemoving, this, &TfrmMain::EndHistory);
    // Program changes mark the document through their history, the comment's
    // own changes directly.
    CreateEdits();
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
}

void TfrmMain::CreateEdits() {
    fEdits = new TProgramEdits(fTable, this);
    fEdits->SetCommentAccess([this] { return fProgramArea->CommentLines(); },
                             [this](const QStringList& lines) {
                                 const QScopedValueRollback byHistory(fCommentByHistory, true);
                                 fProgramArea->SetCommentLines(lines);
                             });
    fProgramArea->Grid()->SetEdits(fEdits);
    fDocumentHost->SetEdits(fEdits);
    connect(fEdits, &TProgramEdits::StateChanged, this, &TfrmMain::UpdateUndoItems);
    UpdateUndoItems();
}

void TfrmMain::UpdateUndoItems() {
    const QUndoStack& stack = fEdits->Stack();
    fActions->ShowUndoState(fEdits->CanUndo(), stack.undoText(), fEdits->CanRedo(),
                            stack.redoText());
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
        if (!fRecoveryOffered) {
            fRecoveryOffered = true;
            fRestored = OfferRecovery();
        }
        // Row 1's parameter cell, then the command-line file the first
        // time, unless restored work already is the document.
        fDocument->FormShow(fRestored ? QStringList()
                                      : WithoutZoomOption(QCoreApplication::arguments().mid(1)));
        DocumentSettled();
    });
    fRunDisplay->FlushDisplay();
}

bool TfrmMain::OfferRecovery() {
    return fRecovery->OfferStaleCopies(
        [this](const QString& question) {
            return fDocumentHost->Prompts().AskRecovery(this, question);
        },
        [this](const QString& copyFile, const QString& originalName) {
            return fDocument->Restore(copyFile, originalName);
        });
}

void TfrmMain::DocumentSettled() {
    fRecovery->DocumentSettled();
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
    dlgAddRow = addRow;
    dlgDelRow = delRow;
    dlgSettings = settings;
    dlgAbout = about;
    dlgUpdate = update;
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
        ShowErrorReport(this, QStringLiteral("Unbekannter Fehler"));
    }
}

void TfrmMain::FlushDisplay() {
    fRunDisplay->FlushDisplay();
}

// ---------------------------------------------------------------------------
// Run controls and registers

void TfrmMain::btnStartClick() {
    fRunDisplay->ClearNotice();
    fRunControls->SetButtonEnabled(TRunControls::StepBack, false);
    {
        const QScopedValueRollback writes(fEngineWrites, true);
        fEngine->Start();
    }
    RunActionEnded();
}

void TfrmMain::btnStopClick() {
    fEngine->Stop();
}

void TfrmMain::btnStepClick() {
    fRunDisplay->ClearNotice();
    {
        const QScopedValueRollback writes(fEngineWrites, true);
        fEngine->Step();
    }
    RunActionEnded();
}

void TfrmMain::btnResetClick() {
    fRunDisplay->ClearNotice();
    {
        const QScopedValueRollback writes(fEngineWrites, true);
        fEngine->Reset();
    }
    fEngine->EndHistory();
    RunActionEnded();
}

void TfrmMain::btnStepBackClick() {
    // The key reaches here only while the button is on; a run may have
    // started since.
    if (fEngine->Running() || !fEngine->CanStepBack()) return;
    fRunDisplay->ClearNotice();
    {
        const QScopedValueRollback writes(fEngineWrites, true);
        fEngine->StepBack();
    }
    RunActionEnded();
}

void TfrmMain::RunActionEnded() {
    UpdateStepBack();
    RefreshTrace();
}

void TfrmMain::UpdateStepBack() {
    fRunControls->SetButtonEnabled(TRunControls::StepBack,
                                   !fEngine->Running() && fEngine->CanStepBack());
}

void TfrmMain::EndHistory() {
    fEngine->EndHistory();
    UpdateStepBack();
}

void TfrmMain::WatchRegister(int index) {
    EndHistory();
    if (TRegister* reg = fRegisters.Register(index))
        connect(reg, &TRegister::ValueChanged, this, [this] {
            if (!fEngineWrites) EndHistory();
        });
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
    EndHistory();
}

void TfrmMain::mnuBtnTestCasesClick() {
    if (!dlgTestCases) {
        dlgTestCases = new TdlgTestCases(fTable, this);
        dlgTestCases->SetFileChooser([this](QWidget* parent, QString& fileName) {
            return fDocumentHost->Prompts().ChooseTestCaseFile(parent, fileName);
        });
        connect(dlgTestCases, &TdlgTestCases::TakeOverCase, this,
                [this](TDataType type, int registers, const QList<qint32>& values) {
                    RunCommand([&] { TakeOverTestCase(type, registers, values); });
                    // The registers that took the case over come into view.
                    StepAsideFor(dlgTestCases, this);
                });
    }
    dlgTestCases->Execute();
}

// A case's inputs become the window's registers through the usual register
// commands; they are saved as the values Reset restores, and the pointer
// goes back to row 1, so the case can be stepped through and repeated.
void TfrmMain::TakeOverTestCase(TDataType type, int registers, const QList<qint32>& values) {
    if (fEngine->Running()) {
        fDocumentHost->ShowNotice(QStringLiteral(
            "Ein Fall kann erst übernommen werden, wenn das Programm nicht mehr läuft."));
        return;
    }
    SetRegisterSetup(type, registers);
    for (int i = 0; i < values.size(); ++i)
        fRegisters.SetRegister(i, values[i]);
    fRegisters.SaveUndo();
    fEngine->Reset();
    FlushDisplay();
}

// ---------------------------------------------------------------------------
// Window, document and printing commands

void TfrmMain::mnuBtnExitClick() {
    close();
}

// Breakpoints belong to the document that is open: a new or another one
// starts without any.
void TfrmMain::mnuBtnNewClick() {
    if (fDocument->New()) fBreakpoints->Clear();
    DocumentSettled();
}

void TfrmMain::mnuBtnOpenClick() {
    if (fDocument->Open()) fBreakpoints->Clear();
    DocumentSettled();
}

// An example opens as a copy without a name. Its case file names the
// register type and count it is written for: the type is chosen, since the
// results depend on it, and the count is raised when it is too small, never
// lowered, so no register the user filled is dropped.
void TfrmMain::mnuBtnExampleClick(const QString& programFile) {
    if (!fDocument->OpenCopy(programFile)) return;
    fBreakpoints->Clear();
    DocumentSettled();
    TExampleRegisters needs;
    if (!ReadExampleRegisters(programFile, needs)) return;
    const int count = std::max(needs.count, fRegisters.Count());
    if (needs.type == fRegisters.DataType() && count == fRegisters.Count()) return;
    if (fEngine->Running()) {
        fDocumentHost->ShowNotice(
            tr("Das Beispiel braucht den Registertyp %1 und %2 Register. Bitte stellen Sie "
               "beides ein, wenn das laufende Programm angehalten ist.")
                .arg(DataTypeMenuCaption(needs.type))
                .arg(needs.count));
        return;
    }
    SetRegisterSetup(needs.type, count);
    FlushDisplay();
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
    fEdits->Undo();
}

void TfrmMain::mnuBtnRedoClick() {
    fEdits->Redo();
}

void TfrmMain::mnuBtnAddRowClick() {
    ShowAddRowDialog(1, false);
}

void TfrmMain::mnuBtnDelRowClick() {
    ShowDelRowDialog(1);
}

void TfrmMain::mnuBtnDelCommentClick() {
    // Emptying a comment that held text is a change of the document, on
    // its history.
    fEdits->ClearComment();
}

// The context menu's items act on the row under the mouse (fPrgPopupPos),
// not on the current cell; the header or no cell gives row 1.
void TfrmMain::popBtnAddRowBeforeClick() {
    ShowAddRowDialog(fProgramArea->Grid()->PrgPopupPos().y(), false);
}

void TfrmMain::popBtnAddRowAfterClick() {
    ShowAddRowDialog(fProgramArea->Grid()->PrgPopupPos().y(), true);
}

void TfrmMain::popBtnDelRowClick() {
    ShowDelRowDialog(fProgramArea->Grid()->PrgPopupPos().y());
}

void TfrmMain::ShowAddRowDialog(int row, bool after) {
    if (!dlgAddRow) return;
    dlgAddRow->SetTable(&fTable);
    dlgAddRow->SetEdits(fEdits);
    // The isz warning is asked through the prompts, which tests replace.
    dlgAddRow->SetConfirm([this](const QString& text) {
        return fDocumentHost->Prompts().AskIszWarning(dlgAddRow, text);
    });
    dlgAddRow->Prepare(fTable.RowCount(), row, after);
    // During a run this holds the run until the dialog closes; the next
    // step reads the changed table.
    dlgAddRow->exec();
}

void TfrmMain::ShowDelRowDialog(int row) {
    if (!dlgDelRow) return;
    dlgDelRow->SetTable(&fTable);
    dlgDelRow->SetEdits(fEdits);
    dlgDelRow->SetConfirm([this](const QString& text) {
        return fDocumentHost->Prompts().AskIszWarning(dlgDelRow, text);
    });
    dlgDelRow->Prepare(fTable.RowCount(), row);
    dlgDelRow->exec();
}

void TfrmMain::mnuBtnTraceClick() {
    if (!frmTrace) {
        frmTrace = new TfrmTrace(this);
        frmTrace->SetFileChooser([this](QWidget* parent, QString& fileName) {
            return fDocumentHost->Prompts().ChooseTraceFile(parent, fileName);
        });
        frmTrace->SetErrorReport(
            [](QWidget* parent, const QString& message) { ShowErrorReport(parent, message); });
        connect(frmTrace, &TfrmTrace::ShowRowRequested, this,
                [this](int row) { RunCommand([&] { ShowProgramRow(row); }); });
    }
    frmTrace->ShowBeside(this);
    RefreshTrace();
}

// The trace window shows a snapshot of the history, taken now.
void TfrmMain::RefreshTrace() {
    if (!frmTrace || !frmTrace->isVisible()) return;
    frmTrace->ShowSnapshot(TraceLines(*fHistory, fTable, TfrmTrace::MaxLines), fHistory->Size());
}

void TfrmMain::ShowProgramRow(int row) {
    TProgramGrid* grid = fProgramArea->Grid();
    if (row < 1 || row >= fTable.RowCount()) return;
    // While a program runs no cell can be current; the row still comes
    // into view.
    if (!grid->SetCurrentCell(ProgramTable::ColParam, row))
        grid->scrollTo(fTable.index(row - 1, ProgramTable::ColParam));
}

void TfrmMain::actSelectAllExecute() {
    SelectAllInFocusedControl();
}

void TfrmMain::mmCommentChange() {
    if (!fCommentByHistory) fDocument->MarkChanged();
    fRecovery->Schedule();
}

// ---------------------------------------------------------------------------
// Settings, help, update, about

void TfrmMain::mnuBtnSettingsClick() {
    // The dialog applies its own changes; its result is of no interest here.
    if (dlgSettings) dlgSettings->exec();
}

void TfrmMain::mnuBtnHelpClick() {
    // The desktop is asked without blocking the window; the message comes
    // when it answers that nothing opened the document.
    OpenHelpDocument(QCoreApplication::applicationDirPath(), this, [this](bool opened) {
        if (!opened) ShowPlainMessage(this, HelpOpenFailedText());
    });
}

void TfrmMain::mnuBtnUpdateClick() {
    if (!dlgUpdate) return;
    // The dialog reports a failed check through the general error report.
    dlgUpdate->SetProgramInfo(Version(), MakerWebAddress());
    dlgUpdate->SetErrorReport(
        [](QWidget* parent, const QString& message) { ShowErrorReport(parent, message); });
    dlgUpdate->exec();
}

void TfrmMain::mnuBtnAboutClick() {
    if (dlgAbout) dlgAbout->exec();
}

void TfrmMain::statusBarClick(const QPoint& position) {
    // Only the web-link panel reacts; whether the desktop opened the page
    // is not looked at.
    // While the panel tells where a run stopped, it is no link.
    if (statusBar->PanelAt(position.x()) == pnlWeb && !statusBar->HasNotice(pnlWeb))
        OpenWithDesktop(QUrl(MakerWebAddress()));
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
