#pragma once

#include <QSizeF>
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;
class QTextBlock;
class QTextDocument;
class QTextFrame;

// The short reference as a reader expects it on paper.

// Tables: single thin rules, some room in the cells, a shaded header row
// that is repeated at the top of every page a table continues on.
void StyleTables(QTextFrame* frame);

// Lays the document out on pages of `page` (in pixels of `device`), with a
// strip of `footer` pixels kept free at the bottom of each page for the
// page number.
void LayOutPages(QTextDocument& document, QPaintDevice* device, const QSizeF& page, qreal footer);

// Moves to the next page what would otherwise stand alone at the bottom of
// a page: a heading without the text it heads, a table's header row without
// any of its rows; and a table that fits on one page but would be split.
// A table moves together with the heading or the "...:" line that
// introduces it. Returns how many page breaks it added.
int KeepTogether(QTextDocument& document);

// The page (from 0) on which a block's first line stands, and the page on
// which its last line ends, in a document laid out by LayOutPages.
int FirstLinePage(const QTextDocument& document, const QTextBlock& block);
int LastLinePage(const QTextDocument& document, const QTextBlock& block);

// Paints the laid-out document page by page onto `device`, each page with
// its number centred in the footer strip, worded by `pageNumber` (%1 the
// page, %2 the count).
void PrintPages(QTextDocument& document, QPagedPaintDevice& device, qreal footer,
                const QString& pageNumber);
