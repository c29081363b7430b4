#include "uEngine.h"

#include "uUtils.h"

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
        row = ExecuteRow(row, true, end);
        Delay(fHost.SpeedPosition());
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
