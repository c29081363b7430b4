#pragma once

// Programs for the benchmarks, written into a table row by row.
#include "ProgramTable.h"

#include <utility>
#include <vector>

// Command and parameter of each program row, from row 1 on.
using TBenchRows = std::vector<std::pair<const char*, const char*>>;

// The endless loop the speed benchmarks run.
inline const TBenchRows kIncJmpLoop = {{"inc", "1"}, {"jmp", "1"}};

// Writes `rows` from row 1 on into a table that has room for them.
inline void WriteRows(ProgramTable& table, const TBenchRows& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        table.SetCell(ProgramTable::ColCmd, int(i) + 1, QString::fromLatin1(rows[i].first));
        table.SetCell(ProgramTable::ColParam, int(i) + 1, QString::fromLatin1(rows[i].second));
    }
}

// Makes `rows` the whole program, with empty rows behind, labels numbered.
inline void Fill(ProgramTable& table, const TBenchRows& rows) {
    table.SetRowCount(int(rows.size()) + 3);
    WriteRows(table, rows);
    table.RenumberLabels();
}

// A large program of `rows` filled rows (inc, dec, jmp, stp in turn; jump
// targets spread over the program, registers 1 to 64) and `spare` empty
// rows behind, labels numbered.
inline void FillLargeProgram(ProgramTable& table, int rows, int spare) {
    table.SetRowCount(rows + 1 + spare);
    static const char* const commands[] = {"inc", "dec", "jmp", "stp"};
    for (int r = 1; r <= rows; ++r) {
        const int kind = r % 4;
        table.SetCell(ProgramTable::ColCmd, r, QString::fromLatin1(commands[kind]));
        table.SetCell(ProgramTable::ColParam, r,
                      QString::number(kind == 2 ? (qint64(r) * 7919) % rows + 1 : r % 64 + 1));
    }
    table.RenumberLabels();
}
