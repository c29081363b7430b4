/*
 * Checks that CheckCases runs each case of a parsed test-case file on the program in a
 * ProgramTable. It returns one TCaseResult per case, in file order, holding the end, the step
 * count, all final registers and which expected registers differ. FailureText and ResultText turn
 * a result into the German texts for the user. The tests compare results with a direct engine run,
 * cover error and step-limit ends, check that parallel workers give the same results, and cancel
 * runs through a TCheckControl set from another thread.
 */
#include "FileTestUtil.h"
#include "uEngine.h"
#include "uTestCheck.h"

#include <QThread>
#include <thread>

namespace {

// R3 := R1 * R2 with R1 and R2 unchanged afterwards (R4, R5 as helpers).
const TRows kMultiply{{"isz", "1"}, {"jmp", "4"}, {"jmp", "19"}, {"dec", "1"},  {"inc", "4"},
                      {"isz", "2"}, {"jmp", "9"}, {"jmp", "13"}, {"dec", "2"},  {"inc", "3"},
                      {"inc", "5"}, {"jmp", "6"}, {"isz", "5"},  {"jmp", "16"}, {"jmp", "1"},
                      {"dec", "5"}, {"inc", "2"}, {"jmp", "13"}, {"isz", "4"},  {"jmp", "22"},
                      {"stp", ""},  {"dec", "4"}, {"inc", "1"},  {"jmp", "19"}};

// Any parse error is recorded as a non-fatal failure, and the parsed file is still returned.
TTestCaseFile Cases(const char* text) {
    QStringList errors;
    TTestCaseFile file = ParseTestCases(QString::fromUtf8(text), errors);
    EXPECT_EQ(errors, QStringList());
    return file;
}

class TestCheckTest : public ::testing::Test {
protected:
    // The table and file are kept in the fixture because Failure must read the same file later. A
    // null control means nothing can cancel the run, and one worker is the default.
    std::vector<TCaseResult> Check(const TRows& rows, const char* cases, int threads = 1) {
        FillTable(fTable, rows);
        fFile = Cases(cases);
        return CheckCases(fTable, fFile, nullptr, threads);
    }
    // For a passed case this text is empty.
    QString Failure(const std::vector<TCaseResult>& results, size_t i) const {
        return FailureText(fFile, fFile.cases[i], results[i]);
    }
    ProgramTable fTable;
    TTestCaseFile fFile;
};

TEST_F(TestCheckTest, MultiplicationPassesAndFailsWithEveryWrongRegister) {
    // The second case expects wrong values for R3 and R2 but a correct R1.
    const auto r = Check(kMultiply, "R1=6 R2=7 => R3=42 R1=6 R2=7\n"
                                    "R1=6 R2=7 => R1=6 R3=41 R2=0\n");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].passed);
    EXPECT_EQ(r[0].end, endStp);
    // A firstDifference of 0 means every expected register agreed; otherwise it holds a register
    // number, such as 3 for R3. The registers vector holds all 8 registers, R1 first.
    EXPECT_EQ(r[0].firstDifference, 0);
    EXPECT_EQ(r[0].registers, (std::vector<qint32>{6, 7, 42, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Failure(r, 0), "");
    // ResultText lists the actual values in the order the expected registers were written.
    EXPECT_EQ(ResultText(fFile.cases[0], r[0]), "R3=42 R1=6 R2=7");

    EXPECT_FALSE(r[1].passed);
    EXPECT_EQ(r[1].end, endStp);
    EXPECT_EQ(r[1].firstDifference, 3) << "R1 agrees; R3 is the first that differs as written";
    // Differences follow the written order, so R3 comes before R2.
    EXPECT_EQ(r[1].differences, (std::vector<int>{3, 2}));
    EXPECT_EQ(Failure(r, 1), "R3 = 42, erwartet 41; R2 = 7, erwartet 0");
    EXPECT_EQ(ResultText(fFile.cases[1], r[1]), "R1=6 R3=42 R2=7");
    // Both runs took the same path.
    EXPECT_EQ(r[0].steps, r[1].steps);
    EXPECT_GT(r[0].steps, 42);
}

TEST_F(TestCheckTest, CaseRunsExactlyAsUnderTheStartButton) {
    // The same program and registers through the engine directly.
    FillTable(fTable, kMultiply);
    // The bank is set up to match the header "Typ: word" and "Register: 5", and R1 and R2 go to
    // indices 0 and 1, so register n is index n - 1.
    RegisterBank bank;
    bank.SetDataType(dtWord);
    bank.SetRegisterCount(5);
    bank.SetRegister(0, 300);
    bank.SetRegister(1, 3);
    TSilentEngineHost host;
    TEngine engine(fTable, bank, host);
    engine.Start();

    // The same setup through CheckCases must give the same step count and every register value of
    // the direct run.
    const auto r = Check(kMultiply, "Typ: word\nRegister: 5\nR1=300 R2=3 => R3=900");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].passed) << Failure(r, 0).toStdString();
    EXPECT_EQ(r[0].steps, engine.Steps());
    std::vector<qint32> direct;
    for (int i = 0; i < bank.Count(); ++i)
        direct.push_back(bank.Register(i)->Value());
    EXPECT_EQ(r[0].registers, direct);
}

TEST_F(TestCheckTest, ProgramErrorExpectedAndUnexpected) {
    // inc 1 on row 1, then an empty row: the run ends in an error.
    const auto r =
        Check({{"inc", "1"}}, "R1=1 => R1=2 Fehler\nR1=1 => R1=2\nR1=1 => R1=5 Fehler\n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].passed);
    EXPECT_EQ(r[0].end, endError);
    EXPECT_EQ(r[0].message, TEngine::EmptyRowMessage());
    // This one-row program takes 2 steps before it ends in the empty-row error.
    EXPECT_EQ(r[0].steps, 2);
    EXPECT_FALSE(r[1].passed);
    EXPECT_EQ(Failure(r, 1), "Ende: Fehler (Zeiger steht auf leerem Programmplatz.), erwartet stp");
    EXPECT_FALSE(r[2].passed) << "the right end alone is not enough";
    // When the end matches, only the register mismatch is reported.
    EXPECT_EQ(Failure(r, 2), "R1 = 2, erwartet 5");

    // A program that ends with stp fails a case that expects Fehler.
    const auto stp = Check({{"stp", ""}}, "=> Fehler\n");
    EXPECT_FALSE(stp[0].passed);
    EXPECT_EQ(Failure(stp, 0), "Ende: stp, erwartet Fehler");
}

TEST_F(TestCheckTest, InvalidRegisterAgainstTheFileCount) {
    // inc 5 is valid with 8 registers and invalid with 4.
    const auto eight = Check({{"inc", "5"}, {"stp", ""}}, "=> R5=1");
    EXPECT_TRUE(eight[0].passed);
    const auto four = Check({{"inc", "5"}, {"stp", ""}}, "Register: 4\n=> R1=0");
    EXPECT_EQ(four[0].end, endError);
    EXPECT_EQ(four[0].message, TEngine::BadRegisterMessage(1));
    // The registers vector is sized to the header's count of 4.
    EXPECT_EQ(four[0].registers.size(), 4u);
}

TEST_F(TestCheckTest, EndlessProgramIsCutAtTheStepLimit) {
    // The program never stops. In the 1001 allowed steps, 501 are inc, and 501 in a byte register
    // wraps to 501 - 256 = 245, which is what the second case expects together with the
    // Schrittgrenze end.
    const auto r = Check({{"inc", "1"}, {"jmp", "1"}},
                         "Schrittgrenze: 1001\n=> R1=0\n=> Schrittgrenze R1=245\n");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].end, endLimit);
    EXPECT_EQ(r[0].steps, 1001);
    EXPECT_EQ(Failure(r, 0), "Ende: Schrittgrenze (1001 Schritte), erwartet stp");
    EXPECT_TRUE(r[1].passed) << Failure(r, 1).toStdString();
}

TEST_F(TestCheckTest, StepLimitTextCountsOneStepInTheSingular) {
    // The limit text uses "Schritt" for exactly 1 and "Schritte" otherwise.
    const struct {
        const char* limit;
        const char* failure;
    } cases[] = {{"1", "Ende: Schrittgrenze (1 Schritt), erwartet stp"},
                 {"2", "Ende: Schrittgrenze (2 Schritte), erwartet stp"}};
    for (const auto& c : cases) {
        const QByteArray text = QByteArray("Schrittgrenze: ") + c.limit + "\n=> R1=0\n";
        const auto r = Check({{"inc", "1"}, {"jmp", "1"}}, text.constData());
        EXPECT_EQ(Failure(r, 0), c.failure) << c.limit;
    }
}

TEST_F(TestCheckTest, StpAsTheVeryLastStepBeforeTheLimitStillCountsAsStp) {
    // The program needs exactly 2 steps and ends on stp at the limit of 2; that still counts as
    // stp, not as the limit.
    const auto r = Check({{"inc", "1"}, {"stp", ""}}, "Schrittgrenze: 2\n=> R1=1");
    EXPECT_EQ(r[0].end, endStp);
    EXPECT_TRUE(r[0].passed);
}

TEST_F(TestCheckTest, ParallelWorkersGiveTheSameResultsInCaseOrder) {
    QString text;
    // Twelve multiplication cases that must pass; a * (a + 1) stays at most 132, so the modulo
    // never changes them. The thirteenth case, 2 * 2 against 5, must fail.
    for (int a = 0; a < 12; ++a)
        text += QStringLiteral("R1=%1 R2=%2 => R3=%3\n").arg(a).arg(a + 1).arg((a * (a + 1)) % 256);
    text += QStringLiteral("R1=2 R2=2 => R3=5\n");
    const QByteArray bytes = text.toUtf8();
    const auto serial = Check(kMultiply, bytes.constData(), 1);
    const auto parallel = Check(kMultiply, bytes.constData(), 4);
    ASSERT_EQ(serial.size(), 13u);
    ASSERT_EQ(parallel.size(), 13u);
    for (size_t i = 0; i < serial.size(); ++i) {
        // With four workers, results must still be in case order: the first 12 pass and the
        // thirteenth fails.
        EXPECT_EQ(parallel[i].passed, i < 12) << i;
        EXPECT_EQ(parallel[i].passed, serial[i].passed) << i;
        EXPECT_EQ(parallel[i].steps, serial[i].steps) << i;
        EXPECT_EQ(parallel[i].registers, serial[i].registers) << i;
    }
}

TEST_F(TestCheckTest, StopRequestEndsTheRunningCaseAndSkipsTheRest) {
    // An endless loop, so only a cancel request can end a case before the step limit.
    FillTable(fTable, {{"inc", "1"}, {"jmp", "1"}});
    fFile = Cases("=> R1=0\n=> R1=0\n");
    TCheckControl control;
    // Cancel is set before the check starts, so every case must report endCancelled and done must
    // stay at 0.
    control.cancel = true;
    const auto r = CheckCases(fTable, fFile, &control, 1);
    ASSERT_EQ(r.size(), 2u);
    for (const TCaseResult& result : r) {
        EXPECT_FALSE(result.passed);
        EXPECT_EQ(result.end, endCancelled);
    }
    EXPECT_EQ(control.done.load(), 0);
    EXPECT_EQ(FailureText(fFile, fFile.cases[0], r[0]), "abgebrochen");

    // A stop request while a case runs ends it before the next step.
    TCheckControl running;
    // The step limit is so high that only the cancel from the other thread, set after 50 ms, ends
    // the run in reasonable time.
    fFile = Cases("Schrittgrenze: 2000000000\n=> R1=0\n");
    std::thread stopper([&] {
        QThread::msleep(50);
        running.cancel = true;
    });
    // CheckCase runs a single case directly with the shared control.
    const TCaseResult one = CheckCase(fTable, fFile, fFile.cases[0], &running);
    stopper.join();
    EXPECT_EQ(one.end, endCancelled);
    // Fewer steps than the limit shows that the run stopped early instead of reaching the limit.
    EXPECT_LT(one.steps, 2000000000);
}

} // namespace
