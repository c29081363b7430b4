// Inserting and deleting one row at the top of a million-row program, the
// worst case: every row moves and every jump target is read. On the table
// alone and with the program grid showing it.

#include "BenchPrograms.h"
#include "ProgramTable.h"
#include "uProgramEdit.h"
#include "uProgramGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kRows = 1000000;

// A filled program: every row holds a command and a parameter.
void FillProgram(ProgramTable& table) {
    FillLargeProgram(table, kRows, 0);
}

void InsertThenDelete(benchmark::State& state, ProgramTable& table) {
    for (auto _ : state) {
        InsertProgramRows(table, 1, 1, {});
        DeleteProgramRows(table, 1, 1, {});
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["rows"] = kRows;
}

void BM_RowsOnTable(benchmark::State& state) {
    ProgramTable table;
    FillProgram(table);
    InsertThenDelete(state, table);
}
BENCHMARK(BM_RowsOnTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RowsInGrid(benchmark::State& state) {
    ProgramTable table;
    FillProgram(table);
    TProgramGrid grid;
    grid.SetTable(&table);
    grid.resize(180, 400);
    grid.show();
    QApplication::processEvents();
    InsertThenDelete(state, table);
    QApplication::processEvents();
}
BENCHMARK(BM_RowsInGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
