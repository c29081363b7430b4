// Undo and Redo of program edits in the real window: edits made through
// the grid, the chooser, the row dialogs and the menu go back and forth
// to the exact program file, the changed mark follows the saved state, and
// the menu items name what they undo.
#include "WindowFixture.h"
#include "uProgramEdits.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

class UndoWindowTest : public TWindowTest {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
        return f.readAll();
    }
    // Saves under `name` through "Speichern unter..." and gives the bytes.
    QByteArray SaveAs(const QString& name) {
        prompts.saveChoice = Path(name);
        Action("mnuBtnSaveAs")->trigger();
        return Bytes(Path(name));
    }
    void Open(const QByteArray& bytes) {
        QFile f(Path("start.tlp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        prompts.openChoice = {{Path("start.tlp"), 1}};
        Action("mnuBtnOpen")->trigger();
        ASSERT_FALSE(frm->Document().FileChanged());
    }

    // The user's edits.
    void TypeParam(int row, const QString& keys) {
        ASSERT_TRUE(sgProgram()->SetCurrentCell(ProgramTable::ColParam, row));
        QTest::keyClicks(sgProgram()->ParamEditor(), keys);
    }
    void Backspace(int row) {
        ASSERT_TRUE(sgProgram()->SetCurrentCell(ProgramTable::ColParam, row));
        sgProgram()->ParamEditor()->end(false);
        QTest::keyClick(sgProgram()->ParamEditor(), Qt::Key_Backspace);
    }
    // Opens the chooser on `row` with a click and presses `key` in it.
    void Chooser(int row, Qt::Key key) {
        const QRect cell = sgProgram()->CellRect(ProgramTable::ColCmd, row);
        QTest::mouseClick(sgProgram()->viewport(), Qt::LeftButton, {},
                          sgProgram()->viewport()->mapFrom(sgProgram(), cell.center()));
        ASSERT_TRUE(cbxInplace()->isVisible());
        QTest::keyClick(cbxInplace(), key);
    }
    // The row dialogs through the menu, OK pressed; the "isz" warning is
    // answered Ja.
    void RowDialog(const char* item, int row, int count, bool after = false) {
        prompts.warningJa = true;
        bool shown = false;
        QTimer::singleShot(0, frm.get(), [&] {
            shown = true;
            if (auto* add = qobject_cast<TdlgAddRow*>(QApplication::activeModalWidget())) {
                (after ? add->rbAfter : add->rbBefore)->setChecked(true);
                add->jvRow->setValue(row);
                add->jvCount->setValue(count);
                QTest::mouseClick(add->btnOK, Qt::LeftButton);
            } else if (auto* del = qobject_cast<TdlgDelRow*>(QApplication::activeModalWidget())) {
                del->jvStart->setValue(row);
                del->jvCount->setValue(count);
                QTest::mouseClick(del->btnOK, Qt::LeftButton);
            } else {
                ADD_FAILURE() << "no row dialog";
            }
        });
        Action(item)->trigger();
        ASSERT_TRUE(shown);
        // The keys go to the window again, as the desktop gives it back the
        // focus when the dialog closes.
        QApplication::setActiveWindow(frm.get());
        ASSERT_EQ(QApplication::activeWindow(), frm.get());
    }
    void ClearComment() { QTest::keyClick(frm.get(), Qt::Key_Delete, Qt::AltModifier); }

    // Undoes (Redoes) until there is nothing left; the number of steps.
    int UndoAll(const char* item = "mnuBtnUndo") {
        int steps = 0;
        while (Action(item)->isEnabled() && steps < 100) {
            Action(item)->trigger();
            ++steps;
        }
        return steps;
    }

    QTemporaryDir dir;
};

// A program with an isz, jumps before and behind the rows that move, a
// target that is no plain number, and a comment.
const QByteArray kStart = "isz | 2\r\njmp | 4\r\nstp | \r\ndec | 2\r\ninc | 1\r\njmp | 1\r\n"
                          "jmp | 6\r\n | \r\n | \r\n<--+++-->\r\nSchleife\r\n\r\nzwei Zeilen\r\n";

TEST_F(UndoWindowTest, UndoingEverySequenceGivesTheStartFileAndRedoingItTheEditedFile) {
    const struct {
        const char* name;
        std::function<void()> edit;
    } sequences[] = {
        {"typing",
         [&] {
             TypeParam(3, "12");
             TypeParam(8, "x5");
             Backspace(2);
         }},
        {"chooser",
         [&] {
             Chooser(3, Qt::Key_Up);
             Chooser(1, Qt::Key_Delete);
             Chooser(8, Qt::Key_Down);
         }},
        {"insert with renumbering", [&] { RowDialog("mnuBtnAddRow", 2, 3); }},
        {"insert after the last row", [&] { RowDialog("mnuBtnAddRow", 9, 2, true); }},
        {"delete with renumbering", [&] { RowDialog("mnuBtnDelRow", 3, 2); }},
        {"delete every row", [&] { RowDialog("mnuBtnDelRow", 1, 9); }},
        {"comment cleared", [&] { ClearComment(); }},
        {"mixed",
         [&] {
             TypeParam(1, "9");
             RowDialog("mnuBtnDelRow", 2, 1);
             Chooser(2, Qt::Key_Down);
             RowDialog("mnuBtnAddRow", 1, 2);
             TypeParam(2, "77");
             ClearComment();
             Backspace(3);
             RowDialog("mnuBtnDelRow", 5, 3);
             TypeParam(5, "3");
         }},
    };
    for (const auto& s : sequences) {
        SCOPED_TRACE(s.name);
        Open(kStart);
        s.edit();
        const QByteArray edited = SaveAs("edited.tlp");
        ASSERT_NE(edited, kStart) << "the sequence changed nothing";
        EXPECT_GT(UndoAll(), 0);
        EXPECT_EQ(SaveAs("undone.tlp"), kStart);
        EXPECT_GT(UndoAll("mnuBtnRedo"), 0);
        EXPECT_EQ(SaveAs("redone.tlp"), edited);
    }
}

TEST_F(UndoWindowTest, TheChangedMarkFollowsTheSavedStateThroughUndoAndRedo) {
    TypeParam(1, "5");
    SaveAs("a.tlp");
    ASSERT_FALSE(frm->Document().FileChanged());
    TypeParam(2, "6");
    const struct {
        const char* item;
        bool changed;
    } steps[] = {
        {"mnuBtnUndo", false}, // back at the saved program
        {"mnuBtnUndo", true},  // past it
        {"mnuBtnRedo", false},
        {"mnuBtnRedo", true},
        {"mnuBtnUndo", false},
    };
    for (const auto& step : steps) {
        Action(step.item)->trigger();
        EXPECT_EQ(frm->Document().FileChanged(), step.changed) << step.item;
    }
    // Back at the saved program, New has nothing to ask.
    Action("mnuBtnNew")->trigger();
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_FALSE(Action("mnuBtnUndo")->isEnabled()) << "New starts an empty history";
    EXPECT_FALSE(Action("mnuBtnRedo")->isEnabled());

    // The comment's own typing is no program edit: undoing the program back
    // to its saved state keeps the document changed.
    TypeParam(1, "4");
    SaveAs("b.tlp");
    TypeParam(2, "3");
    QTest::keyClicks(mmComment(), "Notiz");
    Action("mnuBtnUndo")->trigger();
    EXPECT_TRUE(frm->Document().FileChanged());
    Action("mnuBtnOpen")->trigger();
    EXPECT_EQ(prompts.questions, QStringList{"Wollen Sie die Änderungen speichern?"});
}

TEST_F(UndoWindowTest, MenuItemsNameTheCommandAndAreOffWithNothingToDoOrDuringARun) {
    QAction* undo = Action("mnuBtnUndo");
    QAction* redo = Action("mnuBtnRedo");
    EXPECT_EQ(Menu("mnuEdit")->actions().value(0), undo);
    EXPECT_EQ(Menu("mnuEdit")->actions().value(1), redo);
    EXPECT_TRUE(Menu("mnuEdit")->actions().value(2)->isSeparator());
    const auto expectItems = [&](const char* undoText, const char* redoText) {
        EXPECT_EQ(undo->text().toStdString(), undoText);
        EXPECT_EQ(undo->isEnabled(), undo->text().contains(u':'));
        EXPECT_EQ(redo->text().toStdString(), redoText);
        EXPECT_EQ(redo->isEnabled(), redo->text().contains(u':'));
    };
    expectItems("Rückgängig", "Wiederholen");

    const struct {
        const char* name;
        std::function<void()> edit;
        const char* command;
    } edits[] = {
        {"typed", [&] { TypeParam(1, "1"); }, "Parameter ändern"},
        {"picked", [&] { Chooser(1, Qt::Key_Down); }, "Befehl ändern"},
        {"deleted in the chooser", [&] { Chooser(1, Qt::Key_Delete); }, "Befehl löschen"},
        {"inserted", [&] { RowDialog("mnuBtnAddRow", 1, 1); }, "Zeilen einfügen"},
        {"deleted", [&] { RowDialog("mnuBtnDelRow", 1, 1); }, "Zeilen löschen"},
        {"comment cleared",
         [&] {
             mmComment()->setPlainText("x");
             ClearComment();
         },
         "Kommentar löschen"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        e.edit();
        const QByteArray undoText = "Rückgängig: " + QByteArray(e.command);
        const QByteArray redoText = "Wiederholen: " + QByteArray(e.command);
        expectItems(undoText, "Wiederholen");
        // Ctrl+Z in the grid's cell editor undoes the program's edit; Ctrl+Y
        // and Ctrl+Shift+Z redo it.
        sgProgram()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(redo->text().toStdString(), redoText.toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(undo->text().toStdString(), undoText.toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(undo->text().toStdString(), undoText.toStdString());
    }

    // In the comment box the keys work on the box's own typing.
    const QString program = frm->Table().GetCell(ProgramTable::ColCmd, 1);
    const int rows = frm->Table().RowCount();
    mmComment()->setFocus();
    mmComment()->clear();
    QTest::keyClicks(mmComment(), "abc");
    QTest::keyClick(mmComment(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(mmComment()->toPlainText(), "");
    QTest::keyClick(mmComment(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(mmComment()->toPlainText(), "abc");
    EXPECT_EQ(frm->Table().RowCount(), rows);
    EXPECT_EQ(frm->Table().GetCell(ProgramTable::ColCmd, 1), program);
    EXPECT_TRUE(undo->text().endsWith("Kommentar löschen"));

    // During a run both are off, and on again afterwards.
    frm->Table().SetCell(ProgramTable::ColCmd, 1, "inc");
    frm->Table().SetCell(ProgramTable::ColParam, 1, "1");
    frm->Table().SetCell(ProgramTable::ColCmd, 2, "jmp");
    frm->Table().SetCell(ProgramTable::ColParam, 2, "1");
    tbSpeed()->setValue(0);
    bool sawRun = false;
    QTimer::singleShot(200, frm.get(), [&] {
        sawRun = frm->Engine().Running();
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_FALSE(redo->isEnabled());
        undo->trigger();
        Button("btnStop")->click();
    });
    Button("btnStart")->click();
    ASSERT_TRUE(sawRun);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(undo->text().endsWith("Kommentar löschen")) << "nothing was undone in the run";
}

} // namespace
