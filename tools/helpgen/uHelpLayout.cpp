/*
 * Lays a Markdown-built help document out on fixed-height pages, adds page breaks so that headings
 * and tables are not stranded at the foot of a page, and paints the result page by page with a
 * numbered footer. StyleTables, LayOutPages, KeepTogether and PrintPages must run in that order:
 * the page tests depend on the page size and footer margin set by LayOutPages, and PrintPages
 * draws the breaks that KeepTogether has added. Each fix adds a single break and returns, and the
 * search then restarts from the top because every position below that break has moved.
 */
#include "uHelpLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>

namespace {
// Lines that reach this close to a page's edge still count as on it.
constexpr qreal kSlack = 0.5;
// A safety bound: each pass adds one break, a document has few headings
// and tables.
constexpr int kMaxBreaks = 500;

// The layout is one long column, so page n covers y from n to n+1 page heights; with a height of
// 3508, y 3600 falls on page 1.
int PageAt(const QTextDocument& document, qreal y) {
    return static_cast<int>(std::floor(y / document.pageSize().height()));
}

bool IsHeading(const QTextBlock& block) {
    return block.blockFormat().headingLevel() > 0;
}
// frameAt gives the innermost frame, so blocks inside table cells fail this test and the lead-in
// search stops at them.
bool InRootFrame(const QTextDocument& document, const QTextBlock& block) {
    return document.frameAt(block.position()) == document.rootFrame();
}
bool BreaksBefore(const QTextBlock& block) {
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}
void BreakBefore(QTextDocument& document, const QTextBlock& block) {
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).mergeBlockFormat(format);
    // Asking for the rectangle makes the layout take in the new break before the next pass reads
    // any positions.
    document.documentLayout()->blockBoundingRect(block); // lays out again
}

// A heading whose following text starts on a later page: break before it.
bool FixLoneHeading(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        // A heading that already has a break is skipped, because breaking it again would change
        // nothing and KeepTogether would loop up to its bound.
        if (!IsHeading(block) || !next.isValid() || BreaksBefore(block)) continue;
        // The heading is judged by its last line, so a wrapped heading that ends on the same page
        // as its text is left alone.
        if (FirstLinePage(document, next) > LastLinePage(document, block)) {
            BreakBefore(document, block);
            return true;
        }
    }
    return false;
}

// A table whose header row stands on an earlier page than its first row,
// or a table that fits on a page yet is split over two: break before the
// table, or before the heading or "...:" line that leads into it, so that
// they arrive together.
bool FixSplitTable(QTextDocument& document, QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(child);
        // A table with only its header row has nothing that must stay with that row.
        if (table && table->rows() > 1) {
            const auto page = [&](int row) {
                return FirstLinePage(document, table->cellAt(row, 0).firstCursorPosition().block());
            };
            const qreal height = document.documentLayout()->frameBoundingRect(table).height();
            // LayOutPages sets the bottom margin to the footer, so this is the height one page can
            // actually hold.
            const qreal room =
                document.pageSize().height() - document.rootFrame()->frameFormat().bottomMargin();
            const bool loneHeader = page(1) > page(0);
            // With a page of 3508 and a footer of 118 the room is 3390, so a table 1000 high that
            // starts on page 2 and ends on page 3 is moved.
            const bool splitThoughFitting = page(table->rows() - 1) > page(0) && height <= room;
            if (loneHeader || splitThoughFitting) {
                QTextBlock lead;
                // Walks back over adjacent headings and lines ending in ":" and keeps the
                // earliest, so "## Befehle" followed by "Die Befehle:" moves together with the
                // table.
                for (QTextBlock before = table->firstCursorPosition().block().previous();
                     before.isValid() && InRootFrame(document, before) &&
                     (IsHeading(before) || before.text().trimmed().endsWith(u':'));
                     before = before.previous())
                    lead = before;
                if (lead.isValid()) {
                    // If the lead already breaks before, this table is left as it is and the
                    // search goes on, which lets the loop end.
                    if (!BreaksBefore(lead)) {
                        BreakBefore(document, lead);
                        return true;
                    }
                } else {
                    QTextTableFormat format = table->format();
                    if (!(format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
                        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                        table->setFormat(format);
                        return true;
                    }
                }
            }
        }
        // Frames inside this child, table cells included, are searched as well.
        if (FixSplitTable(document, child)) return true;
    }
    return false;
}
} // namespace

int FirstLinePage(const QTextDocument& document, const QTextBlock& block) {
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    // A block without lines is measured from its top edge.
    const qreal top = layout->lineCount() > 0 ? layout->lineAt(0).y() : 0;
    // The slack counts a line that starts half a unit before a page boundary as standing on the
    // next page.
    return PageAt(document, rect.top() + top + kSlack);
}
int LastLinePage(const QTextDocument& document, const QTextBlock& block) {
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) return FirstLinePage(document, block);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    // Subtracting the slack keeps a line that ends just past a boundary, for example at 3508.3
    // with a height of 3508, on page 0.
    return PageAt(document, rect.top() + last.y() + last.height() - kSlack);
}

void StyleTables(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorder(0.5);
            format.setBorderBrush(QColor(0x80, 0x80, 0x80));
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setCellSpacing(0);
            format.setCellPadding(3);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            // One header row lets the layout repeat row 0 on each page the table continues on.
            format.setHeaderRowCount(1);
            table->setFormat(format);
            // Only row 0 is shaded.
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(0, column);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setBackground(QColor(0xe8, 0xee, 0xf8));
                cell.setFormat(cellFormat);
            }
        }
        StyleTables(child);
    }
}

void LayOutPages(QTextDocument& document, QPaintDevice* device, const QSizeF& page, qreal footer) {
    // The paint device is set first, so that text is measured in that device's pixels.
    document.documentLayout()->setPaintDevice(device);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    // With zero margins the page rectangle equals the device area, and the bottom margin alone
    // keeps text out of the number strip.
    root.setMargin(0);
    root.setBottomMargin(footer);
    document.rootFrame()->setFrameFormat(root);
    document.setPageSize(page);
}

int KeepTogether(QTextDocument& document) {
    int breaks = 0;
    // Headings are fixed first; tables get a break only once no heading needs one.
    while (breaks < kMaxBreaks &&
           (FixLoneHeading(document) || FixSplitTable(document, document.rootFrame())))
        ++breaks;
    return breaks;
}

void PrintPages(QTextDocument& document, QPagedPaintDevice& device, qreal footer,
                const QString& pageNumber) {
    QPainter painter(&device);
    const QSizeF page = document.pageSize();
    const int pages = document.pageCount();
    QFont numberFont = document.defaultFont();
    // The page number is 90 % of the body size, for example 9 pt for a 10 pt body.
    numberFont.setPointSizeF(numberFont.pointSizeF() * 0.9);
    for (int i = 0; i < pages; ++i) {
        // The painter starts on the first page, so only later pages need a new sheet.
        if (i > 0) device.newPage();
        painter.save();
        // Shifting up by i pages and clipping to page i's slice draws just that page at the top of
        // the sheet.
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
        painter.setFont(numberFont);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        // The number is bottom-aligned in the footer strip; "Seite %1 von %2" on the second of
        // five pages reads "Seite 2 von 5".
        painter.drawText(QRectF(0, page.height() - footer, page.width(), footer),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QString(pageNumber).arg(i + 1).arg(pages));
    }
}
