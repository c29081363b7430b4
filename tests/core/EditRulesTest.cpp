// The parameter-edit rule's pieces on the table alone.

#include "ProgramTable.h"
#include "uProgramEdit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

TEST(EditRules, FilterDigitsKeepsOnlyAsciiDigitsInOrder) {
    const struct {
        QString in, out;
    } cases[] = {
        {"a1-2 3", "123"},
        {"x7y", "7"},
        {"-15", "15"},
        {"$1F", "1"},
        {QString::fromUtf8("٣4１5"), "45"}, // Arabic-Indic and full-width digits go
        {"\t0\n0\r7", "007"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterDigits(c.in), c.out) << c.in.toStdString();
}

TEST(EditRules, RowIsEmptyWhenOnlyBlanksAndControlCharactersRemain) {
    ProgramTable t;
    t.SetRowCount(6);
    t.SetCell(ProgramTable::ColCmd, 1, " \t");
    t.SetCell(ProgramTable::ColParam, 2, QString(QChar(0x01)));
    t.SetCell(ProgramTable::ColLabel, 3, "label only");
    t.SetCell(ProgramTable::ColCmd, 4, " jmp");
    t.SetCell(ProgramTable::ColParam, 5, QString(QChar(0xA0))); // no-break space is text
    EXPECT_FALSE(IsEmptyRow(t, 0)) << "the header never counts as empty";
    EXPECT_TRUE(IsEmptyRow(t, 1));
    EXPECT_TRUE(IsEmptyRow(t, 2));
    EXPECT_TRUE(IsEmptyRow(t, 3));
    EXPECT_FALSE(IsEmptyRow(t, 4));
    EXPECT_FALSE(IsEmptyRow(t, 5));
    EXPECT_TRUE(HasProgram(t));

    ProgramTable blank;
    blank.SetCell(ProgramTable::ColCmd, 1, "  ");
    blank.SetCell(ProgramTable::ColParam, 2, "\t");
    EXPECT_FALSE(HasProgram(blank));
}

// One run of the spare-row steps on a table whose program rows are filled
// ('x') or empty ('.') as drawn.
TEST(EditRules, SpareRowsGrowAtOnceAndShrinkOneRowPerRun) {
    const struct {
        const char* rows; // program rows 1..n
        int rowCountAfter;
    } cases[] = {
        {"..", 3},                   // new table: unchanged
        {"x.", 4},                   // content in row 1: one more spare row
        {".x", 5},                   // content in row 2: two rows at once
        {"xx", 5},                   // full table: two spare rows appended
        {"xx..x..", 8},              // two spares behind row 5: stays
        {"xx.....", 7},              // surplus spares go one per run
        {"xx...", 5},   {"xx..", 5}, // exactly two spares: stays
        {"......", 6},               // blank program: one row per run
        {"...", 3},                  // ... but never below header and two rows
        {"", 3},                     // no program rows at all: back to three
        {".", 3},
    };
    for (const auto& c : cases) {
        ProgramTable t;
        const int n = int(strlen(c.rows));
        t.SetRowCount(n + 1);
        for (int r = 1; r <= n; ++r)
            if (c.rows[r - 1] == 'x') t.SetCell(ProgramTable::ColParam, r, "1");
        KeepSpareRows(t);
        EXPECT_EQ(t.RowCount(), c.rowCountAfter) << '"' << c.rows << '"';
        for (int r = n + 1; r < t.RowCount(); ++r)
            EXPECT_TRUE(IsEmptyRow(t, r)) << '"' << c.rows << "\" row " << r;
    }
}

// The table keeps count of its filled rows and relabels only from the
// first row a write touched. Whatever the writes, both must agree with
// the texts: every row's emptiness and the whole program's, and after
// RenumberLabels every label.
TEST(EditRules, EmptinessAndLabelsFollowEveryKindOfWrite) {
    const QString texts[] = {"", " ", "\t\r", "inc", " 7", "x", QString(QChar(0xA0))};
    std::mt19937 random(20261213);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    ProgramTable t;
    for (int step = 0; step < 4000; ++step) {
        const int n = t.RowCount();
        const int row = pick(n + 1); // the header and one row past the end included
        switch (pick(9)) {
        case 0:
        case 1:
            t.SetCell(1 + pick(2), row, texts[pick(7)]);
            break;
        case 2:
            t.SetCell(ProgramTable::ColLabel, row, pick(2) ? "odd" : QString::number(row) + u':');
            break;
        case 3:
            t.ClearRow(row);
            break;
        case 4:
            t.CopyRow(row, pick(n + 1));
            break;
        case 5:
            t.SetRowCount(1 + pick(12));
            break;
        case 6:
        case 7: {
            ProgramTable other;
            other.SetRowCount(1 + pick(6));
            other.SetCell(1 + pick(2), pick(other.RowCount()), texts[pick(7)]);
            other.SetCell(ProgramTable::ColLabel, pick(other.RowCount()), "odd");
            if (pick(2)) {
                t.Assign(other);
            } else {
                t.Assign(std::move(other));
                EXPECT_TRUE(other.IsBlank());
                EXPECT_FALSE(HasProgram(other));
            }
            break;
        }
        default:
            t.RenumberLabels();
            for (int r = 1; r < t.RowCount(); ++r)
                ASSERT_EQ(t.GetCell(ProgramTable::ColLabel, r), QString::number(r) + u':')
                    << "step " << step << " row " << r;
            break;
        }
        bool anyFilled = false;
        for (int r = 1; r <= t.RowCount(); ++r) {
            const bool filled = !IsBlankText(t.GetCell(ProgramTable::ColCmd, r)) ||
                                !IsBlankText(t.GetCell(ProgramTable::ColParam, r));
            ASSERT_EQ(IsEmptyRow(t, r), !filled) << "step " << step << " row " << r;
            anyFilled = anyFilled || filled;
        }
        ASSERT_EQ(HasProgram(t), anyFilled) << "step " << step;
        ASSERT_EQ(t.IsBlank(), !anyFilled) << "step " << step;
    }
}
