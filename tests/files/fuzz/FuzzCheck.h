#pragma once

// Checks shared by the reader fuzz targets. A broken rule prints what broke
// and aborts, which libFuzzer and the seed replay both report as a crash.

#include "ProgramTable.h"
#include "uTextFile.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// What every reader promises about the table it fills. A garbled row number
// may legitimately give a million empty rows; their labels are sampled, so
// that such an input does not stall the fuzzer.
inline void CheckReadTable(const ProgramTable& table) {
    FUZZ_REQUIRE(table.RowCount() >= 1);
    FUZZ_REQUIRE(table.GetCell(0, 0) == QStringLiteral("Idx"));
    const int last = table.RowCount() - 1;
    for (int r = 1; r <= last; ++r) {
        const QString command = table.GetCell(ProgramTable::ColCmd, r);
        const QString param = table.GetCell(ProgramTable::ColParam, r);
        if (command.isEmpty() && param.isEmpty() && r != 1 && r != last && r % 4096 != 0) continue;
        FUZZ_REQUIRE(table.GetCell(ProgramTable::ColLabel, r) == QString::number(r) + u':');
        FUZZ_REQUIRE(TrimText(command).size() == command.size());
        FUZZ_REQUIRE(NormalizeParam(param) == param);
    }
}

// The first `rows` rows of both tables hold the same commands and
// parameters (CheckReadTable sees to the labels).
inline bool SameRows(const ProgramTable& a, const ProgramTable& b, int rows) {
    for (int r = 1; r < rows; ++r)
        if (a.GetCell(ProgramTable::ColCmd, r) != b.GetCell(ProgramTable::ColCmd, r) ||
            a.GetCell(ProgramTable::ColParam, r) != b.GetCell(ProgramTable::ColParam, r))
            return false;
    return true;
}

inline bool SameTable(const ProgramTable& a, const ProgramTable& b) {
    return a.RowCount() == b.RowCount() && SameRows(a, b, a.RowCount());
}

// Whatever text a reader yields must survive being written and read again.
inline void CheckEncodingRoundTrip(const QString& text) {
    FUZZ_REQUIRE(DecodeText(EncodeText(text)) == text);
}
