#include "EditorPanel.h"
#include "uZoom.h"

#include <QHeaderView>

namespace {
class ZoomGridTest : public EditorPanelTest {
protected:
    void TearDown() override {
        Zoom().Reset();
        EditorPanelTest::TearDown();
    }
};

// Rows, header, columns, the parameter editor and the chooser follow the
// zoom live, and come back to the design sizes at 100 %.
TEST_F(ZoomGridTest, RowsColumnsEditorAndChooserFollowTheZoom) {
    for (int k : {2, 3, 1}) {
        Zoom().SetPercent(100 * k);
        EXPECT_EQ(grid->rowHeight(0), 19 * k) << k;
        EXPECT_EQ(grid->rowHeight(1), 19 * k) << k;
        EXPECT_EQ(grid->horizontalHeader()->height(), 17 * k) << k;
        EXPECT_EQ(grid->columnWidth(0), 40 * k) << k;
        EXPECT_EQ(grid->columnWidth(1), 50 * k) << k;
        EXPECT_EQ(grid->columnWidth(2), 40 * k) << k;
        EXPECT_EQ(grid->CellRect(0, 2).top(), grid->CellRect(0, 1).top() + 19 * k) << k;
        // The parameter editor covers its cell.
        QLineEdit* editor = grid->ParamEditor();
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->geometry(),
                  grid->visualRect(table->index(grid->CurrentRow() - 1, ProgramTable::ColParam)))
            << k;
    }
    // The chooser opened while zoomed lies over its cell, one row high.
    Zoom().SetPercent(200);
    grid->SetCurrentCell(ProgramTable::ColCmd, 2);
    ASSERT_TRUE(chooser->isVisible());
    const QRect cell = grid->CellRect(ProgramTable::ColCmd, 2);
    const QPoint cellTopLeft =
        chooser->parentWidget()->mapFromGlobal(grid->mapToGlobal(cell.topLeft()));
    EXPECT_EQ(chooser->geometry(),
              QRect(cellTopLeft.x() - 1, cellTopLeft.y(), cell.width() + 1, 38));
    // It follows its cell when the zoom changes while it is open.
    Zoom().Reset();
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->size(), QSize(grid->CellRect(ProgramTable::ColCmd, 2).width() + 1, 19));
    EXPECT_EQ(grid->CellRect(ProgramTable::ColCmd, 2).width(), cell.width() / 2);
}
} // namespace
