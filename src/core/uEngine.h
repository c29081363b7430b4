#pragma once

#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uEngineHost.h"

#include <QString>

// Runs and steps the program of a ProgramTable against a RegisterBank,
// showing its progress through an IEngineHost.
class TEngine {
public:
    TEngine(ProgramTable& table, RegisterBank& registers, IEngineHost& host)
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

    static QString EmptyRowMessage();
    static QString BadJumpMessage(int row);
    static QString BadRegisterMessage(int row);

private:
    // Executes `row` and returns the next row; sets `end` on "stp" and on
    // every error. In a run the pointer follows the executed row.
    int ExecuteRow(int row, bool inRun, bool& end);
    void Fail(const QString& message, bool& end);
    // Executes rows from `row` that neither end the run nor fail, until the
    // step count reaches `stopAt`, and shows the host the state it reached.
    // Returns the row to execute next; the step count stays put when `row`
    // itself would end the run.
    int RunBatch(int row, qint64 stopAt);
    template <TDataType Type>
    int RunRows(int row, qint64 stopAt, int& last, qint32* regs, int count, quint64& written);
    void BeginRun();
    void EndRun();

    ProgramTable& fTable;
    RegisterBank& fRegisters;
    IEngineHost& fHost;

    qint32 fPrgPos = 1;
    // 64 bits: a run at full speed passes 2^31 steps within a minute.
    qint64 fSteps = 0;
    bool fBreak = false;
    bool fRunning = false;
};

// A host for runs nobody watches (the command-line runner, test cases): it
// ends the run at a step limit (none when it is 0 or less) and records how
// the run ended, the error shown and the row of the last step.
class TLimitedEngineHost : public TSilentEngineHost {
public:
    explicit TLimitedEngineHost(qint64 maxSteps) : fMaxSteps(maxSteps) {}
    void Attach(TEngine* engine) { fEngine = engine; }

    void ShowError(const QString& message) override { error = message; }
    void ShowStepCount(qint64 steps) override {
        if (fMaxSteps > 0 && steps >= fMaxSteps) fEngine->Stop();
    }
    void ShowInstruction(int row) override { lastRow = row; }
    // Nothing is shown, so the run needs to stop only at the limit.
    qint64 NextShownStep(qint64 steps) override {
        return fMaxSteps > steps ? fMaxSteps : TSilentEngineHost::NextShownStep(steps);
    }

    QString error;
    int lastRow = 0;

private:
    qint64 fMaxSteps;
    TEngine* fEngine = nullptr;
};
