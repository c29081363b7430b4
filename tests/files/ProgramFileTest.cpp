/*
 * Runs SaveProgram and LoadProgram through real files in a temporary folder. Written files are
 * compared byte for byte, loaded files are checked against the expected rows and comment lines,
 * and a round trip must return what was saved. The cases fix the format these tests expect: each
 * row as "cmd | param" ending in CR LF, the separator line "<--+++-->" before any comment, no
 * comment at all when it is blank, and Windows-1252 unless the comment needs other characters, in
 * which case the whole file is UTF-8 with its mark. Reading accepts CR LF, LF or CR line ends,
 * UTF-8 and UTF-16 marks, and brings parameters into plain decimal form or clears them.
 */
#include "FileTestUtil.h"

#include "uProgramFile.h"
#include "uTextFile.h"
#include <QDir>

namespace {

// ---- Writing ---------------------------------------------------------------

struct SaveCase {
    // CaseName uses this for the test name, and the printed case shows it too.
    const char* name;
    TRows rows;
    QStringList comment;
    // The exact contents the file must have after saving.
    QByteArray bytes;
};
TOLVAR_PRINT_CASE_NAME(SaveCase)

class SaveProgramTest : public TempDirTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveProgramTest, WritesExactBytes) {
    const SaveCase& c = GetParam();
    ProgramTable table;
    FillTable(table, c.rows);
    const QString path = Path("prog.tlp");
    // The returned document state must hold the full path as Filename, only the file name as
    // PanelText, and Changed cleared.
    const TDocumentState state = SaveProgram(path, table, c.comment);
    // The bytes are compared in escaped form, so a mismatch shows CR, LF and non-ASCII bytes in
    // readable form.
    EXPECT_EQ(Escaped(ReadBytes(path)), Escaped(c.bytes)) << c.name;
    EXPECT_EQ(state.Filename, path);
    EXPECT_EQ(state.PanelText, "prog.tlp");
    EXPECT_FALSE(state.Changed);
}

// Taken together, the cases show the following. An empty row is still written as " | ", so
// trailing empty rows are kept. The separator and comment appear only when the comment has a line
// that is not whitespace. Texts are written exactly as the table and the comment hold them,
// without trimming, even when a comment line equals the separator. A file with no rows starts
// straight with the separator. With neither rows nor comment the file is empty. When the comment
// needs more than Windows-1252, the UTF-8 mark comes before the whole file, rows included.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveProgramTest,
    ::testing::Values(
        SaveCase{
            "rows, trailing empty row and an umlaut comment",
            {{"inc", "1"}, {"isz", "1"}, {"jmp", "1"}, {"stp", ""}, {"", ""}},
            {QString::fromUtf8("Zählt hoch.")},
            "inc | 1\r\nisz | 1\r\njmp | 1\r\nstp | \r\n | \r\n<--+++-->\r\nZ\xE4hlt hoch.\r\n"},
        SaveCase{"two empty rows, no comment", {{"", ""}, {"", ""}}, {}, " | \r\n | \r\n"},
        SaveCase{"blank comment is not written", {{"inc", "1"}}, {"  ", "", "\t "}, "inc | 1\r\n"},
        SaveCase{"texts as the table holds them",
                 {{" JMP ", "x"}},
                 {" eingerückt ", "", "<--+++-->"},
                 " JMP  | x\r\n<--+++-->\r\n einger\xFC"
                 "ckt \r\n\r\n<--+++-->\r\n"},
        SaveCase{"no rows, only a comment", {}, {"a"}, "<--+++-->\r\na\r\n"},
        SaveCase{"no rows, no comment", {}, {}, ""},
        SaveCase{"comment beyond Windows-1252 as UTF-8",
                 {{"inc", "1"}},
                 {QString::fromUtf8("α → ω")},
                 "\xEF\xBB\xBFinc | 1\r\n<--+++-->\r\n\xCE\xB1 \xE2\x86\x92 \xCF\x89\r\n"}),
    CaseName());

// ---- Reading ---------------------------------------------------------------

struct LoadCase {
    const char* name;
    // The raw file contents written before loading.
    QByteArray bytes;
    TRows rows;
    QStringList comment;
};
TOLVAR_PRINT_CASE_NAME(LoadCase)

class LoadProgramTest : public TempDirTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadProgramTest, ReadsRowsAndComment) {
    const LoadCase& c = GetParam();
    // The file sits in a subfolder whose name contains a space, so loading is tested on such a
    // path.
    const QString path = Path("sub dir/prog.tlp");
    // The subfolder must exist first, because opening a QFile for writing does not create missing
    // folders.
    ASSERT_TRUE(QDir().mkpath(Path("sub dir")));
    WriteBytes(path, c.bytes);

    // A document with content of its own, which the file replaces entirely.
    ProgramTable table;
    // The table and comment are filled in advance, so a file with fewer or more rows than five
    // must still leave nothing of the old content behind.
    FillTable(table, {{"dec", "9"}, {"dec", "9"}, {"dec", "9"}, {"dec", "9"}, {"dec", "9"}});
    QStringList comment{"alt", "alt"};

    const TDocumentState state = LoadProgram(path, table, comment);
    EXPECT_EQ(RowsOf(table), c.rows) << c.name;
    // The row count must equal the file's rows plus the header, which shows that leftover rows
    // were removed and not only overwritten.
    EXPECT_EQ(table.RowCount(), int(c.rows.size()) + 1) << c.name;
    // The labels must be renumbered to match the loaded rows.
    EXPECT_TRUE(LabelsAreRowNumbers(table)) << c.name;
    EXPECT_EQ(comment, c.comment) << c.name;
    EXPECT_EQ(state.Filename, path);
    EXPECT_EQ(state.PanelText, "prog.tlp");
    EXPECT_FALSE(state.Changed);
}

// The comment text that all the encoding cases must decode to.
const QString kZaehlt = QString::fromUtf8("Zählt hoch.");

// Taken together, the cases show the following. Only a line exactly equal to the separator is
// dropped; with a space before or after it, the line is kept as comment text. A line without '|'
// becomes a trimmed command with an empty parameter. A second '|' clears the parameter. Commands
// are trimmed but keep their letter case. Parameters accept leading zeros, a plus sign, a $ hex
// prefix and surrounding whitespace. Values outside the signed 32-bit range and trailing garbage
// such as "12a" give an empty parameter. Every line-end style works, and so does a missing final
// break.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadProgramTest,
    ::testing::Values(
        LoadCase{"empty file", "", {}, {}},
        LoadCase{"separator first", "<--+++-->\r\nNur Kommentar\r\n", {}, {"Nur Kommentar"}},
        LoadCase{"no separator: all program",
                 "inc | 1\r\n\r\nstp | \r\n",
                 {{"inc", "1"}, {"", ""}, {"stp", ""}},
                 {}},
        LoadCase{"every separator line dropped, others kept",
                 "inc | 1\r\n<--+++-->\r\n\r\nA\r\n<--+++-->\r\n <--+++-->\r\n<--+++--> \r\n\r\n",
                 {{"inc", "1"}},
                 {"", "A", " <--+++-->", "<--+++--> ", ""}},
        LoadCase{"line without a bar", "inc 5\r\n  stp  \r\n", {{"inc 5", ""}, {"stp", ""}}, {}},
        LoadCase{"second bar makes the parameter invalid", "inc | 5 | 6\r\n", {{"inc", ""}}, {}},
        LoadCase{"bar alone, bar at the end",
                 "|\r\ninc|\r\n|7\r\n",
                 {{"", ""}, {"inc", ""}, {"", "7"}},
                 {}},
        LoadCase{"command kept as found",
                 "  JMP\t| 2\r\nhalt | 1\r\nInC | 3\r\n",
                 {{"JMP", "2"}, {"halt", "1"}, {"InC", "3"}},
                 {}},
        LoadCase{"parameter normalisation",
                 "a | 007\r\nb | +5\r\nc | -3\r\nd | -1\r\ne | 123456789012\r\nf | $10\r\n"
                 "g | 12a\r\nh |  7 \t\r\ni | 2147483648\r\nj | -2147483648\r\n",
                 {{"a", "7"},
                  {"b", "5"},
                  {"c", "-3"},
                  {"d", ""},
                  {"e", ""},
                  {"f", "16"},
                  {"g", ""},
                  {"h", "7"},
                  {"i", ""},
                  {"j", "-2147483648"}},
                 {}},
        LoadCase{
            "LF only", "inc | 1\njmp | 1\n<--+++-->\nx\n", {{"inc", "1"}, {"jmp", "1"}}, {"x"}},
        LoadCase{
            "CR only", "inc | 1\rjmp | 1\r<--+++-->\rx\r", {{"inc", "1"}, {"jmp", "1"}}, {"x"}},
        LoadCase{"no final break", "inc | 1\r\n<--+++-->\r\nx", {{"inc", "1"}}, {"x"}},
        LoadCase{"Windows-1252",
                 "inc | 1\r\n<--+++-->\r\nZ\xE4hlt hoch.\r\n",
                 {{"inc", "1"}},
                 {kZaehlt}},
        LoadCase{"UTF-8 mark",
                 "\xEF\xBB\xBFinc | 1\r\n<--+++-->\r\n" + kZaehlt.toUtf8() + "\r\n",
                 {{"inc", "1"}},
                 {kZaehlt}},
        LoadCase{"UTF-16 LE mark",
                 Utf16WithBom("inc | 1\r\n<--+++-->\r\n" + kZaehlt + "\r\n", false),
                 {{"inc", "1"}},
                 {kZaehlt}},
        LoadCase{"UTF-16 BE mark",
                 Utf16WithBom("inc | 1\n<--+++-->\n" + kZaehlt, true),
                 {{"inc", "1"}},
                 {kZaehlt}}),
    CaseName());

// ---- Round trip ------------------------------------------------------------

struct RoundTripCase {
    const char* name;
    TRows rows;
    QStringList comment;
};
TOLVAR_PRINT_CASE_NAME(RoundTripCase)

class ProgramRoundTripTest : public TempDirTest,
                             public ::testing::WithParamInterface<RoundTripCase> {};

// The table is saved and then loaded into a fresh table, and the comment list starts with other
// text that loading must replace.
TEST_P(ProgramRoundTripTest, ReadsBackWhatItWrote) {
    const RoundTripCase& c = GetParam();
    ProgramTable written;
    FillTable(written, c.rows);
    const QString path = Path("rt.tlp");
    SaveProgram(path, written, c.comment);

    ProgramTable read;
    QStringList comment{"vorher"};
    LoadProgram(path, read, comment);
    EXPECT_EQ(RowsOf(read), c.rows) << c.name;
    EXPECT_TRUE(LabelsAreRowNumbers(read));
    // A blank comment is not written at all, so it reads back as an empty list rather than as the
    // blank lines.
    EXPECT_EQ(comment, IsBlankText(c.comment) ? QStringList() : c.comment) << c.name;
}

// These cases cover trailing empty rows, which survive because they are written as " | "; a
// comment line that starts with the separator but carries more text; both 32-bit limits;
// characters outside the BMP in the comment; and a file with no rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramRoundTripTest,
    ::testing::Values(
        RoundTripCase{"counter with trailing empty rows",
                      {{"inc", "1"}, {"isz", "2"}, {"jmp", "1"}, {"stp", ""}, {"", ""}, {"", ""}},
                      {"Zählt", "", "  eingerückt", "<--+++--> mit Text", ""}},
        RoundTripCase{"empty rows between", {{"", ""}, {"jmp", "5"}, {"", ""}, {"", "3"}}, {}},
        RoundTripCase{"unknown commands and big numbers",
                      {{"JMP", "2147483647"}, {"foo bar", "-2147483648"}, {"x*y#z", "0"}},
                      {"Ende."}},
        RoundTripCase{"comment beyond Windows-1252", {{"inc", "1"}}, {"Ωmega 😀", "ä€"}},
        RoundTripCase{"blank comment disappears", {{"inc", "1"}}, {" ", "\t"}},
        RoundTripCase{"no rows", {}, {"nur Kommentar"}}),
    CaseName());

} // namespace
