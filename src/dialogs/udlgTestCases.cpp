/*
 * Checks a file of test cases against a snapshot of the program on a worker thread and shows the
 * outcome in a dialog. CheckFile cancels any running check, copies the program into a new shared
 * TCheckState and starts a QThread that reads, parses and runs the cases. A 50 ms timer polls the
 * state's atomic counters to drive the progress bar. When the thread ends, or CancelCheck stops
 * and joins it, WorkerFinished deletes the thread, shows the file error, the parse errors or the
 * table, and emits CheckFinished. The table model only points into the finished state.
 */
#include "udlgTestCases.h"

#include "uAnnounce.h"
#include "uFonts.h"
#include "uTextFile.h"
#include "uUtils.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

// One row per case: what it puts in, what it expects, what the run gave.
// Reads a snapshot of the file and results that the dialog hands over when
// a check has ended; nothing here is live.
class TTestCaseModel : public QAbstractTableModel {
    Q_DECLARE_TR_FUNCTIONS(TTestCaseModel)

public:
    // The column order matches kHeaders and the widths set by the dialog; ColumnCount, being last,
    // is their number.
    enum { ColCase, ColInputs, ColExpected, ColResult, ColSteps, ColPassed, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Resetting makes every view drop its rows and re-read them. Passing nullptr empties the
    // table. data() indexes results by the same row as the cases, so results must have an entry
    // for every case, and both must outlive their display here.
    void Show(const TTestCaseFile* file, const std::vector<TCaseResult>* results) {
        beginResetModel();
        fFile = file;
        fResults = results;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A flat table: children of a valid index have no rows, and no file means no rows.
        return parent.isValid() || !fFile ? 0 : int(fFile->cases.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // QT_TR_NOOP only marks the strings; tr runs on each lookup, so a language change shows
        // new headers after headerDataChanged.
        static const char* const kHeaders[] = {QT_TR_NOOP("Fall"),     QT_TR_NOOP("Eingaben"),
                                               QT_TR_NOOP("Erwartet"), QT_TR_NOOP("Ergebnis"),
                                               QT_TR_NOOP("Schritte"), QT_TR_NOOP("Bestanden")};
        return section >= 0 && section < ColumnCount ? tr(kHeaders[section]) : QVariant();
    }

    // The headers and texts are in a new language now.
    void Retranslate() {
        emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
        // Every cell is reported changed so that texts such as "Zeile" are fetched again. This is
        // skipped on an empty table, where index(-1, …) would be invalid.
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // Rows beyond the cases give nothing, so a stale index cannot read past either vector.
        if (!fFile || !index.isValid() || index.row() >= rowCount()) return {};
        const TTestCase& testCase = fFile->cases[size_t(index.row())];
        const TCaseResult& result = (*fResults)[size_t(index.row())];
        const bool passed = result.passed;
        const bool cancelled = result.end == endCancelled;
        switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
            case ColCase:
                return tr("%1 (Zeile %2)").arg(index.row() + 1).arg(testCase.line);
            case ColInputs:
                return RegisterValuesText(testCase.inputs);
            case ColExpected:
                return ExpectedDisplayText(testCase);
            case ColResult:
                return passed ? ResultText(testCase, result)
                              : FailureText(*fFile, testCase, result);
            case ColSteps:
                // A cancelled case did not run to its end, so its step count is left blank.
                return cancelled ? QString() : FormatStepCount(result.steps);
            case ColPassed:
                return cancelled ? QStringLiteral("–")
                       : passed  ? QStringLiteral("✓")
                                 : QStringLiteral("✗");
            }
            break;
        case Qt::ToolTipRole:
            if (index.column() == ColResult && !result.message.isEmpty()) return result.message;
            break;
        case Qt::ForegroundRole:
            // The colour goes only to a finished pass or fail. A cancelled case keeps the default
            // colour, like its dash.
            if (index.column() == ColPassed && !cancelled)
                return passed ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00);
            if (index.column() == ColResult && !passed) return QColor(0xC0, 0x00, 0x00);
            break;
        case Qt::TextAlignmentRole:
            if (index.column() == ColSteps)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            if (index.column() == ColPassed) return QVariant::fromValue(Qt::AlignCenter);
            break;
        default:
            break;
        }
        return {};
    }

private:
    const TTestCaseFile* fFile = nullptr;
    const std::vector<TCaseResult>* fResults = nullptr;
};

// Everything one check reads and writes. The worker fills it; the dialog
// reads it only after the worker has finished, and keeps it as the
// snapshot the table shows.
struct TdlgTestCases::TCheckState {
    // Holds the cancel flag the dialog sets and the done counter the progress timer reads while
    // the worker runs.
    TCheckControl control;
    std::atomic<int> total{-1}; // cases in the file, once it is read
    QString fileName;
    ProgramTable program; // the program as it was when the check began
    QString text;         // the case file's text, read again for another language
    TTestCaseFile file;
    QStringList errors; // bad lines: nothing was run
    QString fileError;  // the file could not be read
    std::vector<TCaseResult> results;
};

TdlgTestCases::TdlgTestCases(const ProgramTable& program, QWidget* parent)
    : QDialog(parent), fProgram(program) {
    setObjectName(QStringLiteral("dlgTestCases"));
    setFont(TahomaPointFont(8));
    resize(720, 420);

    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnChooseFile = new QPushButton(this);
    btnChooseFile->setObjectName(QStringLiteral("btnChooseFile"));
    fileRow->addWidget(lblFile, 1);
    fileRow->addWidget(btnChooseFile);
    layout->addLayout(fileRow);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    layout->addWidget(lblSummary);

    mmErrors = new QPlainTextEdit(this);
    mmErrors->setObjectName(QStringLiteral("mmErrors"));
    mmErrors->setReadOnly(true);
    mmErrors->hide();
    // Shown instead of the table only when the file has bad lines, taking the table's stretch.
    layout->addWidget(mmErrors, 1);

    mmWarnings = new QPlainTextEdit(this);
    mmWarnings->setObjectName(QStringLiteral("mmWarnings"));
    mmWarnings->setReadOnly(true);
    mmWarnings->setMaximumHeight(90);
    mmWarnings->hide();
    layout->addWidget(mmWarnings);

    fModel = new TTestCaseModel(this);
    sgCases = new QTableView(this);
    sgCases->setObjectName(QStringLiteral("sgCases"));
    sgCases->setModel(fModel);
    sgCases->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgCases->setSelectionMode(QAbstractItemView::SingleSelection);
    sgCases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgCases->verticalHeader()->hide();
    sgCases->verticalHeader()->setDefaultSectionSize(20);
    sgCases->horizontalHeader()->setStretchLastSection(false);
    // One width per column, in the model's column order; the result column then takes the spare
    // width.
    const int widths[] = {90, 130, 150, 200, 70, 70};
    for (int c = 0; c < TTestCaseModel::ColumnCount; ++c)
        sgCases->setColumnWidth(c, widths[c]);
    sgCases->horizontalHeader()->setSectionResizeMode(TTestCaseModel::ColResult,
                                                      QHeaderView::Stretch);
    layout->addWidget(sgCases, 1);

    auto* progressRow = new QHBoxLayout;
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    // A range of 0 to 1 shows an empty, still bar when idle. CheckFile switches to 0 to 0 for the
    // busy indicator.
    pbProgress->setRange(0, 1);
    pbProgress->setValue(0);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    progressRow->addWidget(pbProgress, 1);
    progressRow->addWidget(btnCancel);
    layout->addLayout(progressRow);

    auto* buttonRow = new QHBoxLayout;
    btnTakeOver = new QPushButton(this);
    btnTakeOver->setObjectName(QStringLiteral("btnTakeOver"));
    btnRecheck = new QPushButton(this);
    btnRecheck->setObjectName(QStringLiteral("btnRecheck"));
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    buttonRow->addWidget(btnTakeOver);
    buttonRow->addWidget(btnRecheck);
    buttonRow->addStretch(1);
    buttonRow->addWidget(btnClose);
    layout->addLayout(buttonRow);

    fProgressTimer = new QTimer(this);
    // Progress is polled rather than signalled; the worker only touches atomics, so no
    // cross-thread signals are needed.
    fProgressTimer->setInterval(50);
    connect(fProgressTimer, &QTimer::timeout, this, &TdlgTestCases::ShowProgress);

    connect(btnChooseFile, &QPushButton::clicked, this, &TdlgTestCases::btnChooseFileClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgTestCases::btnCancelClick);
    connect(btnTakeOver, &QPushButton::clicked, this, &TdlgTestCases::btnTakeOverClick);
    connect(btnRecheck, &QPushButton::clicked, this, &TdlgTestCases::btnRecheckClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(sgCases, &QTableView::doubleClicked, this, &TdlgTestCases::sgCasesDoubleClick);
    connect(sgCases->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TdlgTestCases::UpdateButtons);

    // The chooser starts at the last file's name. It returns false and leaves fileName unchanged
    // when the user cancels.
    fChooser = [](QWidget* parent, QString& fileName) {
        const QString chosen =
            QFileDialog::getOpenFileName(parent, tr("Testfälle öffnen"), fileName,
                                         tr("Tolvar - Testfälle (*.tlt);;Alle Dateien (*)"),
                                         nullptr, QFileDialog::DontUseNativeDialog);
        if (chosen.isEmpty()) return false;
        fileName = chosen;
        return true;
    };
    RetranslateUi();
    UpdateButtons();
}

void TdlgTestCases::RetranslateUi() {
    setWindowTitle(tr("Testfälle prüfen"));
    setAccessibleName(windowTitle());
    btnChooseFile->setText(tr("Datei wählen..."));
    mmErrors->setAccessibleName(tr("Fehler in der Testfalldatei"));
    mmWarnings->setAccessibleName(tr("Warnungen zur Testfalldatei"));
    sgCases->setAccessibleName(tr("Fälle"));
    pbProgress->setAccessibleName(tr("Fortschritt"));
    btnCancel->setText(tr("Abbrechen"));
    btnTakeOver->setText(tr("Fall übernehmen"));
    btnTakeOver->setToolTip(
        tr("Setzt Registertyp, Registeranzahl und Werte auf die Eingaben des Falls und den "
           "Zeiger auf Zeile 1, zum schrittweisen Ausführen"));
    btnRecheck->setText(tr("Erneut prüfen"));
    btnClose->setText(tr("Schließen"));
    for (QPushButton* button : {btnChooseFile, btnCancel, btnTakeOver, btnRecheck, btnClose})
        button->setAccessibleName(button->text());
    // The file label, the summary and the table all follow the language. While a check runs, only
    // "Prüfe..." is shown, since the state is still being written.
    if (!fFileName.isEmpty()) ShowFileName();
    if (Checking())
        SetAnnouncedText(lblSummary, tr("Prüfe..."));
    else if (fState)
        RetranslateOutcome();
    fModel->Retranslate();
}

void TdlgTestCases::RetranslateOutcome() {
    // The messages about the file's lines are made afresh from its text as
    // read for the check; the file on disk may have changed since.
    TCheckState& s = *fState;
    // Only a file that was read has text to parse again. The cases and results are kept, so the
    // table stays aligned with its rows; only the errors and warnings are replaced.
    if (s.fileError.isEmpty()) {
        QStringList errors;
        const TTestCaseFile again = ParseTestCases(s.text, errors);
        s.errors = errors;
        s.file.warnings = again.warnings;
        // The memo's text is refreshed, but it stays hidden or shown as WorkerFinished left it.
        if (!s.errors.isEmpty()) mmErrors->setPlainText(s.errors.join(u'\n'));
    }
    ShowOutcome();
}

void TdlgTestCases::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void TdlgTestCases::ShowFileName() {
    SetAnnouncedText(lblFile, tr("Datei: %1").arg(QDir::toNativeSeparators(fFileName)));
}

TdlgTestCases::~TdlgTestCases() {
    // The worker must be stopped and joined before the dialog and its state are destroyed, since
    // the thread writes into that state.
    CancelCheck();
}

const TTestCaseFile& TdlgTestCases::Cases() const {
    static const TTestCaseFile kNone;
    // While the worker runs, its state is still being written, so callers get an empty file and no
    // results instead.
    return fState && !Checking() ? fState->file : kNone;
}

const std::vector<TCaseResult>& TdlgTestCases::Results() const {
    static const std::vector<TCaseResult> kNone;
    return fState && !Checking() ? fState->results : kNone;
}

bool TdlgTestCases::Execute() {
    QString fileName = fFileName;
    // The chooser hangs on the dialog once it is visible, and on the main window before that.
    QWidget* owner = isVisible() ? static_cast<QWidget*>(this) : parentWidget();
    // A cancelled choice returns false without showing the dialog or touching the last check.
    if (!fChooser || !fChooser(owner, fileName)) return false;
    show();
    raise();
    activateWindow();
    CheckFile(fileName);
    return true;
}

void TdlgTestCases::CheckFile(const QString& fileName) {
    // The previous worker must be joined first, since replacing fState below can free the state it
    // writes into.
    CancelCheck();
    fFileName = fileName;
    ShowFileName();
    lblFile->setToolTip(fileName);

    // The model is detached before fState is replaced, because it points into the old state.
    fModel->Show(nullptr, nullptr);
    auto state = std::make_shared<TCheckState>();
    state->fileName = fileName;
    state->program.Assign(fProgram); // the snapshot: later edits do not reach the check
    fState = state;

    mmErrors->hide();
    mmWarnings->hide();
    sgCases->show();
    SetAnnouncedText(lblSummary, tr("Prüfe..."));
    pbProgress->setRange(0, 0);
    pbProgress->setValue(0);

    // The worker gets a raw pointer. The state stays alive because fState holds it, and every path
    // that replaces or drops fState first joins the thread through CancelCheck.
    TCheckState* s = state.get();
    fWorker = QThread::create([s] {
        try {
            s->text = ReadTextFile(s->fileName, TTestCaseFile::MaxFileSize);
        } catch (const TFileError& e) {
            // Only TFileError is caught. total stays -1 here, so the progress bar keeps its busy
            // indicator until the end.
            s->fileError = e.Message();
            return;
        }
        s->file = ParseTestCases(s->text, s->errors);
        // With bad lines nothing is run, and results stay empty.
        if (!s->errors.isEmpty()) return;
        // Set before the run so the progress timer can size the bar while the cases are checked.
        s->total = int(s->file.cases.size());
        s->results =
            CheckCases(s->program, s->file, &s->control, std::max(1, QThread::idealThreadCount()));
    });
    fWorker->setObjectName(QStringLiteral("TestCaseWorker"));
    // Only the check still current may finish: one that was cancelled has
    // been finished already, and its late signal is ignored.
    const quint64 generation = ++fGeneration;
    connect(fWorker, &QThread::finished, this, [this, generation] {
        if (generation == fGeneration) WorkerFinished();
    });
    fWorker->start();
    fProgressTimer->start();
    UpdateButtons();
}

void TdlgTestCases::CancelCheck() {
    if (!fWorker) return;
    // Setting the flag asks the check to stop. Waiting makes sure the thread no longer touches the
    // state before the outcome is read. The thread's own finished signal then finds fWorker null
    // and does nothing.
    fState->control.cancel = true;
    fWorker->wait();
    WorkerFinished();
}

void TdlgTestCases::ShowProgress() {
    if (!fState) return;
    const int total = fState->total.load();
    // A negative total means the file is not yet parsed, so the busy indicator stays.
    if (total < 0) return;
    // An empty file gets a range of 0 to 1, because 0 to 0 would show the busy indicator again.
    // For example, 0 cases gives an empty bar at 0 of 1.
    if (pbProgress->maximum() != total) pbProgress->setRange(0, total > 0 ? total : 1);
    pbProgress->setValue(fState->control.done.load());
}

void TdlgTestCases::WorkerFinished() {
    if (!fWorker) return; // already handled by CancelCheck
    // Waiting again before the delete ensures the thread object is no longer running when it is
    // destroyed.
    fWorker->wait();
    delete fWorker;
    fWorker = nullptr;
    fProgressTimer->stop();

    const TCheckState& s = *fState;
    pbProgress->setRange(0, 1);
    // The bar is full only when the cases were actually run; after a file error or bad lines it is
    // empty.
    pbProgress->setValue(s.fileError.isEmpty() && s.errors.isEmpty() ? 1 : 0);
    ShowOutcome();
    if (!s.errors.isEmpty()) {
        mmErrors->setPlainText(s.errors.join(u'\n'));
        mmErrors->show();
        sgCases->hide();
    } else if (s.fileError.isEmpty()) {
        if (!s.file.warnings.isEmpty()) mmWarnings->show();
        fModel->Show(&s.file, &s.results);
        // The first failed case is where the student wants to look.
        for (size_t i = 0; i < s.results.size(); ++i)
            if (!s.results[i].passed) {
                sgCases->selectRow(int(i));
                break;
            }
    }
    UpdateButtons();
    emit CheckFinished();
}

void TdlgTestCases::ShowOutcome() {
    // The messages about the file itself stay as they were given; the
    // words around them follow the language.
    const TCheckState& s = *fState;
    if (!s.fileError.isEmpty()) {
        SetAnnouncedText(lblSummary, s.fileError);
        return;
    }
    if (!s.errors.isEmpty()) {
        SetAnnouncedText(lblSummary, tr("Die Testfalldatei hat Fehler; es wurde nichts geprüft."));
        return;
    }
    int passed = 0, cancelled = 0;
    for (const TCaseResult& r : s.results) {
        // Each bool adds 0 or 1, so passed counts the cases that passed.
        passed += r.passed;
        cancelled += r.end == endCancelled;
    }
    const int total = int(s.results.size());
    // With total 1 the singular is used, as in "1 von 1 Fall bestanden". Five cases with three
    // passing give "3 von 5 Fällen bestanden", followed by the register type, the register count
    // and the step limit in parentheses.
    QString text = (total == 1 ? tr("%1 von %2 Fall bestanden") : tr("%1 von %2 Fällen bestanden"))
                       .arg(passed)
                       .arg(total);
    if (cancelled > 0)
        text = tr("Abgebrochen: %1, %2 nicht zu Ende geprüft").arg(text).arg(cancelled);
    text += tr(" (Registertyp %1, %2 Register, Schrittgrenze %3)")
                .arg(TestTypeName(s.file.type))
                .arg(s.file.registers)
                .arg(FormatStepCount(s.file.maxSteps));
    SetAnnouncedText(lblSummary, text);
    QString warnings;
    for (const QString& warning : s.file.warnings) {
        if (!warnings.isEmpty()) warnings += u'\n';
        warnings += tr("Warnung: %1").arg(warning);
    }
    // Each warning gets its own line with the translated prefix; no warnings leave the memo empty.
    mmWarnings->setPlainText(warnings);
}

void TdlgTestCases::UpdateButtons() {
    const bool checking = Checking();
    btnCancel->setEnabled(checking);
    btnRecheck->setEnabled(!checking && !fFileName.isEmpty());
    btnChooseFile->setEnabled(true);
    // Taking over a case needs a finished check, a selected row and rows to select from.
    btnTakeOver->setEnabled(!checking && sgCases->selectionModel()->hasSelection() &&
                            fModel->rowCount() > 0);
}

void TdlgTestCases::btnChooseFileClick() {
    QString fileName = fFileName;
    if (fChooser && fChooser(this, fileName)) CheckFile(fileName);
}

void TdlgTestCases::btnCancelClick() {
    CancelCheck();
}

void TdlgTestCases::btnRecheckClick() {
    // The same path is read again and checked against the program as it is now, so edits to the
    // file and the program both count.
    if (!fFileName.isEmpty()) CheckFile(fFileName);
}

void TdlgTestCases::btnTakeOverClick() {
    const QModelIndexList rows = sgCases->selectionModel()->selectedRows();
    // Only the first selected row is taken, and it is handled as a double click.
    if (!rows.isEmpty()) sgCasesDoubleClick(rows.first());
}

void TdlgTestCases::sgCasesDoubleClick(const QModelIndex& index) {
    if (Checking() || !index.isValid() || !fState) return;
    const TTestCaseFile& file = fState->file;
    if (index.row() >= int(file.cases.size())) return;
    // Registers without an input stay 0, and input.reg counts from 1. With 3 registers and input 2
    // = 5, the values are {0, 5, 0}.
    QList<qint32> values(file.registers, 0);
    for (const TRegisterValue& input : file.cases[size_t(index.row())].inputs)
        values[input.reg - 1] = input.value;
    emit TakeOverCase(file.type, file.registers, values);
}

void TdlgTestCases::reject() {
    // Closing by Escape or by the close box both stop a running check first, so no worker outlives
    // the visible dialog.
    CancelCheck();
    QDialog::reject();
}

void TdlgTestCases::closeEvent(QCloseEvent* event) {
    CancelCheck();
    QDialog::closeEvent(event);
}
