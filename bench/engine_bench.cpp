// Engine speed without a window (the headless run behind tolvar-cli and the
// test cases), beside a minimal interpreter over a pre-decoded array as the
// floor; and the Start button's run with no breakpoints, with breakpoints
// and with the history that step back and the trace read.
#include "BenchPrograms.h"
#include "RatioReporter.h"
#include "uEngine.h"
#include "uHeadlessRun.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr qint64 kLoopSteps = 20'000'000;

// R3 := R1 * R2 by repeated addition; R4 restores R2 after each pass.
const TBenchRows kMultiply = {
    {"isz", "1"},  {"jmp", "4"}, {"stp", ""},  {"dec", "1"}, {"isz", "2"}, {"jmp", "8"},
    {"jmp", "12"}, {"dec", "2"}, {"inc", "3"}, {"inc", "4"}, {"jmp", "5"}, {"isz", "4"},
    {"jmp", "15"}, {"jmp", "1"}, {"dec", "4"}, {"inc", "2"}, {"jmp", "12"}};

void BM_EngineIncJmp(benchmark::State& state) {
    ProgramTable table;
    Fill(table, kIncJmpLoop);
    qint64 steps = 0;
    for (auto _ : state) {
        // The endless loop ends at a fixed count.
        const THeadlessResult r = RunHeadless(table, dtByte, 8, {}, kLoopSteps);
        steps += r.steps;
        if (r.end != THeadlessEnd::StepLimit) state.SkipWithError("no step limit");
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_EngineIncJmp)->Unit(benchmark::kMillisecond);

void BM_EngineMultiply(benchmark::State& state) {
    ProgramTable table;
    Fill(table, kMultiply);
    const THeadlessInput inputs[] = {{1, 200}, {2, 200}};
    qint64 steps = 0;
    for (auto _ : state) {
        // No limit: the program ends at "stp".
        const THeadlessResult r = RunHeadless(table, dtWord, 8, inputs, 0);
        steps += r.steps;
        if (r.registers[2] != 40000) state.SkipWithError("wrong product");
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_EngineMultiply)->Unit(benchmark::kMillisecond);

void BM_EngineIncJmpHistory(benchmark::State& state) {
    ProgramTable table;
    Fill(table, kIncJmpLoop);
    TRunHistory history;
    qint64 steps = 0;
    for (auto _ : state) {
        const THeadlessResult r = RunHeadless(table, dtByte, 8, {}, kLoopSteps, nullptr, &history);
        steps += r.steps;
        if (history.Size() != history.Capacity()) state.SkipWithError("history not kept");
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_EngineIncJmpHistory)->Unit(benchmark::kMillisecond);

// A window that shows nothing and whose rounds of events are as far apart
// as a fast run's pacer makes them; it stops the run at `stopAt`.
class TFullSpeedHost : public TSilentEngineHost {
public:
    void ShowStepCount(qint64 steps) override {
        if (steps >= stopAt) engine->Stop();
    }
    qint64 NextShownStep(qint64) override { return stopAt; }
    qint64 NextEventStep(qint64 steps) override {
        return (steps / kEventInterval + 1000) * kEventInterval;
    }
    TEngine* engine = nullptr;
    qint64 stopAt = std::numeric_limits<qint64>::max();
};

// What the Start button's run watches.
enum TWatch { watchNone, watchBreakpointsNeverReached, watchBreakpointAtStp, watchHistory };

// Runs `rows` under Start until `stopAt` steps or the end, once per
// iteration, with the registers of `inputs` (Word).
void RunStart(benchmark::State& state, const TBenchRows& rows,
              std::initializer_list<std::pair<int, qint32>> inputs, qint64 stopAt, TWatch watch) {
    ProgramTable table;
    Fill(table, rows);
    RegisterBank bank;
    bank.SetDataType(dtWord);
    bank.SetRegisterCount(8);
    for (const auto& [reg, value] : inputs)
        bank.SetRegister(reg - 1, value);
    TFullSpeedHost host;
    TEngine engine(table, bank, host);
    host.engine = &engine;
    host.stopAt = stopAt;
    TBreakpoints breakpoints(table);
    TRunHistory history;
    if (watch == watchBreakpointsNeverReached)
        for (int row : {int(rows.size()) + 1, int(rows.size()) + 2})
            breakpoints.Toggle(row);
    if (watch == watchBreakpointAtStp)
        for (size_t i = 0; i < rows.size(); ++i)
            if (qstrcmp(rows[i].first, "stp") == 0) breakpoints.Toggle(int(i) + 1);
    engine.SetBreakpoints(&breakpoints);
    if (watch == watchHistory) engine.SetHistory(&history);
    qint64 steps = 0;
    for (auto _ : state) {
        engine.Start();
        steps += engine.Steps();
        if (watch == watchBreakpointAtStp && !engine.AtBreakpoint())
            state.SkipWithError("breakpoint not reached");
        // Back to the values the run began with (and to row 1).
        engine.Reset();
    }
    state.SetItemsProcessed(steps);
}

void BM_StartIncJmp(benchmark::State& state) {
    RunStart(state, kIncJmpLoop, {}, kLoopSteps, watchNone);
}
BENCHMARK(BM_StartIncJmp)->Unit(benchmark::kMillisecond);

void BM_StartIncJmpBreakpointsNeverReached(benchmark::State& state) {
    RunStart(state, kIncJmpLoop, {}, kLoopSteps, watchBreakpointsNeverReached);
}
BENCHMARK(BM_StartIncJmpBreakpointsNeverReached)->Unit(benchmark::kMillisecond);

void BM_StartIncJmpHistory(benchmark::State& state) {
    RunStart(state, kIncJmpLoop, {}, kLoopSteps, watchHistory);
}
BENCHMARK(BM_StartIncJmpHistory)->Unit(benchmark::kMillisecond);

void BM_StartMultiply(benchmark::State& state) {
    RunStart(state, kMultiply, {{1, 200}, {2, 200}}, std::numeric_limits<qint64>::max(), watchNone);
}
BENCHMARK(BM_StartMultiply)->Unit(benchmark::kMillisecond);

// The breakpoint on the "stp" row stops the run one step before its end.
void BM_StartMultiplyBreakpointLate(benchmark::State& state) {
    RunStart(state, kMultiply, {{1, 200}, {2, 200}}, std::numeric_limits<qint64>::max(),
             watchBreakpointAtStp);
}
BENCHMARK(BM_StartMultiplyBreakpointLate)->Unit(benchmark::kMillisecond);

void BM_StartMultiplyHistory(benchmark::State& state) {
    RunStart(state, kMultiply, {{1, 200}, {2, 200}}, std::numeric_limits<qint64>::max(),
             watchHistory);
}
BENCHMARK(BM_StartMultiplyHistory)->Unit(benchmark::kMillisecond);

// The floor: the same instruction set over a pre-decoded array, no table,
// no host, no signals.
struct Decoded {
    int command;
    qint32 param;
};

qint64 FloorRun(const std::vector<Decoded>& program, std::vector<qint32>& regs, qint64 limit) {
    qint64 steps = 0;
    int row = 1;
    const int count = int(regs.size());
    while (steps < limit) {
        const Decoded d =
            row >= 1 && row < int(program.size()) ? program[size_t(row)] : Decoded{0, 0};
        ++steps;
        switch (d.command) {
        case cmdJmp:
            if (d.param < 1) return steps;
            row = d.param;
            break;
        case cmdIsz:
        case cmdInc:
        case cmdDec: {
            const int i = d.param - 1;
            if (i < 0 || i >= count) return steps;
            if (d.command == cmdIsz)
                row += regs[size_t(i)] == 0 ? 2 : 1;
            else {
                regs[size_t(i)] =
                    ReduceToType(regs[size_t(i)] + (d.command == cmdInc ? 1 : -1), dtWord);
                ++row;
            }
            break;
        }
        case cmdStp:
        case cmdEmpty:
            return steps;
        default:
            break;
        }
    }
    return steps;
}

std::vector<Decoded> Predecode(const TBenchRows& rows) {
    ProgramTable table;
    Fill(table, rows);
    std::vector<Decoded> program(size_t(table.RowCount()));
    for (int r = 1; r < table.RowCount(); ++r) {
        const TDecodedRow d = table.DecodeRow(r);
        program[size_t(r)] = {d.command, d.param};
    }
    return program;
}

void BM_FloorIncJmp(benchmark::State& state) {
    const auto program = Predecode(kIncJmpLoop);
    std::vector<qint32> regs(8, 0);
    qint64 steps = 0;
    for (auto _ : state) {
        steps += FloorRun(program, regs, kLoopSteps);
        benchmark::DoNotOptimize(regs.data());
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_FloorIncJmp)->Unit(benchmark::kMillisecond);

void BM_FloorMultiply(benchmark::State& state) {
    const auto program = Predecode(kMultiply);
    qint64 steps = 0;
    for (auto _ : state) {
        std::vector<qint32> regs{200, 200, 0, 0, 0, 0, 0, 0};
        steps += FloorRun(program, regs, std::numeric_limits<qint64>::max());
        if (regs[2] != 40000) state.SkipWithError("wrong product");
        benchmark::DoNotOptimize(regs.data());
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_FloorMultiply)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter(
        {{"engine/floor IncJmp", "BM_EngineIncJmp", "BM_FloorIncJmp"},
         {"engine/floor Multiply", "BM_EngineMultiply", "BM_FloorMultiply"},
         {"headless history/none IncJmp", "BM_EngineIncJmpHistory", "BM_EngineIncJmp"},
         {"Start breakpoints never reached/none IncJmp", "BM_StartIncJmpBreakpointsNeverReached",
          "BM_StartIncJmp"},
         {"Start history/none IncJmp", "BM_StartIncJmpHistory", "BM_StartIncJmp"},
         {"Start late breakpoint/none Multiply", "BM_StartMultiplyBreakpointLate",
          "BM_StartMultiply"},
         {"Start history/none Multiply", "BM_StartMultiplyHistory", "BM_StartMultiply"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
