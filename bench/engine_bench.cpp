// Engine speed without a window (the headless run behind tolvar-cli and the
// test cases), beside a minimal interpreter over a pre-decoded array as the
// floor.
#include "BenchPrograms.h"
#include "RatioReporter.h"
#include "uHeadlessRun.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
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
    TRatioReporter reporter({{"engine/floor IncJmp", "BM_EngineIncJmp", "BM_FloorIncJmp"},
                             {"engine/floor Multiply", "BM_EngineMultiply", "BM_FloorMultiply"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
