#include "uEngine.h"

#include "uUtils.h"

#include <algorithm>
#include <bit>

int TEngine::ExecuteRow(int row, bool inRun, bool& end) {
    const TDecodedRow decoded = fTable.DecodeRow(row);
    fHost.ShowInstruction(row);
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
    if (written) {
        const int index = std::countr_zero(written);
        fRegisters.SetRegister(index, regs[index]);
    }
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
    quint64 written = 0;
    int last = row;
    qint64 steps = fSteps;
    RunContinuingRows(type, fTable, regs, count, row, last, steps, stopAt, written);
    if (steps == fSteps) return row;
    fSteps = steps;

    // Hand over the state as the last step left it: registers written
    // once each, then the row and the count as a step shows them.
    for (int i = 0; i < count; ++i)
        if (written & (quint64(1) << i)) fRegisters.SetRegister(i, regs[i]);
    fPrgPos = last;
    fHost.ShowInstruction(last);
    fHost.PlaceArrow(last);
    fHost.ShowStepCount(fSteps);
    return row;
}

void TEngine::BeginRun() {
    for (int i = 0; i < fRegisters.Count(); ++i) {
        fRegisters.Register(i)->saveUndo();
        fHost.SetRegisterPanelEnabled(i, false);
    }
    fHost.SetGridEditing(false);
    fHost.SetControlEnabled(IEngineHost::ctlStart, false);
    fHost.SetControlEnabled(IEngineHost::ctlStep, false);
    fHost.SetControlEnabled(IEngineHost::ctlReset, false);
    fHost.SetControlEnabled(IEngineHost::ctlRegisterControls, false);
    fHost.SetControlEnabled(IEngineHost::ctlStop, true);
    fSteps = 0;
    fBreak = false;
    fRunning = true;
}

void TEngine::EndRun() {
    fRunning = false;
    fHost.SetGridEditing(true);
    fHost.SetControlEnabled(IEngineHost::ctlStart, true);
    fHost.SetControlEnabled(IEngineHost::ctlStep, true);
    fHost.SetControlEnabled(IEngineHost::ctlReset, true);
    fHost.SetControlEnabled(IEngineHost::ctlRegisterControls, true);
    fHost.SetControlEnabled(IEngineHost::ctlStop, false);
    for (int i = 0; i < fRegisters.Count(); ++i)
        fHost.SetRegisterPanelEnabled(i, true);
    fPrgPos = 1;
    fHost.PlaceArrow(fPrgPos);
}

void TEngine::Start() {
    if (fRunning) return;
    BeginRun();
    bool end = false;
    int row = 1;
    while (!end && !fBreak && !fHost.Terminating()) {
        // With a pause every step is shown and waited for. At a pause of 0
        // the rows run in a batch up to the next point where the host must
        // act: the next round of events or the step it asks to see.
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
    EndRun();
}

void TEngine::Step() {
    if (fRunning) return;
    if (fSteps == 0) fRegisters.SaveUndo();
    bool end = false;
    fPrgPos = ExecuteRow(fPrgPos, false, end);
    fHost.PlaceArrow(fPrgPos);
}

void TEngine::Reset() {
    if (fRunning) return;
    fPrgPos = 1;
    fHost.PlaceArrow(fPrgPos);
    fSteps = 0;
    fHost.ShowStepCount(fSteps);
    fRegisters.LoadUndo();
}
