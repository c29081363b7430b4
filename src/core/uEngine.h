#pragma once

#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uEngineHost.h"
#include "uInstruction.h"

#include <QString>

// Runs and steps the program of a ProgramTable against a RegisterBank,
// showing its progress through an IEngineHost. The table is only read: a
// change made to it between two steps (a menu command during a run) takes
// effect at the next step.
class TEngine {
public:
    TEngine(const ProgramTable& table, RegisterBank& registers, IEngineHost& host)
        : fTable(table), fRegisters(registers), fHost(host) {}

    // Runs from row 1 until "stp", an error, Stop or termination. Re-enters
    // event processing between steps; returns when the run is over.
    void Start();
    // Asks a running program to stop before its next step.
    void Stop() { fBreak = true; }
    // Executes the row at the program pointer.
    void Step();
    // Pointer to row 1, count to 0, every register back to its saved value.
    void Reset();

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
    void BeginRun();
    void EndRun();

    const ProgramTable& fTable;
    RegisterBank& fRegisters;
    IEngineHost& fHost;

    qint32 fPrgPos = 1;
    // 64 bits: a run at full speed passes 2^31 steps within a minute.
    qint64 fSteps = 0;
    bool fBreak = false;
    bool fRunning = false;
};
