// Step back undoes executed steps exactly: after N steps and k steps back
// the machine stands where a fresh machine stands after N - k steps, with
// the same registers, pointer, step count and instruction panel, whichever
// way the steps were executed.
#include "RandomProgram.h"
#include "uEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// Shows what the window would, and stops a run at the step `stopAt`.
class RecordingHost : public TSilentEngineHost {
public:
    void ShowError(const QString&) override { ++errors; }
    void ShowInstruction(int row) override { shownRow = row; }
    void ShowStepCount(qint64 steps) override {
        if (stopAt > 0 && steps >= stopAt) engine->Stop();
    }
    void PlaceArrow(int row) override { arrow = row; }
    void BreakpointReached(int row) override { breakpointRow = row; }
    qint64 NextShownStep(qint64 steps) override {
        if (!batched) return steps + 1;
        return stopAt > steps ? stopAt : std::numeric_limits<qint64>::max();
    }

    TEngine* engine = nullptr;
    qint64 stopAt = 0; // 0: no limit
    bool batched = true;
    int shownRow = 0;
    int arrow = 1;
    int breakpointRow = 0;
    int errors = 0;
};

struct State {
    qint64 steps = 0;
    int pointer = 0;
    int arrow = 0;
    int shown = 0; // the row the instruction panel shows, 0: none yet
    std::vector<qint32> registers;

    bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& os, const State& s) {
    os << "steps " << s.steps << ", pointer " << s.pointer << ", arrow " << s.arrow << ", shown "
       << s.shown << ", registers";
    for (qint32 v : s.registers)
        os << ' ' << v;
    return os;
}

// A machine with its engine, host and history.
struct Rig {
    // `historyBits` < 0: no history.
    explicit Rig(Machine& m, int historyBits = TRunHistory::kDefaultCapacityBits)
        : machine(m), history(std::max(historyBits, 0)), engine(m.table, m.bank, host) {
        host.engine = &engine;
        if (historyBits >= 0) engine.SetHistory(&history);
    }
    State Now() const {
        return {engine.Steps(), engine.PrgPos(), host.arrow, host.shownRow, machine.Values()};
    }

    Machine& machine;
    RecordingHost host;
    TRunHistory history;
    TEngine engine;
};

// The ways the N steps are executed before stepping back.
enum class TPath {
    Steps,       // the Step button N times
    BatchedRun,  // Start at a pause of 0, stopped at step N
    ShownRun,    // Start with every step shown, stopped at step N
    OwnTypeRun,  // Start with register 1 of a type of its own (single steps)
    Breakpoints, // Start again after each breakpoint until step N
    SmallRing,   // Start with a history of only 7 steps
};

struct StepBackCase {
    const char* name;
    TPath path;
    unsigned seed;
};

class StepBack : public ::testing::TestWithParam<StepBackCase> {};

// Gives register 1 a type other than the bank's.
void OwnType(Machine& m) {
    if (m.bank.Count() > 0)
        m.bank.Register(0)->SetDataType(TDataType((int(m.type) + 1 + int(m.start.size()) % 3) % 4));
}

TEST_P(StepBack, UndoesEveryStepBackToAFreshMachine) {
    const StepBackCase& c = GetParam();
    std::mt19937 rng(c.seed);
    constexpr int kPrograms = 300;
    for (int n = 0; n < kPrograms; ++n) {
        Machine tested;
        RandomProgram(rng, tested);
        const qint64 target = 1 + qint64(rng() % 60);
        Machine fresh;
        fresh.type = tested.type;
        fresh.start = tested.start;
        fresh.table.Assign(tested.table);
        fresh.Prepare();
        tested.Prepare();
        if (c.path == TPath::OwnTypeRun) {
            OwnType(tested);
            OwnType(fresh);
        }

        // The fresh machine's state after each of 0 .. target Steps.
        Rig reference(fresh, -1);
        std::vector<State> after{reference.Now()};
        for (qint64 i = 0; i < target; ++i) {
            reference.engine.Step();
            after.push_back(reference.Now());
        }

        // Room for every step of the run (at most 60), or for only 7 of them.
        Rig rig(tested, c.path == TPath::SmallRing ? 3 : 7);
        TBreakpoints breakpoints(tested.table);
        rig.host.stopAt = target;
        rig.host.batched = c.path != TPath::ShownRun;
        switch (c.path) {
        case TPath::Steps:
            for (qint64 i = 0; i < target; ++i)
                rig.engine.Step();
            break;
        case TPath::Breakpoints:
            for (int i = 0; i < 2; ++i)
                breakpoints.Toggle(1 + int(rng() % unsigned(tested.table.RowCount())));
            rig.engine.SetBreakpoints(&breakpoints);
            rig.engine.Start();
            while (rig.engine.AtBreakpoint()) {
                // Stopped in front of the breakpoint's row: exactly where
                // single steps stand after as many steps.
                ASSERT_EQ(rig.Now(), after[size_t(rig.engine.Steps())]) << "program " << n;
                ASSERT_TRUE(breakpoints.Contains(rig.host.breakpointRow));
                rig.engine.Start();
            }
            break;
        default:
            rig.engine.Start();
            break;
        }
        // A run ends early at "stp" or an error; Step goes on through them.
        const qint64 done = rig.engine.Steps();
        ASSERT_LE(done, target) << "program " << n;
        if (c.path == TPath::Steps) {
            ASSERT_EQ(rig.Now(), after[size_t(done)]);
        }

        const qint64 kept = std::min(done, rig.history.Capacity());
        for (qint64 k = 1; k <= kept; ++k) {
            ASSERT_TRUE(rig.engine.CanStepBack()) << "program " << n << ", k " << k;
            rig.engine.StepBack();
            ASSERT_EQ(rig.Now(), after[size_t(done - k)]) << "program " << n << ", k " << k;
        }
        EXPECT_FALSE(rig.engine.CanStepBack()) << "program " << n;
        rig.engine.StepBack(); // nothing left: changes nothing
        ASSERT_EQ(rig.Now(), after[size_t(done - kept)]) << "program " << n;

        // Stepping forward again records afresh: the same states, and back.
        for (qint64 j = done - kept + 1; j <= done; ++j) {
            rig.engine.Step();
            ASSERT_EQ(rig.Now(), after[size_t(j)]) << "program " << n << ", again " << j;
        }
        for (qint64 j = done - 1; j >= std::max(done - kept, qint64(0)); --j) {
            rig.engine.StepBack();
            ASSERT_EQ(rig.Now(), after[size_t(j)]) << "program " << n << ", back again " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RandomPrograms, StepBack,
                         ::testing::Values(StepBackCase{"steps", TPath::Steps, 11},
                                           StepBackCase{"batched run", TPath::BatchedRun, 12},
                                           StepBackCase{"shown run", TPath::ShownRun, 13},
                                           StepBackCase{"own type", TPath::OwnTypeRun, 14},
                                           StepBackCase{"breakpoints", TPath::Breakpoints, 15},
                                           StepBackCase{"small ring", TPath::SmallRing, 16}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Rows "inc 1" and "jmp 1" under Word: the count of register 1 tells the step.
void CountingLoop(Machine& m) {
    m.type = dtWord;
    m.start = {0};
    m.table.SetRowCount(4);
    m.table.SetCell(ProgramTable::ColCmd, 1, "inc");
    m.table.SetCell(ProgramTable::ColParam, 1, "1");
    m.table.SetCell(ProgramTable::ColCmd, 2, "jmp");
    m.table.SetCell(ProgramTable::ColParam, 2, "1");
    m.table.RenumberLabels();
    m.Prepare();
}

TEST(StepBackLongRun, KeepsTheLastMillionStepsOfALongerRun) {
    Machine m;
    CountingLoop(m);
    Rig rig(m);
    constexpr qint64 kRun = 1'300'001;
    rig.host.stopAt = kRun;
    rig.engine.Start();
    ASSERT_EQ(rig.engine.Steps(), kRun);
    ASSERT_GE(rig.history.Capacity(), 1'000'000);
    EXPECT_EQ(rig.history.Size(), rig.history.Capacity());
    const qint64 oldest = kRun - rig.history.Capacity();
    while (rig.engine.CanStepBack())
        rig.engine.StepBack();
    EXPECT_EQ(rig.engine.Steps(), oldest);
    // Step `oldest` + 1 is the next to run: "inc" at odd steps, "jmp" at even ones.
    EXPECT_EQ(rig.engine.PrgPos(), oldest % 2 == 0 ? 1 : 2);
    EXPECT_EQ(m.bank.Register(0)->Value(), ReduceToType(qint32((oldest + 1) / 2), dtWord));
    EXPECT_EQ(rig.host.shownRow, oldest % 2 == 0 ? 2 : 1);
}

struct EndCase {
    const char* what;
    void (*act)(TEngine&, Machine&);
};

class HistoryEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(HistoryEnds, NothingIsLeftToStepBack) {
    Machine m;
    CountingLoop(m);
    Rig rig(m);
    for (int i = 0; i < 5; ++i)
        rig.engine.Step();
    ASSERT_TRUE(rig.engine.CanStepBack());
    GetParam().act(rig.engine, m);
    EXPECT_FALSE(rig.engine.CanStepBack()) << GetParam().what;
    const qint64 steps = rig.engine.Steps();
    rig.engine.StepBack();
    EXPECT_EQ(rig.engine.Steps(), steps) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, HistoryEnds,
    ::testing::Values(EndCase{"Reset", [](TEngine& e, Machine&) { e.Reset(); }},
                      EndCase{"an edit", [](TEngine& e, Machine&) { e.EndHistory(); }},
                      // A new run starts its own count and history.
                      EndCase{"a new run", [](TEngine& e, Machine& m) {
                                  m.table.SetCell(ProgramTable::ColCmd, 1, "stp");
                                  e.Start();
                                  e.StepBack();
                              }}));

} // namespace
