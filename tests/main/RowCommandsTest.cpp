// The row commands in the real window: menu and context menu open the
// row dialogs, which change the program under the pointer, the current
// cell and a running program as a user meets them.
#include "WindowFixture.h"
#include "uApplication.h"
#include "uClampSpinBox.h"
#include "uProgramEdit.h"
#include "uProgramGrid.h"
#include "udlgAddRow.h"
#include "udlgDelRow.h"
#include "ufrmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

void TypeInto(TClampSpinBox* box, int value) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

class RowCommandsTest : public TWindowTest {
protected:
    ProgramTable& Table() { return frm->Table(); }

    // Program P: isz at row 1, jumps at rows 2 and 6, rows 7 and 8 empty.
    void LoadP() {
        const char* rows[][2] = {{"isz", "2"}, {"jmp", "4"}, {"stp", ""}, {"dec", "2"},
                                 {"inc", "1"}, {"jmp", "1"}, {"", ""},    {"", ""}};
        Table().SetRowCount(9);
        for (int r = 1; r <= 8; ++r) {
            Table().SetCell(ProgramTable::ColCmd, r, QLatin1String(rows[r - 1][0]));
            Table().SetCell(ProgramTable::ColParam, r, QLatin1String(rows[r - 1][1]));
        }
        Table().RenumberLabels();
    }

    QString Rows() {
        QStringList list;
        for (int r = 1; r < Table().RowCount(); ++r) {
            const QString cmd = Table().GetCell(ProgramTable::ColCmd, r);
            const QString param = Table().GetCell(ProgramTable::ColParam, r);
            list << (param.isEmpty() ? cmd : cmd + u' ' + param);
        }
        return list.join(u';');
    }

    // A right click on the label cell of `row` (0: the header), which
    // opens the grid's context menu there.
    void RightClickRow(int row) {
        TProgramGrid* grid = sgProgram();
        QWidget* target = grid->viewport();
        QPoint pos;
        if (row == 0) {
            target = grid->horizontalHeader()->viewport();
            pos = QPoint(5, 5);
        } else {
            pos = target->mapFrom(grid, grid->CellRect(ProgramTable::ColLabel, row).center());
        }
        // Through the window, as the platform delivers a click, so that Qt
        // turns the right button into a context-menu event.
        QTest::mouseClick(frm->windowHandle(), Qt::RightButton, {}, target->mapTo(frm.get(), pos));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Menu("popProgram")->isVisible(); }, 2000))
            << "no context menu on row " << row;
    }

    // Clicks `item` in the open context menu; a dialog it opens is modal,
    // so the answer must be scheduled before.
    void ClickMenuItem(QAction* item) {
        QTest::mouseClick(Menu("popProgram"), Qt::LeftButton, {},
                          Menu("popProgram")->actionGeometry(item).center());
    }

    // The pointer arrow's place for `row`, as the window computes it.
    QPoint ArrowPlace(int row) {
        return QPoint(sgProgram()->contentsRect().left() + 135,
                      sgProgram()->CellRect(0, row).top());
    }
};

TEST_F(RowCommandsTest, ContextMenuOnRow5DrivesTheRealDialogsAndTheRealWarning) {
    ASSERT_TRUE(InstallGermanTranslation());
    frm->SetPrompts(nullptr);
    LoadP();
    const QString p = Rows();

    // Delete from row 3: row 1 holds isz, the real box asks; Nein.
    RightClickRow(3);
    QString text, caption;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    OnModal<TdlgDelRow>([&](TdlgDelRow* dlg) {
        EXPECT_EQ(dlg->jvStart->value(), 3);
        OnModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(u'&');
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    ClickMenuItem(Action("popBtnDelRow"));
    EXPECT_EQ(caption, "Warnung");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(text, IszWarningText());
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(Rows(), p) << "Nein changes nothing";
    EXPECT_FALSE(dlgDelRow()->isVisible());

    // Row 5, "Zeile unterhalb einfügen", count 2: rows 4 and 5 hold no isz.
    RightClickRow(5);
    EXPECT_EQ(sgProgram()->PrgPopupPos(), QPoint(0, 5));
    bool shown = false;
    OnModal<TdlgAddRow>([&](TdlgAddRow* dlg) {
        shown = true;
        EXPECT_TRUE(dlg->rbAfter->isChecked());
        EXPECT_EQ(dlg->jvRow->value(), 5);
        EXPECT_EQ(dlg->jvRow->maximum(), 9);
        EXPECT_EQ(dlg->jvCount->value(), 1);
        TypeInto(dlg->jvCount, 2);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    ClickMenuItem(Action("popBtnAddRowAfter"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(Rows(), "isz 2;jmp 4;stp;dec 2;inc 1;;;jmp 1;;");
    EXPECT_EQ(Table().GetCell(ProgramTable::ColLabel, 10), "10:");

    // Delete from row 3 again, Ja this time.
    RightClickRow(3);
    OnModal<TdlgDelRow>([&](TdlgDelRow* dlg) {
        OnModal<QMessageBox>([](QMessageBox* box) {
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    ClickMenuItem(Action("popBtnDelRow"));
    EXPECT_EQ(Rows(), "isz 2;jmp 3;dec 2;inc 1;;;jmp 1;;");
}

TEST_F(RowCommandsTest, OpeningCommandsPresetTheDialogsAndCancelOrNeinChangesNothing) {
    LoadP();
    const QString p = Rows();
    // Leftovers of an earlier opening that every opening resets.
    dlgAddRow()->rbAfter->setChecked(true);
    dlgAddRow()->jvCount->setValue(7);
    dlgDelRow()->jvCount->setValue(7);

    struct TOpening {
        const char* name;
        std::function<void()> open;
        bool after;
        int row;
    };
    auto cancelAdd = [&](const TOpening& o) {
        SCOPED_TRACE(o.name);
        bool shown = false;
        OnModal<TdlgAddRow>([&](TdlgAddRow* dlg) {
            shown = true;
            EXPECT_EQ(dlg->rbAfter->isChecked(), o.after);
            EXPECT_EQ(dlg->jvRow->value(), o.row);
            EXPECT_EQ(dlg->jvRow->maximum(), 9);
            EXPECT_EQ(dlg->jvCount->value(), 1);
            EXPECT_LE(
                (dlg->frameGeometry().center() - frm->frameGeometry().center()).manhattanLength(),
                2)
                << "centred on the main window";
            dlg->jvCount->setValue(5);
            dlg->rbAfter->setChecked(!o.after);
            QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
        });
        // The window active again after the last dialog (a window manager
        // does that; offscreen nobody does), so that its shortcuts reach it.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            frm->activateWindow();
            return QApplication::activeWindow() == frm.get();
        }));
        o.open();
        EXPECT_TRUE(shown);
    };
    auto cancelDel = [&](const TOpening& o) {
        SCOPED_TRACE(o.name);
        bool shown = false;
        OnModal<TdlgDelRow>([&](TdlgDelRow* dlg) {
            shown = true;
            EXPECT_EQ(dlg->jvStart->value(), o.row);
            EXPECT_EQ(dlg->jvStart->maximum(), 9);
            EXPECT_EQ(dlg->jvCount->value(), 1);
            const QPoint screenCentre = frm->screen()->availableGeometry().center();
            EXPECT_LE((dlg->frameGeometry().center() - screenCentre).manhattanLength(), 2)
                << "centred on the screen";
            dlg->jvCount->setValue(5);
            QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
        });
        // The window active again after the last dialog (a window manager
        // does that; offscreen nobody does), so that its shortcuts reach it.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            frm->activateWindow();
            return QApplication::activeWindow() == frm.get();
        }));
        o.open();
        EXPECT_TRUE(shown);
    };

    // From the menu's shortcuts; no click in the grid, which would end an
    // edit and mark the document by itself.
    cancelAdd(
        {"Ctrl+I", [&] { QTest::keyClick(frm.get(), Qt::Key_I, Qt::ControlModifier); }, false, 1});
    cancelDel({"Ctrl+Del", [&] { QTest::keyClick(frm.get(), Qt::Key_Delete, Qt::ControlModifier); },
               false, 1});
    EXPECT_EQ(Rows(), p);
    EXPECT_FALSE(frm->Document().FileChanged()) << "Abbrechen marks nothing";

    // Nein to the warning: nothing changes, nothing is marked.
    OnModal<TdlgAddRow>([&](TdlgAddRow* dlg) {
        TypeInto(dlg->jvRow, 2);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    Action("mnuBtnAddRow")->trigger();
    EXPECT_EQ(prompts.warnings, QStringList{IszWarningText()});
    EXPECT_EQ(Rows(), p);
    EXPECT_FALSE(frm->Document().FileChanged()) << "Nein marks nothing";

    // From the context menu: the row under the mouse, 1 on the header.
    auto popup = [&](int row, QAction* item) {
        return [this, row, item] {
            RightClickRow(row);
            ClickMenuItem(item);
        };
    };
    cancelAdd({"before, on the header", popup(0, Action("popBtnAddRowBefore")), false, 1});
    cancelAdd({"before row 7", popup(7, Action("popBtnAddRowBefore")), false, 7});
    cancelAdd({"after row 5", popup(5, Action("popBtnAddRowAfter")), true, 5});
    cancelDel({"delete row 6", popup(6, Action("popBtnDelRow")), false, 6});
    cancelDel({"delete, on the header", popup(0, Action("popBtnDelRow")), false, 1});
    EXPECT_EQ(Rows(), p);
}

TEST_F(RowCommandsTest, PointerArrowAndCurrentCellKeepTheirRowNumbers) {
    LoadP();
    frm->btnStepClick(); // isz 2 with register 2 at 0 skips to row 3
    ASSERT_EQ(frm->Engine().PrgPos(), 3);
    ASSERT_TRUE(sgProgram()->SetCurrentCell(ProgramTable::ColParam, 8));

    // Delete 4 and 5: row 8 is gone, the last row (6) becomes current.
    OnModal<TdlgDelRow>([&](TdlgDelRow* dlg) {
        TypeInto(dlg->jvStart, 4);
        TypeInto(dlg->jvCount, 2);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    Action("mnuBtnDelRow")->trigger();
    EXPECT_EQ(Rows(), "isz 2;jmp 2;stp;jmp 1;;");
    EXPECT_EQ(frm->Engine().PrgPos(), 3);
    EXPECT_EQ(sgProgram()->CurrentRow(), 6);
    frm->FlushDisplay();
    EXPECT_EQ(Label("imgArrow")->pos(), ArrowPlace(3));

    // Insert before row 1: the pointer and the current cell stay on their
    // row numbers, which now hold other rows.
    OnModal<TdlgAddRow>([&](TdlgAddRow* dlg) { QTest::mouseClick(dlg->btnOK, Qt::LeftButton); });
    Action("mnuBtnAddRow")->trigger();
    EXPECT_EQ(Rows(), ";isz 2;jmp 3;stp;jmp 2;;");
    EXPECT_EQ(frm->Engine().PrgPos(), 3);
    EXPECT_EQ(sgProgram()->CurrentRow(), 6);
    frm->FlushDisplay();
    EXPECT_EQ(Label("imgArrow")->pos(), ArrowPlace(3));
    EXPECT_TRUE(frm->Document().FileChanged());
}

TEST_F(RowCommandsTest, RowsInsertedOrDeletedMarkAnUnchangedDocumentEveryTime) {
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<void()> confirm;
    } commands[] = {
        {"insert", [&] { Action("mnuBtnAddRow")->trigger(); },
         [&] {
             OnModal<TdlgAddRow>(
                 [&](TdlgAddRow* dlg) { QTest::mouseClick(dlg->btnOK, Qt::LeftButton); });
         }},
        {"delete", [&] { Action("mnuBtnDelRow")->trigger(); },
         [&] {
             OnModal<TdlgDelRow>(
                 [&](TdlgDelRow* dlg) { QTest::mouseClick(dlg->btnOK, Qt::LeftButton); });
         }},
    };
    // Twice each: the dialogs are reused, and the second use marks again.
    for (int round = 0; round < 2; ++round)
        for (const auto& command : commands) {
            SCOPED_TRACE(testing::Message() << command.name << " " << round);
            Table().SetRowCount(6);
            Table().RenumberLabels();
            Action("mnuBtnNew")->trigger();
            Table().SetRowCount(6);
            Table().RenumberLabels();
            ASSERT_FALSE(frm->Document().FileChanged());
            const int rows = Table().RowCount();
            command.confirm();
            command.open();
            EXPECT_NE(Table().RowCount(), rows);
            EXPECT_TRUE(frm->Document().FileChanged());
        }
}

TEST_F(RowCommandsTest, DeletingEveryRowLeavesTheHeaderAndInsertingMakesTheGridEditable) {
    LoadP();
    prompts.warningJa = true;
    OnModal<TdlgDelRow>([&](TdlgDelRow* dlg) {
        TypeInto(dlg->jvCount, 100);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    Action("mnuBtnDelRow")->trigger();
    EXPECT_EQ(prompts.warnings.size(), 1);
    EXPECT_EQ(Table().RowCount(), 1);
    EXPECT_EQ(Table().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Idx");
    EXPECT_EQ(sgProgram()->CurrentRow(), 0);

    OnModal<TdlgAddRow>([&](TdlgAddRow* dlg) {
        EXPECT_EQ(dlg->jvRow->maximum(), 1);
        TypeInto(dlg->jvCount, 2);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    Action("mnuBtnAddRow")->trigger();
    ASSERT_EQ(Table().RowCount(), 3);
    EXPECT_EQ(Table().GetCell(ProgramTable::ColLabel, 1), "1:");
    EXPECT_EQ(Table().GetCell(ProgramTable::ColLabel, 2), "2:");
    EXPECT_EQ(sgProgram()->CurrentRow(), 1);
    QLineEdit* editor = sgProgram()->ParamEditor();
    ASSERT_TRUE(editor->isVisible());
    editor->setFocus();
    QTest::keyClicks(editor, "7");
    EXPECT_EQ(Table().GetCell(ProgramTable::ColParam, 1), "7");
}

TEST_F(RowCommandsTest, ADialogOpenedDuringARunHoldsItAndTheRunMeetsTheChangedTable) {
    Table().SetRowCount(3);
    Table().SetCell(ProgramTable::ColCmd, 1, "inc");
    Table().SetCell(ProgramTable::ColParam, 1, "1");
    Table().SetCell(ProgramTable::ColCmd, 2, "jmp");
    Table().SetCell(ProgramTable::ColParam, 2, "1");
    tbSpeed()->setValue(5);

    bool held = false;
    QTimer::singleShot(100, frm.get(), [&] {
        ASSERT_TRUE(frm->Engine().Running());
        OnModal<TdlgDelRow>([&](TdlgDelRow* dlg) {
            const qint64 steps = frm->Engine().Steps();
            QTest::qWait(100);
            held = frm->Engine().Steps() == steps;
            // Delete every row under the running program, the spare rows
            // that the start of the run added included.
            TypeInto(dlg->jvCount, 100);
            QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        });
        Action("mnuBtnDelRow")->trigger();
    });
    QTest::mouseClick(Button("btnStart"), Qt::LeftButton);

    EXPECT_TRUE(held) << "no step while the dialog is open";
    EXPECT_FALSE(frm->Engine().Running());
    EXPECT_EQ(Table().RowCount(), 1);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, TEngine::EmptyRowMessage());
}

} // namespace
