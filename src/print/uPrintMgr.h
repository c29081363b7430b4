#pragma once

// The program listing printout.
//
// The page layout is a pure function: from the cell texts, the column
// widths, the comment lines and the page size it computes the list of
// drawing commands, in tenths of a millimetre ("units"), measured from the
// top-left corner of the printable area. A thin painter replays that list
// on any QPagedPaintDevice (a printer, a PDF writer, the print preview)
// through a 0.1 mm mapping; the text widths the layout needs come from that
// device's font metrics and are passed in, so the layout stays testable.

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <iosfwd>
#include <stdexcept>

#include "uUserError.h"

class QAbstractItemView;
class QPagedPaintDevice;
class QPrinter;
class QTableView;

// A print job that could not be started, was refused part-way or could not
// be finished. Message() is the text for the user.
class TPrintError : public TUserError {
public:
    using TUserError::TUserError;
};

// ---- Layout constants (units of 0.1 mm) ---------------------------------

namespace Listing {
constexpr int TopMargin = 200;    // y of the upper rule
constexpr int BottomMargin = 200; // distance of the lower rule from the page height
constexpr int LeftMargin = 150;   // left end of the rules, left edge of the table
constexpr int RightMargin = 150;  // distance of the rules' right end from the page width
constexpr int LineHeight = 36;    // table row, step between comment lines
constexpr int BodyFont = 36;      // table, comment, page number
constexpr int TitleFont = 56;     // bold
constexpr int FileNameFont = 58;  // regular
constexpr int RulePen = 5;        // upper and lower rules
constexpr int LinePen = 2;        // middle rule and table lines
constexpr int ContentTop = TopMargin + 50;
constexpr int ColumnScale = 3; // units per on-screen pixel of column width
} // namespace Listing

// ---- What is printed -----------------------------------------------------

struct TListingInput {
    // The grid: its row count, the header row included, and the text of a
    // cell, row 0 being the header row ("Idx", "Cmd", "Param"). The cells
    // are read as the pages are laid out, never copied as a whole.
    int rowCount = 0;
    std::function<QString(int col, int row)> cell;
    // On-screen column widths in pixels (40, 50, 40); one per column.
    QList<int> columnWidths;
    QString title;       // first header line and the job's name
    QString fileName;    // second header line
    QStringList comment; // printed in the right half
};

// Gives `input` these cells, row 0 being the header row.
void SetListingCells(TListingInput& input, const QList<QStringList>& cells);

// The listing of a grid: the model's horizontal header as row 0, then every
// model row, with the grid's column widths. The grid must outlive the
// listing.
TListingInput ListingFromGrid(const QTableView& grid, const QString& title, const QString& fileName,
                              const QStringList& comment);

// ---- The layout ------------------------------------------------------------

// One drawing command. A text has its top-left corner at (x1, y1) and the
// font's cell height and weight; a line runs from (x1, y1) to (x2, y2) drawn
// with the pen width; a new page ends the page before it.
struct TDrawCommand {
    enum TKind { dcText, dcLine, dcNewPage };
    TKind kind = dcNewPage;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int fontHeight = 0;
    bool bold = false;
    int penWidth = 0;
    QString text;

    static TDrawCommand Text(int x, int y, int fontHeight, bool bold, const QString& text);
    static TDrawCommand Line(int x1, int y1, int x2, int y2, int penWidth);
    static TDrawCommand NewPage();
    bool operator==(const TDrawCommand&) const = default;
};
// Readable form for test output, e.g. Text(150,250,h36,"Idx",bold).
std::ostream& operator<<(std::ostream& out, const TDrawCommand& command);

// The width of `text` in units, in the font of that cell height and weight.
using TTextWidth = std::function<int(const QString& text, int fontHeight, bool bold)>;

// Page width or height in units from the paper's physical size in device
// pixels and the resolution: whole millimetres, truncated, times 10.
int PageUnits(int physicalPixels, double pixelsPerInch);
// Table rows per page: (H - 400) div 36 - 1, but at least 1, so that paper
// too short for a row prints one row per page.
int RowsPerPage(int pageHeight);
// Pages the listing needs: the larger of the grid's (header row included)
// and the comment's, each rounded up to whole pages; at least 1.
int PageCount(int rowCount, int commentLines, int rowsPerPage);

// The pages of the listing on paper H units high.
int ListingPageCount(const TListingInput& input, int pageHeight);
// The drawing commands of page `page` (from 1) on a page of W x H units,
// without a new-page command. Empty texts are left out.
QList<TDrawCommand> LayoutListingPage(const TListingInput& input, int pageWidth, int pageHeight,
                                      int page, const TTextWidth& textWidth);
// The whole listing, its pages separated by new-page commands.
QList<TDrawCommand> LayoutListing(const TListingInput& input, int pageWidth, int pageHeight,
                                  const TTextWidth& textWidth);

// ---- Output ---------------------------------------------------------------

// Page width and height in units of the device's paper.
QSize PageSizeUnits(const QPagedPaintDevice& device);

// Page width and height in units of the device's printable area.
QSize PrintableSizeUnits(const QPagedPaintDevice& device);
// The page the listing is laid out on: the paper, narrowed and shortened
// where the printable area (margins of the printer or chosen by the user)
// ends before the rules' right end or below the page number.
QSize ListingPageSize(QSize paper, QSize printable);

// Paints the listing on `device` as one job: begins a painter on it, maps
// 0.1 mm per unit, draws every page (on a printer: every page of the range
// set on it, all pages unless one was set) and ends the painter. The device
// is used as it is set up (orientation, printer, file). A device that cannot
// start the job, refuses a page or cannot finish it throws TPrintError; a
// printer that refuses a page part-way has its job aborted first.
// A printer writing PDF writes a new file beside the target and puts it in
// the target's place only when it is complete, so a failure names its cause
// and leaves an earlier file as it was. A printer of a print-server queue
// has the queue checked before and after the job (see uPrinterQueue.h).
void PaintListing(QPagedPaintDevice& device, const TListingInput& input);

// Prints the program listing on `printer`: sets the orientation and the
// job's name (the title), then prints the listing of the grid.
void PrintProgramListing(QPrinter& printer, const TListingInput& input,
                         QPageLayout::Orientation orientation);
void PrintProgramListing(QPrinter& printer, const QTableView& grid, const QString& title,
                         const QString& fileName, const QStringList& comment,
                         QPageLayout::Orientation orientation);
