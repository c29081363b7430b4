// Real print jobs to PDF through QPrinter, read back with poppler-utils.

#include "ListingTestUtil.h"
#include "PdfTestUtil.h"
#include "ProgramTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {
// The system's text for an error number, as file errors report it.
QString SystemReason(int error) {
    // Expected messages are built from the same C-library text, so the tests do not depend on its
    // language.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Each test gets its own temporary folder, removed afterwards, for every output file.
class PdfPrintTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // A fresh high-resolution printer writing PDF to `name`.
    std::unique_ptr<QPrinter> PdfPrinter(const QString& name) {
        // The high resolution is 1200 dpi here, as the page-size test below relies on.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(Path(name));
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }

    QTemporaryDir dir;
};

bool HasLine(const QString& page, const QString& text) {
    // This is a substring match over the whitespace-collapsed lines, so "70:" would also match
    // "170:".
    for (const QString& line : Simplified(page))
        if (line.contains(text)) return true;
    return false;
}

TEST_F(PdfPrintTest, TwoPageProgramPrintsEachPageWithItsTexts) {
    const TListingInput input =
        Program(100, {"Zählt Register 1 hoch.", "\tmit Tab", "Ende"}, "zaehler.tlp");
    auto printer = PdfPrinter("out.pdf");
    PrintProgramListing(*printer, input, QPageLayout::Portrait);

    EXPECT_EQ(PdfInfo(Path("out.pdf"), "Pages"), "2");
    EXPECT_TRUE(PdfInfo(Path("out.pdf"), "Page size").startsWith("595 x 842"));
    EXPECT_EQ(PdfInfo(Path("out.pdf"), "Title"), "TolvarComputer XP");
    const QStringList pages = PdfPages(Path("out.pdf"));
    ASSERT_EQ(pages.size(), 2);

    const QStringList first = Simplified(pages[0]);
    EXPECT_EQ(first.value(0), "TolvarComputer XP");
    EXPECT_EQ(first.value(1), "zaehler.tlp");
    EXPECT_EQ(first.last(), "Seite 1 von 2");
    // The header row beside the first comment line, then the lines below.
    EXPECT_EQ(first.value(2), "Idx Cmd Param Zählt Register 1 hoch.");
    // The tab became spaces in the layout, and Simplified collapses them, hence "mit Tab".
    EXPECT_EQ(first.value(3), "1: inc 1 mit Tab");
    EXPECT_EQ(first.value(4), "2: inc 1 Ende");
    EXPECT_EQ(first.value(5), "3: inc 1");
    EXPECT_TRUE(HasLine(pages[0], "69: inc 1"));
    EXPECT_FALSE(HasLine(pages[0], "70:"));

    const QStringList second = Simplified(pages[1]);
    EXPECT_EQ(second.value(0), "TolvarComputer XP");
    EXPECT_EQ(second.value(1), "zaehler.tlp");
    // Entries 0 and 1 are the title and the file name, so entry 2 is the first table row. The page
    // number comes last.
    EXPECT_EQ(second.value(2), "70: inc 1");
    EXPECT_EQ(second.value(second.size() - 2), "100: inc 1");
    EXPECT_EQ(second.last(), "Seite 2 von 2");
    EXPECT_FALSE(HasLine(pages[1], "Idx"));
}

// The words of a PDF with their boxes in points, as `pdftotext -bbox` gives them.
struct TWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};
// Extracts one page with pdftotext and parses each word element. Captures 1 to 4 are the box and
// capture 5 is the text. When the tool fails, the list is empty and the callers' count assertions
// fail.
QList<TWord> PdfWords(const QString& pdf, int page) {
    QProcess tool;
    tool.start("pdftotext",
               {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    tool.waitForFinished(30000);
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<TWord> words;
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words << TWord{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                       m.captured(3).toDouble(), m.captured(4).toDouble()};
    }
    return words;
}

TEST_F(PdfPrintTest, LabelsEndAtOneRightEdgeAndCellsStartAtOneLeftEdge) {
    auto printer = PdfPrinter("labels.pdf");
    PrintProgramListing(*printer, Program(12), QPageLayout::Portrait);
    // The origin is the printable area's corner, inside the PDF's margins.
    const double left = printer->pageLayout().paintRect(QPageLayout::Point).left();
    // 72 points per inch divided by 254 tenths of a millimetre per inch. Example: the label edge
    // at 150 + 120 - 3 = 267 units lies 267 * 72 / 254 ≈ 75.7 pt right of the printable left edge.
    const double unit = 72.0 / 254.0; // points per 0.1 mm
    QList<double> labelEnds, commandStarts;
    for (const TWord& w : PdfWords(Path("labels.pdf"), 1)) {
        if (w.text.endsWith(':')) labelEnds << w.xMax;
        if (w.text == "inc") commandStarts << w.xMin;
    }
    ASSERT_EQ(labelEnds.size(), 12);
    ASSERT_EQ(commandStarts.size(), 12);
    for (double end : labelEnds)
        EXPECT_NEAR(end, left + (150 + 120 - 3) * unit, 0.5);
    for (double start : commandStarts)
        EXPECT_NEAR(start, left + (270 + 5) * unit, 0.5);
}

TEST_F(PdfPrintTest, PageSizeInUnitsFollowsPaperAndOrientation) {
    auto printer = PdfPrinter("unused.pdf");
    // A4 is 595 x 842 points in Qt: 9917 x 14033 pixels at 1200 dpi.
    EXPECT_EQ(PageSizeUnits(*printer), QSize(2090, 2970));
    printer->setPageOrientation(QPageLayout::Landscape);
    EXPECT_EQ(PageSizeUnits(*printer), QSize(2970, 2090));
    printer->setPageSize(QPageSize(QPageSize::A5)); // 420 x 595 points
    EXPECT_EQ(PageSizeUnits(*printer), QSize(2090, 1480));
}

TEST_F(PdfPrintTest, OrientationIsSetForTheJob) {
    auto printer = PdfPrinter("quer.pdf");
    // The 60 lines plus the header make 61 rows, 45 on the first landscape page.
    PrintProgramListing(*printer, Program(60), QPageLayout::Landscape);
    EXPECT_TRUE(PdfInfo(Path("quer.pdf"), "Page size").startsWith("842 x 595"));
    // H = 2090 in landscape: 45 rows a page, the header and 44 lines, then the rest.
    const QStringList pages = PdfPages(Path("quer.pdf"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(Simplified(pages[1]).value(2), "45: inc 1");

    // The same printer was left in landscape. The orientation argument overrides it, and the new
    // job replaces the file.
    PrintProgramListing(*printer, Program(60), QPageLayout::Portrait);
    EXPECT_TRUE(PdfInfo(Path("quer.pdf"), "Page size").startsWith("595 x 842"));
}

TEST_F(PdfPrintTest, AnyPagedDeviceTakesTheListing) {
    // Runs at 600 dpi rather than the printer's 1200, yet still gives the same two A4 pages.
    QPdfWriter writer(Path("writer.pdf"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(600);
    PaintListing(writer, Program(100));
    EXPECT_EQ(PdfPages(Path("writer.pdf")).size(), 2);
}

TEST_F(PdfPrintTest, APageRangeChosenAtThePrinterPrintsOnlyThosePages) {
    auto printer = PdfPrinter("range.pdf");
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 3);
    // The 200 lines plus the header make 201 rows, which is 3 pages. Only pages 2 and 3 are
    // written, but their numbers still count all 3.
    PrintProgramListing(*printer, Program(200), QPageLayout::Portrait);
    const QStringList pages = PdfPages(Path("range.pdf"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(Simplified(pages[0]).last(), "Seite 2 von 3");
    EXPECT_EQ(Simplified(pages[1]).last(), "Seite 3 von 3");
}

TEST_F(PdfPrintTest, AJobThatCannotStartThrowsWithTheOutputNameAndTheCause) {
    // The subfolders do not exist, so the output cannot be opened (ENOENT). Afterwards the test
    // folder must still be empty.
    auto printer = PdfPrinter("kein/ordner/out.pdf");
    try {
        PrintProgramListing(*printer, Program(3), QPageLayout::Portrait);
        FAIL() << "no error";
    } catch (const TPrintError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Die Druckausgabe \"%1\" kann nicht erstellt werden. %2")
                      .arg(Path("kein/ordner/out.pdf"), SystemReason(ENOENT)));
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// File size limit of the process while it lives; writing past it fails
// with EFBIG instead of ending the process.
class TFileSizeLimit {
public:
    // SIGXFSZ is ignored before the soft limit is lowered, and restored only after the limit is
    // raised again. Large writes therefore fail with EFBIG rather than ending the process. The
    // hard limit stays unchanged.
    explicit TFileSizeLimit(rlim_t bytes) {
        fSignal = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &fSaved);
        rlimit limit = fSaved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &fSaved);
        ::signal(SIGXFSZ, fSignal);
    }

private:
    rlimit fSaved{};
    sighandler_t fSignal;
};

TEST_F(PdfPrintTest, AJobCutShortIsReportedWithItsCauseAndLeavesTheEarlierFile) {
    // The earlier file is written first, so the test can prove a failed job leaves it byte for
    // byte.
    const QByteArray earlier = "%PDF-1.4 das Listing vom letzten Mal";
    {
        QFile old(Path("liste.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    auto printer = PdfPrinter("liste.pdf");
    QString message;
    try {
        // The limit lives only inside the try block, so stack unwinding restores it before the
        // catch and before the file is read back.
        const TFileSizeLimit limit(20000); // the listing is larger
        PrintProgramListing(*printer, Program(500, CommentLines(500)), QPageLayout::Portrait);
    } catch (const TPrintError& e) {
        message = e.Message();
    }
    EXPECT_EQ(message, QStringLiteral(
                           "Die Druckausgabe \"%1\" kann nicht vollständig geschrieben werden. %2")
                           .arg(Path("liste.pdf"), SystemReason(EFBIG)));
    QFile old(Path("liste.pdf"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), earlier);
    // Hidden files are listed too, so a dot-named partial output would be caught.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"liste.pdf"})
        << "nothing half-written stays behind";
}

TEST_F(PdfPrintTest, AFullDeviceIsReportedWithItsCause) {
    auto printer = PdfPrinter("unused.pdf");
    // Every write to /dev/full fails with ENOSPC.
    printer->setOutputFileName("/dev/full");
    try {
        PrintProgramListing(*printer, Program(3), QPageLayout::Portrait);
        FAIL() << "reported as printed";
    } catch (const TPrintError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Die Druckausgabe \"/dev/full\" kann nicht vollständig "
                                 "geschrieben werden. %1")
                      .arg(SystemReason(ENOSPC)));
    }
    // A regular file here would mean the output was replaced by rename rather than written in
    // place.
    EXPECT_TRUE(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile())
        << "the device is written in place, never replaced";
}

TEST_F(PdfPrintTest, ASecondJobReplacesTheFirstPrintoutWhole) {
    auto printer = PdfPrinter("liste.pdf");
    PrintProgramListing(*printer, Program(200), QPageLayout::Portrait);
    // Three pages first, then one. A smaller second job must not keep trailing pages of the first.
    ASSERT_EQ(PdfPages(Path("liste.pdf")).size(), 3);
    PrintProgramListing(*printer, Program(3), QPageLayout::Portrait);
    EXPECT_EQ(PdfPages(Path("liste.pdf")).size(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"liste.pdf"});
}

TEST_F(PdfPrintTest, MarginsChosenForThePrinterKeepTheListingOnThePrintableArea) {
    // 40 mm on every side: the paper is 210 x 297 mm, so the printable area
    // ends 170 mm from the left and 257 mm from the top.
    auto printer = PdfPrinter("rand.pdf");
    ASSERT_TRUE(printer->setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Millimeter));
    const QString wide = QStringLiteral("Kommentar");
    PrintProgramListing(*printer, Program(100, {wide}), QPageLayout::Portrait);
    const double mm = 72.0 / 25.4; // points per millimetre
    const QRectF printable(40 * mm, 40 * mm, 130 * mm, 217 * mm);
    const int pages = PdfPages(Path("rand.pdf")).size();
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const QList<TWord> words = PdfWords(Path("rand.pdf"), page);
        bool pageNumber = false;
        for (const TWord& w : words) {
            // Each word box is shrunk by 1 pt per side to absorb glyph-box rounding at the edges
            // of the printable area.
            EXPECT_TRUE(printable.contains(
                QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax)).adjusted(1, 1, -1, -1)))
                << "page " << page << ": \"" << w.text.toStdString() << "\" at " << w.xMin << ","
                << w.yMin << "-" << w.xMax << "," << w.yMax;
            if (w.text == "Seite") pageNumber = true;
        }
        EXPECT_TRUE(pageNumber) << "page " << page << " has its number";
    }
}

// A print engine standing in for a printer that refuses the second page:
// it counts what reaches it and whether the job was aborted.
class TRefusingEngine : public QPaintEngine, public QPrintEngine {
public:
    TRefusingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override {
        state = QPrinter::Active;
        return true;
    }
    bool end() override {
        ended = true;
        if (state == QPrinter::Active) state = QPrinter::Idle;
        return true;
    }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF*, int count) override { lines += count; }
    void drawLines(const QLine*, int count) override { lines += count; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++texts; }
    Type type() const override { return QPaintEngine::User; }

    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
        // Only the page layout is stored. It feeds metric, which gives the device size as the
        // layout's paint rectangle at 600 dpi.
        if (key == PPK_QPageLayout) layout = value.value<QPageLayout>();
    }
    QVariant property(PrintEnginePropertyKey key) const override {
        switch (key) {
        case PPK_QPageLayout:
            return QVariant::fromValue(layout);
        case PPK_Resolution:
            return 600;
        default:
            return {};
        }
    }
    bool newPage() override {
        ++pagesAsked;
        return false;
    }
    bool abort() override {
        // end keeps this Aborted state, because it resets only an Active job to Idle.
        state = QPrinter::Aborted;
        return true;
    }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override {
        const QRect paint = layout.paintRectPixels(600);
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return paint.width();
        case QPaintDevice::PdmHeight:
            return paint.height();
        case QPaintDevice::PdmWidthMM:
            return qRound(layout.paintRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM:
            return qRound(layout.paintRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return 600;
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }
    QPrinter::PrinterState printerState() const override { return state; }

    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    QPrinter::PrinterState state = QPrinter::Idle;
    int pagesAsked = 0, lines = 0, texts = 0;
    bool ended = false;
};

class TRefusingPrinter : public QPrinter {
public:
    // The member engine is passed for both roles, so all painting and page requests reach it.
    TRefusingPrinter() { setEngines(&engine, &engine); }
    TRefusingEngine engine;
};

TEST(PrintJobFailure, AJobRefusedPartWayIsAbortedAtThePrinter) {
    TRefusingPrinter printer;
    try {
        // The 100 lines fill two pages, and the refusal comes at the request for page 2.
        PaintListing(printer, Program(100));
        FAIL() << "no error";
    } catch (const TPrintError& e) {
        EXPECT_EQ(e.Message(), "Der Druckauftrag wurde auf Seite 2 abgebrochen");
    }
    EXPECT_EQ(printer.engine.pagesAsked, 1);
    EXPECT_EQ(printer.printerState(), QPrinter::Aborted);
    EXPECT_TRUE(printer.engine.ended);
    // Page 1 reached the printer, nothing of page 2 did.
    EXPECT_GT(printer.engine.texts, 0);
    // Page 1 holds 70 rows, the header and 69 lines, each drawn as 8 lines, plus the three rules.
    EXPECT_EQ(printer.engine.lines, 3 + 70 * 8); // three rules, eight lines a row
}

TEST(ListingFromGrid, ReadsHeaderCellsAndColumnWidthsOfTheGrid) {
    ProgramTable table;
    // Three rows: the header and two program lines, labelled by RenumberLabels.
    table.SetRowCount(3);
    table.RenumberLabels();
    table.SetCell(ProgramTable::ColCmd, 1, "inc");
    table.SetCell(ProgramTable::ColParam, 1, "1");
    QTableView grid;
    grid.setModel(&table);
    grid.setColumnWidth(0, 40);
    grid.setColumnWidth(1, 50);
    grid.setColumnWidth(2, 40);
    const TListingInput input = ListingFromGrid(grid, "T", "f.tlp", {"k"});
    ASSERT_EQ(input.rowCount, 3);
    QList<QStringList> cells;
    for (int r = 0; r < input.rowCount; ++r)
        cells << QStringList{input.cell(0, r), input.cell(1, r), input.cell(2, r)};
    EXPECT_EQ(cells,
              QList<QStringList>({{"Idx", "Cmd", "Param"}, {"1:", "inc", "1"}, {"2:", "", ""}}));
    // Read when laid out: a later edit shows.
    table.SetCell(ProgramTable::ColCmd, 2, "stp");
    EXPECT_EQ(input.cell(1, 2), "stp");
    // The widths come from the view's column widths, not from the model.
    EXPECT_EQ(input.columnWidths, QList<int>({40, 50, 40}));
    EXPECT_EQ(input.title, "T");
    EXPECT_EQ(input.fileName, "f.tlp");
    EXPECT_EQ(input.comment, QStringList({"k"}));
}
} // namespace
