// Breakpoints in the grid: a click on a row's label or F9 sets and clears
// them, a red dot shows them at every zoom, screen readers hear them, and
// the grid's own click and key rules stay as they were.
#include "EditorPanel.h"
#include "uBreakpoints.h"
#include "uZoom.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QImage>

namespace {

class BreakpointGridTest : public EditorPanelTest {
protected:
    void SetUp() override {
        Zoom().Reset();
        EditorPanelTest::SetUp();
        breakpoints = std::make_unique<TBreakpoints>(*table);
        grid->SetBreakpoints(breakpoints.get());
        Load({{"inc", "1"}, {"dec", "2"}, {"jmp", "1"}, {"stp", ""}}, 7);
    }
    void TearDown() override {
        EditorPanelTest::TearDown();
        breakpoints.reset();
        Zoom().Reset();
    }

    // The red pixels in the label cell of `row`, as the grid paints it.
    int RedPixels(int row) {
        grid->viewport()->repaint();
        const QImage image = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualRect(table->index(row - 1, ProgramTable::ColLabel));
        int red = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = image.pixelColor(x * image.width() / grid->viewport()->width(),
                                                  y * image.height() /
                                                      grid->viewport()->height());
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++red;
            }
        return red;
    }

    // What a screen reader reads for the label cell of `row`.
    QString LabelSpoken(int row) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(grid);
        if (!view || !view->tableInterface()) return QStringLiteral("<no table>");
        QAccessibleInterface* cell = view->tableInterface()->cellAt(row - 1, 0);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
    }

    std::unique_ptr<TBreakpoints> breakpoints;
};

TEST_F(BreakpointGridTest, AClickOnALabelTogglesItsRowAndSelectsNothing) {
    // Four empty rows at the end: each run of the parameter-edit rule
    // removes one surplus row, so the rule's run on a click shows.
    Load({{"inc", "1"}, {"dec", "2"}, {"jmp", "1"}, {"stp", ""}}, 9);
    grid->SetCurrentCell(ProgramTable::ColParam, 1);
    ASSERT_EQ(table->RowCount(), 9);
    ClickCell(ProgramTable::ColLabel, 3);
    EXPECT_EQ(breakpoints->Rows(), QList<int>{3});
    // The click still ends the edit (the rule ran) and leaves the cell.
    EXPECT_EQ(table->RowCount(), 8);
    EXPECT_EQ(grid->CurrentRow(), 1);
    EXPECT_EQ(grid->CurrentCol(), ProgramTable::ColParam);
    EXPECT_FALSE(ChooserOpen());

    ClickCell(ProgramTable::ColLabel, 2);
    EXPECT_EQ(breakpoints->Rows(), (QList<int>{2, 3}));
    ClickCell(ProgramTable::ColLabel, 3);
    EXPECT_EQ(breakpoints->Rows(), QList<int>{2});
    // Clicks elsewhere set none.
    ClickCell(ProgramTable::ColParam, 4);
    ClickCell(ProgramTable::ColCmd, 4);
    EXPECT_EQ(breakpoints->Rows(), QList<int>{2});
}

TEST_F(BreakpointGridTest, F9TogglesTheCurrentRowFromEditorGridAndChooser) {
    const struct {
        const char* where;
        std::function<void()> focus;
        int row;
    } cases[] = {
        {"parameter editor on row 2",
         [&] {
             grid->SetCurrentCell(ProgramTable::ColParam, 2);
             Editor()->setFocus();
         },
         2},
        {"chooser on row 4", [&] { ClickCell(ProgramTable::ColCmd, 4); }, 4},
        {"grid while editing is off",
         [&] {
             grid->SetCurrentCell(ProgramTable::ColParam, 3);
             grid->SetEditingEnabled(false);
             grid->setFocus();
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        breakpoints->Clear();
        c.focus();
        Key(Qt::Key_F9);
        EXPECT_EQ(breakpoints->Rows(), QList<int>{c.row});
        Key(Qt::Key_F9);
        EXPECT_TRUE(breakpoints->IsEmpty());
        grid->SetEditingEnabled(true);
    }
    // F9 with a modifier is no breakpoint key; the parameter is untouched.
    grid->SetCurrentCell(ProgramTable::ColParam, 2);
    Editor()->setFocus();
    Key(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_TRUE(breakpoints->IsEmpty());
    EXPECT_EQ(Param(2), "2");
}

TEST_F(BreakpointGridTest, ADotIsPaintedOnRowsWithABreakpointAtEveryZoom) {
    for (int percent : {100, 200, 300}) {
        SCOPED_TRACE(percent);
        Zoom().SetPercent(percent);
        breakpoints->Clear();
        breakpoints->Toggle(2);
        // Also on the current row.
        grid->SetCurrentCell(ProgramTable::ColParam, 2);
        const int dot = RedPixels(2);
        EXPECT_EQ(RedPixels(1), 0);
        EXPECT_EQ(RedPixels(3), 0);
        // A dot about half the row high: its area grows with the zoom.
        const int rowHeight = grid->rowHeight(1);
        EXPECT_GE(dot, rowHeight * rowHeight / 8) << "row height " << rowHeight;
        breakpoints->Toggle(2);
        EXPECT_EQ(RedPixels(2), 0) << "cleared, gone";
    }
}

TEST_F(BreakpointGridTest, ScreenReadersHearTheBreakpointWithTheLabel) {
    EXPECT_EQ(LabelSpoken(3), "3:");
    ClickCell(ProgramTable::ColLabel, 3);
    EXPECT_EQ(LabelSpoken(3), "3: " + TProgramGrid::BreakpointNote());
    EXPECT_EQ(TProgramGrid::BreakpointNote(), "Haltepunkt");
    EXPECT_EQ(LabelSpoken(2), "2:");
    ClickCell(ProgramTable::ColLabel, 3);
    EXPECT_EQ(LabelSpoken(3), "3:");
    // Without breakpoints the labels are read as they are.
    breakpoints->Toggle(1);
    grid->SetBreakpoints(nullptr);
    EXPECT_EQ(LabelSpoken(1), "1:");
    ClickCell(ProgramTable::ColLabel, 2);
    EXPECT_EQ(breakpoints->Rows(), QList<int>{1});
}

} // namespace
