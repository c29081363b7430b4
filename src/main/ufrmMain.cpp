#include "ufrmMain.h"

#include "uAnchorLayout.h"
#include "uClampSpinBox.h"
#include "uComboBoxWTab.h"
#include "uCommentBox.h"
#include "uFonts.h"
#include "uFrameRegister.h"
#include "uHelp.h"
#include "uImages.h"
#include "uMessageBox.h"
#include "uPrintDialogs.h"
#include "uProgramGrid.h"
#include "uPrompts.h"
#include "uRegisterScrollBox.h"
#include "uSelectAll.h"
#include "uStatusBar.h"
#include "uUserError.h"
#include "uUtils.h"
#include "uVersion.h"
#include "uWindowPlace.h"
#include "uZoom.h"
#include "uZoomStyle.h"
#include "udlgAbout.h"
#include "udlgAddRow.h"
#include "udlgDelRow.h"
#include "udlgSettings.h"
#include "udlgTestCases.h"
#include "udlgUpdate.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>

namespace {
template <typename T> T* Named(T* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

// Status bar panels, numbered from 0.
enum { pnlStepsCaption, pnlSteps, pnlCommandCaption, pnlCommand, pnlFileCaption, pnlFile, pnlWeb };
} // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), fEngine(fTable, fRegisters, *this), fDocument(fTable, *this),
      fRealPrompts(std::make_unique<TPrompts>()), fPrompts(fRealPrompts.get()),
      fArrowDisplay([this] { PlaceArrowNow(); }) {
    fPrint = std::make_unique<TPrintCommands>(this);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tolvar Computer XP ({VERSION})"));
    setAccessibleName(QStringLiteral("Tolvar Computer XP"));
    setWindowIcon(Images::AppIcon());
    setFont(WindowFont(11));
    CreateComponents();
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
// Components

void TfrmMain::CreateComponents() {
    clientArea = Named(new QWidget(this), "clientArea", QStringLiteral("Hauptfenster"));
    setCentralWidget(clientArea);
    clientArea->resize(ClientWidth, ClientHeight);
    fClientLayout = new TAnchorLayout(clientArea, QSize(ClientWidth, ClientHeight));

    imgLogo = Named(new QLabel(clientArea), "imgLogo", QStringLiteral("Logo"));
    imgLogo->setPixmap(Images::Logo());
    fClientLayout->Add(imgLogo, QRect(199, 4, 105, 105), Qt::LeftEdge | Qt::TopEdge);

    CreateProgramArea();
    CreateControlGroups();
    CreateRegisterArea();
    CreateStatusBar();
    CreateMenus();
    CreatePopupMenu();

    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    ApplyMinimumSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TfrmMain::ApplyMinimumSize() {
    // The smallest window: 506 x 357 pixels including a frame of about
    // 8 pixels at the sides and bottom and a 31-pixel title bar, at the zoom.
    // The menu bar lies inside that size.
    setMinimumSize(Zoomed(506 - 16), Zoomed(357 - 39));
}

void TfrmMain::CreateProgramArea() {
    grpProgram = Named(new QGroupBox(QStringLiteral("Programm"), clientArea), "grpProgram",
                       QStringLiteral("Programm"));
    fClientLayout->Add(grpProgram, QRect(4, 4, 189, 423),
                       Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    pnlProgram = Named(new QWidget(grpProgram), "pnlProgram", QStringLiteral("Programmbereich"));
    auto* programLayout = new TAnchorLayout(grpProgram, QSize(189, 423));
    programLayout->Add(pnlProgram, QRect(5, 18, 179, 400),
                       Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    auto* panelLayout = new QVBoxLayout(pnlProgram);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    splitProgram = Named(new QSplitter(Qt::Vertical, pnlProgram), "splitProgram",
                         QStringLiteral("Trenner zwischen Programm und Kommentar"));
    splitProgram->setHandleWidth(3);
    splitProgram->setChildrenCollapsible(false);
    splitProgram->setOpaqueResize(true);
    panelLayout->addWidget(splitProgram);

    sgProgram =
        Named(new TProgramGrid(splitProgram), "sgProgram", QStringLiteral("Programmtabelle"));
    sgProgram->SetTable(&fTable);
    // The splitter's minimum pane size.
    sgProgram->setMinimumHeight(40);

    mmComment =
        Named(new TCommentBox(splitProgram), "mmComment", QStringLiteral("Kommentar zum Programm"));
    mmComment->setMinimumHeight(40);

    splitProgram->addWidget(sgProgram);
    splitProgram->addWidget(mmComment);
    splitProgram->setStretchFactor(0, 1);
    splitProgram->setStretchFactor(1, 0);
    splitProgram->setSizes({347, 50});

    imgArrow = Named(new QLabel(sgProgram), "imgArrow", QStringLiteral("Programmzeiger"));
    imgArrow->setPixmap(Images::Arrow());
    imgArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgArrow->resize(16, 16);

    connect(sgProgram, &TProgramGrid::TopLeftChanged, this, &TfrmMain::sgProgramTopLeftChanged);
    connect(sgProgram->verticalHeader(), &QHeaderView::sectionResized, this,
            &TfrmMain::sgProgramTopLeftChanged);
    connect(&fTable, &QAbstractItemModel::rowsInserted, this, &TfrmMain::sgProgramTopLeftChanged);
    connect(&fTable, &QAbstractItemModel::rowsRemoved, this, &TfrmMain::sgProgramTopLeftChanged);
    connect(&fTable, &QAbstractItemModel::modelReset, this, &TfrmMain::sgProgramTopLeftChanged);
    // The grid records the cell under the menu (fPrgPopupPos) before it asks.
    connect(sgProgram, &TProgramGrid::PopupRequested, this,
            [this](const QPoint& globalPos) { popProgram->popup(globalPos); });
    // Every change of the program marks the document: parameter edits that
    // leave a program, and commands picked or deleted in the chooser.
    connect(sgProgram, &TProgramGrid::ProgramEdited, this, [this] { fDocument.MarkChanged(); });
    connect(sgProgram, &TProgramGrid::CommandChanged, this, [this] { fDocument.MarkChanged(); });
    // Comment changes and splitter moves (scroll-bar rule included).
    mmComment->AttachSplitter(splitProgram);
    connect(mmComment, &TCommentBox::CommentChanged, this, &TfrmMain::mmCommentChange);
}

void TfrmMain::CreateControlGroups() {
    grpControls = Named(new QGroupBox(QStringLiteral("Steuerung"), clientArea), "grpControls",
                        QStringLiteral("Steuerung"));
    fClientLayout->Add(grpControls, QRect(201, 115, 105, 89), Qt::LeftEdge | Qt::TopEdge);
    auto* controlsLayout = new TAnchorLayout(grpControls, QSize(105, 89));

    auto makeButton = [this, controlsLayout](const char* name, const char* glyph,
                                             const QString& hint, const QRect& rect,
                                             void (TfrmMain::*handler)()) {
        auto* button = Named(new QPushButton(grpControls), name, hint);
        button->setIcon(Images::Glyph(QLatin1String(glyph)));
        button->setIconSize(QSize(16, 16));
        button->setToolTip(hint);
        button->setProperty("glyph", QLatin1String(glyph));
        controlsLayout->Add(button, rect, Qt::LeftEdge | Qt::TopEdge);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, handler] { RunCommand([&] { (this->*handler)(); }); });
        return button;
    };
    btnStart = makeButton("btnStart", "play", QStringLiteral("Programm starten"),
                          QRect(8, 24, 29, 25), &TfrmMain::btnStartClick);
    btnStop = makeButton("btnStop", "stop", QStringLiteral("Programm stoppen"),
                         QRect(39, 24, 28, 25), &TfrmMain::btnStopClick);
    btnStep = makeButton("btnStep", "step", QStringLiteral("Einzelschritt"), QRect(69, 24, 28, 25),
                         &TfrmMain::btnStepClick);
    btnReset = makeButton("btnReset", "reset", QStringLiteral("Programm zurücksetzen"),
                          QRect(8, 51, 29, 25), &TfrmMain::btnResetClick);
    btnStop->setEnabled(false);

    grpTimer = Named(new QGroupBox(QStringLiteral("Geschwindigkeit"), clientArea), "grpTimer",
                     QStringLiteral("Geschwindigkeit"));
    fClientLayout->Add(grpTimer, QRect(201, 210, 105, 70), Qt::LeftEdge | Qt::TopEdge);
    auto* timerLayout = new TAnchorLayout(grpTimer, QSize(105, 70));
    imgTimer = Named(new QLabel(grpTimer), "imgTimer", QStringLiteral("Uhr"));
    imgTimer->setPixmap(Images::Clock());
    timerLayout->Add(imgTimer, QRect(8, 16, 24, 24), Qt::LeftEdge | Qt::TopEdge);
    lblSpeed = Named(new QLabel(QStringLiteral("25 ms/step"), grpTimer), "lblSpeed",
                     QStringLiteral("Pause je Schritt"));
    timerLayout->Add(lblSpeed, QRect(38, 20, 64, 16), Qt::LeftEdge | Qt::TopEdge);
    tbSpeed = Named(new QSlider(Qt::Horizontal, grpTimer), "tbSpeed",
                    QStringLiteral("Geschwindigkeit: Pause je Schritt in Millisekunden"));
    timerLayout->Add(tbSpeed, QRect(3, 42, 99, 20), Qt::LeftEdge | Qt::TopEdge);
    tbSpeed->setRange(0, 500);
    tbSpeed->setValue(25);
    tbSpeed->setTickPosition(QSlider::NoTicks);
    connect(tbSpeed, &QSlider::valueChanged, this, &TfrmMain::tbSpeedChange);
}

void TfrmMain::CreateRegisterArea() {
    grpRegisters = Named(new QGroupBox(DataTypeCaption(dtByte), clientArea), "grpRegisters",
                         QStringLiteral("Datenregister"));
    fClientLayout->Add(grpRegisters, QRect(310, 4, 387, 425),
                       Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, QSize(185, 0));
    auto* registerLayout = new TAnchorLayout(grpRegisters, QSize(387, 425));
    sbxRegisters = Named(new TRegisterScrollBox(grpRegisters), "sbxRegisters",
                         QStringLiteral("Registerbereich"));
    registerLayout->Add(sbxRegisters, QRect(2, 17, 383, 381),
                        Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    connect(sbxRegisters, &TRegisterScrollBox::MouseWheelDown, this,
            &TfrmMain::sbxRegistersMouseWheelDown);
    connect(sbxRegisters, &TRegisterScrollBox::MouseWheelUp, this,
            &TfrmMain::sbxRegistersMouseWheelUp);
    connect(sbxRegisters, &TRegisterScrollBox::Resized, this, &TfrmMain::sbxRegistersResize);

    pnlRegisters =
        Named(new QWidget(grpRegisters), "pnlRegisters", QStringLiteral("Registeranzahl"));
    registerLayout->Add(pnlRegisters, QRect(2, 398, 383, 27),
                        Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    fCountLayout = new TAnchorLayout(pnlRegisters, QSize(383, 27));

    Label1 = Named(new QLabel(QStringLiteral("Anzahl:"), pnlRegisters), "Label1",
                   QStringLiteral("Anzahl:"));
    Label1->setFont(TahomaPixelFont(11, true));
    Label1->adjustSize();
    fCountLayout->Add(Label1, QRect(QPoint(8, 6), Label1->size()), Qt::LeftEdge | Qt::TopEdge);

    seRegCount =
        Named(new TClampSpinBox(pnlRegisters), "seRegCount", QStringLiteral("Anzahl der Register"));
    seRegCount->setRange(1, RegisterBank::MaxRegisters);
    seRegCount->setValue(8);
    fCountLayout->Add(seRegCount, QRect(55, 4, 50, 21), Qt::LeftEdge | Qt::TopEdge);

    btnSetRegCount = Named(new QPushButton(pnlRegisters), "btnSetRegCount",
                           QStringLiteral("Registeranzahl übernehmen"));
    btnSetRegCount->setIcon(Images::Glyph(QStringLiteral("check")));
    btnSetRegCount->setIconSize(QSize(14, 14));
    btnSetRegCount->setAutoDefault(false);
    fCountLayout->Add(btnSetRegCount, QRect(106, 4, 23, 21), Qt::LeftEdge | Qt::TopEdge);

    btnClearRegs = Named(new QPushButton(QStringLiteral("Leeren"), pnlRegisters), "btnClearRegs",
                         QStringLiteral("Register leeren"));
    btnClearRegs->setAutoDefault(false);
    fCountLayout->Add(btnClearRegs, QRect(335, 4, 45, 21), Qt::TopEdge | Qt::RightEdge);

    connect(btnSetRegCount, &QPushButton::clicked, this,
            [this] { RunCommand([this] { btnSetRegCountClick(); }); });
    connect(btnClearRegs, &QPushButton::clicked, this,
            [this] { RunCommand([this] { btnClearRegsClick(); }); });

    connect(&fRegisters, &RegisterBank::RegisterAdded, this, &TfrmMain::RegisterAdded);
    connect(&fRegisters, &RegisterBank::RegisterRemoving, this, &TfrmMain::RegisterRemoving);
}

void TfrmMain::CreateStatusBar() {
    statusBar = Named(new TStatusBar(clientArea), "statusBar", QStringLiteral("Statusleiste"));
    fClientLayout->Add(
        statusBar,
        QRect(0, ClientHeight - TStatusBar::DesignHeight, ClientWidth, TStatusBar::DesignHeight),
        Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    statusBar->AddPanel(QStringLiteral("Schritte:"), 50, Qt::AlignRight, false);
    statusBar->AddPanel(QStringLiteral("0"), 50, Qt::AlignLeft, true);
    statusBar->AddPanel(QStringLiteral("Befehl:"), 50, Qt::AlignRight, false);
    statusBar->AddPanel(QStringLiteral("1: ()"), 70, Qt::AlignLeft, true);
    statusBar->AddPanel(QStringLiteral("Datei:"), 45, Qt::AlignRight, false);
    statusBar->AddPanel(QStringLiteral("[Unbenannt]"), 285, Qt::AlignLeft, true);
    statusBar->AddPanel(QStringLiteral("© ") + QUrl(MakerWebAddress()).host(), 150, Qt::AlignLeft,
                        false);
    statusBar->SetLinkPanel(pnlWeb);
    statusBar->Panel(pnlSteps)->SetLabel(QStringLiteral("Schritte:"));
    statusBar->Panel(pnlCommand)->SetLabel(QStringLiteral("Befehl:"));
    statusBar->Panel(pnlFile)->SetLabel(QStringLiteral("Datei:"));
    // The engine's two panels are formatted when the bar paints, from what
    // the last step recorded.
    statusBar->SetPanelTextSource(pnlSteps, [this] { return FormatStepCount(fShownSteps); });
    statusBar->SetPanelTextSource(pnlCommand, [this] {
        return fShownRow > 0 ? ProgramTable::InstructionText(fShownRow, fShownCommand, fShownParam)
                             : QStringLiteral("1: ()");
    });
    connect(statusBar, &TStatusBar::Resized, this, &TfrmMain::FormResize);
    connect(statusBar, &TStatusBar::Clicked, this,
            [this](const QPoint& position) { RunCommand([&] { statusBarClick(position); }); });
}

QAction* TfrmMain::MakeAction(const char* name, const QString& caption,
                              const QKeySequence& shortcut, int icon, void (TfrmMain::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    if (icon >= 0) action->setIcon(Images::MenuIcon(icon));
    if (handler)
        connect(action, &QAction::triggered, this,
                [this, handler] { RunCommand([&] { (this->*handler)(); }); });
    return action;
}

void TfrmMain::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    bar->setAccessibleName(QStringLiteral("Hauptmenü"));

    QMenu* file = bar->addMenu(QStringLiteral("Datei"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->setAccessibleName(QStringLiteral("Datei"));
    mnuBtnNew = MakeAction("mnuBtnNew", QStringLiteral("Neu"), QKeySequence(Qt::CTRL | Qt::Key_N),
                           0, &TfrmMain::mnuBtnNewClick);
    mnuBtnOpen = MakeAction("mnuBtnOpen", QStringLiteral("Öffnen..."),
                            QKeySequence(Qt::CTRL | Qt::Key_O), 1, &TfrmMain::mnuBtnOpenClick);
    mnuBtnSave = MakeAction("mnuBtnSave", QStringLiteral("Speichern"),
                            QKeySequence(Qt::CTRL | Qt::Key_S), 2, &TfrmMain::mnuBtnSaveClick);
    mnuBtnSaveAs = MakeAction("mnuBtnSaveAs", QStringLiteral("Speichern unter..."),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), -1,
                              &TfrmMain::mnuBtnSaveAsClick);
    mnuBtnExpBack = MakeAction("mnuBtnExpBack", QStringLiteral("TLC-Datei (Original-Format)"), {},
                               17, &TfrmMain::mnuBtnExpBackClick);
    mnuBtnExpTxt = MakeAction("mnuBtnExpTxt", QStringLiteral("Text-Datei"), {}, 18,
                              &TfrmMain::mnuBtnExpTxtClick);
    mnuBtnPrint = MakeAction("mnuBtnPrint", QStringLiteral("Drucken..."),
                             QKeySequence(Qt::CTRL | Qt::Key_P), 19, &TfrmMain::mnuBtnPrintClick);
    mnuBtnPrintPreview = MakeAction("mnuBtnPrintPreview", QStringLiteral("Druckvorschau..."), {},
                                    -1, &TfrmMain::mnuBtnPrintPreviewClick);
    mnuBtnTestCases =
        MakeAction("mnuBtnTestCases", QStringLiteral("Testfälle prüfen..."),
                   QKeySequence(Qt::CTRL | Qt::Key_T), -1, &TfrmMain::mnuBtnTestCasesClick);
    mnuBtnExit = MakeAction("mnuBtnExit", QStringLiteral("Beenden"),
                            QKeySequence(Qt::ALT | Qt::Key_F4), 3, &TfrmMain::mnuBtnExitClick);
    file->addAction(mnuBtnNew);
    file->addAction(mnuBtnOpen);
    file->addSeparator();
    file->addAction(mnuBtnSave);
    file->addAction(mnuBtnSaveAs);
    file->addSeparator();
    mnuExport = file->addMenu(Images::MenuIcon(16), QStringLiteral("Exportieren"));
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnuExport->setAccessibleName(QStringLiteral("Exportieren"));
    mnuExport->addAction(mnuBtnExpBack);
    mnuExport->addAction(mnuBtnExpTxt);
    file->addSeparator();
    file->addAction(mnuBtnPrint);
    file->addAction(mnuBtnPrintPreview);
    file->addAction(mnuBtnTestCases);
    file->addSeparator();
    file->addAction(mnuBtnExit);

    QMenu* edit = bar->addMenu(QStringLiteral("Bearbeiten"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->setAccessibleName(QStringLiteral("Bearbeiten"));
    mnuBtnAddRow = MakeAction("mnuBtnAddRow", QStringLiteral("Zeile(n) einfügen"),
                              QKeySequence(Qt::CTRL | Qt::Key_I), 8, &TfrmMain::mnuBtnAddRowClick);
    mnuBtnDelRow =
        MakeAction("mnuBtnDelRow", QStringLiteral("Zeile(n) löschen"),
                   QKeySequence(Qt::CTRL | Qt::Key_Delete), 5, &TfrmMain::mnuBtnDelRowClick);
    mnuBtnDelComment =
        MakeAction("mnuBtnDelComment", QStringLiteral("Kommentar löschen"),
                   QKeySequence(Qt::ALT | Qt::Key_Delete), 4, &TfrmMain::mnuBtnDelCommentClick);
    edit->addAction(mnuBtnAddRow);
    edit->addAction(mnuBtnDelRow);
    edit->addSeparator();
    edit->addAction(mnuBtnDelComment);

    QMenu* settings = bar->addMenu(QStringLiteral("Einstellungen"));
    settings->setObjectName(QStringLiteral("mnuSettings"));
    settings->setAccessibleName(QStringLiteral("Einstellungen"));
    mnuRegisterType = settings->addMenu(Images::MenuIcon(12), QStringLiteral("Registertyp"));
    mnuRegisterType->setObjectName(QStringLiteral("mnuRegisterType"));
    mnuRegisterType->setAccessibleName(QStringLiteral("Registertyp"));
    mnuBtnDTByte = MakeAction("mnuBtnDTByte", QStringLiteral("Byte (0 - 255)"),
                              QKeySequence(Qt::Key_F5), -1, nullptr);
    // The ShortInt type runs from -128; the caption says so.
    mnuBtnDTShortInt = MakeAction("mnuBtnDTShortInt", QStringLiteral("ShortInt (-128 - 127)"),
                                  QKeySequence(Qt::Key_F6), -1, nullptr);
    mnuBtnDTWord = MakeAction("mnuBtnDTWord", QStringLiteral("Word (0 - 65535)"),
                              QKeySequence(Qt::Key_F7), -1, nullptr);
    mnuBtnDTSmallInt = MakeAction("mnuBtnDTSmallInt", QStringLiteral("SmallInt (-32768 - 32767)"),
                                  QKeySequence(Qt::Key_F8), -1, nullptr);
    // One radio group, in which choosing the checked item unchecks it.
    auto* registerTypes = new QActionGroup(this);
    registerTypes->setObjectName(QStringLiteral("grpRegisterTypes"));
    registerTypes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* item : {mnuBtnDTByte, mnuBtnDTShortInt, mnuBtnDTWord, mnuBtnDTSmallInt}) {
        RouteRegisterTypeItem(item);
        registerTypes->addAction(item);
    }
    mnuBtnDTByte->setChecked(true);
    mnuRegisterType->addAction(mnuBtnDTByte);
    mnuRegisterType->addAction(mnuBtnDTShortInt);
    mnuRegisterType->addSeparator();
    mnuRegisterType->addAction(mnuBtnDTWord);
    mnuRegisterType->addAction(mnuBtnDTSmallInt);
    mnuBtnSettings = MakeAction("mnuBtnSettings", QStringLiteral("Optionen"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), 9,
                                &TfrmMain::mnuBtnSettingsClick);
    settings->addAction(mnuBtnSettings);
    CreateZoomMenu(settings);

    QMenu* help = bar->addMenu(QStringLiteral("Hilfe"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->setAccessibleName(QStringLiteral("Hilfe"));
    mnuBtnHelp = MakeAction("mnuBtnHelp", QStringLiteral("Hilfe"), QKeySequence(Qt::Key_F1), 13,
                            &TfrmMain::mnuBtnHelpClick);
    mnuBtnUpdate = MakeAction("mnuBtnUpdate", QStringLiteral("Update"), QKeySequence(Qt::Key_F11),
                              14, &TfrmMain::mnuBtnUpdateClick);
    mnuBtnAbout = MakeAction("mnuBtnAbout", QStringLiteral("Über..."), QKeySequence(Qt::Key_F12),
                             15, &TfrmMain::mnuBtnAboutClick);
    help->addAction(mnuBtnHelp);
    help->addSeparator();
    help->addAction(mnuBtnAbout);
    // The Update item is not shown in the menu, yet F11 runs it. Qt turns
    // a hidden action off, so the action stays enabled and visible and is
    // carried by the window instead of the menu.
    addAction(mnuBtnUpdate);

    actSelectAll =
        MakeAction("actSelectAll", QStringLiteral("Alles markieren"),
                   QKeySequence(Qt::CTRL | Qt::Key_A), -1, &TfrmMain::actSelectAllExecute);
    addAction(actSelectAll);
}

void TfrmMain::CreateZoomMenu(QMenu* settings) {
    // "Zoom" stands between "Registertyp" and "Optionen".
    mnuZoom = new QMenu(QStringLiteral("Zoom"), settings);
    mnuZoom->setObjectName(QStringLiteral("mnuZoom"));
    mnuZoom->setAccessibleName(QStringLiteral("Zoom"));
    settings->insertMenu(mnuBtnSettings, mnuZoom);
    mnuBtnZoomIn = MakeAction("mnuBtnZoomIn", QStringLiteral("Vergrößern"), {}, -1,
                              &TfrmMain::mnuBtnZoomInClick);
    // Ctrl+= too: the key that carries "+" on many keyboards without Shift.
    mnuBtnZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuBtnZoomOut =
        MakeAction("mnuBtnZoomOut", QStringLiteral("Verkleinern"),
                   QKeySequence(Qt::CTRL | Qt::Key_Minus), -1, &TfrmMain::mnuBtnZoomOutClick);
    mnuBtnZoomReset =
        MakeAction("mnuBtnZoomReset", QStringLiteral("Normalgröße"),
                   QKeySequence(Qt::CTRL | Qt::Key_0), -1, &TfrmMain::mnuBtnZoomResetClick);
    mnuZoom->addAction(mnuBtnZoomIn);
    mnuZoom->addAction(mnuBtnZoomOut);
    mnuZoom->addSeparator();
    mnuZoom->addAction(mnuBtnZoomReset);
    UpdateZoomItems();
}

void TfrmMain::UpdateZoomItems() {
    // At a limit the step that would pass it is off.
    mnuBtnZoomIn->setEnabled(Zoom().Percent() < TZoom::MaxPercent);
    mnuBtnZoomOut->setEnabled(Zoom().Percent() > TZoom::MinPercent);
    mnuBtnZoomReset->setEnabled(Zoom().Percent() != TZoom::MinPercent);
}

void TfrmMain::RouteRegisterTypeItem(QAction* item) {
    // The four items check themselves: choosing one flips its own check
    // mark, one that became checked unchecks the other three, and then the
    // common handler runs. Choosing the checked item leaves none checked.
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item](bool checked) {
        if (checked)
            for (QAction* other : {mnuBtnDTByte, mnuBtnDTShortInt, mnuBtnDTWord, mnuBtnDTSmallInt})
                if (other != item) other->setChecked(false);
        RunCommand([this] { mnuBtnDTByteClick(); });
    });
}

void TfrmMain::CreatePopupMenu() {
    popProgram = new QMenu(this);
    popProgram->setObjectName(QStringLiteral("popProgram"));
    popProgram->setAccessibleName(QStringLiteral("Programmzeile"));
    popBtnAddRowBefore = MakeAction("popBtnAddRowBefore", QStringLiteral("Zeile oberhalb einfügen"),
                                    {}, 7, &TfrmMain::popBtnAddRowBeforeClick);
    popBtnAddRowAfter = MakeAction("popBtnAddRowAfter", QStringLiteral("Zeile unterhalb einfügen"),
                                   {}, 6, &TfrmMain::popBtnAddRowAfterClick);
    popBtnDelRow = MakeAction("popBtnDelRow", QStringLiteral("Zeile löschen"), {}, 5,
                              &TfrmMain::popBtnDelRowClick);
    popProgram->addAction(popBtnAddRowBefore);
    popProgram->addAction(popBtnAddRowAfter);
    popProgram->addSeparator();
    popProgram->addAction(popBtnDelRow);
}

void TfrmMain::CreateInplaceChooser() {
    cbxInplace =
        Named(new TComboBoxWTab(pnlProgram), "cbxInplace", QStringLiteral("Befehl wählen"));
    cbxInplace->setGeometry(56, 60, 82, 21);
    // The grid fills in the commands, turns WantTabs on and hides it.
    sgProgram->AttachInplaceEditor(cbxInplace);
}

void TfrmMain::SetTabOrder() {
    // Program, registers, run controls (Start, Stop, Reset, Step), speed.
    QList<QWidget*> chain{sgProgram, mmComment};
    for (TframeRegister* panel : fRegisterPanels)
        chain.append(panel->edValue);
    chain << seRegCount << btnSetRegCount << btnClearRegs << btnStart << btnStop << btnReset
          << btnStep << tbSpeed;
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
    // 3. The in-place command chooser, hidden until a command cell is chosen.
    CreateInplaceChooser();
    // 4. The grid: header, column widths and labels come with the table.
    fTable.RenumberLabels();
    // 5. Pointer 1 and step count 0 are the engine's starting state.
    // 6. The arrow sits on the grid beside the pointer's row.
    fArrowRow = fEngine.PrgPos();
    PlaceArrowNow();
    // 7. Qt paints every widget double-buffered already.
    // 8. The document starts without a name and unchanged; the status bar
    //    keeps "[Unbenannt]" until a document command writes it.
    // 9. The register bank.
    SetRegisterCount(seRegCount->value());
    SetTabOrder();
    FormResize();
}

void TfrmMain::FormShow() {
    // Row 1's parameter cell, then the command-line file the first time.
    RunCommand(
        [this] { fDocument.FormShow(WithoutZoomOption(QCoreApplication::arguments().mid(1))); });
    PlaceArrowNow();
}

void TfrmMain::FormResize() {
    // The file-name panel takes what the other panels leave.
    int others = 0;
    for (int i = 0; i < statusBar->PanelCount(); ++i)
        if (i != pnlFile) others += statusBar->PanelWidth(i);
    statusBar->SetPanelWidth(pnlFile, std::max(0, statusBar->width() - others));
}

bool TfrmMain::FormCloseQuery() {
    // Closing runs New with its save question; only a save that the answer
    // Ja started and that did not happen keeps the window open.
    return fDocument.CloseQuery();
}

void TfrmMain::FormDestroy() {
    Q_ASSERT(!fEngine.Running());
    SetRegisterCount(0);
    // The grid lets go of the table before the table goes.
    sgProgram->SetTable(nullptr);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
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

// ---------------------------------------------------------------------------
// The engine's host

void TfrmMain::ShowError(const QString& message) {
    ShowPlainMessage(this, message);
}

void TfrmMain::ShowStepCount(qint64 steps) {
    fShownSteps = steps;
    statusBar->Invalidate();
}

void TfrmMain::ShowInstruction(int row) {
    // The panel shows the row as it was at the step, also when the table
    // changes before the next paint.
    fShownRow = row;
    fShownCommand = fTable.GetCell(ProgramTable::ColCmd, row);
    fShownParam = fTable.GetCell(ProgramTable::ColParam, row);
    statusBar->Invalidate();
}

void TfrmMain::SetControlEnabled(TControl control, bool enabled) {
    switch (control) {
    case ctlStart:
        btnStart->setEnabled(enabled);
        break;
    case ctlStop:
        btnStop->setEnabled(enabled);
        break;
    case ctlStep:
        btnStep->setEnabled(enabled);
        break;
    case ctlReset:
        btnReset->setEnabled(enabled);
        break;
    case ctlRegisterControls:
        pnlRegisters->setEnabled(enabled);
        break;
    }
}

void TfrmMain::SetRegisterPanelEnabled(int index, bool enabled) {
    if (TframeRegister* panel = RegisterPanel(index)) panel->setEnabled(enabled);
}

void TfrmMain::SetGridEditing(bool enabled) {
    sgProgram->SetEditingEnabled(enabled);
}

void TfrmMain::PlaceArrow(int row) {
    fArrowRow = row;
    fArrowDisplay.Touch();
}

void TfrmMain::PlaceArrowNow() {
    // The cell is in the grid's widget coordinates; a row out of view gives
    // an empty rectangle, and the arrow hides.
    const QRect cell = sgProgram->CellRect(0, fArrowRow);
    const QPoint target(sgProgram->contentsRect().left() + Zoomed(135), cell.top());
    const bool visible = !cell.isEmpty();
    ++fArrowUpdates;
    if (imgArrow->pos() != target) {
        imgArrow->move(target);
        ++fArrowMoves;
    }
    imgArrow->setVisible(visible);
    imgArrow->raise();
}

void TfrmMain::ProcessEvents() {
    fEventPacer.EventsDue();
    QCoreApplication::processEvents();
}

bool TfrmMain::Terminating() {
    return ApplicationTerminating();
}

void TfrmMain::FlushDisplay() {
    fArrowDisplay.FlushNow();
    PlaceArrowNow();
    statusBar->update();
    for (TframeRegister* panel : fRegisterPanels)
        panel->SyncDisplay();
}

// ---------------------------------------------------------------------------
// Run controls

void TfrmMain::btnStartClick() {
    fEngine.Start();
}

void TfrmMain::btnStopClick() {
    fEngine.Stop();
}

void TfrmMain::btnStepClick() {
    fEngine.Step();
}

void TfrmMain::btnResetClick() {
    fEngine.Reset();
}

void TfrmMain::tbSpeedChange() {
    fSpeed = tbSpeed->value();
    lblSpeed->setText(QString::number(fSpeed) + QStringLiteral(" ms/step"));
}

// ---------------------------------------------------------------------------
// Registers

TframeRegister* TfrmMain::RegisterPanel(int index) const {
    return index >= 0 && index < RegisterPanelCount() ? fRegisterPanels[size_t(index)] : nullptr;
}

void TfrmMain::SetRegisterCount(int count) {
    // Panels are placed in the unscrolled area; the view returns to where
    // it was, as far as the new range allows.
    QScrollBar* bar = sbxRegisters->verticalScrollBar();
    const int position = bar->value();
    bar->setValue(0);
    fRegisters.SetRegisterCount(count);
    sbxRegisters->SetContentHeight(RegisterPanelCount() * Zoomed(TframeRegister::DesignHeight));
    bar->setValue(position);
    SetTabOrder();
}

void TfrmMain::RegisterAdded(int index) {
    auto* panel = new TframeRegister(fRegisters.Register(index), sbxRegisters->Content());
    panel->setObjectName(QStringLiteral("RegFrame") + QString::number(index));
    const int height = Zoomed(TframeRegister::DesignHeight);
    panel->setGeometry(0, index * height, sbxRegisters->width() - 20, height);
    panel->show();
    fRegisterPanels.insert(fRegisterPanels.begin() + index, panel);
}

void TfrmMain::RegisterRemoving(int index) {
    TframeRegister* panel = fRegisterPanels[size_t(index)];
    fRegisterPanels.erase(fRegisterPanels.begin() + index);
    delete panel;
}

void TfrmMain::PlaceRegisterPanels() {
    const int height = Zoomed(TframeRegister::DesignHeight);
    for (size_t i = 0; i < fRegisterPanels.size(); ++i)
        fRegisterPanels[i]->setGeometry(0, int(i) * height, sbxRegisters->width() - 20, height);
}

void TfrmMain::btnSetRegCountClick() {
    // A typed value outside 1..64 is brought to the nearer limit.
    SetRegisterCount(seRegCount->Value());
}

void TfrmMain::btnClearRegsClick() {
    fRegisters.Clear();
}

void TfrmMain::mnuBtnTestCasesClick() {
    if (!dlgTestCases) {
        dlgTestCases = new TdlgTestCases(fTable, this);
        dlgTestCases->SetFileChooser([this](QWidget* parent, QString& fileName) {
            return fPrompts->ChooseTestCaseFile(parent, fileName);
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
    if (fEngine.Running()) {
        ShowNotice(QStringLiteral("Ein Fall kann erst übernommen werden, wenn das Programm "
                                  "nicht mehr läuft."));
        return;
    }
    QAction* const items[] = {mnuBtnDTByte, mnuBtnDTShortInt, mnuBtnDTWord, mnuBtnDTSmallInt};
    for (QAction* item : items)
        item->setChecked(item == items[type]);
    mnuBtnDTByteClick();
    seRegCount->setValue(registers);
    btnSetRegCountClick();
    for (int i = 0; i < values.size(); ++i)
        fRegisters.SetRegister(i, values[i]);
    fRegisters.SaveUndo();
    fEngine.Reset();
    FlushDisplay();
}

void TfrmMain::mnuBtnDTByteClick() {
    if (!mnuBtnDTByte->isChecked() && !mnuBtnDTShortInt->isChecked() &&
        !mnuBtnDTWord->isChecked() && !mnuBtnDTSmallInt->isChecked())
        mnuBtnDTByte->setChecked(true);
    const TDataType type = ChosenDataType(mnuBtnDTByte->isChecked(), mnuBtnDTShortInt->isChecked(),
                                          mnuBtnDTWord->isChecked(), mnuBtnDTSmallInt->isChecked());
    grpRegisters->setTitle(DataTypeCaption(type));
    fRegisters.SetDataType(type);
}

void TfrmMain::sbxRegistersMouseWheelDown() {
    QScrollBar* bar = sbxRegisters->verticalScrollBar();
    bar->setValue(bar->value() + 5);
}

void TfrmMain::sbxRegistersMouseWheelUp() {
    QScrollBar* bar = sbxRegisters->verticalScrollBar();
    bar->setValue(bar->value() - 5);
}

void TfrmMain::sbxRegistersResize() {
    // Each panel follows the width of the area; its picture repaints with
    // the next frame.
    PlaceRegisterPanels();
}

// ---------------------------------------------------------------------------
// Window commands

void TfrmMain::mnuBtnExitClick() {
    close();
}

// Document commands.
void TfrmMain::mnuBtnNewClick() {
    fDocument.New();
}

void TfrmMain::mnuBtnOpenClick() {
    fDocument.Open();
}

void TfrmMain::mnuBtnSaveClick() {
    fDocument.Save();
}

void TfrmMain::mnuBtnSaveAsClick() {
    fDocument.SaveAs();
}

void TfrmMain::mnuBtnExpBackClick() {
    fDocument.ExportExchangeFile();
}

void TfrmMain::mnuBtnExpTxtClick() {
    fDocument.ExportTextFile();
}

void TfrmMain::mnuBtnPrintClick() {
    fPrint->Print(ProgramListing());
}

void TfrmMain::mnuBtnPrintPreviewClick() {
    fPrint->Preview(ProgramListing());
}

TListingInput TfrmMain::ProgramListing() {
    // The file name without its folder.
    const QString& name = fDocument.Filename();
    TListingInput listing = ListingFromGrid(*sgProgram, QStringLiteral("TolvarComputer XP"),
                                            name.mid(name.lastIndexOf(u'/') + 1), CommentLines());
    // The page takes the columns at their unzoomed widths.
    for (int& width : listing.columnWidths)
        width = qRound(width / Zoom().Factor());
    return listing;
}

void TfrmMain::mnuBtnAddRowClick() {
    ShowAddRowDialog(1, false);
}

void TfrmMain::mnuBtnDelRowClick() {
    ShowDelRowDialog(1);
}

void TfrmMain::mnuBtnDelCommentClick() {
    // Emptying a comment that held text is a change of the document.
    if (!mmComment->document()->isEmpty()) mmComment->clear();
}

// The context menu's items act on the row under the mouse (fPrgPopupPos),
// not on the current cell; the header or no cell gives row 1.
void TfrmMain::popBtnAddRowBeforeClick() {
    ShowAddRowDialog(sgProgram->PrgPopupPos().y(), false);
}

void TfrmMain::popBtnAddRowAfterClick() {
    ShowAddRowDialog(sgProgram->PrgPopupPos().y(), true);
}

void TfrmMain::popBtnDelRowClick() {
    ShowDelRowDialog(sgProgram->PrgPopupPos().y());
}

void TfrmMain::ShowAddRowDialog(int row, bool after) {
    if (!dlgAddRow) return;
    dlgAddRow->SetTable(&fTable);
    dlgAddRow->SetConfirm(IszConfirm(dlgAddRow));
    connect(dlgAddRow, &TdlgAddRow::TableChanged, this, &TfrmMain::ProgramRowsChanged,
            Qt::UniqueConnection);
    dlgAddRow->Prepare(fTable.RowCount(), row, after);
    // During a run this holds the run until the dialog closes; the next
    // step reads the changed table.
    dlgAddRow->exec();
}

void TfrmMain::ShowDelRowDialog(int row) {
    if (!dlgDelRow) return;
    dlgDelRow->SetTable(&fTable);
    dlgDelRow->SetConfirm(IszConfirm(dlgDelRow));
    connect(dlgDelRow, &TdlgDelRow::TableChanged, this, &TfrmMain::ProgramRowsChanged,
            Qt::UniqueConnection);
    dlgDelRow->Prepare(fTable.RowCount(), row);
    dlgDelRow->exec();
}

TConfirmIsz TfrmMain::IszConfirm(QWidget* dialog) {
    // Asked through fPrompts, which tests replace to answer it.
    return [this, dialog](const QString& text) { return fPrompts->AskIszWarning(dialog, text); };
}

void TfrmMain::ProgramRowsChanged() {
    // Every change of the program marks the document.
    fDocument.MarkChanged();
}
void TfrmMain::actSelectAllExecute() {
    SelectAllInFocusedControl();
}

void TfrmMain::mmCommentChange() {
    fDocument.MarkChanged();
}

void TfrmMain::mnuBtnSettingsClick() {
    // The dialog applies its own changes; its result is of no interest here.
    if (dlgSettings) dlgSettings->exec();
}

void TfrmMain::mnuBtnZoomInClick() {
    Zoom().ZoomIn();
}

void TfrmMain::mnuBtnZoomOutClick() {
    Zoom().ZoomOut();
}

void TfrmMain::mnuBtnZoomResetClick() {
    Zoom().Reset();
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
    if (statusBar->PanelAt(position.x()) == pnlWeb) OpenWithDesktop(QUrl(MakerWebAddress()));
}

void TfrmMain::sgProgramTopLeftChanged() {
    PlaceArrow(fArrowRow);
}

// ---------------------------------------------------------------------------
// The document's host

void TfrmMain::SetPrompts(TPrompts* prompts) {
    fPrompts = prompts ? prompts : fRealPrompts.get();
}

void TfrmMain::SetPrintDialogs(TPrintDialogs* dialogs) {
    fPrint->SetDialogs(dialogs);
}

bool TfrmMain::AskYesNo(const QString& question) {
    return fPrompts->AskYesNo(this, question);
}

bool TfrmMain::ChooseOpenFile(QString& fileName, int& filterIndex) {
    return fPrompts->ChooseOpenFile(this, fileName, filterIndex);
}

bool TfrmMain::ChooseSaveFile(QString& fileName) {
    return fPrompts->ChooseSaveFile(this, fileName);
}

bool TfrmMain::ChooseExportFile(TExportKind kind, QString& fileName) {
    return fPrompts->ChooseExportFile(this, kind, fileName);
}

void TfrmMain::ShowNotice(const QString& text) {
    ShowPlainMessage(this, text);
}

void TfrmMain::ReportError(const QString& message) {
    ShowErrorReport(this, message);
}

QStringList TfrmMain::CommentLines() {
    return mmComment->Lines();
}

void TfrmMain::SetCommentLines(const QStringList& lines) {
    mmComment->SetLines(lines);
    mmComment->moveCursor(QTextCursor::Start);
    mmComment->ensureCursorVisible();
}

void TfrmMain::SetFileNamePanel(const QString& text) {
    statusBar->SetPanelText(pnlFile, text);
}

void TfrmMain::MakeFirstParamCurrent() {
    sgProgram->SetCurrentCell(ProgramTable::ColParam, 1);
}

// ---------------------------------------------------------------------------
// Zoom

void TfrmMain::ApplyZoom() {
    const int oldPercent = fZoomPercent;
    fZoomPercent = Zoom().Percent();
    const qreal ratio = qreal(fZoomPercent) / oldPercent;
    // The anchor layouts, the grid, the register panels and the status
    // bar follow the zoom by themselves; here go fonts, pictures and what
    // the window sizes itself.
    setFont(WindowFont(Zoomed(11)));
    Label1->setFont(Zoomed(TahomaPixelFont(11, true)));
    for (QMenu* menu : findChildren<QMenu*>()) {
        // Menus are windows of their own and take no font from the window.
        if (fZoomPercent == TZoom::MinPercent)
            menu->setFont(QFont());
        else
            menu->setFont(Zoomed(QApplication::font(menu)));
    }
    imgLogo->setPixmap(Images::Logo(Zoomed(105)));
    imgTimer->setPixmap(Images::Clock(Zoomed(24)));
    imgArrow->setPixmap(Images::Arrow(Zoomed(16)));
    imgArrow->resize(Zoomed(QSize(16, 16)));
    for (QPushButton* button : {btnStart, btnStop, btnStep, btnReset}) {
        button->setIcon(Images::Glyph(button->property("glyph").toString(), Zoomed(16)));
        button->setIconSize(Zoomed(QSize(16, 16)));
    }
    btnSetRegCount->setIcon(Images::Glyph(QStringLiteral("check"), Zoomed(14)));
    btnSetRegCount->setIconSize(Zoomed(QSize(14, 14)));
    if (!tbSpeed->property("zoomStyle").toBool()) {
        auto* style = new TZoomStyle;
        style->setParent(tbSpeed);
        tbSpeed->setStyle(style);
        tbSpeed->setProperty("zoomStyle", true);
    }
    tbSpeed->updateGeometry();
    tbSpeed->update();

    // Grid and comment keep their heights at the zoom; before the first
    // showing the splitter has not been laid out, so the design split holds.
    // The comment's height is kept in design pixels like the client size.
    const int comment = mmComment->height();
    if (comment != fZoomComment || fZoomCommentDesign <= 0)
        fZoomCommentDesign = comment * 100.0 / oldPercent;
    fZoomComment = qRound(fZoomCommentDesign * Zoom().Factor());
    QList<int> sizes{splitProgram->height() - fZoomComment, fZoomComment};
    if (!isVisible()) {
        sizes = {Zoomed(347), Zoomed(50)};
        fZoomCommentDesign = 50;
    }
    splitProgram->setHandleWidth(Zoomed(3));
    sgProgram->setMinimumHeight(Zoomed(40));
    mmComment->setMinimumHeight(Zoomed(40));

    ApplyMinimumSize();
    ResizeForZoom(oldPercent);
    fClientLayout->Apply();
    if (isVisible()) sizes[0] = splitProgram->height() - splitProgram->handleWidth() - sizes[1];
    splitProgram->setSizes(sizes);
    fZoomComment = mmComment->height();
    mmComment->ApplyScrollBarRule();

    // The register panels stacked at their new height; the view stays on
    // the same registers.
    QScrollBar* bar = sbxRegisters->verticalScrollBar();
    const int position = qRound(bar->value() * ratio);
    PlaceRegisterPanels();
    sbxRegisters->SetContentHeight(RegisterPanelCount() * Zoomed(TframeRegister::DesignHeight));
    bar->setValue(position);

    statusBar->ApplyZoom();
    FormResize();
    PlaceArrowNow();
    UpdateZoomItems();
}

void TfrmMain::ResizeForZoom(int oldPercent) {
    if (isMaximized() || isFullScreen()) return;
    // The client area keeps its size in design pixels; when the window has
    // not been resized since the last zoom, that size is the one recorded
    // then, so zooming back returns to the same size exactly.
    const QSize client = clientArea->size();
    QSizeF design = QSizeF(client) * 100.0 / oldPercent;
    if (client == fZoomClient && !fZoomDesignClient.isEmpty()) design = fZoomDesignClient;
    QSize target(qRound(design.width() * Zoom().Factor()),
                 qRound(design.height() * Zoom().Factor()));
    const int menuHeight = menuBar()->sizeHint().height();
    // No larger than the screen, unless the smallest size is.
    const QSize frame = frameGeometry().size() - size();
    QRect area;
    if (QScreen* screen = this->screen()) {
        area = screen->availableGeometry();
        target = target.boundedTo(area.size() - frame - QSize(0, menuHeight));
    }
    target = target.expandedTo(minimumSize() - QSize(0, menuHeight));
    fZoomDesignClient = design;
    fZoomClient = target;
    // Before the first showing the window is centred on the screen.
    const QPoint centre = isVisible() ? frameGeometry().center() : area.center();
    resize(target.width(), target.height() + menuHeight);
    if (area.isValid()) {
        // Grown about its centre, and kept on the screen.
        const QSize outer = target + QSize(0, menuHeight) + frame;
        QPoint topLeft = centre - QPoint(outer.width() / 2, outer.height() / 2);
        topLeft.setX(
            std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width())));
        topLeft.setY(
            std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height())));
        move(topLeft);
    }
}
