// One keystroke in the parameter cell of a million-row program, typed into
// the program grid as a user would: a digit, then Backspace, so every
// iteration leaves the program as it found it. A keystroke must cost what
// it changes, not what the program holds.

#include "BenchPrograms.h"
#include "ProgramTable.h"
#include "uProgramGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {
constexpr int kRows = 1000000;

// A filled program: every row holds a command and a parameter.
void FillProgram(ProgramTable& table) {
    FillLargeProgram(table, kRows, 2);
}

// A program whose only content is its last row: whether it is blank can
// not be told from its first rows.
void FillMostlyBlank(ProgramTable& table) {
    table.SetRowCount(kRows + 3);
    table.SetCell(ProgramTable::ColCmd, kRows, QStringLiteral("stp"));
    table.RenumberLabels();
}

enum TCase { caseMiddleRow, caseFirstSpareRow, caseMostlyBlank };

void BM_KeystrokeInGrid(benchmark::State& state) {
    const auto which = TCase(state.range(0));
    ProgramTable table;
    if (which == caseMostlyBlank)
        FillMostlyBlank(table);
    else
        FillProgram(table);
    TProgramGrid grid;
    grid.SetTable(&table);
    grid.resize(180, 400);
    grid.show();
    QApplication::processEvents();
    // The middle of the program; the first of the two spare rows, where a
    // digit adds a row and Backspace gives it back; the first row of a
    // program that is blank but for its end.
    const int row = which == caseMiddleRow ? kRows / 2 : which == caseFirstSpareRow ? kRows + 1 : 1;
    grid.setFocus();
    if (!grid.SetCurrentCell(ProgramTable::ColParam, row)) {
        state.SkipWithError("the parameter cell could not be made current");
        return;
    }
    QLineEdit* editor = grid.ParamEditor();
    editor->end(false);
    const int rowsBefore = table.RowCount();
    for (auto _ : state) {
        QTest::keyClick(editor, Qt::Key_7);
        QTest::keyClick(editor, Qt::Key_Backspace);
    }
    QApplication::processEvents();
    if (table.RowCount() != rowsBefore) state.SkipWithError("the keystrokes changed the row count");
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["rows"] = table.RowCount() - 1;
}
BENCHMARK(BM_KeystrokeInGrid)
    ->ArgName("case")
    ->Arg(caseMiddleRow)
    ->Arg(caseFirstSpareRow)
    ->Arg(caseMostlyBlank)
    ->Unit(benchmark::kMicrosecond);
} // namespace
