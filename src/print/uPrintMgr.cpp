#include "uPrintMgr.h"

#include "uFileErrors.h"
#include "uPrinterQueue.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTableView>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ostream>

using namespace Listing;

// ---------------------------------------------------------------------------
// Input

void SetListingCells(TListingInput& input, const QList<QStringList>& cells) {
    input.rowCount = int(cells.size());
    input.cell = [cells](int col, int row) { return cells.value(row).value(col); };
}

TListingInput ListingFromGrid(const QTableView& grid, const QString& title, const QString& fileName,
                              const QStringList& comment) {
    TListingInput input;
    input.title = title;
    input.fileName = fileName;
    input.comment = comment;
    const QAbstractItemModel* model = grid.model();
    if (!model) return input;
    for (int c = 0; c < model->columnCount(); ++c)
        input.columnWidths << grid.columnWidth(c);
    input.rowCount = model->rowCount() + 1;
    input.cell = [model](int col, int row) {
        if (row == 0) return model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        return model->data(model->index(row - 1, col), Qt::DisplayRole).toString();
    };
    return input;
}

// ---------------------------------------------------------------------------
// Drawing commands

TDrawCommand TDrawCommand::Text(int x, int y, int fontHeight, bool bold, const QString& text) {
    TDrawCommand command;
    command.kind = dcText;
    command.x1 = x;
    command.y1 = y;
    command.fontHeight = fontHeight;
    command.bold = bold;
    command.text = text;
    return command;
}

TDrawCommand TDrawCommand::Line(int x1, int y1, int x2, int y2, int penWidth) {
    TDrawCommand command;
    command.kind = dcLine;
    command.x1 = x1;
    command.y1 = y1;
    command.x2 = x2;
    command.y2 = y2;
    command.penWidth = penWidth;
    return command;
}

TDrawCommand TDrawCommand::NewPage() {
    return TDrawCommand();
}

std::ostream& operator<<(std::ostream& out, const TDrawCommand& command) {
    switch (command.kind) {
    case TDrawCommand::dcText:
        return out << "Text(" << command.x1 << "," << command.y1 << ",h" << command.fontHeight
                   << ",\"" << command.text.toStdString() << "\"" << (command.bold ? ",bold" : "")
                   << ")";
    case TDrawCommand::dcLine:
        return out << "Line(" << command.x1 << "," << command.y1 << "-" << command.x2 << ","
                   << command.y2 << ",pen" << command.penWidth << ")";
    case TDrawCommand::dcNewPage:
        return out << "NewPage";
    }
    return out;
}

// ---------------------------------------------------------------------------
// Layout

int PageUnits(int physicalPixels, double pixelsPerInch) {
    if (pixelsPerInch <= 0) return 0;
    return int(std::trunc(double(physicalPixels) / pixelsPerInch * 25.4)) * 10;
}

int RowsPerPage(int pageHeight) {
    // Paper too short for one row (H under 480) still gets one row a page,
    // so every row is printed and the page count stays finite.
    return std::max(1, (pageHeight - TopMargin - BottomMargin) / LineHeight - 1);
}

int PageCount(int rowCount, int commentLines, int rowsPerPage) {
    const int n = std::max(1, rowsPerPage);
    auto pages = [n](int count) { return count / n + (count % n != 0 ? 1 : 0); };
    return std::max({1, pages(std::max(0, rowCount)), pages(std::max(0, commentLines))});
}

int ListingPageCount(const TListingInput& input, int pageHeight) {
    return PageCount(input.rowCount, int(input.comment.size()), RowsPerPage(pageHeight));
}

QList<TDrawCommand> LayoutListingPage(const TListingInput& input, int W, int H, int p,
                                      const TTextWidth& textWidth) {
    QList<TDrawCommand> out;
    auto text = [&](int x, int y, int height, bool bold, const QString& s) {
        if (!s.isEmpty()) out << TDrawCommand::Text(x, y, height, bold, s);
    };
    auto centred = [&](int y, int height, bool bold, const QString& s) {
        if (s.isEmpty()) return;
        text(W / 2 - textWidth(s, height, bold) / 2, y, height, bold, s);
    };
    const int n = RowsPerPage(H);
    const int pageCount = ListingPageCount(input, H);

    // Title and file name, centred on the page width.
    centred(TopMargin - 2 * TitleFont, TitleFont, true, input.title);
    centred(TopMargin - FileNameFont, FileNameFont, false, input.fileName);
    // Upper and lower rules.
    out << TDrawCommand::Line(LeftMargin, TopMargin, W - RightMargin, TopMargin, RulePen);
    out << TDrawCommand::Line(LeftMargin, H - BottomMargin, W - RightMargin, H - BottomMargin,
                              RulePen);
    // Page number just under the lower rule.
    centred(H - BottomMargin + 5, BodyFont, false,
            QCoreApplication::translate("TPrintMgr", "Seite %1 von %2").arg(p).arg(pageCount));
    // Middle rule.
    out << TDrawCommand::Line(W / 2, TopMargin, W / 2, H - BottomMargin, LinePen);

    // Comment column: the page's N lines, every tab as four spaces.
    const qint64 firstComment = qint64(p - 1) * n;
    for (int k = 0; k < n && firstComment + k < input.comment.size(); ++k) {
        QString line = input.comment[firstComment + k];
        line.replace(u'\t', QStringLiteral("    "));
        text(W / 2 + 50, ContentTop + LineHeight * k, BodyFont, false, line);
    }

    // Program table; the header row is the very first row of page 1.
    for (int i = 1; i <= n; ++i) {
        const qint64 r = qint64(p - 1) * n + i - 1;
        if (r >= input.rowCount) break;
        const int y = ContentTop + LineHeight * (i - 1);
        const bool bold = p == 1 && i == 1;
        int x = LeftMargin;
        for (int c = 0; c < input.columnWidths.size(); ++c) {
            const int w = ColumnScale * input.columnWidths[c];
            out << TDrawCommand::Line(x, y, x + w, y, LinePen);
            out << TDrawCommand::Line(x, y, x, y + LineHeight, LinePen);
            const QString cell = input.cell ? input.cell(c, int(r)) : QString();
            if (!cell.isEmpty()) {
                if (c == 0)
                    text(x + w - textWidth(cell, BodyFont, bold) - 3, y, BodyFont, bold, cell);
                else
                    text(x + 5, y, BodyFont, bold, cell);
            }
            x += w;
        }
        out << TDrawCommand::Line(LeftMargin, y + LineHeight, x, y + LineHeight, LinePen);
        out << TDrawCommand::Line(x, y + LineHeight, x, y, LinePen);
    }
    return out;
}

QList<TDrawCommand> LayoutListing(const TListingInput& input, int W, int H,
                                  const TTextWidth& textWidth) {
    QList<TDrawCommand> out;
    const int pageCount = ListingPageCount(input, H);
    for (int p = 1; p <= pageCount; ++p) {
        if (p > 1) out << TDrawCommand::NewPage();
        out << LayoutListingPage(input, W, H, p, textWidth);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Painting

namespace {
// The printer's default user-interface face at a given cell height (the
// full height of a text line) in units, bold or regular. The painter maps
// one unit to 0.1 mm, so a font of pixel size s is s units high in it.
class TListingFonts {
public:
    explicit TListingFonts(const QPaintDevice* device) : fDevice(device) {}

    struct TFont {
        QFont font;
        QFontMetricsF metrics;
    };

    const TFont& Get(int height, bool bold) {
        const int key = height * 2 + (bold ? 1 : 0);
        auto it = fFonts.constFind(key);
        if (it != fFonts.constEnd()) return *it;
        return *fFonts.insert(key, Make(height, bold));
    }

    int Width(const QString& text, int height, bool bold) {
        return qRound(Get(height, bold).metrics.horizontalAdvance(text));
    }

private:
    QFont Sized(int pixelSize, bool bold) const {
        QFont font; // the default user-interface face
        font.setPixelSize(std::max(1, pixelSize));
        font.setBold(bold);
        // Unhinted, so that widths scale with the size and the text lands
        // where it was measured at any resolution.
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    TFont Make(int height, bool bold) const {
        // The pixel size whose cell height (ascent + descent) comes closest.
        const qreal perPixel = QFontMetricsF(Sized(1000, bold), fDevice).height() / 1000.0;
        const int guess = perPixel > 0 ? qRound(height / perPixel) : height;
        int best = guess;
        qreal bestError = -1;
        for (int size = std::max(1, guess - 2); size <= guess + 2; ++size) {
            const qreal error =
                std::abs(QFontMetricsF(Sized(size, bold), fDevice).height() - height);
            if (bestError < 0 || error < bestError) {
                best = size;
                bestError = error;
            }
        }
        const QFont font = Sized(best, bold);
        return TFont{font, QFontMetricsF(font, fDevice)};
    }

    const QPaintDevice* fDevice;
    QHash<int, TFont> fFonts;
};

// Whether page p is one the range set on `printer` asks for; every page
// when there is no printer.
bool PageWanted(const QPrinter* printer, int page) {
    if (!printer || printer->printRange() != QPrinter::PageRange) return true;
    const QPageRanges ranges = printer->pageRanges();
    if (!ranges.isEmpty()) return ranges.contains(page);
    if (printer->fromPage() > 0 && page < printer->fromPage()) return false;
    if (printer->toPage() > 0 && page > printer->toPage()) return false;
    return true;
}

QString JobNotStarted(const QPagedPaintDevice& device) {
    if (auto* printer = dynamic_cast<const QPrinter*>(&device)) {
        if (printer->outputFormat() == QPrinter::PdfFormat)
            return QCoreApplication::translate("TPrintMgr",
                                               "Die Druckausgabe \"%1\" kann nicht erstellt werden")
                .arg(printer->outputFileName());
        if (printer->printerName().isEmpty())
            return QCoreApplication::translate("TPrintMgr", "Es ist kein Drucker ausgewählt");
        return QCoreApplication::translate("TPrintMgr",
                                           "Der Drucker \"%1\" nimmt den Druckauftrag nicht an")
            .arg(printer->printerName());
    }
    return QCoreApplication::translate("TPrintMgr", "Der Druckauftrag kann nicht gestartet werden");
}
} // namespace

QSize PageSizeUnits(const QPagedPaintDevice& device) {
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    const QPageLayout layout = device.pageLayout();
    return QSize(PageUnits(layout.fullRectPixels(dpiX).width(), dpiX),
                 PageUnits(layout.fullRectPixels(dpiY).height(), dpiY));
}

QSize PrintableSizeUnits(const QPagedPaintDevice& device) {
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    const QPageLayout layout = device.pageLayout();
    return QSize(PageUnits(layout.paintRectPixels(dpiX).width(), dpiX),
                 PageUnits(layout.paintRectPixels(dpiY).height(), dpiY));
}

QSize ListingPageSize(QSize paper, QSize printable) {
    // The rules end RightMargin before W, and the page number under the
    // lower rule ends BottomMargin - 5 - BodyFont above H: the paper is
    // narrowed or shortened until those ends lie on the printable area.
    return QSize(std::min(paper.width(), printable.width() + RightMargin),
                 std::min(paper.height(), printable.height() + BottomMargin - 5 - BodyFont));
}

namespace {
// Paints the pages on `device` as one job, those of the range set on
// `rangeOf` (the device itself, or the printer a PDF is written for).
void PaintPages(QPagedPaintDevice& device, const TListingInput& input, const QPrinter* rangeOf) {
    const QSize page = ListingPageSize(PageSizeUnits(device), PrintableSizeUnits(device));
    TListingFonts fonts(&device);
    const TTextWidth width = [&](const QString& text, int height, bool bold) {
        return fonts.Width(text, height, bold);
    };
    // The pages the printer's range asks for; each is laid out when it is
    // drawn, so a long program never has all its pages in memory.
    QList<int> wanted;
    for (int p = 1, count = ListingPageCount(input, page.height()); p <= count; ++p)
        if (PageWanted(rangeOf, p)) wanted << p;
    if (wanted.isEmpty()) return;

    QPainter painter;
    if (!painter.begin(&device)) throw TPrintError(JobNotStarted(device));

    // 0.1 mm per unit, from the top-left corner of the printable area.
    painter.scale(device.logicalDpiX() / 254.0, device.logicalDpiY() / 254.0);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPen linePen(Qt::black);
    linePen.setCapStyle(Qt::RoundCap);
    linePen.setJoinStyle(Qt::RoundJoin);
    const QPen textPen(Qt::black);

    for (int p : wanted) {
        if (p != wanted.first() && !device.newPage()) {
            // A job that fails part-way is aborted at the printer, so that
            // no half listing comes out.
            if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
            painter.end();
            throw TPrintError(QCoreApplication::translate(
                                  "TPrintMgr", "Der Druckauftrag wurde auf Seite %1 abgebrochen")
                                  .arg(p));
        }
        for (const TDrawCommand& command :
             LayoutListingPage(input, page.width(), page.height(), p, width)) {
            if (command.kind == TDrawCommand::dcLine) {
                linePen.setWidth(command.penWidth);
                painter.setPen(linePen);
                painter.drawLine(command.x1, command.y1, command.x2, command.y2);
            } else {
                const TListingFonts::TFont& font = fonts.Get(command.fontHeight, command.bold);
                painter.setPen(textPen);
                painter.setFont(font.font);
                painter.drawText(QPointF(command.x1, command.y1 + font.metrics.ascent()),
                                 command.text);
            }
        }
    }
    if (!painter.end())
        throw TPrintError(QCoreApplication::translate(
            "TPrintMgr", "Der Druckauftrag kann nicht abgeschlossen werden"));
}

// The printer's own PDF or print-server engine (both write PDF), not one
// put in its place, such as the print preview's.
bool HasPdfEngine(const QPrinter& printer) {
    return printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Pdf;
}

// The PDF file could not be created (`creating`) or not written to the end.
TPrintError PdfFileError(const QString& fileName, bool creating, const QString& reason) {
    return TPrintError(
        (creating ? QCoreApplication::translate("TPrintMgr",
                                                "Die Druckausgabe \"%1\" kann nicht erstellt "
                                                "werden. %2")
                  : QCoreApplication::translate("TPrintMgr",
                                                "Die Druckausgabe \"%1\" kann nicht vollständig "
                                                "geschrieben werden. %2"))
            .arg(fileName, reason));
}

// Writes all of `bytes` to the open, unbuffered `file`: a short write (a
// full disk, a file size limit) shows in the count, where a buffered flush
// could lose it.
void WritePdfBytes(QFileDevice& file, const QString& fileName, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            throw PdfFileError(fileName, false,
                               FileCreateReason(fileName, errno, file.errorString()));
        done += written;
    }
}

// A PDF printout: the pages are written to memory first, then to a file
// beside the target that replaces it only when every byte is on the disk.
// A failure names its cause and leaves an earlier file as it was.
void PrintPdfFile(QPrinter& printer, const TListingInput& input) {
    const QString fileName = printer.outputFileName();
    constexpr bool create = true;
    if (fileName.isEmpty())
        throw PdfFileError(
            fileName, create,
            QCoreApplication::translate("TPrintMgr", "Es ist kein Dateiname angegeben."));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        PaintPages(writer, input, &printer);
    }
    const QByteArray& bytes = buffer.data();
    if (bytes.isEmpty()) return; // no page in the printer's range

    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // A device or pipe is written in place: replacing it by a new file
        // is not what printing to it means.
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw PdfFileError(fileName, create,
                               FileCreateReason(fileName, errno, file.errorString()));
        WritePdfBytes(file, fileName, bytes);
        return;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw PdfFileError(fileName, create, FileCreateReason(fileName, errno, file.errorString()));
    WritePdfBytes(file, fileName, bytes);
    if (!file.commit())
        throw PdfFileError(fileName, false, FileCreateReason(fileName, errno, file.errorString()));
}

// A job for a print-server queue: the queue must exist and accept jobs
// before it, and have taken the job, neither refused nor stopped, after it.
void PrintOnQueue(QPrinter& printer, const TListingInput& input) {
    const TQueueMark mark = QueueBeforeJob(printer.printerName());
    PaintPages(printer, input, &printer);
    QueueAfterJob(printer.printerName(), printer.docName(), mark);
}
} // namespace

void PaintListing(QPagedPaintDevice& device, const TListingInput& input) {
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (printer && HasPdfEngine(*printer)) {
        if (printer->outputFormat() == QPrinter::PdfFormat) return PrintPdfFile(*printer, input);
        return PrintOnQueue(*printer, input);
    }
    PaintPages(device, input, printer);
}

void PrintProgramListing(QPrinter& printer, const TListingInput& input,
                         QPageLayout::Orientation orientation) {
    printer.setPageOrientation(orientation);
    printer.setDocName(input.title);
    PaintListing(printer, input);
}

void PrintProgramListing(QPrinter& printer, const QTableView& grid, const QString& title,
                         const QString& fileName, const QStringList& comment,
                         QPageLayout::Orientation orientation) {
    PrintProgramListing(printer, ListingFromGrid(grid, title, fileName, comment), orientation);
}
