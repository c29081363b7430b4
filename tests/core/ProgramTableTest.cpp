/*
 * Tests ProgramTable as a grid of text cells, with the header in row 0 and the program in rows 1
 * and up, and as a Qt item model that exposes only the program rows. The tests cover out-of-range
 * reads and writes, decoding of the command and its parameter, instruction texts, row-count
 * changes and labels, row copying, the model signals sent for each change, and Assign.
 */
#include "ProgramTable.h"

#include <gtest/gtest.h>

namespace {
QString Row(const ProgramTable& t, int r) {
    // Joins label, command and parameter with '|'. An empty row with label "3:" gives "3:||".
    return t.GetCell(0, r) + u'|' + t.GetCell(1, r) + u'|' + t.GetCell(2, r);
}

TEST(ProgramTable, NewTableHasHeaderAndTwoLabelledEmptyRows) {
    ProgramTable t;
    // RowCount counts the header, so 3 means two program rows. The model's rowCount is 2, and
    // model row 1 is table row 2.
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(Row(t, 0), "Idx|Cmd|Param");
    EXPECT_EQ(Row(t, 1), "1:||");
    EXPECT_EQ(Row(t, 2), "2:||");
    EXPECT_TRUE(t.IsBlank());
    // The model shows program rows only; the header comes from headerData.
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Param");
    EXPECT_EQ(t.data(t.index(1, 0), Qt::DisplayRole).toString(), "2:");
}

TEST(ProgramTable, CellsBeyondTheEndReadEmptyAndWritesThereAreIgnored) {
    ProgramTable t;
    // Row 3 is already past the end of a new table. Reads there give empty text, and writes
    // neither add rows nor change anything.
    for (int row : {3, 4, 1000000, -1}) {
        EXPECT_EQ(t.GetCell(1, row), "") << row;
        t.SetCell(1, row, "inc");
    }
    EXPECT_EQ(t.RowCount(), 3);
    // Column 7 is past the last column and also reads empty.
    EXPECT_EQ(t.GetCell(7, 1), "");
}

struct DecodeCase {
    const char* cmd;
    const char* param;
    int command;
    qint32 value;
};

class DecodeRowTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeRowTest, DecodesCommandAndParameter) {
    const DecodeCase& c = GetParam();
    ProgramTable t;
    t.SetCell(1, 1, QString::fromUtf8(c.cmd));
    t.SetCell(2, 1, QString::fromUtf8(c.param));
    const TDecodedRow d = t.DecodeRow(1);
    EXPECT_EQ(d.command, c.command) << c.cmd;
    EXPECT_EQ(d.param, c.value) << c.param;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DecodeRowTest,
    ::testing::Values(DecodeCase{"jmp", "7", cmdJmp, 7}, DecodeCase{"JMP", "007", cmdJmp, 7},
                      DecodeCase{"Jmp", "+7", cmdJmp, 7}, DecodeCase{"isz", "-3", cmdIsz, -3},
                      DecodeCase{"INC", "$10", cmdInc, 16}, DecodeCase{"dec", "", cmdDec, 0},
                      DecodeCase{"stp", "12a", cmdStp, 0}, DecodeCase{"", "7 ", cmdEmpty, 0},
                      DecodeCase{" jmp", "2147483648", cmdUnknown, 0},
                      DecodeCase{"jmp ", "5", cmdUnknown, 5},
                      DecodeCase{"jump", "1", cmdUnknown, 1},
                      DecodeCase{"halt", "1", cmdUnknown, 1},
                      DecodeCase{"ınc", "1", cmdUnknown, 1})); // dotless i is not "i"

TEST(ProgramTable, DecodeReadsTheCurrentTextsAfterEveryKindOfWrite) {
    ProgramTable t;
    t.SetCell(1, 1, "inc");
    t.SetCell(2, 1, "4");
    t.SetCell(1, 2, "jmp");
    t.SetCell(2, 2, "1");
    EXPECT_EQ(t.DecodeRow(1).command, cmdInc);
    t.SetCell(1, 1, "dec");
    EXPECT_EQ(t.DecodeRow(1).command, cmdDec);
    t.SetCell(2, 1, "9");
    EXPECT_EQ(t.DecodeRow(1).param, 9);
    t.CopyRow(2, 1);
    EXPECT_EQ(t.DecodeRow(1).command, cmdJmp);
    t.ClearRow(1);
    EXPECT_EQ(t.DecodeRow(1).command, cmdEmpty);
    // Model row 0 and column 1 are the command of table row 1, so an edit through the model also
    // reaches the decoder.
    t.setData(t.index(0, 1), "stp", Qt::EditRole);
    EXPECT_EQ(t.DecodeRow(1).command, cmdStp);
    // Leaves only the header and row 1, so row 2 now decodes as empty.
    t.SetRowCount(2);
    EXPECT_EQ(t.DecodeRow(2).command, cmdEmpty);
    // Rows outside the table decode as empty.
    for (int row : {0, 3, -5, 2147483647}) {
        EXPECT_EQ(t.DecodeRow(row).command, cmdEmpty) << row;
        EXPECT_EQ(t.DecodeRow(row).param, 0) << row;
    }
}

TEST(ProgramTable, InstructionTextKeepsTheStoredTexts) {
    ProgramTable t;
    t.SetRowCount(11);
    t.SetCell(1, 10, "JMP");
    t.SetCell(2, 10, "4");
    // The command text is shown as stored, without changing its case. A row beyond the table still
    // gets its number: "50: ()".
    EXPECT_EQ(t.InstructionText(10), "10: JMP(4)");
    EXPECT_EQ(t.InstructionText(2), "2: ()");
    EXPECT_EQ(t.InstructionText(50), "50: ()");
}

TEST(ProgramTable, RowCountChangesNeverRenumber) {
    ProgramTable t;
    t.SetRowCount(6);
    t.RenumberLabels();
    for (int r = 1; r < 6; ++r)
        t.SetCell(1, r, "inc");
    t.SetRowCount(4);
    // Shrinking drops rows 4 and 5. Growing back adds empty rows without labels, and only
    // RenumberLabels gives them labels again.
    t.SetRowCount(6);
    EXPECT_EQ(Row(t, 3), "3:|inc|");
    EXPECT_EQ(Row(t, 4), "||");
    EXPECT_EQ(Row(t, 5), "||");
    t.RenumberLabels();
    EXPECT_EQ(Row(t, 5), "5:||");
    t.SetRowCount(0); // the header row always stays
    EXPECT_EQ(t.RowCount(), 1);
    EXPECT_EQ(Row(t, 0), "Idx|Cmd|Param");
}

TEST(ProgramTable, CopyRowCopiesTheLabelTooIncludingUnusualLabels) {
    ProgramTable t;
    t.SetRowCount(5);
    t.RenumberLabels();
    t.SetCell(0, 1, "odd label");
    t.SetCell(1, 1, "inc");
    // The label is copied along with the command. Row 3 gets "odd label", and the later change to
    // row 1 does not reach the copy.
    t.CopyRow(1, 3);
    t.CopyRow(2, 4);
    EXPECT_EQ(Row(t, 3), "odd label|inc|");
    EXPECT_EQ(Row(t, 4), "2:||");
    t.SetCell(0, 1, "");
    EXPECT_EQ(t.GetCell(0, 3), "odd label");
    t.SetRowCount(3);
    // Shrinking and then growing the table empties rows 3 and 4, their labels included.
    t.SetRowCount(5);
    EXPECT_EQ(t.GetCell(0, 3), ""); // removed rows lose their label
    t.RenumberLabels();
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(t.GetCell(0, r), QString::number(r) + ':');
    // A label that looks almost canonical is stored as written.
    t.SetCell(0, 2, "02:");
    EXPECT_EQ(t.GetCell(0, 2), "02:");
}

TEST(ProgramTable, ModelSignalsFollowEveryMutation) {
    ProgramTable t;
    int inserted = 0, removed = 0, changed = 0, header = 0;
    // Going from 3 to 6 table rows adds table rows 3 to 5, which are model rows 2 to 4.
    QObject::connect(&t, &QAbstractItemModel::rowsInserted, [&](auto, int first, int last) {
        EXPECT_EQ(first, 2);
        EXPECT_EQ(last, 4);
        ++inserted;
    });
    // Shrinking to 2 removes table rows 2 to 5, which are model rows 1 to 4.
    QObject::connect(&t, &QAbstractItemModel::rowsRemoved, [&](auto, int first, int last) {
        EXPECT_EQ(first, 1);
        EXPECT_EQ(last, 4);
        ++removed;
    });
    QObject::connect(&t, &QAbstractItemModel::dataChanged, [&](auto, auto, auto) { ++changed; });
    QObject::connect(&t, &QAbstractItemModel::headerDataChanged, [&](auto, int, int) { ++header; });
    t.SetRowCount(6);
    t.SetCell(1, 1, "inc");
    // A write to row 0 changes the header. It sends headerDataChanged, not dataChanged, so changed
    // counts only the write to row 1.
    t.SetCell(0, 0, "Nr");
    t.SetRowCount(2);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(header, 1);
    EXPECT_EQ(t.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Nr");
}

TEST(ProgramTable, AssignReplacesEverything) {
    ProgramTable a, b;
    b.SetRowCount(4);
    b.RenumberLabels();
    b.SetCell(1, 3, "stp");
    b.SetCell(0, 2, "x");
    a.SetRowCount(7);
    a.SetCell(1, 6, "inc");
    // a takes b's rows, labels and cells entirely. Its own rows 4 to 6, including "inc" on row 6,
    // are gone.
    a.Assign(std::move(b));
    EXPECT_EQ(a.RowCount(), 4);
    EXPECT_EQ(Row(a, 3), "3:|stp|");
    EXPECT_EQ(a.GetCell(0, 2), "x");
    EXPECT_EQ(a.DecodeRow(3).command, cmdStp);
    EXPECT_EQ(a.DecodeRow(6).command, cmdEmpty);
    EXPECT_FALSE(a.IsBlank());
    // After the move, b is left with only its header row, which keeps the default column texts.
    EXPECT_EQ(b.RowCount(), 1); // the moved-from table keeps only its header
    EXPECT_EQ(b.GetCell(0, 0), "Idx");
    EXPECT_EQ(b.GetCell(0, 2), "");
}
} // namespace
