#include "uDebugSession.h"

#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uBreakpoints.h"
#include "uEngine.h"
#include "uMessageBox.h"
#include "uProgramArea.h"
#include "uProgramGrid.h"
#include "uRegister.h"
#include "uRunControls.h"
#include "uRunHistory.h"
#include "uTrace.h"
#include "ufrmTrace.h"

#include <QScopedValueRollback>

TDebugSession::TDebugSession(ProgramTable& table, RegisterBank& registers, TEngine& engine,
                             TProgramArea& programArea, TRunControls& runControls, QWidget& window,
                             TCommandRunner runCommand, TFileChooser chooseTraceFile)
    : fTable(table), fRegisters(registers), fEngine(engine), fProgramArea(programArea),
      fRunControls(runControls), fWindow(window), fRunCommand(std::move(runCommand)),
      fChooseTraceFile(std::move(chooseTraceFile)) {
    // Breakpoints belong to the open document: they follow its rows and go
    // with New and Open (a model reset of the table).
    fBreakpoints = std::make_unique<TBreakpoints>(fTable);
    fHistory = std::make_unique<TRunHistory>();
    fEngine.SetBreakpoints(fBreakpoints.get());
    fEngine.SetHistory(fHistory.get());
    fProgramArea.Grid()->SetBreakpoints(fBreakpoints.get());
}

TDebugSession::~TDebugSession() = default;

void TDebugSession::FollowEdits() {
    // Any change of the program or of a register ends the run's history;
    // a breakpoint's note for screen readers is no change of the program.
    connect(&fTable, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles != QList<int>{Qt::AccessibleTextRole}) EndHistory();
            });
    connect(&fTable, &QAbstractItemModel::rowsInserted, this, &TDebugSession::EndHistory);
    connect(&fTable, &QAbstractItemModel::rowsRemoved, this, &TDebugSession::EndHistory);
    connect(&fTable, &QAbstractItemModel::modelReset, this, &TDebugSession::EndHistory);
    connect(&fRegisters, &RegisterBank::RegisterAdded, this, &TDebugSession::WatchRegister);
    connect(&fRegisters, &RegisterBank::RegisterRemoving, this, &TDebugSession::EndHistory);
}

void TDebugSession::EngineWrites(const std::function<void()>& action) {
    const QScopedValueRollback writes(fEngineWrites, true);
    action();
}

void TDebugSession::RunActionEnded() {
    UpdateStepBack();
    RefreshTrace();
}

void TDebugSession::StepBackOff() {
    fRunControls.SetButtonEnabled(TRunControls::StepBack, false);
}

void TDebugSession::UpdateStepBack() {
    fRunControls.SetButtonEnabled(TRunControls::StepBack,
                                  !fEngine.Running() && fEngine.CanStepBack());
}

void TDebugSession::EndHistory() {
    fEngine.EndHistory();
    UpdateStepBack();
}

void TDebugSession::WatchRegister(int index) {
    EndHistory();
    if (TRegister* reg = fRegisters.Register(index))
        connect(reg, &TRegister::ValueChanged, this, [this] {
            if (!fEngineWrites) EndHistory();
        });
}

void TDebugSession::ShowTrace() {
    if (!frmTrace) {
        frmTrace = new TfrmTrace(&fWindow);
        frmTrace->SetFileChooser(fChooseTraceFile);
        frmTrace->SetErrorReport(
            [](QWidget* parent, const QString& message) { ShowErrorReport(parent, message); });
        connect(frmTrace, &TfrmTrace::ShowRowRequested, this,
                [this](int row) { fRunCommand([&] { ShowProgramRow(row); }); });
    }
    frmTrace->ShowBeside(&fWindow);
    RefreshTrace();
}

// The trace window shows a snapshot of the history, taken now.
void TDebugSession::RefreshTrace() {
    if (!frmTrace || !frmTrace->isVisible()) return;
    frmTrace->ShowSnapshot(TraceLines(*fHistory, fTable, TfrmTrace::MaxLines), fHistory->Size());
}

void TDebugSession::ShowProgramRow(int row) {
    TProgramGrid* grid = fProgramArea.Grid();
    if (row < 1 || row >= fTable.RowCount()) return;
    // While a program runs no cell can be current; the row still comes
    // into view.
    if (!grid->SetCurrentCell(ProgramTable::ColParam, row))
        grid->scrollTo(fTable.index(row - 1, ProgramTable::ColParam));
}
