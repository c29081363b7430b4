/*
 * Tests the test-case check as a user meets it in the real main window. Each test writes a case
 * file into a temporary directory, lets the fixture's prompts answer the file choice with it, and
 * starts the check through the Datei menu command; it then polls until the dialog stops checking
 * and reads its result grid. Most tests first load a multiplication program with SetMultiply. The
 * tests cover the menu entry, results and taking a case over into the window's registers, the
 * zoom, accessible names, the snapshot a check runs on, error and warning reports for faulty
 * files, and cancelling an endless check.
 */
#include "WindowFixture.h"
#include "uFrameRegister.h"
#include "uStatusBar.h"
#include "uZoom.h"
#include "udlgTestCases.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// R3 := R1 * R2 with R1 and R2 unchanged (R4, R5 as helpers).
const char* const kMultiply[][2] = {
    {"isz", "1"}, {"jmp", "4"},  {"jmp", "19"}, {"dec", "1"}, {"inc", "4"}, {"isz", "2"},
    {"jmp", "9"}, {"jmp", "13"}, {"dec", "2"},  {"inc", "3"}, {"inc", "5"}, {"jmp", "6"},
    {"isz", "5"}, {"jmp", "16"}, {"jmp", "1"},  {"dec", "5"}, {"inc", "2"}, {"jmp", "13"},
    {"isz", "4"}, {"jmp", "22"}, {"stp", ""},   {"dec", "4"}, {"inc", "1"}, {"jmp", "19"}};

// Adds a directory for case files, a program loader and a helper that runs the menu command and
// waits, to the window fixture.
class TestCasesWindowTest : public TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        // Every later WriteCases relies on this directory, so a test stops here when it could not
        // be made.
        ASSERT_TRUE(fDir.isValid());
    }
    void TearDown() override {
        TWindowTest::TearDown();
        // Runs after the base teardown, so the zoom is back at its default for the next test even
        // when a test that set 300 % failed before its own Reset.
        Zoom().Reset();
    }

    void SetMultiply() {
        ProgramTable& table = frm->Table();
        // std::size gives the 24 command pairs, so the grid gets 27 rows: header row 0, the
        // program in rows 1 to 24, and rows 25 and 26 empty.
        const int rows = int(std::size(kMultiply));
        table.SetRowCount(rows + 3);
        for (int r = 0; r < rows; ++r) {
            table.SetCell(ProgramTable::ColCmd, r + 1, QString::fromLatin1(kMultiply[r][0]));
            table.SetCell(ProgramTable::ColParam, r + 1, QString::fromLatin1(kMultiply[r][1]));
        }
        table.RenumberLabels();
    }

    // Always writes the same file name, so a second call overwrites the first file. EXPECT is used
    // instead of ASSERT because gtest's ASSERT macros only work in functions returning void.
    QString WriteCases(const QByteArray& text) {
        const QString path = fDir.filePath(QStringLiteral("faelle.tlt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // The QFile closes when it leaves scope, which flushes the bytes before the caller hands
        // the path on.
        return path;
    }

    // Chooses "Testfälle prüfen..." from the Datei menu and waits for the
    // check to end.
    TdlgTestCases* RunMenuCommand() {
        Action("mnuBtnTestCases")->trigger();
        // The dialog is found by its object name; nullptr means the command never created it.
        auto* dlg = frm->findChild<TdlgTestCases*>(QStringLiteral("dlgTestCases"));
        if (!dlg) return nullptr;
        // Waits at most 500 × 10 ms = 5 s. If the check is still running after that, the dialog is
        // returned anyway, and callers that need a finished check assert !Checking themselves.
        for (int i = 0; i < 500 && dlg->Checking(); ++i)
            QTest::qWait(10);
        return dlg;
    }

    // Reads the display text of one cell. The tests use column 0 for the case number and its file
    // line, 1 for the inputs, 2 for the expected values, 3 for the difference and 5 for the
    // verdict mark.
    QString Cell(TdlgTestCases* dlg, int row, int col) {
        const QAbstractItemModel* model = dlg->sgCases->model();
        return model->data(model->index(row, col)).toString();
    }

    QTemporaryDir fDir;
};

TEST_F(TestCasesWindowTest, MenuItemSitsBelowPrinting) {
    auto* file = frm->findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_TRUE(file);
    const QList<QAction*> items = file->actions();
    const qsizetype at = items.indexOf(Action("mnuBtnTestCases"));
    ASSERT_GT(at, items.indexOf(Action("mnuBtnPrint")));
    ASSERT_LT(at, items.indexOf(Action("mnuBtnExit")));
    EXPECT_EQ(Action("mnuBtnTestCases")->objectName(), "mnuBtnTestCases");
    EXPECT_EQ(Action("mnuBtnTestCases")->text(), "Testfälle prüfen...");
    EXPECT_EQ(Action("mnuBtnTestCases")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    // Cancelling the file choice shows nothing.
    Action("mnuBtnTestCases")->trigger();
    // No file was chosen, so the dialog object exists but stays hidden; the fixture counts one
    // file dialog.
    EXPECT_EQ(prompts.testCaseDialogs, 1);
    auto* dlg = frm->findChild<TdlgTestCases*>(QStringLiteral("dlgTestCases"));
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(TestCasesWindowTest, ChecksTwoCasesAndTakesOverTheFailedOne) {
    SetMultiply();
    // The window's own state, which checking must leave alone.
    RegisterPanel(0)->SetValue(9);
    frm->Registers().SaveUndo();
    const bool changedBefore = frm->Document().FileChanged();
    prompts.testCaseChoice = WriteCases("Typ: word\nRegister: 5\nR1=6 R2=7 => R3=42 R1=6 R2=7\n"
                                        "R1=300 R2=3 => R3=901\n");

    TdlgTestCases* dlg = RunMenuCommand();
    ASSERT_TRUE(dlg);
    ASSERT_FALSE(dlg->Checking());
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(dlg->sgCases->model()->rowCount(), 2);
    EXPECT_EQ(Cell(dlg, 0, 0), "1 (Zeile 3)");
    EXPECT_EQ(Cell(dlg, 0, 1), "R1=6 R2=7");
    EXPECT_EQ(Cell(dlg, 0, 2), "R3=42 R1=6 R2=7");
    EXPECT_EQ(Cell(dlg, 0, 5), "✓");
    EXPECT_EQ(Cell(dlg, 1, 3), "R3 = 900, erwartet 901");
    EXPECT_EQ(Cell(dlg, 1, 5), "✗");
    EXPECT_EQ(dlg->sgCases->model()
                  ->data(dlg->sgCases->model()->index(1, 5), Qt::ForegroundRole)
                  .value<QColor>(),
              QColor(0xC0, 0x00, 0x00));
    EXPECT_TRUE(dlg->lblSummary->text().startsWith("1 von 2 Fällen bestanden"))
        << dlg->lblSummary->text().toStdString();

    // Nothing of the window changed by checking.
    EXPECT_EQ(frm->Registers().DataType(), dtByte);
    EXPECT_EQ(RegisterPanelCount(), 8);
    EXPECT_EQ(RegisterPanel(0)->Value(), 9);
    EXPECT_EQ(frm->Document().FileChanged(), changedBefore);

    // Take over the failed case by a double click on its row.
    const QRect cell = dlg->sgCases->visualRect(dlg->sgCases->model()->index(1, 1));
    // The first click selects the row, and the double click on it takes the case over.
    QTest::mouseClick(dlg->sgCases->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(dlg->sgCases->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(frm->Registers().DataType(), dtWord);
    EXPECT_TRUE(Action("mnuBtnDTWord")->isChecked());
    EXPECT_FALSE(Action("mnuBtnDTByte")->isChecked());
    EXPECT_EQ(Group("grpRegisters")->title(), "Datenregister (Word: 16 bit, unsigned)");
    ASSERT_EQ(RegisterPanelCount(), 5);
    // The five registers from "Register: 5": the case's R1 and R2, the rest 0. 300 fits the word
    // type unreduced.
    const qint32 expected[] = {300, 3, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(RegisterPanel(i)->Value(), expected[i]) << i;
        EXPECT_EQ(RegisterPanel(i)->edValue->text(), QString::number(expected[i])) << i;
    }
    EXPECT_EQ(frm->Engine().PrgPos(), 1);
    EXPECT_EQ(frm->Engine().Steps(), 0);
    EXPECT_EQ(frm->Document().FileChanged(), changedBefore);

    // Stepping through it in the window gives the case's result, and Reset
    // returns to its inputs.
    for (int i = 0; i < 100000 && frm->Table().DecodeRow(frm->Engine().PrgPos()).command != cmdStp;
         ++i)
        frm->Engine().Step();
    EXPECT_EQ(RegisterPanel(2)->Value(), 900);
    // Reset restores the case's inputs: 300 and 3, with R3 back at 0.
    QTest::mouseClick(Button("btnReset"), Qt::LeftButton);
    EXPECT_EQ(RegisterPanel(0)->Value(), 300);
    EXPECT_EQ(RegisterPanel(1)->Value(), 3);
    EXPECT_EQ(RegisterPanel(2)->Value(), 0);
}

// After a case is taken over the main window is the active one, so the
// registers that now hold the case are in view and take the keys.
TEST_F(TestCasesWindowTest, TakingACaseOverBringsTheMainWindowBack) {
    SetMultiply();
    prompts.testCaseChoice = WriteCases("R1=2 R2=3 => R3=6\n");
    TdlgTestCases* dlg = RunMenuCommand();
    ASSERT_TRUE(dlg);
    // The dialog is made active first, so the take-over itself has to give activation back to the
    // main window.
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    dlg->sgCases->selectRow(0);
    QTest::mouseClick(dlg->btnTakeOver, Qt::LeftButton);
    EXPECT_EQ(RegisterPanel(1)->Value(), 3);
    EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    EXPECT_EQ(QApplication::activeWindow(), frm.get());
    EXPECT_TRUE(dlg->isVisible()) << "the results stay open";
}

// At 300 % the results show their text three times as large, rows and
// columns grown with it.
TEST_F(TestCasesWindowTest, TheWindowFollowsTheZoom) {
    SetMultiply();
    prompts.testCaseChoice = WriteCases("R1=2 R2=3 => R3=6\n");
    Zoom().SetPercent(300);
    TdlgTestCases* dlg = RunMenuCommand();
    ASSERT_TRUE(dlg);
    // 300 % of the default 8 pt gives 24 pt. The 90 px first column grows to 270, and rows become
    // 60 px high.
    EXPECT_DOUBLE_EQ(dlg->font().pointSizeF(), 24.0);
    EXPECT_DOUBLE_EQ(dlg->sgCases->font().pointSizeF(), 24.0);
    EXPECT_EQ(dlg->sgCases->verticalHeader()->defaultSectionSize(), 60);
    EXPECT_EQ(dlg->sgCases->columnWidth(0), 270);
    Zoom().Reset();
    // Resetting the zoom while the dialog is open returns it to 8 pt and 90 px.
    EXPECT_DOUBLE_EQ(dlg->font().pointSizeF(), 8.0);
    EXPECT_EQ(dlg->sgCases->columnWidth(0), 90);
}

// The file and summary labels are read by their texts, which change with
// every check; no fixed name hides them.
TEST_F(TestCasesWindowTest, ResultLabelsAreReadByTheirTexts) {
    SetMultiply();
    prompts.testCaseChoice = WriteCases("R1=2 R2=3 => R3=6\n");
    TdlgTestCases* dlg = RunMenuCommand();
    ASSERT_TRUE(dlg);
    for (QLabel* label : {dlg->lblFile, dlg->lblSummary}) {
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(label->text().isEmpty());
        // The accessible name must match the current text, so the test compares the two.
        EXPECT_EQ(iface->text(QAccessible::Name), label->text());
    }
}

TEST_F(TestCasesWindowTest, CheckUsesTheProgramAsItWasWhenItBegan) {
    SetMultiply();
    prompts.testCaseChoice = WriteCases("R1=2 R2=3 => R3=6\n");
    TdlgTestCases* dlg = RunMenuCommand();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(Cell(dlg, 0, 5), "✓");

    // Break the program: the shown results stay those of the snapshot
    // until the user checks again.
    frm->Table().SetCell(ProgramTable::ColCmd, 10, QStringLiteral("dec"));
    EXPECT_EQ(Cell(dlg, 0, 5), "✓");
    // Rechecking takes a new snapshot of the program without asking for a file again.
    QTest::mouseClick(dlg->btnRecheck, Qt::LeftButton);
    for (int i = 0; i < 500 && dlg->Checking(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(Cell(dlg, 0, 5), "✗");
    EXPECT_EQ(prompts.testCaseDialogs, 1) << "checking again asks for no file";
}

TEST_F(TestCasesWindowTest, BadFileShowsEveryErrorAndRunsNothing) {
    SetMultiply();
    prompts.testCaseChoice = WriteCases("R1=2 R2=3 => R3=6\nR1=zwei => R3=6\n");
    TdlgTestCases* dlg = RunMenuCommand();
    ASSERT_TRUE(dlg);
    // One faulty line stops the whole file: even the valid first case is not run.
    EXPECT_EQ(dlg->sgCases->model()->rowCount(), 0);
    EXPECT_TRUE(dlg->mmErrors->isVisible());
    EXPECT_EQ(dlg->mmErrors->toPlainText(),
              "Zeile 2: \"zwei\" ist keine ganze Zahl (erwartet z. B. R1=6).");
    EXPECT_FALSE(dlg->btnTakeOver->isEnabled());
}

TEST_F(TestCasesWindowTest, ManyBadLinesShowFiftyMessagesAndTheCountOfTheRest) {
    SetMultiply();
    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += "R1=2 R2 => R3=6\n";
    prompts.testCaseChoice = WriteCases(text);
    TdlgTestCases* dlg = RunMenuCommand();
    ASSERT_TRUE(dlg);
    const QStringList lines = dlg->mmErrors->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines.first(), "Zeile 1: erwartet wird Register=Wert wie R1=6, gefunden \"R2\".");
    EXPECT_EQ(lines.last(), "... und 150 weitere fehlerhafte Zeilen");
}

TEST_F(TestCasesWindowTest, ValueBeyondTheTypeIsCheckedReducedAndWarnedAbout) {
    SetMultiply();
    // With no Typ line the type is byte, so 300 is read as 300 − 256 = 44, and 44 × 2 = 88 passes.
    prompts.testCaseChoice = WriteCases("R1=300 R2=2 => R3=88\n");
    TdlgTestCases* dlg = RunMenuCommand();
    ASSERT_TRUE(dlg);
    auto* warnings = dlg->findChild<QPlainTextEdit*>(QStringLiteral("mmWarnings"));
    ASSERT_TRUE(warnings);
    EXPECT_TRUE(warnings->isVisible());
    EXPECT_FALSE(warnings->accessibleName().isEmpty());
    EXPECT_EQ(warnings->toPlainText(),
              "Warnung: Zeile 1: R1=300 liegt außerhalb des Registertyps byte (0 bis 255) und "
              "wird als 44 gelesen.");
    // The case is still checked, with the reduced value.
    ASSERT_EQ(dlg->sgCases->model()->rowCount(), 1);
    EXPECT_TRUE(dlg->sgCases->isVisible());
    EXPECT_EQ(Cell(dlg, 0, 1), "R1=44 R2=2");
    EXPECT_EQ(Cell(dlg, 0, 5), "✓");

    // A file without such values shows no warning any more.
    dlg->CheckFile(WriteCases("R1=3 R2=2 => R3=6\n"));
    for (int i = 0; i < 500 && dlg->Checking(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(warnings->isVisible());
}

TEST_F(TestCasesWindowTest, CancelStopsAnEndlessCheckAtOnce) {
    ProgramTable& table = frm->Table();
    table.SetCell(ProgramTable::ColCmd, 1, QStringLiteral("inc"));
    table.SetCell(ProgramTable::ColParam, 1, QStringLiteral("1"));
    table.SetCell(ProgramTable::ColCmd, 2, QStringLiteral("jmp"));
    table.SetCell(ProgramTable::ColParam, 2, QStringLiteral("1"));
    // "inc 1; jmp 1" loops forever, and the step limit of 2000000000 keeps each case running long.
    // Both cases have no inputs.
    prompts.testCaseChoice = WriteCases("Schrittgrenze: 2000000000\n=> R1=0\n=> R1=1\n");
    Action("mnuBtnTestCases")->trigger();
    auto* dlg = frm->findChild<TdlgTestCases*>(QStringLiteral("dlgTestCases"));
    ASSERT_TRUE(dlg);
    // Checking is already true right after the trigger, because the check goes on while events are
    // served.
    ASSERT_TRUE(dlg->Checking());
    // The window stays responsive meanwhile: events are served.
    QTest::qWait(100);
    EXPECT_TRUE(dlg->btnCancel->isEnabled());
    QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
    // Cancel ends the check within the click. The first case reads "abgebrochen", and the second,
    // never started, gets "–".
    EXPECT_FALSE(dlg->Checking());
    ASSERT_EQ(dlg->sgCases->model()->rowCount(), 2);
    EXPECT_EQ(Cell(dlg, 0, 3), "abgebrochen");
    EXPECT_EQ(Cell(dlg, 1, 5), "–");
    EXPECT_TRUE(dlg->lblSummary->text().startsWith("Abgebrochen: 0 von 2 Fällen bestanden"))
        << dlg->lblSummary->text().toStdString();
}

} // namespace
