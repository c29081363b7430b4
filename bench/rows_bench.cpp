// Inserting and deleting one row at the top of a million-row program, the
// worst case: every row moves and every jump target is read. On the table
// alone and with the program grid showing it.

#include "ProgramTable.h"
#include "uProgramEdit.h"
#include "uProgramGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kRows = 1000000;

void FillProgram(ProgramTable& table) {
    table.SetRowCount(kRows + 1);
    static const char* const commands[] = {"inc", "dec", "jmp", "stp"};
    for (int r = 1; r <= kRows; ++r) {
        const int kind = r % 4;
        table.SetCell(ProgramTable::ColCmd, r, QString::fromLatin1(commands[kind]));
        table.SetCell(ProgramTable::ColParam, r,
                      QString::number(kind == 2 ? (qint64(r) * 7919) % kRows + 1 : r % 64 + 1));
    }
    table.RenumberLabels();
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

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
