// Breakpoints belong to rows: they follow their row when rows are inserted
// or deleted above it, go with a deleted row, and go with the whole program
// on New and Open.
#include "uBreakpoints.h"
#include "uProgramEdit.h"

#include <gtest/gtest.h>

namespace {

// `rows` program rows of "inc 1".
void FillRows(ProgramTable& table, int rows) {
    table.SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        table.SetCell(ProgramTable::ColCmd, r, QStringLiteral("inc"));
        table.SetCell(ProgramTable::ColParam, r, QStringLiteral("1"));
    }
    table.RenumberLabels();
}

TEST(Breakpoints, ToggleSetsAndClearsAndKeepsRowsAscending) {
    ProgramTable table;
    FillRows(table, 10);
    TBreakpoints bp(table);
    int changed = 0;
    QObject::connect(&bp, &TBreakpoints::Changed, [&] { ++changed; });
    EXPECT_TRUE(bp.IsEmpty());
    for (int row : {7, 2, 9})
        bp.Toggle(row);
    EXPECT_EQ(bp.Rows(), (QList<int>{2, 7, 9}));
    EXPECT_TRUE(bp.Contains(7));
    EXPECT_FALSE(bp.Contains(3));
    EXPECT_FALSE(bp.Contains(0));
    EXPECT_FALSE(bp.Contains(-1));
    EXPECT_FALSE(bp.Contains(100000));
    bp.Toggle(9);
    bp.Toggle(7);
    EXPECT_EQ(bp.Rows(), (QList<int>{2}));
    EXPECT_EQ(changed, 5);
    // The run loop's flat view agrees with Contains.
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(row < bp.FlagCount() && bp.Flags()[row] != 0, bp.Contains(row)) << row;
    bp.Toggle(0); // the header row carries none
    bp.Toggle(-4);
    EXPECT_EQ(bp.Rows(), (QList<int>{2}));
    bp.Clear();
    EXPECT_TRUE(bp.IsEmpty());
    EXPECT_TRUE(bp.Rows().isEmpty());
}

struct ShiftCase {
    const char* what;
    QList<int> before;
    bool insert; // else delete
    int first;   // the first inserted or deleted row
    int count;
    QList<int> after;
};

class BreakpointShift : public ::testing::TestWithParam<ShiftCase> {};

// Through the editing commands themselves, which announce the shift.
TEST_P(BreakpointShift, BreakpointsFollowTheirRows) {
    const ShiftCase& c = GetParam();
    ProgramTable table;
    FillRows(table, 10);
    TBreakpoints bp(table);
    for (int row : c.before)
        bp.Toggle(row);
    const auto yes = [](const QString&) { return true; };
    const bool changed = c.insert ? InsertProgramRows(table, c.first, c.count, yes)
                                  : DeleteProgramRows(table, c.first, c.count, yes);
    ASSERT_TRUE(changed) << c.what;
    EXPECT_EQ(bp.Rows(), c.after) << c.what;
    EXPECT_EQ(bp.IsEmpty(), c.after.isEmpty()) << c.what;
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(bp.Contains(row), c.after.contains(row)) << c.what << " row " << row;
}

INSTANTIATE_TEST_SUITE_P(
    InsertAndDelete, BreakpointShift,
    ::testing::Values(ShiftCase{"insert above moves down", {3, 8}, true, 2, 2, {5, 10}},
                      ShiftCase{"insert on the row moves it down", {3}, true, 3, 1, {4}},
                      ShiftCase{"insert below leaves it", {3}, true, 4, 3, {3}},
                      ShiftCase{"insert at row 1 moves all", {1, 10}, true, 1, 1, {2, 11}},
                      ShiftCase{"append past the end leaves all", {10}, true, 12, 2, {10}},
                      ShiftCase{"delete above moves up", {5, 9}, false, 1, 3, {2, 6}},
                      ShiftCase{"delete the row drops it", {4, 6}, false, 4, 1, {5}},
                      ShiftCase{
                          "delete a range drops its rows", {3, 4, 5, 6, 7}, false, 4, 3, {3, 4}},
                      ShiftCase{"delete below leaves it", {2}, false, 3, 4, {2}},
                      ShiftCase{"delete to the end drops the last", {1, 10}, false, 9, 5, {1}},
                      ShiftCase{"delete everything", {1, 5, 10}, false, 1, 10, {}}));

TEST(Breakpoints, NewProgramClearsThem) {
    ProgramTable table;
    FillRows(table, 5);
    TBreakpoints bp(table);
    bp.Toggle(2);
    bp.Toggle(4);
    int changed = 0;
    QObject::connect(&bp, &TBreakpoints::Changed, [&] { ++changed; });
    ProgramTable other;
    FillRows(other, 8);
    table.Assign(std::move(other)); // New and Open replace the table this way
    EXPECT_TRUE(bp.IsEmpty());
    EXPECT_FALSE(bp.Contains(2));
    EXPECT_EQ(changed, 1);
}

} // namespace
