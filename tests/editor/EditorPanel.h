#pragma once

// A test panel shaped like the window's program panel: the grid above a
// splitter, the comment box below it, and the command chooser as a child of
// the panel itself. Input goes to whatever widget has the focus, as a
// user's typing would.

#include "ProgramTable.h"
#include "uComboBoxWTab.h"
#include "uCommentBox.h"
#include "uProgramGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

class EditorPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = std::make_unique<ProgramTable>();
        panel = std::make_unique<QWidget>();
        panel->setObjectName("pnlProgram");
        QFont font = panel->font();
        font.setPixelSize(11);
        panel->setFont(font);
        auto* layout = new QVBoxLayout(panel.get());
        layout->setContentsMargins(0, 0, 0, 0);
        split = new QSplitter(Qt::Vertical, panel.get());
        split->setObjectName("splitProgram");
        split->setHandleWidth(3);
        split->setChildrenCollapsible(false);
        grid = new TProgramGrid(split);
        comment = new TCommentBox(split);
        grid->setMinimumHeight(40);
        comment->setMinimumHeight(40);
        split->addWidget(grid);
        split->addWidget(comment);
        layout->addWidget(split);
        chooser = new TComboBoxWTab(panel.get());
        grid->SetTable(table.get());
        grid->AttachInplaceEditor(chooser);
        comment->AttachSplitter(split);
        panel->resize(179, 400);
        split->setSizes({347, 50});
        panel->show();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        grid->setFocus();
        grid->SetCurrentCell(ProgramTable::ColParam, 1);
    }

    void TearDown() override {
        panel.reset();
        table.reset();
    }

    // Replaces the program by `rows` (command, parameter) in a table of
    // `rowCount` rows, labelled, as a loader would; row 1 is then current.
    void Load(const std::vector<std::pair<QString, QString>>& rows, int rowCount) {
        grid->SetCurrentCell(ProgramTable::ColParam, 1); // leave the old program first
        ProgramTable next;
        next.SetRowCount(rowCount);
        for (size_t i = 0; i < rows.size(); ++i) {
            next.SetCell(ProgramTable::ColCmd, int(i) + 1, rows[i].first);
            next.SetCell(ProgramTable::ColParam, int(i) + 1, rows[i].second);
        }
        next.RenumberLabels();
        table->Assign(std::move(next));
        grid->setFocus();
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Focus(), key, mods);
    }
    static void Type(const QString& text) { QTest::keyClicks(Focus(), text); }

    // Clicks the cell where a user would: on the widget that lies there
    // (the open parameter editor, or the grid's viewport).
    void ClickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint pos = grid->visualRect(table->index(row - 1, col)).center();
        QWidget* target = grid->viewport()->childAt(pos);
        if (!target) target = grid->viewport();
        QTest::mouseClick(target, button, Qt::NoModifier, target->mapFrom(grid->viewport(), pos));
    }

    QString Cmd(int row) const { return table->GetCell(ProgramTable::ColCmd, row); }
    QString Param(int row) const { return table->GetCell(ProgramTable::ColParam, row); }
    QString Label(int row) const { return table->GetCell(ProgramTable::ColLabel, row); }
    QLineEdit* Editor() const { return grid->ParamEditor(); }
    bool ChooserOpen() const { return chooser->isVisible(); }

    // The chooser lies over the command cell of `row`: flush with the
    // cell's top, reaching from the grid line left of the cell to the
    // cell's right edge.
    void ExpectChooserOver(int row) const {
        ASSERT_TRUE(chooser->isVisible());
        EXPECT_EQ(grid->InplaceRow(), row);
        const QRect cell = grid->visualRect(table->index(row - 1, ProgramTable::ColCmd));
        const QPoint topLeft = grid->viewport()->mapTo(panel.get(), cell.topLeft());
        const QPoint bottomRight = grid->viewport()->mapTo(panel.get(), cell.bottomRight());
        const QRect box = chooser->geometry();
        EXPECT_EQ(box.top(), topLeft.y());
        EXPECT_EQ(box.left(), topLeft.x() - 1);
        EXPECT_EQ(box.right(), bottomRight.x());
        EXPECT_GE(box.bottom(), bottomRight.y());
    }

    std::unique_ptr<ProgramTable> table;
    std::unique_ptr<QWidget> panel;
    QSplitter* split = nullptr;
    TProgramGrid* grid = nullptr;
    TCommentBox* comment = nullptr;
    TComboBoxWTab* chooser = nullptr;
};
