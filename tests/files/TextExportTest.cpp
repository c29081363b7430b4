/*
 * Checks that ExportText writes a program listing as exact bytes. Each case fills a ProgramTable
 * from its rows, exports it into the temporary folder and compares the raw file with the expected
 * bytes. It then reads the file back with ReadTextLines and compares the result with TextListing's
 * text split into lines, so the exported file and TextListing must agree. The cases cover several
 * listing rules: only the file part of the document name heads the listing, rows are numbered from
 * 1, and lines end in CR LF. A comment block appears only when the comment has text.
 */
#include "FileTestUtil.h"
#include "uTextExport.h"
#include "uTextFile.h"

namespace {

// One export case: the document name and the rows go in, the expected file bytes come out, and
// `name` labels a failure.
struct ListingCase {
    const char* name;
    QString documentName;
    // Each pair is the command and the parameter of one program row, filled in order from row 1.
    TRows rows;
    QStringList comment;
    QByteArray bytes;
};
TOLVAR_PRINT_CASE_NAME(ListingCase)

class ExportTextTest : public TempDirTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(ExportTextTest, WritesTheListing) {
    const ListingCase& c = GetParam();
    ProgramTable table;
    FillTable(table, c.rows);
    const QString path = Path("listing.txt");
    // The same table and comment also feed TextListing below, so both results start from identical
    // input.
    ExportText(path, c.documentName, table, c.comment);
    EXPECT_EQ(Escaped(ReadBytes(path)), Escaped(c.bytes)) << c.name;

    // What was written reads back line for line as the listing's text.
    const QString listing = TextListing(c.documentName, table, c.comment);
    // SplitLines yields views into `listing`, so each line is copied into a QString before the
    // comparison.
    QStringList expected;
    for (QStringView line : SplitLines(listing))
        expected.append(line.toString());
    // This only holds if the writer's CR LF ends and encoding decode back exactly, including the
    // UTF-8 case with its mark.
    EXPECT_EQ(ReadTextLines(path), expected) << c.name;
}

// Blank comments such as {" ", ""} leave out the "Kommentar:" block. Non-blank comments are copied
// verbatim, inner spaces and empty lines included, while row cells are trimmed. A single character
// without a Windows-1252 place switches the whole file to UTF-8 with a mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportTextTest,
    ::testing::Values(
        ListingCase{"name without folder, every row, comment",
                    "/home/anna/Programme/Zaehler.tlp",
                    {{"inc", "1"}, {"jmp", "1"}, {"", ""}},
                    {"Endlos."},
                    "Zaehler.tlp\r\n\r\n1:\tinc\t1\r\n2:\tjmp\t1\r\n3:\t\t\r\n\r\nKommentar:"
                    "\r\nEndlos.\r\n"},
        ListingCase{"no name yet, no comment", "", {{"stp", ""}}, {}, "\r\n\r\n1:\tstp\t\r\n"},
        ListingCase{"after New",
                    "[Unbenannt]",
                    {{"", ""}, {"", ""}},
                    {" ", ""},
                    "[Unbenannt]\r\n\r\n1:\t\t\r\n2:\t\t\r\n"},
        ListingCase{"after an import",
                    "(importiert)",
                    {{"", ""}, {"dec", "2"}, {"", ""}},
                    {},
                    "(importiert)\r\n\r\n1:\t\t\r\n2:\tdec\t2\r\n3:\t\t\r\n"},
        ListingCase{"cells trimmed, comment lines unchanged",
                    "prog.tlp",
                    {{" JMP\t", " 7 "}},
                    {"  eingerückt ", "", "Ende"},
                    "prog.tlp\r\n\r\n1:\tJMP\t7\r\n\r\nKommentar:\r\n  einger\xFC"
                    "ckt \r\n\r\nEnde\r\n"},
        ListingCase{"no rows", "leer.tlp", {}, {}, "leer.tlp\r\n\r\n"},
        ListingCase{"comment beyond Windows-1252 as UTF-8",
                    "p.tlp",
                    {{"inc", "1"}},
                    {QString::fromUtf8("π ≈ 3")},
                    "\xEF\xBB\xBFp.tlp\r\n\r\n1:\tinc\t1\r\n\r\nKommentar:\r\n\xCF\x80 "
                    "\xE2\x89\x88 3\r\n"}),
    CaseName());

} // namespace
