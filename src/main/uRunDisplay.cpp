/*
 * Serves as the engine's host: each step's output is stored in plain fields instead of being
 * drawn. ShowStepCount and ShowInstruction store values and call the status bar's Invalidate.
 * PlaceArrow stores the row and touches fArrowDisplay, whose callback places the arrow later. The
 * two status-bar panels read the stored state through text sources installed by the constructor.
 * FlushDisplay forces all pending output at once.
 */
#include "uRunDisplay.h"

#include "ProgramTable.h"
#include "uFrameRegister.h"
#include "uMessageBox.h"
#include "uProgramArea.h"
#include "uProgramGrid.h"
#include "uRegisterArea.h"
#include "uRunControls.h"
#include "uStatusBar.h"
#include "uUtils.h"

#include <QCoreApplication>

TRunDisplay::TRunDisplay(QWidget& window, const ProgramTable& table, TStatusBar& statusBar,
                         int stepsPanel, int instructionPanel, TProgramArea& programArea,
                         TRegisterArea& registerArea, TRunControls& runControls)
    : QObject(&window), fWindow(window), fTable(table), fStatusBar(statusBar),
      fProgramArea(programArea), fRegisterArea(registerArea), fRunControls(runControls),
      fArrowDisplay([this] { fProgramArea.PlaceArrow(fArrowRow); }) {
    setObjectName(QStringLiteral("RunDisplay"));
    // The two panels are formatted when the bar paints, from what the last
    // step recorded.
    fStatusBar.SetPanelTextSource(stepsPanel, [this] { return FormatStepCount(fShownSteps); });
    // The sources are evaluated when the bar paints, so a step only pays for storing values, and
    // one frame formats the text once.
    fStatusBar.SetPanelTextSource(instructionPanel, [this] { return InstructionText(); });
    // The arrow is placed directly at its start row 1, so it shows before the first step.
    fProgramArea.PlaceArrow(fArrowRow);
}

QString TRunDisplay::InstructionText() const {
    // Before any step fShownRow is 0 and the fixed text is returned; from the first
    // ShowInstruction on, ProgramTable formats the stored row and cells.
    return fShownRow > 0 ? ProgramTable::InstructionText(fShownRow, fShownCommand, fShownParam)
                         : QStringLiteral("1: ()");
}

void TRunDisplay::FlushDisplay() {
    // After the throttle's flush, the arrow is also placed directly, whatever the throttle held.
    // The bar gets update() rather than Invalidate, so it does not wait for the throttle.
    fArrowDisplay.FlushNow();
    fProgramArea.PlaceArrow(fArrowRow);
    fStatusBar.update();
    fRegisterArea.SyncPanels();
}

void TRunDisplay::ShowError(const QString& message) {
    ShowPlainMessage(&fWindow, message);
}

void TRunDisplay::ShowStepCount(qint64 steps) {
    fShownSteps = steps;
    // Only the count is stored here; formatting happens in the panel's source when the bar paints.
    fStatusBar.Invalidate();
}

void TRunDisplay::ShowInstruction(int row) {
    // The panel shows the row as it was at the step, also when the table
    // changes before the next paint.
    fShownRow = row;
    fShownCommand = fTable.GetCell(ProgramTable::ColCmd, row);
    fShownParam = fTable.GetCell(ProgramTable::ColParam, row);
    fStatusBar.Invalidate();
}

void TRunDisplay::SetControlEnabled(TControl control, bool enabled) {
    // The four button cases go through SetButtonEnabled, so a button's shortcut action is switched
    // with it.
    switch (control) {
    case ctlStart:
        fRunControls.SetButtonEnabled(TRunControls::Start, enabled);
        break;
    case ctlStop:
        fRunControls.SetButtonEnabled(TRunControls::Stop, enabled);
        break;
    case ctlStep:
        fRunControls.SetButtonEnabled(TRunControls::Step, enabled);
        break;
    case ctlReset:
        fRunControls.SetButtonEnabled(TRunControls::Reset, enabled);
        break;
    case ctlRegisterControls:
        fRegisterArea.SetCountControlsEnabled(enabled);
        break;
    }
}

void TRunDisplay::SetRegisterPanelEnabled(int index, bool enabled) {
    // A null panel from the register area is ignored.
    if (TframeRegister* panel = fRegisterArea.Panel(index)) panel->setEnabled(enabled);
}

void TRunDisplay::SetGridEditing(bool enabled) {
    fProgramArea.Grid()->SetEditingEnabled(enabled);
}

void TRunDisplay::PlaceArrow(int row) {
    fArrowRow = row;
    fArrowDisplay.Touch();
}

int TRunDisplay::SpeedPosition() {
    // The milliseconds the slider shows, from 0 to 500.
    return fRunControls.SpeedMs();
}

void TRunDisplay::ProcessEvents() {
    // The pacer is told first; processing events then lets repaints and Stop clicks take effect
    // during a run.
    fEventPacer.EventsDue();
    QCoreApplication::processEvents();
}

bool TRunDisplay::Terminating() {
    return ApplicationTerminating();
}

QString TRunDisplay::BreakpointNotice(int row) {
    return tr("Haltepunkt in Zeile %1").arg(row);
}

void TRunDisplay::BreakpointReached(int row) {
    // No message box: the run stops quietly, the status bar says where.
    fStatusBar.ShowNotice(fNoticePanel, BreakpointNotice(row));
}

void TRunDisplay::ClearNotice() {
    // An empty notice clears the panel, so its own text shows again; if nothing was shown,
    // ShowNotice returns at once.
    fStatusBar.ShowNotice(fNoticePanel, QString());
}
