#include "uEngine.h"

#include "uUtils.h"

#include <algorithm>

QString TEngine::EmptyRowMessage() {
    return QStringLiteral("Zeiger steht auf leerem Programmplatz.");
}

QString TEngine::BadJumpMessage(int row) {
    return QStringLiteral("Ungültige Sprungadresse bei Befehl Nr. ") + QString::number(row) + u'.';
}

QString TEngine::BadRegisterMessage(int row) {
    return QStringLiteral("Ungültiges Register bei Befehl Nr. ") + QString::number(row) + u'.';
}

void TEngine::Fail(const QString& message, bool& end) {
    end = true;
    fHost.ShowError(message);
}

int TEngine::ExecuteRow(int row, bool inRun, bool& end) {
    const TDecodedRow decoded = fTable.DecodeRow(row);
    fHost.ShowInstruction(row);
    if (inRun) {
        fPrgPos = row;
        fHost.PlaceArrow(row);
    }

    int next = row;
    switch (decoded.command) {
    case cmdEmpty:
        Fail(EmptyRowMessage(), end);
        break;
    case cmdJmp:
        if (decoded.param >= 1)
            next = decoded.param;
        else
            Fail(BadJumpMessage(row), end);
        break;
    case cmdIsz:
    case cmdInc:
    case cmdDec: {
        const int index = decoded.param >= 1 ? decoded.param - 1 : -1;
        qint32 value = 0;
        if (!fRegisters.GetRegister(index, value)) {
            Fail(BadRegisterMessage(row), end);
            break;
        }
        if (decoded.command == cmdIsz) {
            next = value == 0 ? row + 2 : row + 1;
        } else {
            fRegisters.SetRegister(index, decoded.command == cmdInc ? value + 1 : value - 1);
            next = row + 1;
        }
        break;
    }
    case cmdStp:
        end = true;
        break;
    default: // text outside the command list: no effect, stay on the row
        break;
    }

    ++fSteps;
    fHost.ShowStepCount(fSteps);
    return next;
}

// The inner loop of a run: the instruction set over plain locals, for one
// register type. It stops in front of every row whose step would end the
// run (empty row, "stp", a bad jump or register), which ExecuteRow then
// runs with its messages, so both paths share one meaning of each command.
template <TDataType Type>
int TEngine::RunRows(int row, qint64 stopAt, int& last, qint32* regs, int count, quint64& written) {
    qint64 steps = fSteps;
    while (steps < stopAt) {
        const TDecodedRow d = fTable.DecodeRow(row);
        // Register number n is index n - 1; 0 and negatives wrap out of range.
        const unsigned index = unsigned(d.param) - 1u;
        int next = row;
        switch (d.command) {
        case cmdJmp:
            if (d.param < 1) goto done;
            next = d.param;
            break;
        case cmdIsz:
            if (index >= unsigned(count)) goto done;
            next = regs[index] == 0 ? row + 2 : row + 1;
            break;
        case cmdInc:
        case cmdDec:
            if (index >= unsigned(count)) goto done;
            regs[index] = ReduceToType(regs[index] + (d.command == cmdInc ? 1 : -1), Type);
            written |= quint64(1) << index;
            next = row + 1;
            break;
        case cmdEmpty:
        case cmdStp:
            goto done;
        default: // text outside the command list: no effect, stay on the row
            break;
        }
        last = row;
        row = next;
        ++steps;
    }
done:
    fSteps = steps;
    return row;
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
    const qint64 first = fSteps;
    switch (type) {
    case dtByte:
        row = RunRows<dtByte>(row, stopAt, last, regs, count, written);
        break;
    case dtShortInt:
        row = RunRows<dtShortInt>(row, stopAt, last, regs, count, written);
        break;
    case dtWord:
        row = RunRows<dtWord>(row, stopAt, last, regs, count, written);
        break;
    case dtSmallInt:
        row = RunRows<dtSmallInt>(row, stopAt, last, regs, count, written);
        break;
    }
    if (fSteps == first) return row;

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
        // act: the next 100th step (events) or the step it asks to see.
        const int speed = fHost.SpeedPosition();
        qint64 stopAt = fSteps + 1;
        if (speed <= 0) {
            const qint64 nextEvents = (fSteps / 100 + 1) * 100;
            stopAt = std::max(stopAt, std::min(nextEvents, fHost.NextShownStep(fSteps)));
        }
        const qint64 before = fSteps;
        row = RunBatch(row, stopAt);
        if (fSteps == before) row = ExecuteRow(row, true, end);
        Delay(speed);
        if (fSteps % 100 == 0) fHost.ProcessEvents();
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
