#pragma once

#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uBreakpoints.h"
#include "uEngineHost.h"
#include "uInstruction.h"
#include "uRunHistory.h"

#include <QString>

// Runs and steps the program of a ProgramTable against a RegisterBank,
// showing its progress through an IEngineHost. The table is only read: a
// change made to it between two steps (a menu command during a run) takes
// effect at the next step.
class TEngine {
public:
    TEngine(const ProgramTable& table, RegisterBank& registers, IEngineHost& host)
        : fTable(table), fRegisters(registers), fHost(host) {}

    // Runs from row 1 until "stp", an error, Stop, a breakpoint or
    // termination. Re-enters event processing between steps; returns when
    // the run is over. After a breakpoint the next Start goes on from the
    // pointer with the count and the saved register values of that run.
    void Start();
    // Asks a running program to stop before its next step.
    void Stop() { fBreak = true; }
    // Executes the row at the program pointer.
    void Step();
    // Pointer to row 1, count to 0, every register back to its saved value;
    // ends the history.
    void Reset();

    // The rows a run stops in front of; nullptr: none. Not owned.
    void SetBreakpoints(const TBreakpoints* breakpoints) { fBreakpoints = breakpoints; }
    // Where executed steps are recorded for StepBack; nullptr: nowhere. Not
    // owned; the engine clears it when a new run begins at row 1.
    void SetHistory(TRunHistory* history) { fHistory = history; }
    bool CanStepBack() const { return !fRunning && fHistory && !fHistory->IsEmpty(); }
    // Undoes the last executed step: registers, pointer (on the undone
    // step's row), step count and instruction panel as before it.
    void StepBack();
    // Forgets the recorded steps. Reset calls it, and the window must call
    // it on every change of the program, of a register's value or type and
    // of the register count, since steps before it could not be undone.
    void EndHistory() {
        if (fHistory) fHistory->Clear();
    }
    // True after a run stopped at a breakpoint, until Reset or the next run
    // ends otherwise: Start then goes on from the pointer.
    bool AtBreakpoint() const { return fPaused; }

    bool Running() const { return fRunning; }
    qint32 PrgPos() const { return fPrgPos; }
    qint64 Steps() const { return fSteps; }

    static QString EmptyRowMessage() { return RowErrorMessage(TRowEffect::EmptyRow, 0); }
    static QString BadJumpMessage(int row) { return RowErrorMessage(TRowEffect::BadJump, row); }
    static QString BadRegisterMessage(int row) {
        return RowErrorMessage(TRowEffect::BadRegister, row);
    }

private:
    // Executes `row` with everything a step shows and returns the next row;
    // sets `end` on "stp" and on every error. In a run the pointer follows
    // the executed row.
    int ExecuteRow(int row, bool inRun, bool& end);
    // Executes rows from `row` that neither end the run nor fail, until the
    // step count reaches `stopAt`, and shows the host the state it reached.
    // Returns the row to execute next; the step count stays put when `row`
    // itself would end the run.
    int RunBatch(int row, qint64 stopAt);
    // Starts a history that is empty at the state before the next step.
    void PrepareHistory();
    bool IsBreakpoint(int row) const { return fBreakpoints && fBreakpoints->Contains(row); }
    void ShowInstruction(int row) {
        fShownRow = row;
        fHost.ShowInstruction(row);
    }
    // `resume`: going on after a breakpoint, with the run's count and saved values.
    void BeginRun(bool resume);
    // `breakpointRow`: the row the run stopped in front of, 0 for any other end.
    void EndRun(int breakpointRow);

    const ProgramTable& fTable;
    RegisterBank& fRegisters;
    IEngineHost& fHost;

    qint32 fPrgPos = 1;
    // 64 bits: a run at full speed passes 2^31 steps within a minute.
    qint64 fSteps = 0;
    bool fBreak = false;
    bool fRunning = false;
    bool fPaused = false;
    // The row the instruction panel was last told to show, 0: none yet.
    int fShownRow = 0;
    const TBreakpoints* fBreakpoints = nullptr;
    TRunHistory* fHistory = nullptr;
};
