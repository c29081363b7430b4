// The run at a pause of 0 executes rows in batches between the points where
// the host must act. These tests hold it to the single step: the same
// programs from the same start must end alike, whichever path runs them.
#include "RandomProgram.h"
#include "uEngine.h"
#include "uHeadlessRun.h"
#include "uUtils.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

constexpr qint64 kLimit = 3000;

// Observes a run; `batched` lets the engine run freely up to the limit.
class ObservingHost : public TSilentEngineHost {
public:
    explicit ObservingHost(bool batched) : fBatched(batched) {}

    void ShowError(const QString& message) override { errors << message; }
    void ShowInstruction(int row) override { lastRow = row; }
    void ShowStepCount(qint64 steps) override {
        ++shown;
        if (steps >= kLimit) engine->Stop();
    }
    void ProcessEvents() override {
        ++processCalls;
        if (onEvents) onEvents();
    }
    qint64 NextShownStep(qint64 steps) override {
        return fBatched ? kLimit : IEngineHost::NextShownStep(steps);
    }
    qint64 NextEventStep(qint64 steps) override {
        return eventEvery > 0 ? (steps / eventEvery + 1) * eventEvery
                              : IEngineHost::NextEventStep(steps);
    }

    TEngine* engine = nullptr;
    QStringList errors;
    int lastRow = 0;
    qint64 shown = 0;
    int processCalls = 0;
    std::function<void()> onEvents;
    qint64 eventEvery = 0; // a multiple of kEventInterval; 0: the engine's default

private:
    bool fBatched;
};

struct Outcome {
    qint64 steps = 0;
    QString end; // "stp", "error" or "limit"
    QString message;
    int row = 0; // the row of the last step
    std::vector<qint32> registers;

    bool operator==(const Outcome&) const = default;
};

Outcome RunByStart(Machine& m, bool batched, std::unique_ptr<ObservingHost>* observed = nullptr) {
    m.Prepare();
    auto host = std::make_unique<ObservingHost>(batched);
    TEngine engine(m.table, m.bank, *host);
    host->engine = &engine;
    engine.Start();
    Outcome o{engine.Steps(), m.EndOf(host->errors, host->lastRow), host->errors.value(0),
              host->lastRow, m.Values()};
    EXPECT_LE(host->errors.size(), 1);
    if (batched) {
        // Events every 100th step, as at any pause of 0.
        EXPECT_EQ(host->processCalls, engine.Steps() / 100);
    }
    if (observed) *observed = std::move(host);
    return o;
}

// The routine behind tolvar-cli and the test cases.
Outcome RunByHeadless(Machine& m) {
    std::vector<THeadlessInput> inputs;
    for (size_t i = 0; i < m.start.size(); ++i)
        inputs.push_back({int(i) + 1, m.start[i]});
    const THeadlessResult r = RunHeadless(m.table, m.type, int(m.start.size()), inputs, kLimit);
    const char* end = r.end == THeadlessEnd::Halted  ? "stp"
                      : r.end == THeadlessEnd::Error ? "error"
                                                     : "limit";
    return {r.steps, QString::fromLatin1(end), r.message, r.lastRow, r.registers};
}

Outcome RunBySteps(Machine& m) {
    m.Prepare();
    ObservingHost host(false);
    TEngine engine(m.table, m.bank, host);
    host.engine = &engine;
    Outcome o;
    for (qint64 i = 0; i < kLimit; ++i) {
        const int row = engine.PrgPos();
        const bool stp = m.table.DecodeRow(row).command == cmdStp;
        engine.Step();
        o.row = row;
        if (!host.errors.isEmpty() || stp) break;
    }
    o.steps = engine.Steps();
    o.end = m.EndOf(host.errors, o.row);
    o.message = host.errors.value(0);
    o.registers = m.Values();
    return o;
}

TEST(EngineBatch, RandomProgramsEndAsUnderSingleSteps) {
    std::mt19937 rng(20261212);
    int ends[3] = {0, 0, 0};
    for (int n = 0; n < 400; ++n) {
        Machine batched, perStep, steps, headless;
        RandomProgram(rng, batched);
        for (Machine* m : {&perStep, &steps, &headless}) {
            m->type = batched.type;
            m->start = batched.start;
            m->table.Assign(batched.table);
        }
        const Outcome a = RunByStart(batched, true);
        const Outcome b = RunByStart(perStep, false);
        const Outcome c = RunBySteps(steps);
        ASSERT_EQ(a, c) << "program " << n << ": batched run and single steps differ";
        ASSERT_EQ(b, c) << "program " << n << ": shown run and single steps differ";
        ASSERT_EQ(RunByHeadless(headless), c)
            << "program " << n << ": headless run and single steps differ";
        ++ends[a.end == "stp" ? 0 : a.end == "error" ? 1 : 2];
    }
    // The generator reaches every kind of end, so each path was compared.
    EXPECT_GT(ends[0], 0);
    EXPECT_GT(ends[1], 0);
    EXPECT_GT(ends[2], 0);
}

// Rows "inc 1" and "jmp 1": an endless loop that counts register 1 up.
void IncJmpLoop(Machine& m) {
    m.table.SetRowCount(4);
    m.table.SetCell(1, 1, "inc");
    m.table.SetCell(2, 1, "1");
    m.table.SetCell(1, 2, "jmp");
    m.table.SetCell(2, 2, "1");
    m.table.RenumberLabels();
}

// Each batch hands over its state: at a pause of 0 a host that looks only
// at the end is shown the state at every 100th step and before the end.
TEST(EngineBatch, BatchedRunShowsTheStateAtEventsAndAtTheEnd) {
    Machine m;
    m.start = {0};
    IncJmpLoop(m);
    std::unique_ptr<ObservingHost> host;
    const Outcome o = RunByStart(m, true, &host);
    EXPECT_EQ(o.steps, kLimit);
    EXPECT_EQ(o.end, "limit");
    EXPECT_EQ(host->shown, kLimit / 100);
    EXPECT_EQ(o.registers[0], (kLimit / 2) % 256);
}

// A row changed while events are processed (a row dialog during a run) is
// seen by the very next step, as between single steps.
TEST(EngineBatch, TableEditDuringEventsIsSeenByTheNextStep) {
    Machine m;
    m.start = {0, 0};
    IncJmpLoop(m);
    m.Prepare();
    ObservingHost host(true);
    TEngine engine(m.table, m.bank, host);
    host.engine = &engine;
    host.onEvents = [&] {
        if (host.processCalls == 2) m.table.SetCell(1, 1, "stp");
    };
    engine.Start();
    EXPECT_EQ(engine.Steps(), 201);
    EXPECT_EQ(host.lastRow, 1);
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(m.Values()[0], 100);
}

} // namespace

namespace {

// A value that wraps inside a batch is tested by "isz" at once, before
// the batch hands the registers back.
TEST(EngineBatch, WrapInsideABatchIsSeenByIsz) {
    for (TDataType type : {dtByte, dtWord}) {
        Machine m;
        m.type = type;
        m.start = {kHighest[type] - 1};
        const char* rows[][2] = {{"inc", "1"}, {"isz", "1"}, {"jmp", "1"}, {"stp", ""}};
        m.table.SetRowCount(4 + 3);
        for (int r = 1; r <= 4; ++r) {
            m.table.SetCell(1, r, rows[r - 1][0]);
            m.table.SetCell(2, r, rows[r - 1][1]);
        }
        m.table.RenumberLabels();
        // inc, isz, jmp, inc (wraps to 0), isz (skips), stp.
        const Outcome o = RunByStart(m, true);
        EXPECT_EQ(o.end, "stp") << int(type);
        EXPECT_EQ(o.steps, 6) << int(type);
        EXPECT_EQ(o.registers[0], 0) << int(type);
    }
}

} // namespace

namespace {

// A host may take its rounds of events less often (the window paces them by
// time); the run then processes events only there and ends as before.
TEST(EngineBatch, HostChoosesTheRoundsOfEvents) {
    Machine m;
    m.start = {0};
    IncJmpLoop(m);
    m.Prepare();
    ObservingHost host(true);
    host.eventEvery = 500;
    TEngine engine(m.table, m.bank, host);
    host.engine = &engine;
    engine.Start();
    EXPECT_EQ(engine.Steps(), kLimit);
    EXPECT_EQ(host.processCalls, kLimit / 500);
    EXPECT_EQ(host.shown, kLimit / 500);
    EXPECT_EQ(m.Values()[0], (kLimit / 2) % 256);
}

} // namespace
