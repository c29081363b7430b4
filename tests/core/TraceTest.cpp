// The trace reads the history: step numbers as the step-count panel counts
// them, the instruction texts, and each register written with its value
// before and after as the register's type shows it.
#include "uHeadlessRun.h"
#include "uTrace.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Row 1 `command` on register `reg`, row 2 "jmp 1".
void Loop(ProgramTable& table, const char* command, const char* reg) {
    table.SetRowCount(4);
    table.SetCell(ProgramTable::ColCmd, 1, command);
    table.SetCell(ProgramTable::ColParam, 1, reg);
    table.SetCell(ProgramTable::ColCmd, 2, "jmp");
    table.SetCell(ProgramTable::ColParam, 2, "1");
    table.RenumberLabels();
}

struct WrapCase {
    const char* name;
    TDataType type;
    const char* command;
    qint32 start;
    qint32 after;
};

class TraceValues : public ::testing::TestWithParam<WrapCase> {};

// "inc 2" or "dec 2" on row 1, "jmp 1" on row 2.
TEST_P(TraceValues, ShowTheWrittenRegisterAsItsTypeShowsIt) {
    const WrapCase& c = GetParam();
    ProgramTable table;
    Loop(table, c.command, "2");
    TRunHistory history;
    const THeadlessInput inputs[] = {{2, c.start}};
    RunHeadless(table, c.type, 3, inputs, 3, nullptr, &history);

    const QList<TTraceLine> lines = TraceLines(history, table, 0);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].step, 1);
    EXPECT_EQ(lines[0].row, 1);
    EXPECT_EQ(lines[0].instruction, table.InstructionText(1));
    EXPECT_EQ(lines[0].reg, 2);
    EXPECT_EQ(lines[0].before, c.start);
    EXPECT_EQ(lines[0].after, c.after);
    EXPECT_EQ(lines[1].step, 2);
    EXPECT_EQ(lines[1].row, 2);
    EXPECT_EQ(lines[1].reg, -1);
    // The second round starts from where the first left the register.
    EXPECT_EQ(lines[2].before, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Types, TraceValues,
    ::testing::Values(WrapCase{"byte up", dtByte, "inc", 255, 0},
                      WrapCase{"byte down", dtByte, "dec", 0, 255},
                      WrapCase{"shortint up", dtShortInt, "inc", 127, -128},
                      WrapCase{"shortint down", dtShortInt, "DEC", -128, 127},
                      WrapCase{"word up", dtWord, "inc", 65535, 0},
                      WrapCase{"word down", dtWord, "dec", 0, 65535},
                      WrapCase{"word middle", dtWord, "inc", 40000, 40001},
                      WrapCase{"smallint up", dtSmallInt, "Inc", 32767, -32768},
                      WrapCase{"smallint down", dtSmallInt, "dec", -32768, 32767}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A history of 7 steps after a run of 20: the trace holds steps 14 to 20,
// and a limit keeps the newest ones.
TEST(Trace, KeepsTheNewestStepsWithTheirNumbers) {
    ProgramTable table;
    Loop(table, "inc", "1");
    TRunHistory history(3);
    ASSERT_EQ(history.Capacity(), 7);
    RunHeadless(table, dtByte, 1, {}, 20, nullptr, &history);
    for (const qint64 limit : {qint64(0), qint64(3), qint64(7), qint64(100)}) {
        const QList<TTraceLine> lines = TraceLines(history, table, limit);
        const qint64 expected = limit > 0 && limit < 7 ? limit : 7;
        ASSERT_EQ(lines.size(), expected) << "limit " << limit;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const qint64 step = 20 - expected + 1 + i;
            EXPECT_EQ(lines[i].step, step);
            EXPECT_EQ(lines[i].row, step % 2 == 1 ? 1 : 2);
            // Step 2n - 1 raises register 1 from n - 1 to n.
            if (step % 2 == 1) {
                EXPECT_EQ(lines[i].before, (step - 1) / 2);
                EXPECT_EQ(lines[i].after, (step + 1) / 2);
            }
        }
    }
}

// The ending step (stp or an error) is in the trace too, writing nothing.
TEST(Trace, EndsWithTheStepThatEndedTheRun) {
    ProgramTable table;
    table.SetRowCount(3);
    table.SetCell(ProgramTable::ColCmd, 1, "inc");
    table.SetCell(ProgramTable::ColParam, 1, "9");
    table.RenumberLabels();
    TRunHistory history;
    const THeadlessResult r = RunHeadless(table, dtByte, 8, {}, 0, nullptr, &history);
    ASSERT_EQ(r.end, THeadlessEnd::Error);
    const QList<TTraceLine> lines = TraceLines(history, table, 0);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].step, 1);
    EXPECT_EQ(lines[0].instruction, "1: inc(9)");
    EXPECT_EQ(lines[0].reg, -1);
}

} // namespace
