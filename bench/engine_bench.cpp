// Engine speed at a pause of 0 ms with a host that shows nothing, beside a
// minimal interpreter over a pre-decoded array as the floor.
#include "BenchPrograms.h"
#include "uEngine.h"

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
    RegisterBank bank;
    bank.SetRegisterCount(8);
    // Shows nothing and ends the endless loop at a fixed count.
    TLimitedEngineHost host(kLoopSteps);
    TEngine engine(table, bank, host);
    host.Attach(&engine);
    qint64 steps = 0;
    for (auto _ : state) {
        engine.Start();
        steps += engine.Steps();
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_EngineIncJmp)->Unit(benchmark::kMillisecond);

void BM_EngineMultiply(benchmark::State& state) {
    ProgramTable table;
    Fill(table, kMultiply);
    RegisterBank bank;
    bank.SetRegisterCount(8);
    bank.SetDataType(dtWord);
    bank.SetRegister(0, 200);
    bank.SetRegister(1, 200);
    TLimitedEngineHost host(0); // no limit: the program ends at "stp"
    TEngine engine(table, bank, host);
    host.Attach(&engine);
    qint64 steps = 0;
    for (auto _ : state) {
        engine.Start();
        steps += engine.Steps();
        qint32 product = 0;
        bank.GetRegister(2, product);
        if (product != 40000) state.SkipWithError("wrong product");
        engine.Reset();
        bank.SetRegister(2, 0);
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

// Prints the usual table, then the engine's speed as a share of the floor's
// for each program, from the figures of this same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end() && run.run_type == Run::RT_Iteration)
                fRate[run.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* program : {"IncJmp", "Multiply"}) {
            const double engine = fRate[std::string("BM_Engine") + program];
            const double floor = fRate[std::string("BM_Floor") + program];
            if (engine > 0 && floor > 0)
                std::printf("ratio engine/floor %-8s %.2f  (%.0f M vs %.0f M steps/s)\n", program,
                            engine / floor, engine / 1e6, floor / 1e6);
        }
    }

private:
    std::map<std::string, double> fRate;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
