#pragma once

#include <QObject>
#include <functional>
#include <memory>

class ProgramTable;
class QWidget;
class RegisterBank;
class TBreakpoints;
class TEngine;
class TProgramArea;
class TRunControls;
class TRunHistory;
class TfrmTrace;

// The debugging around a run: the breakpoints of the open document, the
// history of the run's steps with "Schritt zurück", and the trace window
// "Ablaufprotokoll" over that history. Any change of the program or of a
// register made by the user ends the history; the engine's own writes do
// not.
class TDebugSession : public QObject {
    Q_OBJECT
public:
    // Runs a command from the trace window the way the window runs its
    // handlers (errors reported).
    using TCommandRunner = std::function<void(const std::function<void()>&)>;
    // Chooses the export file of the trace window.
    using TFileChooser = std::function<bool(QWidget* parent, QString& fileName)>;

    TDebugSession(ProgramTable& table, RegisterBank& registers, TEngine& engine,
                  TProgramArea& programArea, TRunControls& runControls, QWidget& window,
                  TCommandRunner runCommand, TFileChooser chooseTraceFile);
    ~TDebugSession() override;

    TBreakpoints& Breakpoints() { return *fBreakpoints; }
    TRunHistory& History() { return *fHistory; }
    // nullptr until "Ablaufprotokoll..." first opens it.
    TfrmTrace* TraceWindow() const { return frmTrace; }

    // From now on every edit of the program or of a register ends the
    // history.
    void FollowEdits();
    // Runs `action`, in which the engine writes the registers: those
    // writes are no edits.
    void EngineWrites(const std::function<void()>& action);
    // After a step, a run, a step back or Reset: "Schritt zurück" is on when
    // there is a step to take back, and the trace window shows the history.
    void RunActionEnded();
    // While a run starts nothing can be taken back.
    void StepBackOff();
    void UpdateStepBack();
    // The user changed the program or a register: the run's history ends.
    void EndHistory();
    // "Ablaufprotokoll...": the trace window opens beside the window.
    void ShowTrace();
    void RefreshTrace();
    // The trace window asks to show program row `row` in the grid.
    void ShowProgramRow(int row);

private:
    void WatchRegister(int index);

    ProgramTable& fTable;
    RegisterBank& fRegisters;
    TEngine& fEngine;
    TProgramArea& fProgramArea;
    TRunControls& fRunControls;
    QWidget& fWindow;
    TCommandRunner fRunCommand;
    TFileChooser fChooseTraceFile;
    std::unique_ptr<TBreakpoints> fBreakpoints;
    std::unique_ptr<TRunHistory> fHistory;
    // Created at its first use, a child of the window.
    TfrmTrace* frmTrace = nullptr;
    // While the engine itself writes the registers (a step, a run, a step
    // back, Reset), their changes are no edits that end the history.
    bool fEngineWrites = false;
};
