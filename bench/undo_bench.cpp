// Inserting one row at the top of a million-row program, taking it back
// and doing it again, each on its own, with the program grid showing the
// table. Also what the insertion's command holds in memory.

#include "BenchPrograms.h"
#include "ProgramTable.h"
#include "uProgramCommands.h"
#include "uProgramEdits.h"
#include "uProgramGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kRows = 1000000;

// The table in the grid, as the window shows it, with its edit history.
struct TShownProgram {
    ProgramTable table;
    TProgramEdits edits{table};
    TProgramGrid grid;
    TShownProgram() {
        FillLargeProgram(table, kRows, 2);
        grid.SetTable(&table);
        grid.SetEdits(&edits);
        grid.resize(180, 400);
        grid.show();
        QApplication::processEvents();
    }
};

// Bytes the insertion command on top of the stack holds beyond the table.
double CommandBytes(const TProgramEdits& edits) {
    const auto* command =
        dynamic_cast<const TRowsCommand*>(edits.Stack().command(edits.Stack().index() - 1));
    if (!command) return 0;
    const TRowShiftRecord& r = command->Record();
    double bytes = sizeof(TRowsCommand) + double(r.oddJumps.capacity()) * sizeof(r.oddJumps[0]) +
                   double(r.keptJumps.capacity()) * sizeof(int) +
                   double(r.deletedRows.capacity()) * sizeof(r.deletedRows[0]);
    for (const auto& odd : r.oddJumps)
        bytes += double(odd.second.capacity()) * sizeof(QChar);
    return bytes;
}

void BM_InsertTopRow(benchmark::State& state) {
    TShownProgram p;
    for (auto _ : state) {
        p.edits.InsertRows(1, 1, AlwaysConfirm);
        state.PauseTiming();
        p.edits.Undo();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_InsertTopRow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UndoInsertTopRow(benchmark::State& state) {
    TShownProgram p;
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.edits.InsertRows(1, 1, AlwaysConfirm);
        bytes = CommandBytes(p.edits);
        state.ResumeTiming();
        p.edits.Undo();
    }
    state.counters["command_bytes"] = bytes;
}
BENCHMARK(BM_UndoInsertTopRow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RedoInsertTopRow(benchmark::State& state) {
    TShownProgram p;
    p.edits.InsertRows(1, 1, AlwaysConfirm);
    for (auto _ : state) {
        state.PauseTiming();
        p.edits.Undo();
        state.ResumeTiming();
        p.edits.Redo();
    }
}
BENCHMARK(BM_RedoInsertTopRow)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
