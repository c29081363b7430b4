// The instruction kernel on its own: the effect, the next row and the
// register written for each command, and the messages of the errors.
#include "uEventPacer.h"
#include "uHeadlessRun.h"
#include "uInstruction.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct KernelCase {
    const char* name;
    int command;
    qint32 param;
    TDataType type;
    qint32 r1; // register 1 before; registers 2 and 3 hold 5 and 0
    TRowEffect effect;
    int next; // executed at row 10
    int written;
    qint32 r1After;
};

class KernelTest : public ::testing::TestWithParam<KernelCase> {};

TEST_P(KernelTest, DecidesEffectNextRowAndWrite) {
    const KernelCase& c = GetParam();
    qint32 regs[3] = {c.r1, 5, 0};
    quint64 written = 0;
    const TRowOutcome o = ExecuteInstruction({c.command, c.param}, 10, regs, 3, c.type, written);
    EXPECT_EQ(o.effect, c.effect);
    EXPECT_EQ(o.next, c.next);
    EXPECT_EQ(written, c.written < 0 ? 0u : quint64(1) << c.written);
    EXPECT_EQ(regs[0], c.r1After);
    EXPECT_EQ(regs[1], 5);
    EXPECT_EQ(regs[2], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, KernelTest,
    ::testing::Values(
        KernelCase{"empty", cmdEmpty, 4, dtByte, 7, TRowEffect::EmptyRow, 10, -1, 7},
        KernelCase{"jmp", cmdJmp, 4, dtByte, 7, TRowEffect::Continue, 4, -1, 7},
        KernelCase{"jmpBeyondEnd", cmdJmp, 2147483647, dtByte, 7, TRowEffect::Continue, 2147483647,
                   -1, 7},
        KernelCase{"jmpZero", cmdJmp, 0, dtByte, 7, TRowEffect::BadJump, 10, -1, 7},
        KernelCase{"jmpNegative", cmdJmp, -3, dtByte, 7, TRowEffect::BadJump, 10, -1, 7},
        KernelCase{"iszNonZero", cmdIsz, 1, dtByte, 7, TRowEffect::Continue, 11, -1, 7},
        KernelCase{"iszZero", cmdIsz, 3, dtByte, 7, TRowEffect::Continue, 12, -1, 7},
        KernelCase{"iszNoRegister", cmdIsz, 4, dtByte, 7, TRowEffect::BadRegister, 10, -1, 7},
        KernelCase{"incByteWraps", cmdInc, 1, dtByte, 255, TRowEffect::Continue, 11, 0, 0},
        KernelCase{"incShortIntWraps", cmdInc, 1, dtShortInt, 127, TRowEffect::Continue, 11, 0,
                   -128},
        KernelCase{"decWordWraps", cmdDec, 1, dtWord, 0, TRowEffect::Continue, 11, 0, 65535},
        KernelCase{"decSmallIntWraps", cmdDec, 1, dtSmallInt, -32768, TRowEffect::Continue, 11, 0,
                   32767},
        KernelCase{"incRegisterZero", cmdInc, 0, dtByte, 7, TRowEffect::BadRegister, 10, -1, 7},
        KernelCase{"decLowestParam", cmdDec, -2147483647 - 1, dtByte, 7, TRowEffect::BadRegister,
                   10, -1, 7},
        KernelCase{"stp", cmdStp, 1, dtByte, 7, TRowEffect::Halt, 10, -1, 7},
        KernelCase{"unknownStays", cmdUnknown, 1, dtByte, 7, TRowEffect::Continue, 10, -1, 7}),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });

TEST(RowErrorMessage, OneTextPerErrorNamingTheRow) {
    EXPECT_EQ(RowErrorMessage(TRowEffect::EmptyRow, 3), "Zeiger steht auf leerem Programmplatz.");
    EXPECT_EQ(RowErrorMessage(TRowEffect::BadJump, 12),
              "Ungültige Sprungadresse bei Befehl Nr. 12.");
    EXPECT_EQ(RowErrorMessage(TRowEffect::BadRegister, 1234),
              "Ungültiges Register bei Befehl Nr. 1234.");
    EXPECT_EQ(RowErrorMessage(TRowEffect::Continue, 3), QString());
    EXPECT_EQ(RowErrorMessage(TRowEffect::Halt, 3), QString());
}

// Fills rows 1.. with "command param" texts.
void Fill(ProgramTable& table, const std::vector<std::pair<const char*, const char*>>& rows) {
    table.SetRowCount(int(rows.size()) + 3);
    for (size_t i = 0; i < rows.size(); ++i) {
        table.SetCell(ProgramTable::ColCmd, int(i) + 1, QString::fromLatin1(rows[i].first));
        table.SetCell(ProgramTable::ColParam, int(i) + 1, QString::fromLatin1(rows[i].second));
    }
    table.RenumberLabels();
}

TEST(HeadlessRun, EndsAtStpErrorLimitOrCancel) {
    ProgramTable table;
    // R2 := R1, R1 counted down to 0.
    Fill(table,
         {{"isz", "1"}, {"jmp", "4"}, {"stp", ""}, {"dec", "1"}, {"inc", "2"}, {"jmp", "1"}});
    const THeadlessInput inputs[] = {{1, 300}, {9, 5}, {0, 5}, {-1, 5}};
    THeadlessResult r = RunHeadless(table, dtWord, 3, inputs, 0);
    EXPECT_EQ(r.end, THeadlessEnd::Halted);
    EXPECT_EQ(r.registers, (std::vector<qint32>{0, 300, 0}));
    EXPECT_EQ(r.steps, 300 * 5 + 2);
    EXPECT_EQ(r.lastRow, 3);
    EXPECT_TRUE(r.message.isEmpty());

    // The input is reduced to the type: 300 is 44 as a byte.
    r = RunHeadless(table, dtByte, 3, inputs, 0);
    EXPECT_EQ(r.registers, (std::vector<qint32>{0, 44, 0}));

    // The limit ends the run after exactly that many steps.
    r = RunHeadless(table, dtWord, 3, inputs, 7);
    EXPECT_EQ(r.end, THeadlessEnd::StepLimit);
    EXPECT_EQ(r.steps, 7);
    EXPECT_EQ(r.registers, (std::vector<qint32>{299, 1, 0}));

    // "stp" as the very last allowed step still halts.
    r = RunHeadless(table, dtWord, 3, {}, 2);
    EXPECT_EQ(r.end, THeadlessEnd::Halted);
    EXPECT_EQ(r.steps, 2);

    // A stop request set before the run ends it before the first step.
    const std::atomic<bool> cancel{true};
    r = RunHeadless(table, dtWord, 3, inputs, 0, &cancel);
    EXPECT_EQ(r.end, THeadlessEnd::Cancelled);
    EXPECT_EQ(r.steps, 0);
    EXPECT_EQ(r.registers, (std::vector<qint32>{300, 0, 0}));

    // An error counts as a step and names its row.
    Fill(table, {{"inc", "1"}, {"inc", "4"}});
    r = RunHeadless(table, dtByte, 3, {}, 0);
    EXPECT_EQ(r.end, THeadlessEnd::Error);
    EXPECT_EQ(r.message, RowErrorMessage(TRowEffect::BadRegister, 2));
    EXPECT_EQ(r.steps, 2);
    EXPECT_EQ(r.lastRow, 2);
    EXPECT_EQ(r.registers, (std::vector<qint32>{1, 0, 0}));
}

// The pacer with a clock the test moves: a batch of n steps takes n
// "nanoseconds" times the cost per step.
TEST(EventPacer, BatchesGrowWhileShortShrinkWhileLongAndStayOnTheInterval) {
    qint64 now = 0;
    TEventPacer pacer(4'000'000, [&] { return now; });
    qint64 steps = 0;
    auto batch = [&](qint64 nsPerStep) {
        const qint64 due = pacer.NextEventStep(steps);
        EXPECT_GT(due, steps);
        EXPECT_EQ(due % kEventInterval, 0) << due;
        // An odd number of intervals, so that no loop shows the same
        // register value at every round.
        EXPECT_EQ((due - steps) / kEventInterval % 2, 1) << due - steps;
        now += (due - steps) * nsPerStep;
        steps = due;
        pacer.EventsDue();
        return due;
    };
    EXPECT_EQ(batch(1), kEventInterval) << "the first batch is one interval";
    // A fast run: batches double until one lasts about the target.
    for (int i = 0; i < 40; ++i)
        batch(1);
    EXPECT_GE(pacer.BatchSteps(), 2'000'000);
    EXPECT_LE(pacer.BatchSteps(), 8'000'000);
    // The run slows down (a costlier display, a busy machine): batches
    // shrink back, but never below one interval.
    for (int i = 0; i < 40; ++i)
        batch(1'000'000);
    EXPECT_EQ(pacer.BatchSteps(), kEventInterval);
    // A clock that never moves does not let a batch grow without end.
    for (int i = 0; i < 60; ++i)
        batch(0);
    EXPECT_EQ(pacer.BatchSteps(), TEventPacer::MaxBatchSteps);
    // A round of events without a batch before it changes nothing.
    pacer.EventsDue();
    EXPECT_EQ(pacer.BatchSteps(), TEventPacer::MaxBatchSteps);
}

} // namespace
