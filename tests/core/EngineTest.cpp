/*
 * Tests TEngine against a FakeHost that records what a window would show: step count text,
 * instruction text, arrow row, control and panel states, reached breakpoints and error messages.
 * The EngineTest fixture owns a table, an eight-register bank, the host and the engine, and
 * Program fills rows from "cmd param" lines. Tests call Start, Step, Stop and Reset in sequence
 * and then check registers, step count and program pointer. The host's afterStep hook lets a test
 * stop a run, request termination or edit the table while the run is going. Breakpoint tests
 * repeat every case in three run modes, and Delay is tested on its own.
 */
#include "uEngine.h"
#include "uProgramEdit.h"
#include "uUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace {
// Records what the window would show, and lets a test act after a step.
class FakeHost : public IEngineHost {
public:
    // The host keeps a reference to the table so that ShowInstruction can render the shown row, so
    // the table must outlive the host. In the fixture, table is declared before host, which makes
    // it constructed first.
    explicit FakeHost(const ProgramTable& table) : fTable(table) {}

    void ShowError(const QString& message) override { errors << message; }
    // Tests hook in here: afterStep receives the count of every shown step. While batched is
    // false, NextShownStep asks for step+1, so the hook fires after every single step.
    void ShowStepCount(qint64 steps) override {
        stepText = FormatStepCount(steps);
        if (afterStep) afterStep(steps);
    }
    void ShowInstruction(int row) override { instruction = fTable.InstructionText(row); }
    void SetControlEnabled(TControl control, bool enabled) override { controls[control] = enabled; }
    void SetRegisterPanelEnabled(int index, bool enabled) override { panels[index] = enabled; }
    void SetGridEditing(bool enabled) override { gridEditing = enabled; }
    void PlaceArrow(int row) override {
        arrow = row;
        ++arrowMoves;
    }
    // Gives the engine the speed setting. Zero means no pause, and StopDuringAPause sets 120 and
    // expects the run to last at least 120 ms.
    int SpeedPosition() override { return speed; }
    void ProcessEvents() override { ++processCalls; }
    bool Terminating() override { return terminating; }
    void BreakpointReached(int row) override { breakpoints << row; }
    // Returning the largest qint64 means no step count is ever due, so the engine shows the state
    // only at events and at the end and can run the rows between them in one batch.
    qint64 NextShownStep(qint64 steps) override {
        return batched ? std::numeric_limits<qint64>::max() : steps + 1;
    }

    // Checks the controls a window has with no run going: Start, Step, Reset and the register
    // controls are on, Stop is off and the grid can be edited. at() needs every key to be present,
    // which the seeded map provides.
    bool Idle() const {
        return controls.at(ctlStart) && !controls.at(ctlStop) && controls.at(ctlStep) &&
               controls.at(ctlReset) && controls.at(ctlRegisterControls) && gridEditing;
    }

    QStringList errors;
    QString stepText = "0";
    QString instruction = "1: ()";
    // The initial values are the idle state, so Idle() already holds before the first run.
    std::map<TControl, bool> controls{{ctlStart, true},
                                      {ctlStop, false},
                                      {ctlStep, true},
                                      {ctlReset, true},
                                      {ctlRegisterControls, true}};
    // Starts empty. Tests read entries with operator[], so an index that was never set reads as
    // false.
    std::map<int, bool> panels;
    bool gridEditing = true;
    // Matches a fresh engine, whose pointer is on row 1 and whose text is the empty row 1 "1: ()".
    int arrow = 1;
    int arrowMoves = 0;
    int speed = 0;
    int processCalls = 0;
    bool terminating = false;
    // Shown only at events and at the end of a run, so the run goes in batches.
    bool batched = false;
    QList<int> breakpoints;
    std::function<void(qint64)> afterStep;

private:
    const ProgramTable& fTable;
};

class EngineTest : public ::testing::Test {
protected:
    // Members are built in declaration order (table, bank, host, engine), so the engine gets
    // objects that are already constructed. With eight registers, "inc 9" names a register that
    // does not exist.
    EngineTest() : host(table), engine(table, bank, host) { bank.SetRegisterCount(8); }

    // Lines like "inc 1", "jmp", "stp"; the parameter may be missing.
    void Program(const QStringList& lines) {
        // Row 0 is the header, so a program of n lines gets n+3 rows: the header, the n program
        // rows and two empty rows. A program that runs past its end therefore reaches an empty
        // row. For example, {"inc 1"} gives rows 0 to 3, and the fetch of row 2 reports the
        // empty-row error.
        table.SetRowCount(int(lines.size()) + 3);
        for (int r = 1; r <= lines.size(); ++r) {
            // Splits on a single space. "jmp" gives one part, so value(1) returns an empty
            // parameter text.
            const QStringList parts = lines[r - 1].split(' ');
            table.SetCell(1, r, parts.value(0));
            table.SetCell(2, r, parts.value(1));
        }
        table.RenumberLabels();
    }
    qint32 Reg(int number) {
        qint32 v = -999;
        // Register numbers are 1-based, as in the programs, and bank indices are 0-based.
        bank.GetRegister(number - 1, v);
        return v;
    }
    void StopAfter(qint64 n) {
        // Stops when the shown count equals n. Since every step is shown here, the run ends after
        // exactly n steps.
        host.afterStep = [this, n](qint64 steps) {
            if (steps == n) engine.Stop();
        };
    }

    ProgramTable table;
    RegisterBank bank;
    FakeHost host;
    TEngine engine;
};

TEST_F(EngineTest, RunEndsAtStpAndLeavesTheWindowIdle) {
    Program({"inc 1", "inc 1", "stp"});
    bool sawRunningState = false;
    // The hook overwrites the flag at each shown step, so the flag holds the state seen at the
    // last shown step, step 3 (stp): the window must still be in the running state when the final
    // step is shown.
    host.afterStep = [&](qint64) {
        sawRunningState = !host.controls[IEngineHost::ctlStart] &&
                          host.controls[IEngineHost::ctlStop] && !host.gridEditing &&
                          !host.panels[0] && !host.panels[7] && engine.Running();
    };
    engine.Start();
    EXPECT_TRUE(sawRunningState);
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(engine.Steps(), 3);
    EXPECT_EQ(host.stepText, "3");
    // After a run the instruction shows the last row executed, while the pointer and the arrow are
    // back on row 1.
    EXPECT_EQ(host.instruction, "3: stp()");
    EXPECT_EQ(Reg(1), 2);
    EXPECT_EQ(engine.PrgPos(), 1);
    EXPECT_EQ(host.arrow, 1);
    EXPECT_TRUE(host.Idle());
    EXPECT_TRUE(host.panels[0] && host.panels[7]);
    EXPECT_FALSE(engine.Running());
}

struct ErrorCase {
    QStringList program;
    QString message;
    // The run's count includes the fetch that fails. For example, {"inc 1"} takes step 1 on inc
    // and fails at step 2 on empty row 2.
    qint64 steps; // steps of the run, the failing fetch included
    int failRow;  // where a Step sequence stops
};

class EngineErrorTest : public EngineTest, public ::testing::WithParamInterface<ErrorCase> {};

// A run reports its error once and returns the pointer to row 1. After Reset, the same number of
// single Steps ends on failRow with the same message. Each further Step repeats the error, counts
// one more step and leaves the pointer and arrow on that row.
TEST_P(EngineErrorTest, RunReportsOnceAndStepStaysOnTheFailingRow) {
    const ErrorCase& c = GetParam();
    Program(c.program);
    engine.Start();
    ASSERT_EQ(host.errors, QStringList{c.message});
    EXPECT_EQ(engine.Steps(), c.steps);
    EXPECT_EQ(engine.PrgPos(), 1);
    EXPECT_TRUE(host.Idle());

    engine.Reset();
    host.errors.clear();
    for (int i = 0; i < c.steps; ++i)
        engine.Step();
    EXPECT_EQ(host.errors, QStringList{c.message});
    EXPECT_EQ(engine.PrgPos(), c.failRow);
    engine.Step(); // the same error again, counted again
    EXPECT_EQ(host.errors.size(), 2);
    EXPECT_EQ(engine.Steps(), c.steps + 1);
    EXPECT_EQ(engine.PrgPos(), c.failRow);
    EXPECT_EQ(host.arrow, c.failRow);
}

const QString kEmpty = "Zeiger steht auf leerem Programmplatz.";
INSTANTIATE_TEST_SUITE_P(
    Programs, EngineErrorTest,
    ::testing::Values(
        ErrorCase{{"inc 1"}, kEmpty, 2, 2},          // runs past the last row
        ErrorCase{{"inc 1", "isz 2"}, kEmpty, 3, 4}, // isz skips past the end
        ErrorCase{{"jmp 40"}, kEmpty, 2, 40},        // target beyond the table
        ErrorCase{{"inc 1", "inc 1", "inc 1", "jmp"},
                  QString::fromUtf8("Ungültige Sprungadresse bei Befehl Nr. 4."),
                  4,
                  4},
        ErrorCase{{"jmp -1"}, QString::fromUtf8("Ungültige Sprungadresse bei Befehl Nr. 1."), 1, 1},
        ErrorCase{{"inc 1", "inc 1", "inc 9"},
                  QString::fromUtf8("Ungültiges Register bei Befehl Nr. 3."),
                  3,
                  3},
        ErrorCase{{"inc 1", "inc 1", "dec"},
                  QString::fromUtf8("Ungültiges Register bei Befehl Nr. 3."),
                  3,
                  3},
        ErrorCase{{"isz -2147483648"},
                  QString::fromUtf8("Ungültiges Register bei Befehl Nr. 1."),
                  1,
                  1}));

// Register 9 does not exist, so the step fails. Register 1 keeps 4 and every other register keeps
// 0.
TEST_F(EngineTest, FailingStepChangesNoRegister) {
    Program({"inc 9"});
    bank.SetRegister(0, 4);
    engine.Step();
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(Reg(r), r == 1 ? 4 : 0);
}

// 1000 steps alternate inc and jmp, giving 500 increments. 500 wraps to 500 % 256 = 244 in the
// fixture's data type. One round of events per 100 steps gives 10 calls.
TEST_F(EngineTest, EndlessLoopWrapsUntilStopEndsItBeforeTheNextStep) {
    Program({"inc 1", "jmp 1"});
    StopAfter(1000);
    engine.Start();
    EXPECT_EQ(engine.Steps(), 1000);
    EXPECT_EQ(Reg(1), 500 % 256);
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(host.processCalls, 10); // once every 100 steps at a pause of 0
    EXPECT_EQ(engine.PrgPos(), 1);
    EXPECT_TRUE(host.Idle());
}

TEST_F(EngineTest, TerminationEndsTheRun) {
    Program({"inc 1", "jmp 1"});
    // The host reports termination after step 7, and the run ends with exactly 7 steps.
    host.afterStep = [&](qint64 steps) { host.terminating = steps == 7; };
    engine.Start();
    EXPECT_EQ(engine.Steps(), 7);
    EXPECT_TRUE(host.Idle());
}

TEST_F(EngineTest, UnknownCommandRepeatsOnItsRowUntilStopped) {
    // "nop" decodes as an unknown command. The engine executes it without error and keeps the
    // pointer on its row, so the run only ends when it is stopped.
    Program({"inc 1", "nop 1"});
    std::vector<int> arrows;
    host.afterStep = [&](qint64 steps) {
        arrows.push_back(host.arrow);
        if (steps == 5) engine.Stop();
    };
    engine.Start();
    // The arrow read at count 1 is still row 1. At each later count it reads row 2, the unknown
    // command's row.
    EXPECT_EQ(arrows, (std::vector<int>{1, 2, 2, 2, 2}));
    EXPECT_EQ(host.instruction, "2: nop(1)");
    EXPECT_EQ(Reg(1), 1);

    engine.Reset();
    // Row 1, then row 2 twice: the pointer stays on 2 and no error is reported.
    engine.Step();
    engine.Step();
    engine.Step();
    EXPECT_EQ(engine.PrgPos(), 2);
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(EngineTest, StepsMoveThePointerAndStpHoldsIt) {
    Program({"inc 1", "inc 1", "inc 1", "stp"});
    for (int i = 0; i < 3; ++i)
        engine.Step();
    EXPECT_EQ(engine.PrgPos(), 4);
    EXPECT_EQ(host.arrow, 4);
    EXPECT_EQ(host.instruction, "3: inc(1)");
    // A Step on stp leaves the pointer on the stp row but still counts, so the two extra Steps
    // bring the count to 5.
    engine.Step();
    engine.Step();
    EXPECT_EQ(engine.PrgPos(), 4);
    EXPECT_EQ(engine.Steps(), 5);
    EXPECT_EQ(host.stepText, "5");
    EXPECT_TRUE(host.errors.isEmpty());

    // Start begins at row 1 with a fresh count, and ends at row 1.
    engine.Start();
    EXPECT_EQ(engine.Steps(), 4);
    // The run executes three incs and stp (4 steps) on top of the 3 from the single Steps, giving
    // 6.
    EXPECT_EQ(Reg(1), 6);
    EXPECT_EQ(engine.PrgPos(), 1);
}

TEST_F(EngineTest, IszSkipsOnZeroOnly) {
    Program({"isz 1", "inc 2", "inc 3", "stp"});
    // Register 1 is 0, so isz skips row 2: register 2 stays 0 and register 3 becomes 1.
    engine.Start();
    EXPECT_EQ(Reg(2), 0);
    EXPECT_EQ(Reg(3), 1);
    bank.SetRegister(0, 1);
    // Register 1 is now 1, so isz does not skip: both rows run, and registers 2 and 3 become 1 and
    // 2.
    engine.Start();
    EXPECT_EQ(Reg(2), 1);
    EXPECT_EQ(Reg(3), 2);
    EXPECT_EQ(Reg(1), 1); // isz does not change its register
}

TEST_F(EngineTest, ResetRestoresWhatStartSaved) {
    Program({"inc 1", "dec 2", "stp"});
    bank.SetRegister(0, 5);
    bank.SetRegister(1, 7);
    engine.Start();
    EXPECT_EQ(Reg(1), 6);
    EXPECT_EQ(Reg(2), 6);
    // Restores 5 and 7, the values from before Start, not 6 and 6. It also clears the count and
    // returns the pointer to row 1.
    engine.Reset();
    EXPECT_EQ(Reg(1), 5);
    EXPECT_EQ(Reg(2), 7);
    EXPECT_EQ(host.stepText, "0");
    EXPECT_EQ(engine.PrgPos(), 1);
}

TEST_F(EngineTest, FirstStepAfterResetSavesLaterStepsDoNot) {
    Program({"inc 1", "inc 1", "inc 1", "stp"});
    engine.Reset();
    bank.SetRegister(0, 3);
    engine.Step(); // saves 3
    bank.SetRegister(0, 100);
    engine.Step(); // does not save
    engine.Step();
    engine.Reset();
    // Only the value present at the first Step after Reset (3) is saved. The later value of 100 is
    // not saved.
    EXPECT_EQ(Reg(1), 3);
}

TEST_F(EngineTest, StepAfterRunContinuesItsCountWithoutSaving) {
    Program({"inc 1", "stp"});
    bank.SetRegister(0, 10);
    engine.Start(); // saves 10, leaves 11
    bank.SetRegister(0, 20);
    engine.Step(); // row 1 again: 21, count goes on from 2
    // The run left 2 steps (inc, stp) with the pointer back on row 1. The next Step counts on to 3
    // and saves nothing, so Reset brings back the 10 saved by Start.
    EXPECT_EQ(engine.Steps(), 3);
    EXPECT_EQ(Reg(1), 21);
    EXPECT_EQ(engine.PrgPos(), 2);
    engine.Reset();
    EXPECT_EQ(Reg(1), 10);
}

TEST_F(EngineTest, TableChangesTakeEffectAtTheNextStep) {
    Program({"inc 1", "jmp 1"});
    host.afterStep = [&](qint64 steps) {
        // Steps 1 to 4 are inc, jmp, inc, jmp. Row 1 is changed to stp after step 4, so step 5
        // executes stp while register 1 holds 2.
        if (steps == 4) table.SetCell(1, 1, "stp");
    };
    engine.Start();
    EXPECT_EQ(engine.Steps(), 5);
    EXPECT_EQ(Reg(1), 2);
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(EngineTest, WrapsAtTheTypeLimitsDuringARun) {
    struct Case {
        TDataType type;
        qint32 start;
        const char* cmd;
        qint32 expected;
    };
    for (const Case& c :
         {Case{dtByte, 255, "inc 1", 0}, Case{dtByte, 0, "dec 1", 255},
          Case{dtShortInt, 127, "inc 1", -128}, Case{dtShortInt, -128, "dec 1", 127},
          Case{dtWord, 65535, "inc 1", 0}, Case{dtSmallInt, -32768, "dec 1", 32767}}) {
        // Each case sets the type and start value and rewrites the program. Start saves and runs,
        // so the cases do not depend on each other.
        bank.SetDataType(c.type);
        bank.SetRegister(0, c.start);
        Program({c.cmd, "stp"});
        engine.Start();
        EXPECT_EQ(Reg(1), c.expected) << c.cmd << " from " << c.start;
    }
}

TEST_F(EngineTest, StepCountShowsSeparatorsPastAMillion) {
    Program({"inc 1", "jmp 1"});
    StopAfter(1000000);
    engine.Start();
    // The thousands are split with dots: 1000000 is shown as "1.000.000".
    EXPECT_EQ(host.stepText, "1.000.000");
}

TEST_F(EngineTest, StopDuringAPauseEndsTheRunAfterThatPause) {
    Program({"inc 1", "jmp 1"});
    host.speed = 120;
    // The timer fires at 20 ms, during the first step's pause. The run still finishes that pause,
    // so exactly one step is counted and at least 120 ms pass.
    QTimer::singleShot(20, [&] { engine.Stop(); });
    QElapsedTimer clock;
    clock.start();
    engine.Start();
    EXPECT_EQ(engine.Steps(), 1);
    EXPECT_GE(clock.elapsed(), 120);
}

TEST(Delay, NeverReturnsEarlyAndServesEventsMeanwhile) {
    bool served = false;
    QTimer::singleShot(5, [&] { served = true; });
    QElapsedTimer clock;
    clock.start();
    // The 60 ms wait runs the event loop, so the timer set for 5 ms fires before Delay returns.
    Delay(60);
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_TRUE(served);
}

TEST(Delay, ZeroProcessesNothing) {
    bool served = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { served = true; }, Qt::QueuedConnection);
    Delay(0);
    Delay(-5);
    EXPECT_FALSE(served);
    QCoreApplication::processEvents();
    EXPECT_TRUE(served);
}

TEST(Delay, ReturnsAtOnceWhenTheApplicationTerminates) {
    QTimer::singleShot(10, [] { SetApplicationTerminating(true); });
    QElapsedTimer clock;
    clock.start();
    Delay(10000);
    const qint64 elapsed = clock.elapsed();
    // The flag is cleared again before the checks so that later tests are not cut short.
    SetApplicationTerminating(false);
    EXPECT_LT(elapsed, 5000);
}
// The three ways a run executes rows: one by one with every step shown, in
// batches shown only at events, and one by one with a pause after each.
struct RunMode {
    // Instantiation label for the mode.
    const char* name;
    // Copied into host.batched: true runs rows in batches, shown only at events and at the end.
    bool batched;
    // Copied into host.speed; the value 1 gives a run with a pause after each step.
    int speed;
};

class EngineBreakpointTest : public EngineTest, public ::testing::WithParamInterface<RunMode> {
protected:
    // GetParam is read in the constructor, so the host mode and speed are set before any test body
    // runs. The engine is given a pointer to breakpoints, which this class owns and which is tied
    // to the fixture's table.
    EngineBreakpointTest() : breakpoints(table) {
        host.batched = GetParam().batched;
        host.speed = GetParam().speed;
        engine.SetBreakpoints(&breakpoints);
    }
    TBreakpoints breakpoints;
};

TEST_P(EngineBreakpointTest, RunStopsBeforeTheRowAndStartGoesOn) {
    Program({"inc 1", "inc 1", "inc 2", "jmp 1"});
    bank.SetRegister(0, 5);
    breakpoints.Toggle(3);
    // With register 1 at 5, two incs make it 7. The run stops before row 3, so the instruction
    // shows row 2 and inc 2 has not run yet.
    engine.Start();
    EXPECT_EQ(host.breakpoints, QList<int>{3});
    EXPECT_TRUE(engine.AtBreakpoint());
    EXPECT_EQ(engine.Steps(), 2);
    EXPECT_EQ(host.stepText, "2");
    EXPECT_EQ(Reg(1), 7);
    EXPECT_EQ(Reg(2), 0);
    EXPECT_EQ(engine.PrgPos(), 3);
    EXPECT_EQ(host.arrow, 3);
    EXPECT_EQ(host.instruction, "2: inc(1)");
    EXPECT_TRUE(host.Idle());
    EXPECT_TRUE(host.panels[0]);
    EXPECT_TRUE(host.errors.isEmpty());

    // Start goes on from the breakpoint's row, with the run's count, and
    // stops when the loop comes back to it.
    engine.Start();
    EXPECT_EQ(host.breakpoints, (QList<int>{3, 3}));
    // The second run executes row 3 (inc 2), jmp 1, inc and inc, and is back on row 3: 2+4 = 6
    // steps, register 1 at 9 and register 2 at 1.
    EXPECT_EQ(engine.Steps(), 6);
    EXPECT_EQ(Reg(1), 9);
    EXPECT_EQ(Reg(2), 1);
    EXPECT_EQ(engine.PrgPos(), 3);

    // The values saved by the first Start are what Reset brings back.
    engine.Reset();
    EXPECT_EQ(Reg(1), 5);
    EXPECT_EQ(Reg(2), 0);
    EXPECT_EQ(engine.Steps(), 0);
    EXPECT_EQ(engine.PrgPos(), 1);
    EXPECT_FALSE(engine.AtBreakpoint());
}

TEST_P(EngineBreakpointTest, TheRowARunBeginsOnDoesNotStopIt) {
    Program({"inc 1", "jmp 1"});
    breakpoints.Toggle(1);
    // The run starts on row 1 and is not stopped there. After inc and jmp it reaches row 1 again
    // and stops, after 2 steps.
    engine.Start();
    EXPECT_EQ(engine.Steps(), 2);
    EXPECT_EQ(engine.PrgPos(), 1);
    EXPECT_EQ(host.breakpoints, QList<int>{1});
    engine.Start();
    EXPECT_EQ(engine.Steps(), 4);
    EXPECT_EQ(Reg(1), 2);
    EXPECT_EQ(host.breakpoints, (QList<int>{1, 1}));
}

// Row 3 "stp" is reached after 200 rounds of the loop, deep inside a batch.
TEST_P(EngineBreakpointTest, BreakpointReachedLateThenTheRunEndsAtStp) {
    // While register 1 is not 0, each round runs isz, jmp 4, dec, jmp 1: 4 steps. 200 rounds take
    // 800 steps. Then isz finds 0 and skips to row 3, and the run stops before that row at step
    // 801.
    Program({"isz 1", "jmp 4", "stp", "dec 1", "jmp 1"});
    bank.SetRegister(0, 200);
    breakpoints.Toggle(3);
    engine.Start();
    EXPECT_EQ(host.breakpoints, QList<int>{3});
    EXPECT_EQ(engine.Steps(), 801);
    EXPECT_EQ(Reg(1), 0);
    EXPECT_EQ(engine.PrgPos(), 3);
    EXPECT_EQ(host.instruction, "1: isz(1)");
    engine.Start();
    // The next Start executes stp as step 802 and ends on row 1 without reporting the breakpoint
    // again.
    EXPECT_EQ(engine.Steps(), 802);
    EXPECT_EQ(host.instruction, "3: stp()");
    EXPECT_EQ(engine.PrgPos(), 1);
    EXPECT_FALSE(engine.AtBreakpoint());
    EXPECT_EQ(host.breakpoints, QList<int>{3});
}

TEST_P(EngineBreakpointTest, BreakpointsOnRowsNeverReachedChangeNothing) {
    Program({"inc 1", "inc 1", "stp", "inc 2"});
    // Row 4 follows stp and row 9 is beyond the table, so neither row is ever reached.
    for (int row : {4, 9})
        breakpoints.Toggle(row);
    engine.Start();
    EXPECT_TRUE(host.breakpoints.isEmpty());
    EXPECT_FALSE(engine.AtBreakpoint());
    EXPECT_EQ(engine.Steps(), 3);
    EXPECT_EQ(Reg(1), 2);
    EXPECT_EQ(Reg(2), 0);
    EXPECT_EQ(engine.PrgPos(), 1);
}

TEST_P(EngineBreakpointTest, BreakpointFollowsItsRowThroughInsertionAndDeletion) {
    const auto yes = [](const QString&) { return true; };
    // A row inserted above row 3 moves its breakpoint to row 4.
    Program({"inc 1", "inc 1", "inc 2", "jmp 1"});
    breakpoints.Toggle(3);
    // The breakpoint moves with "inc 2" to row 4. The new row 3 is filled with "inc 3", so the run
    // executes inc, inc, inc 3 and stops on row 4 after 3 steps.
    ASSERT_TRUE(InsertProgramRows(table, 3, 1, yes));
    table.SetCell(ProgramTable::ColCmd, 3, "inc");
    table.SetCell(ProgramTable::ColParam, 3, "3");
    engine.Start();
    EXPECT_EQ(engine.PrgPos(), 4);
    EXPECT_EQ(engine.Steps(), 3);
    EXPECT_EQ(Reg(3), 1);
    EXPECT_EQ(Reg(2), 0);

    // Deleting rows 1 and 2 moves it up to row 2.
    engine.Reset();
    // After the deletion the program is inc 3, inc 2, jmp 1, with the breakpoint on the inc 2 row.
    // The run executes one step and stops. Reset had restored the registers to 0, so register 3 is
    // 1 again.
    ASSERT_TRUE(DeleteProgramRows(table, 1, 2, yes));
    EXPECT_EQ(breakpoints.Rows(), QList<int>{2});
    engine.Start();
    EXPECT_EQ(engine.PrgPos(), 2);
    EXPECT_EQ(engine.Steps(), 1);
    EXPECT_EQ(Reg(3), 1);
    EXPECT_EQ(Reg(1), 0);
}

INSTANTIATE_TEST_SUITE_P(RunModes, EngineBreakpointTest,
                         ::testing::Values(RunMode{"every step shown", false, 0},
                                           RunMode{"in batches", true, 0},
                                           RunMode{"with a pause", false, 1}));
} // namespace
