// The page layout of the program listing, checked to the unit on A4 (W 2100, H 2970,
// N 70) with a fixed text measure.

#include "ListingTestUtil.h"
#include "uTranslations.h"

#include <QCoreApplication>
#include <QList>
#include <gtest/gtest.h>

namespace {
using C = TDrawCommand;

constexpr int W = 2100;
constexpr int H = 2970;

// A stand-in for the printer's font metrics: a quarter of the font height
// per character, one unit more per character in bold.
int Width(const QString& text, int fontHeight, bool bold) {
    return int(text.size()) * fontHeight / 4 + (bold ? int(text.size()) : 0);
}

QList<C> Layout(const TListingInput& input, int w = W, int h = H) {
    return LayoutListing(input, w, h, Width);
}

// The commands page by page.
QList<QList<C>> Pages(const QList<C>& commands) {
    QList<QList<C>> pages(1);
    for (const C& c : commands) {
        if (c.kind == C::dcNewPage)
            pages.append(QList<TDrawCommand>());
        else
            pages.last() << c;
    }
    return pages;
}

QList<C> Texts(const QList<C>& page) {
    QList<C> texts;
    for (const C& c : page)
        if (c.kind == C::dcText) texts << c;
    return texts;
}

// Texts in the table's columns (left of the middle rule, below the upper rule).
QStringList TableTexts(const QList<C>& page) {
    QStringList texts;
    for (const C& c : Texts(page))
        if (c.x1 < W / 2 && c.y1 >= 250 && c.y1 < H - 200) texts << c.text;
    return texts;
}

// Texts right of the middle rule: the comment column.
QList<C> CommentTexts(const QList<C>& page) {
    QList<C> texts;
    for (const C& c : Texts(page))
        if (c.x1 > W / 2 && c.y1 >= 250 && c.y1 < H - 200) texts << c;
    return texts;
}

// The ten lines of one table row at top y, for cells 120, 150, 120 wide.
QList<C> RowLines(int y) {
    return {C::Line(150, y, 270, y, 2),           C::Line(150, y, 150, y + 36, 2),
            C::Line(270, y, 420, y, 2),           C::Line(270, y, 270, y + 36, 2),
            C::Line(420, y, 540, y, 2),           C::Line(420, y, 420, y + 36, 2),
            C::Line(150, y + 36, 540, y + 36, 2), C::Line(540, y + 36, 540, y, 2)};
}

TEST(PageGeometry, WholeMillimetresTruncatedFromThePhysicalSize) {
    EXPECT_EQ(PageUnits(4961, 600), 2100);  // 210.01 mm
    EXPECT_EQ(PageUnits(7016, 600), 2970);  // 297.00 mm
    EXPECT_EQ(PageUnits(9917, 1200), 2090); // 209.91 mm: truncated, not rounded
    EXPECT_EQ(PageUnits(14033, 1200), 2970);
    EXPECT_EQ(RowsPerPage(2970), 70);
    EXPECT_EQ(RowsPerPage(2956), 70);
    EXPECT_EQ(RowsPerPage(2955), 69);
}

TEST(PageGeometry, ThePaperIsCutBackOnlyWhereThePrintableAreaEndsBeforeTheListing) {
    struct TCase {
        QSize paper, printable, page;
    };
    const TCase cases[] = {
        // A printer's own few millimetres fall within the layout's margins.
        {{2100, 2970}, {2030, 2900}, {2100, 2970}},
        {{2100, 2970}, {2100, 2970}, {2100, 2970}},
        // Wider margins: the rules end and the page number stands on the
        // printable area (W - 150 and H - 159 at its right and lower edge).
        {{2100, 2970}, {1300, 2170}, {1450, 2329}},
        {{2100, 2970}, {1951, 2811}, {2100, 2970}},
        {{2100, 2970}, {1949, 2810}, {2099, 2969}},
        {{2970, 2100}, {2370, 1500}, {2520, 1659}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ListingPageSize(c.paper, c.printable), c.page)
            << c.printable.width() << " x " << c.printable.height();
}

TEST(PageGeometry, PagesAreTheLargerOfTableAndCommentRoundedUp) {
    EXPECT_EQ(PageCount(70, 0, 70), 1);
    EXPECT_EQ(PageCount(71, 0, 70), 2);
    EXPECT_EQ(PageCount(6, 140, 70), 2);
    EXPECT_EQ(PageCount(6, 141, 70), 3);
    EXPECT_EQ(PageCount(141, 70, 70), 3);
}

TEST(Layout, EmptyProgramIsOnePageWithBoldHeaderAndTwoLabelledRows) {
    TListingInput input = Program(0, {}, QString());
    SetListingCells(input, ProgramCells(0)
                               << QStringList{"1:", "", ""} << QStringList{"2:", "", ""});

    QList<C> expected{
        C::Text(1050 - 255 / 2, 88, 56, true, "TolvarComputer XP"),
        C::Line(150, 200, 1950, 200, 5),
        C::Line(150, 2770, 1950, 2770, 5),
        C::Text(1050 - 117 / 2, 2775, 36, false, "Seite 1 von 1"),
        C::Line(1050, 200, 1050, 2770, 2),
    };
    // Header row, bold: "Idx" right-aligned (30 wide), the others at x + 5.
    QList<C> header = RowLines(250);
    header.insert(2, C::Text(150 + 120 - 30 - 3, 250, 36, true, "Idx"));
    header.insert(5, C::Text(275, 250, 36, true, "Cmd"));
    header.insert(8, C::Text(425, 250, 36, true, "Param"));
    expected << header;
    // Two spare rows: ruled, only their labels (18 wide), right-aligned.
    QList<C> row1 = RowLines(286);
    row1.insert(2, C::Text(150 + 120 - 18 - 3, 286, 36, false, "1:"));
    QList<C> row2 = RowLines(322);
    row2.insert(2, C::Text(249, 322, 36, false, "2:"));
    expected << row1 << row2;

    EXPECT_EQ(Layout(input), expected);
}

TEST(Layout, SixtyNineLinesFitOnePageSeventyMakeTwo) {
    const QList<QList<C>> one = Pages(Layout(Program(69)));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(TableTexts(one[0]).last(), "1");
    EXPECT_TRUE(TableTexts(one[0]).contains("69:"));

    const QList<QList<C>> two = Pages(Layout(Program(70)));
    ASSERT_EQ(two.size(), 2);
    // Page 1: header and lines 1 to 69, the last row at 250 + 36 * 69.
    QStringList page1 = TableTexts(two[0]);
    EXPECT_EQ(page1.mid(0, 3), QStringList({"Idx", "Cmd", "Param"}));
    EXPECT_EQ(page1.size(), 70 * 3);
    EXPECT_FALSE(page1.contains("70:"));
    EXPECT_TRUE(two[0].contains(C::Line(150, 250 + 36 * 70, 540, 250 + 36 * 70, 2)));
    // Page 2: line 70 alone, in the first row, not bold, no header.
    EXPECT_EQ(TableTexts(two[1]), QStringList({"70:", "inc", "1"}));
    EXPECT_TRUE(two[1].contains(C::Text(249 - 9, 250, 36, false, "70:")));
    EXPECT_TRUE(two[1].contains(C::Text(275, 250, 36, false, "inc")));
    EXPECT_TRUE(two[1].contains(C::Line(150, 286, 540, 286, 2)));
    EXPECT_FALSE(two[1].contains(C::Line(150, 322, 540, 322, 2)));
}

TEST(Layout, SeventyCommentLinesFitBesideAShortProgramSeventyOneMakeTwoPages) {
    const QList<QList<C>> one = Pages(Layout(Program(5, CommentLines(70))));
    ASSERT_EQ(one.size(), 1);
    const QList<C> comment = CommentTexts(one[0]);
    ASSERT_EQ(comment.size(), 70);
    for (int k = 0; k < 70; ++k)
        EXPECT_EQ(comment[k], C::Text(1100, 250 + 36 * k, 36, false,
                                      QStringLiteral("Kommentar %1").arg(k + 1)));

    const QList<QList<C>> two = Pages(Layout(Program(5, CommentLines(71))));
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(CommentTexts(two[0]).size(), 70);
    EXPECT_EQ(CommentTexts(two[1]), QList<C>({C::Text(1100, 250, 36, false, "Kommentar 71")}));
    // No table on page 2: rules, page number and middle rule only.
    EXPECT_TRUE(TableTexts(two[1]).isEmpty());
    int lines = 0;
    for (const C& c : two[1])
        lines += c.kind == C::dcLine;
    EXPECT_EQ(lines, 3);
}

TEST(Layout, EveryTabIsFourSpacesWhereverItStands) {
    const QStringList comment{"\tvorne", "a\tb", "x\t\ty\t", "\t"};
    const QList<C> texts = CommentTexts(Layout(Program(1, comment)));
    QStringList printed;
    for (const C& c : texts)
        printed << c.text;
    EXPECT_EQ(printed, QStringList({"    vorne", "a    b", "x        y    ", "    "}));
    EXPECT_EQ(texts[2].y1, 250 + 2 * 36);
}

// In English the page number reads so, centred by its own width.
TEST(Layout, PageNumbersInEnglish) {
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en")));
    const QList<QList<C>> pages = Pages(Layout(Program(100)));
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("de")));
    ASSERT_EQ(pages.size(), 2);
    // "Page 2 of 2": 11 characters, 99 units wide.
    EXPECT_TRUE(pages[1].contains(C::Text(1050 - 49, 2775, 36, false, "Page 2 of 2")));
}

TEST(Layout, EmptyCommentLinesKeepTheirPlace) {
    const QList<C> texts = CommentTexts(Layout(Program(1, {"eins", "", "drei"})));
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1], C::Text(1100, 250 + 2 * 36, 36, false, "drei"));
}

TEST(Layout, PageNumbersCountOfAllPagesCentredUnderTheLowerRule) {
    const QList<QList<C>> pages = Pages(Layout(Program(100)));
    ASSERT_EQ(pages.size(), 2);
    // "Seite 1 von 2": 13 characters, 117 units wide.
    EXPECT_TRUE(pages[0].contains(C::Text(1050 - 58, 2775, 36, false, "Seite 1 von 2")));
    EXPECT_TRUE(pages[1].contains(C::Text(1050 - 58, 2775, 36, false, "Seite 2 von 2")));
    // Title, file name, rules and middle rule on every page.
    for (const QList<C>& page : pages) {
        EXPECT_TRUE(page.contains(C::Text(923, 88, 56, true, "TolvarComputer XP")));
        // "prog.tlp": 8 characters, 8 * 58 / 4 = 116 wide.
        EXPECT_TRUE(page.contains(C::Text(1050 - 58, 142, 58, false, "prog.tlp")));
        EXPECT_TRUE(page.contains(C::Line(150, 200, 1950, 200, 5)));
        EXPECT_TRUE(page.contains(C::Line(150, 2770, 1950, 2770, 5)));
        EXPECT_TRUE(page.contains(C::Line(1050, 200, 1050, 2770, 2)));
    }
}

TEST(Layout, EmptyFileNameLeavesTheSecondHeaderLineEmpty) {
    for (const C& c : Layout(Program(3, {}, QString())))
        EXPECT_FALSE(c.kind == C::dcText && c.y1 == 142) << c;
    EXPECT_TRUE(Layout(Program(3, {}, "[Unbenannt]"))
                    .contains(C::Text(1050 - 159 / 2, 142, 58, false, "[Unbenannt]")));
}

TEST(Layout, LabelsAreRightAlignedInTheirCellBoldOnlyInTheHeader) {
    const QList<C> texts = Texts(Layout(Program(12)));
    for (const C& c : texts) {
        if (!c.text.endsWith(':') || c.x1 > W / 2) continue;
        EXPECT_EQ(c.x1 + Width(c.text, 36, false) + 3, 270) << c;
        EXPECT_FALSE(c.bold) << c;
    }
}

TEST(Layout, TheColumnWidthsComeFromTheGrid) {
    TListingInput input = Program(1);
    input.columnWidths = {10, 20};
    SetListingCells(input, {{"A", "B"}, {"1:", "x"}});
    const QList<C> page = Layout(input);
    EXPECT_TRUE(page.contains(C::Text(150 + 30 - 10 - 3, 250, 36, true, "A")));
    EXPECT_TRUE(page.contains(C::Text(185, 286, 36, false, "x")));
    EXPECT_TRUE(page.contains(C::Line(150, 322, 240, 322, 2)));
    EXPECT_TRUE(page.contains(C::Line(240, 322, 240, 286, 2)));
}

TEST(Layout, TextsWiderThanTheirCellRunOnUnclipped) {
    TListingInput input = Program(1);
    QList<QStringList> cells = ProgramCells(1);
    cells[1][1] = QString(40, u'x');
    SetListingCells(input, cells);
    EXPECT_TRUE(Layout(input).contains(C::Text(275, 286, 36, false, QString(40, u'x'))));
}

TEST(Layout, PaperTooShortForARowPrintsOneRowPerPage) {
    for (int h : {479, 470, 400, 300, 0}) {
        EXPECT_EQ(RowsPerPage(h), 1) << h;
        const QList<QList<C>> pages = Pages(Layout(Program(2, CommentLines(2)), W, h));
        ASSERT_EQ(pages.size(), 3) << h;
        // One table row and one comment line on each page.
        EXPECT_TRUE(pages[0].contains(C::Text(237, 250, 36, true, "Idx"))) << h;
        EXPECT_TRUE(pages[0].contains(C::Text(1100, 250, 36, false, "Kommentar 1"))) << h;
        EXPECT_TRUE(pages[1].contains(C::Text(249, 250, 36, false, "1:"))) << h;
        EXPECT_TRUE(pages[1].contains(C::Text(1100, 250, 36, false, "Kommentar 2"))) << h;
        EXPECT_TRUE(pages[2].contains(C::Text(249, 250, 36, false, "2:"))) << h;
        EXPECT_EQ(Texts(pages[2]).size(), 6) << h; // title, file name, page number, row "2:"
        EXPECT_TRUE(pages[2].contains(C::Text(992, h - 195, 36, false, "Seite 3 von 3"))) << h;
    }
    EXPECT_EQ(RowsPerPage(480), 1);
    EXPECT_EQ(RowsPerPage(508), 2);
}

TEST(Layout, LandscapeA4HasFortySixRowsAPage) {
    // 297 x 210 mm: N = 1700 div 36 - 1 = 46.
    const QList<QList<C>> pages = Pages(Layout(Program(46), 2970, 2100));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(C::Line(1485, 200, 1485, 1900, 2)));
    EXPECT_EQ(TableTexts(pages[1]), QStringList({"46:", "inc", "1"}));
}
} // namespace
