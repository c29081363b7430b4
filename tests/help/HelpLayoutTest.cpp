// The short reference's pages: a heading never stands alone at the foot of
// a page, nor does a table's header row, a short table is not split, and a
// continued table repeats its header row.
#include "uHelpLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {
constexpr qreal kPageWidth = 400;
constexpr qreal kPageHeight = 300;
constexpr qreal kFooter = 20;
// Rows (header included) of a table that surely fits on one page.
constexpr int kShortTable = 5;

// `fillers` paragraphs of text, then a heading, a line that leads into a
// table, a table of `rows` rows below its header, another heading and text.
QString Sample(int fillers, int rows) {
    QString markdown = QStringLiteral("# Titel\n\n");
    for (int i = 0; i < fillers; ++i)
        markdown += QStringLiteral("Absatz %1 mit etwas Text, der eine Zeile füllt.\n\n").arg(i);
    markdown += QStringLiteral("## Befehle\n\nDie Befehle:\n\n| Befehl | Wirkung |\n|---|---|\n");
    for (int i = 0; i < rows; ++i)
        markdown += QStringLiteral("| inc %1 | Register %1 um eins erhöhen |\n").arg(i);
    markdown += QStringLiteral("\n## Danach\n\nText nach der Tabelle.\n");
    return markdown;
}

struct TPaged {
    QImage device{16, 16, QImage::Format_RGB32};
    QTextDocument document;

    TPaged(int fillers, int rows, bool keepTogether) {
        document.setMarkdown(Sample(fillers, rows));
        StyleTables(document.rootFrame());
        LayOutPages(document, &device, QSizeF(kPageWidth, kPageHeight), kFooter);
        if (keepTogether) KeepTogether(document);
    }
    QTextTable* Table() const {
        for (QTextFrame* frame : document.rootFrame()->childFrames())
            if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
        return nullptr;
    }
    // What stands alone at the foot of a page, or an empty text.
    QString Orphan() const {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0 && block.next().isValid() &&
                FirstLinePage(document, block.next()) != LastLinePage(document, block))
                return QStringLiteral("heading ") + block.text();
        const QTextTable* table = Table();
        const auto page = [&](int row) {
            return FirstLinePage(document, table->cellAt(row, 0).firstCursorPosition().block());
        };
        if (page(1) != page(0)) return QStringLiteral("table header");
        // A table shorter than a page stays on one page.
        if (table->rows() <= kShortTable && page(table->rows() - 1) != page(0))
            return QStringLiteral("short table split");
        return QString();
    }
};
} // namespace

TEST(HelpLayout, PagesFollowTheLayout) {
    TPaged paged(0, 40, true);
    // A table of 40 rows does not fit on a 300-pixel page.
    ASSERT_GT(paged.document.pageCount(), 1);
    const QTextBlock first = paged.document.begin();
    EXPECT_EQ(FirstLinePage(paged.document, first), 0);
    const QTextBlock last = paged.document.lastBlock();
    EXPECT_EQ(LastLinePage(paged.document, last), paged.document.pageCount() - 1);
}

TEST(HelpLayout, NothingStandsAloneAtTheFootOfAPage) {
    // Every position of the heading and the table on the first page, from
    // the top to past its foot.
    int orphansWithout = 0;
    for (int fillers = 0; fillers <= 16; ++fillers) {
        for (int rows : {1, kShortTable - 1, 40}) {
            TPaged paged(fillers, rows, true);
            EXPECT_EQ(paged.Orphan(), QString()) << fillers << " fillers, " << rows << " rows";
            if (!TPaged(fillers, rows, false).Orphan().isEmpty()) ++orphansWithout;
        }
    }
    // Without the rule some of these positions do leave something alone,
    // so the cases above reach the fault.
    EXPECT_GT(orphansWithout, 0);
}

TEST(HelpLayout, AContinuedTableRepeatsItsHeaderRow) {
    TPaged paged(2, 40, true);
    EXPECT_EQ(paged.Table()->format().headerRowCount(), 1);
}

TEST(HelpLayout, KeepTogetherLeavesAFittingDocumentAlone) {
    TPaged paged(0, 1, false);
    EXPECT_EQ(KeepTogether(paged.document), 0);
    EXPECT_EQ(paged.document.pageCount(), 1);
}
