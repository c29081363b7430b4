#include "uEngine.h"

#include "uUtils.h"

#include <algorithm>
#include <bit>

int TEngine::ExecuteRow(int row, bool inRun, bool& end) {
    PrepareHistory();
    const TDecodedRow decoded = fTable.DecodeRow(row);
    ShowInstruction(row);
    if (inRun) {
        fPrgPos = row;
        fHost.PlaceArrow(row);
    }

    qint32 regs[RegisterBank::MaxRegisters];
    const int count = std::min(fRegisters.Count(), int(RegisterBank::MaxRegisters));
    for (int i = 0; i < count; ++i)
        regs[i] = fRegisters.Register(i)->Value();
    // A register wraps by its own type.
    const TRegister* target = decoded.param >= 1 ? fRegisters.Register(decoded.param - 1) : nullptr;
    const TDataType type = target ? target->DataType() : fRegisters.DataType();
    quint64 written = 0;
    const TRowOutcome outcome = ExecuteInstruction(decoded, row, regs, count, type, written);
    TStepRecord record{row, -1, 0, 0};
    if (written) {
        const int index = std::countr_zero(written);
        record.reg = qint8(index);
        record.delta = decoded.command == cmdInc ? 1 : -1;
        record.oldBits = quint16(quint32(fRegisters.Register(index)->Value()));
        fRegisters.SetRegister(index, regs[index]);
    }
    if (fHistory) fHistory->Push(record);
    if (outcome.effect != TRowEffect::Continue) end = true;
    if (IsRowError(outcome.effect)) fHost.ShowError(RowErrorMessage(outcome.effect, row));

    ++fSteps;
    fHost.ShowStepCount(fSteps);
    return outcome.next;
}

int TEngine::RunBatch(int row, qint64 stopAt) {
    qint32 regs[RegisterBank::MaxRegisters];
    const int count = std::min(fRegisters.Count(), int(RegisterBank::MaxRegisters));
    const TDataType type = fRegisters.DataType();
    for (int i = 0; i < count; ++i) {
        const TRegister* reg = fRegisters.Register(i);
        // A register given a type of its own is left to the single step.
        if (reg->DataType() != type) return row;
        regs[i] = reg->Value();
    }
    PrepareHistory();
    TRunWatch watch;
    watch.history = fHistory;
    if (fBreakpoints && !fBreakpoints->IsEmpty()) {
        watch.breakpoints = fBreakpoints->Flags();
        watch.breakpointCount = fBreakpoints->FlagCount();
    }
    quint64 written = 0;
    int last = row;
    qint64 steps = fSteps;
    RunContinuingRows(type, fTable, regs, count, row, last, steps, stopAt, written, watch);
    if (steps == fSteps) return row;
    fSteps = steps;

    // Hand over the state as the last step left it: registers written
    // once each, then the row and the count as a step shows them.
    for (int i = 0; i < count; ++i)
        if (written & (quint64(1) << i)) fRegisters.SetRegister(i, regs[i]);
    fPrgPos = last;
    ShowInstruction(last);
    fHost.PlaceArrow(last);
    fHost.ShowStepCount(fSteps);
    return row;
}

void TEngine::PrepareHistory() {
    if (fHistory && fHistory->IsEmpty()) fHistory->Restart(fSteps, fShownRow, fRegisters);
}

void TEngine::BeginRun(bool resume) {
    if (!resume)
        for (int i = 0; i < fRegisters.Count(); ++i)
            fRegisters.Register(i)->saveUndo();
    for (int i = 0; i < fRegisters.Count(); ++i)
        fHost.SetRegisterPanelEnabled(i, false);
    fHost.SetGridEditing(false);
    fHost.SetControlEnabled(IEngineHost::ctlStart, false);
    fHost.SetControlEnabled(IEngineHost::ctlStep, false);
    fHost.SetControlEnabled(IEngineHost::ctlReset, false);
    fHost.SetControlEnabled(IEngineHost::ctlRegisterControls, false);
    fHost.SetControlEnabled(IEngineHost::ctlStop, true);
    if (!resume) {
        fSteps = 0;
        // Steps before this run belong to an older count.
        EndHistory();
    }
    fPaused = false;
    fBreak = false;
    fRunning = true;
}

void TEngine::EndRun(int breakpointRow) {
    fRunning = false;
    fHost.SetGridEditing(true);
    fHost.SetControlEnabled(IEngineHost::ctlStart, true);
    fHost.SetControlEnabled(IEngineHost::ctlStep, true);
    fHost.SetControlEnabled(IEngineHost::ctlReset, true);
    fHost.SetControlEnabled(IEngineHost::ctlRegisterControls, true);
    fHost.SetControlEnabled(IEngineHost::ctlStop, false);
    for (int i = 0; i < fRegisters.Count(); ++i)
        fHost.SetRegisterPanelEnabled(i, true);
    fPaused = breakpointRow > 0;
    fPrgPos = fPaused ? breakpointRow : 1;
    fHost.PlaceArrow(fPrgPos);
    if (fPaused) fHost.BreakpointReached(breakpointRow);
}

void TEngine::Start() {
    if (fRunning) return;
    const bool resume = fPaused;
    BeginRun(resume);
    // The row the run begins on never stops it, so Start goes on from a
    // breakpoint.
    const qint64 firstStep = fSteps;
    bool end = false;
    int row = resume ? fPrgPos : 1;
    int breakpointRow = 0;
    while (!end && !fBreak && !fHost.Terminating()) {
        if (fSteps != firstStep && IsBreakpoint(row)) {
            breakpointRow = row;
            break;
        }
        // With a pause every step is shown and waited for. At a pause of 0
        // the rows run in a batch up to the next point where the host must
        // act: the next round of events, the step it asks to see or a row
        // with a breakpoint.
        const int speed = fHost.SpeedPosition();
        qint64 stopAt = fSteps + 1;
        if (speed <= 0)
            stopAt = std::max(stopAt,
                              std::min(fHost.NextEventStep(fSteps), fHost.NextShownStep(fSteps)));
        const qint64 before = fSteps;
        row = RunBatch(row, stopAt);
        if (fSteps == before) row = ExecuteRow(row, true, end);
        Delay(speed);
        if (fSteps % kEventInterval == 0) fHost.ProcessEvents();
    }
    EndRun(breakpointRow);
}

void TEngine::Step() {
    if (fRunning) return;
    if (fSteps == 0) fRegisters.SaveUndo();
    bool end = false;
    fPrgPos = ExecuteRow(fPrgPos, false, end);
    fHost.PlaceArrow(fPrgPos);
}

void TEngine::StepBack() {
    if (!CanStepBack()) return;
    const int shown = fHistory->ShownRowBefore(fHistory->Size() - 1);
    const TStepRecord record = fHistory->Pop();
    if (record.reg >= 0) fRegisters.SetRegister(record.reg, fHistory->OldValue(record));
    --fSteps;
    fPrgPos = record.row;
    ShowInstruction(shown);
    fHost.PlaceArrow(fPrgPos);
    fHost.ShowStepCount(fSteps);
}

void TEngine::Reset() {
    if (fRunning) return;
    EndHistory();
    fPaused = false;
    fPrgPos = 1;
    fHost.PlaceArrow(fPrgPos);
    fSteps = 0;
    fHost.ShowStepCount(fSteps);
    fRegisters.LoadUndo();
}
