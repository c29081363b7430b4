/*
 * Tests the exchange format, in which each non-empty row becomes a line command*parameter#row
 * ended by CR LF. Export is checked against exact bytes, import against the rows it fills, and a
 * round trip checks that rows come back at their numbers. Import puts each line at its number if
 * that number is valid and lies past the previous row, otherwise at the next row. The import cases
 * expect two empty rows after the last line, so expected row lists are built from pieces with
 * Empty and operator+.
 */
#include "FileTestUtil.h"
#include "uExchangeFile.h"
#include "uTextFile.h"

namespace {

// Gives n empty rows, used for gaps and trailing blank rows.
TRows Empty(int n) {
    return TRows(size_t(n));
}
// Appends b to a copy of a, so row lists can be written as sums of pieces.
TRows operator+(TRows a, const TRows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Export ----------------------------------------------------------------

struct ExportCase {
    const char* name;
    TRows rows;
    QByteArray bytes;
};
TOLVAR_PRINT_CASE_NAME(ExportCase)

class ExportExchangeTest : public TempDirTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportExchangeTest, WritesNonEmptyRowsWithTheirNumbers) {
    const ExportCase& c = GetParam();
    ProgramTable table;
    FillTable(table, c.rows);
    const QString path = Path("out.tlc");
    ExportExchange(path, table);
    EXPECT_EQ(Escaped(ReadBytes(path)), Escaped(c.bytes)) << c.name;
}

// Numbers in the output are table rows counted from 1, and a row is left out when both trimmed
// texts are empty, as with rows 2, 4 and 5 in the first case; ä is written as the single
// Windows-1252 byte E4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportExchangeTest,
    ::testing::Values(ExportCase{"empty rows left out",
                                 {{"inc", "1"}, {"", ""}, {"jmp", "1"}, {"", ""}, {"", ""}},
                                 "inc*1#1\r\njmp*1#3\r\n"},
                      ExportCase{"command or parameter alone",
                                 {{"", ""}, {"", ""}, {"", "7"}, {"stp", ""}},
                                 "*7#3\r\nstp*#4\r\n"},
                      ExportCase{"texts trimmed, blank rows left out",
                                 {{" inc\t", " 5 "}, {"  ", "\t"}, {"Jmp", "1"}},
                                 "inc*5#1\r\nJmp*1#3\r\n"},
                      ExportCase{
                          "Windows-1252", {{QString::fromUtf8("zähle"), "1"}}, "z\xE4hle*1#1\r\n"},
                      ExportCase{"nothing to export", Empty(3), ""}),
    CaseName());

// ---- Import ----------------------------------------------------------------

struct ImportCase {
    const char* name;
    QByteArray bytes;
    TRows rows; // without the two spare rows at the end
};
TOLVAR_PRINT_CASE_NAME(ImportCase)

class ImportExchangeTest : public TempDirTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportExchangeTest, PlacesLinesAtTheirRows) {
    const ImportCase& c = GetParam();
    const QString path = Path("folder/in.tlc");
    ASSERT_TRUE(QDir().mkpath(Path("folder")));
    WriteBytes(path, c.bytes);

    ProgramTable table;
    // Row 21 holds an old entry and the comment holds an old line, so the test shows that import
    // replaces the whole document rather than writing over it.
    FillTable(table, Empty(20) + TRows{{"dec", "4"}});
    QStringList comment{"wird geleert"};
    const TDocumentState state = ImportExchange(path, table, comment);

    EXPECT_EQ(RowsOf(table), c.rows + Empty(2)) << c.name;
    EXPECT_TRUE(LabelsAreRowNumbers(table)) << c.name;
    EXPECT_TRUE(comment.isEmpty());
    // The imported document gets no file name of its own, and the panel shows the source name
    // followed by the same marker; the document counts as changed.
    EXPECT_EQ(state.Filename, "(importiert)");
    EXPECT_EQ(state.PanelText, "in.tlc (importiert)");
    EXPECT_TRUE(state.Changed);
}

// In "number forms" the row numbers +2, " 4 " and $6 are read as 2, 4 and 6, while x5, -9 and 7a
// are not numbers, so d, e and f take rows 7, 8 and 9 after c. In "offset carries", a goes to row
// 3, b has no number and takes row 4, and c#4 is not past row 4, so it moves to row 5. Parameters
// are read in the same way: 007 gives 7, $10 gives 16, and -1, 12a or 123456789012 give an empty
// parameter.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportExchangeTest,
    ::testing::Values(
        ImportCase{"empty file", "", {}},
        ImportCase{
            "gap between numbers", "inc*1#1\r\njmp*1#3\r\n", {{"inc", "1"}, {}, {"jmp", "1"}}},
        ImportCase{"rows 1 and 6", "inc*1#1\r\nstp*#6\r\n",
                   TRows{{"inc", "1"}} + Empty(4) + TRows{{"stp", ""}}},
        ImportCase{"no numbers: line order",
                   "inc*1\r\ninc*2\ninc*3",
                   {{"inc", "1"}, {"inc", "2"}, {"inc", "3"}}},
        ImportCase{"falling number goes to the next row", "a*1#3\r\nb*2#2\r\n",
                   Empty(2) + TRows{{"a", "1"}, {"b", "2"}}},
        ImportCase{"repeated number goes to the next row", "a*#3\r\nb*#3\r\nc*#9\r\n",
                   Empty(2) + TRows{{"a", ""}, {"b", ""}} + Empty(4) + TRows{{"c", ""}}},
        ImportCase{"offset carries to lines without a number", "a*#3\r\nb*\r\nc*#4\r\n",
                   Empty(2) + TRows{{"a", ""}, {"b", ""}, {"c", ""}}},
        ImportCase{"second # spoils the number", "inc*5#3#7\r\n", {{"inc", "5"}}},
        ImportCase{"empty line and line without *", "\r\nstp\r\n", {{}, {"stp", ""}}},
        ImportCase{"parameter only", "*7#3", Empty(2) + TRows{{"", "7"}}},
        ImportCase{"number forms", "a*#+2\r\nb*# 4 \r\nc*#$6\r\nd*#x5\r\ne*#-9\r\nf*#7a\r\n",
                   TRows{{}, {"a", ""}, {}, {"b", ""}} + Empty(1) +
                       TRows{{"c", ""}, {"d", ""}, {"e", ""}, {"f", ""}}},
        ImportCase{"number beyond 32 bits", "a*#99999999999\r\n", {{"a", ""}}},
        ImportCase{"number above the import bound", "a*1#2\r\nb*2#1000001\r\nc*3\r\n",
                   TRows{{}, {"a", "1"}, {"b", "2"}, {"c", "3"}}},
        ImportCase{"parameter normalisation",
                   "a*007#1\r\nb* +5 #2\r\nc*-1#3\r\nd*12a#4\r\ne*123456789012#5\r\nf*$10\r\n",
                   {{"a", "7"}, {"b", "5"}, {"c", ""}, {"d", ""}, {"e", ""}, {"f", "16"}}},
        ImportCase{"texts kept apart from trimming",
                   "  JMP\t*1#1\r\nfoo bar*2\r\na#b*3#4\r\nx*y*z#5\r\n",
                   {{"JMP", "1"}, {"foo bar", "2"}, {}, {"a#b", "3"}, {"x", ""}}},
        ImportCase{"LF and CR line ends", "a*1#2\nb*2#4\rc*3",
                   TRows{{}, {"a", "1"}, {}, {"b", "2"}, {"c", "3"}}},
        ImportCase{"UTF-16 LE mark", Utf16WithBom(QString::fromUtf8("zähle*1#2\r\n"), false),
                   TRows{{}, {QString::fromUtf8("zähle"), "1"}}}),
    CaseName());

using ImportBoundTest = TempDirTest;

TEST_F(ImportBoundTest, AcceptsTheBoundItself) {
    const QString path = Path("far.tlc");
    // b is placed exactly at kMaxImportRow, and c, having no number, right after it.
    WriteBytes(path, "a*1#1\r\nb*2#" + QByteArray::number(kMaxImportRow) + "\r\nc*3\r\n");
    ProgramTable table;
    QStringList comment;
    ImportExchange(path, table, comment);
    // Row indices run to kMaxImportRow + 3, with c at kMaxImportRow + 1 and two spare rows after
    // it, and index 0 is counted as well.
    ASSERT_EQ(table.RowCount(), kMaxImportRow + 1 + 3);
    EXPECT_EQ(table.GetCell(ProgramTable::ColCmd, 1), "a");
    EXPECT_EQ(table.GetCell(ProgramTable::ColCmd, kMaxImportRow), "b");
    EXPECT_EQ(table.GetCell(ProgramTable::ColCmd, kMaxImportRow + 1), "c");
    EXPECT_EQ(table.GetCell(ProgramTable::ColLabel, kMaxImportRow + 3),
              QString::number(kMaxImportRow + 3) + ':');
    // Samples the long gap in steps of 99991 rows rather than reading each of them.
    for (int r = 2; r < kMaxImportRow; r += 99991)
        EXPECT_EQ(table.GetCell(ProgramTable::ColCmd, r), "");
}

// ---- Round trip --------------------------------------------------------------

struct ExchangeRoundTripCase {
    const char* name;
    TRows rows;
};
TOLVAR_PRINT_CASE_NAME(ExchangeRoundTripCase)

class ExchangeRoundTripTest : public TempDirTest,
                              public ::testing::WithParamInterface<ExchangeRoundTripCase> {};

// Every non-empty row comes back at its place, empty rows between them stay
// empty, and exactly two empty rows follow the last one.
TEST_P(ExchangeRoundTripTest, GivesBackRowsAtTheirPlaces) {
    const ExchangeRoundTripCase& c = GetParam();
    ProgramTable written;
    FillTable(written, c.rows);
    const QString path = Path("rt.tlc");
    ExportExchange(path, written);

    ProgramTable read;
    QStringList comment{"weg"};
    ImportExchange(path, read, comment);

    // Trailing empty rows are not exported, so the import ends at the last non-empty row plus its
    // two spare rows.
    TRows expected = c.rows;
    while (!expected.empty() && expected.back() == TRow{})
        expected.pop_back();
    EXPECT_EQ(RowsOf(read), expected + Empty(2)) << c.name;
    EXPECT_TRUE(LabelsAreRowNumbers(read));
}

// Characters outside Windows-1252, such as ω and the emoji, must come back unchanged, and a table
// with no content gives back only the two spare rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeRoundTripTest,
    ::testing::Values(ExchangeRoundTripCase{"gaps and many trailing empty rows",
                                            TRows{{"inc", "1"}, {}, {"jmp", "1"}} + Empty(7)},
                      ExchangeRoundTripCase{"starts with empty rows",
                                            Empty(3) + TRows{{"stp", ""}, {"", "12"}}},
                      ExchangeRoundTripCase{"unknown commands",
                                            {{"Halt", "-5"}, {"a#b", "0"}, {"ä€", "2147483647"}}},
                      ExchangeRoundTripCase{"beyond Windows-1252", {{"ωmega", "1"}, {"😀", "2"}}},
                      ExchangeRoundTripCase{"nothing at all", Empty(4)}),
    CaseName());

} // namespace
