#pragma once

#include "uDisplayThrottle.h"
#include "uEngineHost.h"
#include "uEventPacer.h"

#include <QObject>
#include <QString>

class ProgramTable;
class QWidget;
class TProgramArea;
class TRegisterArea;
class TRunControls;
class TStatusBar;

// The engine's host in the window: what a run shows, recorded at every
// step as plain state (step count, the row with its two cells as they were,
// the arrow's row) and painted at display rate, so that a run at full speed
// keeps its speed. It switches the run controls, the register area and
// the grid's editing around a run.
class TRunDisplay : public QObject, public IEngineHost {
    Q_OBJECT
public:
    // The status bar's step-count and instruction panels.
    TRunDisplay(QWidget& window, const ProgramTable& table, TStatusBar& statusBar, int stepsPanel,
                int instructionPanel, TProgramArea& programArea, TRegisterArea& registerArea,
                TRunControls& runControls);

    // The status-bar panel that tells where a run stopped at a breakpoint
    // ("Haltepunkt in Zeile 7") until the next Start, Step, step back or
    // Reset; -1: none.
    void SetNoticePanel(int panel) { fNoticePanel = panel; }
    void ClearNotice();
    static QString BreakpointNotice(int row);

    // Brings status texts, arrow and register panels up to date at once
    // instead of at the next display frame.
    void FlushDisplay();
    // The arrow's place again, at the row it marks: the grid scrolled or
    // its rows changed.
    void ReplaceArrow() { PlaceArrow(fArrowRow); }
    int ArrowRow() const { return fArrowRow; }
    // The instruction panel's text: the row as it was at its step, or the
    // design text "1: ()" before any step.
    QString InstructionText() const;

    // IEngineHost
    void ShowError(const QString& message) override;
    void ShowStepCount(qint64 steps) override;
    void ShowInstruction(int row) override;
    void SetControlEnabled(TControl control, bool enabled) override;
    void SetRegisterPanelEnabled(int index, bool enabled) override;
    void SetGridEditing(bool enabled) override;
    void PlaceArrow(int row) override;
    int SpeedPosition() override;
    void ProcessEvents() override;
    bool Terminating() override;
    void BreakpointReached(int row) override;
    // The window paints at display rate, so a run at full speed need not
    // show it every step.
    qint64 NextShownStep(qint64) override { return std::numeric_limits<qint64>::max(); }
    // Events are processed about a thousand times a second, however many
    // steps that is: often enough to repaint and to stop at once.
    qint64 NextEventStep(qint64 steps) override { return fEventPacer.NextEventStep(steps); }

private:
    QWidget& fWindow;
    const ProgramTable& fTable;
    TStatusBar& fStatusBar;
    TProgramArea& fProgramArea;
    TRegisterArea& fRegisterArea;
    TRunControls& fRunControls;

    qint64 fShownSteps = 0;
    int fShownRow = 0; // 0: the design text "1: ()" before any step
    // The row's two cells as they were at that step (shared, not copied).
    QString fShownCommand;
    QString fShownParam;
    int fArrowRow = 1;
    int fNoticePanel = -1;
    TDisplayThrottle fArrowDisplay;
    TEventPacer fEventPacer;
};
