#pragma once

#include "uInstruction.h"

#include <QString>
#include <limits>

// What the engine needs of the window, and nothing more. The main window
// implements it; tests use a fake that records what would be shown.
class IEngineHost {
public:
    // The controls that the engine switches on and off around a run.
    enum TControl { ctlStart, ctlStop, ctlStep, ctlReset, ctlRegisterControls };

    virtual ~IEngineHost() = default;

    // Shows a program error modally (OK only, no icon, application title as
    // caption) and returns once the user has closed it.
    virtual void ShowError(const QString& message) = 0;
    // The step-count panel shows `steps` (FormatStepCount).
    virtual void ShowStepCount(qint64 steps) = 0;
    // The instruction panel shows the program table's InstructionText(row).
    // The window may format it when it paints, so this stays cheap.
    virtual void ShowInstruction(int row) = 0;
    virtual void SetControlEnabled(TControl control, bool enabled) = 0;
    // Enables or disables the panel of the register at `index`.
    virtual void SetRegisterPanelEnabled(int index, bool enabled) = 0;
    virtual void SetGridEditing(bool enabled) = 0;
    // Moves the pointer arrow beside `row` (hidden when the row is not in view).
    virtual void PlaceArrow(int row) = 0;
    // Position of the speed track bar: the pause after each step in ms.
    virtual int SpeedPosition() = 0;
    // Processes all pending events once.
    virtual void ProcessEvents() = 0;
    virtual bool Terminating() = 0;
    // A run stopped in front of `row` because it has a breakpoint; the
    // controls are already as after Stop and the arrow stands on `row`.
    virtual void BreakpointReached(int row) { Q_UNUSED(row); }

    // How far a run at a pause of 0 may go from `steps` before this host
    // must be shown the state again. The engine shows it (instruction,
    // arrow, step count) at the step count returned, at every round of
    // events (NextEventStep) and before any step that ends the run. The
    // default shows every step; a host that paints lazily or only looks at
    // the end returns more, and the run goes faster.
    virtual qint64 NextShownStep(qint64 steps) { return steps + 1; }
    // Where a run at a pause of 0 standing at `steps` next processes events;
    // a multiple of kEventInterval beyond `steps`. The default is the next
    // one; a host that paces its rounds by time (TEventPacer) returns later
    // ones while the run is fast.
    virtual qint64 NextEventStep(qint64 steps) {
        return (steps / kEventInterval + 1) * kEventInterval;
    }
};

// A host that shows nothing, never pauses and never terminates: the base of
// headless runs, which override only what they observe.
class TSilentEngineHost : public IEngineHost {
public:
    void ShowError(const QString&) override {}
    void ShowStepCount(qint64) override {}
    void ShowInstruction(int) override {}
    void SetControlEnabled(TControl, bool) override {}
    void SetRegisterPanelEnabled(int, bool) override {}
    void SetGridEditing(bool) override {}
    void PlaceArrow(int) override {}
    int SpeedPosition() override { return 0; }
    void ProcessEvents() override {}
    bool Terminating() override { return false; }
    qint64 NextShownStep(qint64) override { return std::numeric_limits<qint64>::max(); }
};
