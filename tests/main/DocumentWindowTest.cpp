// The document commands and the editor's change marks in the real window,
// on real files.
#include "WindowFixture.h"
#include "uApplication.h"
#include "uComboBoxWTab.h"
#include "uCommentBox.h"
#include "uFrameRegister.h"
#include "uMessageBox.h"
#include "uProgramGrid.h"
#include "uPrompts.h"
#include "uStatusBar.h"
#include "uUtils.h"
#include "ufrmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Extends the window fixture with a temporary folder for real files and with helpers that drive
// the program grid through real mouse and key events. Because gtest builds a new fixture object
// for each test, each test gets its own folder.
class DocumentWindowTest : public TWindowTest {
protected:
    // Only builds the path inside the temporary folder; the file does not have to exist, so tests
    // also use it for files that the window itself will create or fail to find.
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Creates or truncates the file and returns its full path, so a test can hand that path
    // straight to a fake open dialog.
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return Path(name);
    }
    // If the file cannot be opened, readAll returns an empty array, so a byte comparison fails
    // instead of the test crashing.
    static QByteArray Read(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Panel 5 of the status bar is where these tests read the document's name: "[Unbenannt]" while
    // untitled, the bare file name after Open or Save.
    QString FilePanel() const { return statusBar()->PanelText(5); }
    ProgramTable& Table() { return frm->Table(); }

    // Types digits into row `row`'s parameter cell as a user would.
    void TypeParam(int row, const QString& digits) {
        // An ASSERT inside a void helper returns only from the helper, so if the cell cannot be
        // made current no keys are typed, but the test goes on.
        ASSERT_TRUE(sgProgram()->SetCurrentCell(ProgramTable::ColParam, row));
        // Each character arrives as a key event in the in-place editor, so the editor's own
        // filtering of input applies, as in the letters test below.
        QTest::keyClicks(sgProgram()->ParamEditor(), digits);
    }
    // Clicks the command cell of `row`, which opens the chooser there.
    void ClickCommandCell(int row) {
        // CellRect is in the grid's coordinates, while mouse events go to its viewport, so the
        // cell's centre is mapped into the viewport first.
        const QRect cell = sgProgram()->CellRect(ProgramTable::ColCmd, row);
        QTest::mouseClick(sgProgram()->viewport(), Qt::LeftButton, {},
                          sgProgram()->viewport()->mapFrom(sgProgram(), cell.center()));
    }

    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// A first save of an untitled document opens the save dialog once. A later save reuses that name
// without opening the dialog again.
TEST_F(DocumentWindowTest, SaveAsksForANameThenWritesToTheFileWithoutAsking) {
    EXPECT_EQ(FilePanel(), "[Unbenannt]");
    TypeParam(1, "7");
    // A single digit typed into row 1 already marks the document as changed.
    EXPECT_TRUE(frm->Document().FileChanged());
    // The fake save dialog will return this path.
    prompts.saveChoice = Path("prog.tlp");
    // Ctrl+S is sent to the main window, so Save is reached through its shortcut rather than
    // through the action.
    QTest::keyClick(frm.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompts.saveDialogs, 1);
    // Each grid row is written as command, " | ", parameter and CRLF. Here that gives three rows,
    // with 7 in row 1 and no commands. Because the comment is empty, no separator line follows.
    EXPECT_EQ(Read(Path("prog.tlp")), " | 7\r\n | \r\n | \r\n");
    EXPECT_EQ(FilePanel(), "prog.tlp");
    EXPECT_FALSE(frm->Document().FileChanged());

    // "Zählt" makes a second change. In the file the ä is written as the single Windows-1252 byte
    // 0xE4.
    mmComment()->setPlainText(QString::fromUtf8("Zählt"));
    Action("mnuBtnSave")->trigger();
    // The count stays at 1 because the document already has a name.
    EXPECT_EQ(prompts.saveDialogs, 1);
    // The comment follows the "<--+++-->" separator line, again with CRLF line ends.
    EXPECT_EQ(Read(Path("prog.tlp")), " | 7\r\n | \r\n | \r\n<--+++-->\r\nZ\xe4hlt\r\n");
}

// Open replaces the grid, the comment and the file panel. New clears them again, but neither
// touches the data type, the register values, the register count or the program pointer.
TEST_F(DocumentWindowTest, OpenFillsGridCommentAndPanelAndNewKeepsTheMachine) {
    const QString file = Write("z.tlp", "inc | 1\r\njmp | 1\r\n<--+++-->\r\nEndlos\r\n");
    // The machine state that documents never touch.
    Action("mnuBtnDTWord")->trigger();
    // Register panel 0 is set to 300 so that "inc | 1" can later be seen raising it to 301.
    RegisterPanel(0)->SetValue(300);
    QTest::mouseClick(Button("btnStep"), Qt::LeftButton); // row 1 is empty: pointer stays
    // Puts the program back at its start, so the Step after Open executes row 1 of the loaded
    // file.
    frm->Engine().Reset();

    // The fake open dialog returns this file together with filter entry 1.
    prompts.openChoice = {{file, 1}};
    Action("mnuBtnOpen")->trigger();
    // The document has not been changed since the fixture started, so Open does not ask about
    // saving.
    EXPECT_TRUE(prompts.questions.isEmpty()) << "nothing changed, nothing asked";
    EXPECT_EQ(Table().GetCell(ProgramTable::ColCmd, 2), "jmp");
    EXPECT_EQ(mmComment()->toPlainText(), "Endlos");
    EXPECT_EQ(FilePanel(), "z.tlp");
    EXPECT_FALSE(frm->Document().FileChanged());

    // Executes "inc | 1": register panel 0 goes from 300 to 301, and the pointer moves to row 2.
    QTest::mouseClick(Button("btnStep"), Qt::LeftButton); // inc 1: pointer to row 2
    ASSERT_EQ(frm->Engine().PrgPos(), 2);
    Action("mnuBtnNew")->trigger();
    // New leaves three empty rows, as in a fresh window.
    EXPECT_EQ(Table().RowCount(), 3);
    EXPECT_EQ(mmComment()->toPlainText(), "");
    EXPECT_EQ(FilePanel(), "[Unbenannt]");
    EXPECT_EQ(RegisterPanel(0)->Value(), 301);
    EXPECT_EQ(frm->Registers().DataType(), dtWord);
    EXPECT_TRUE(Action("mnuBtnDTWord")->isChecked());
    EXPECT_EQ(frm->Engine().PrgPos(), 2);
    EXPECT_EQ(RegisterPanelCount(), 8);
}

// Four different kinds of edit each mark the document as changed. Each time, the following New
// must ask the German save question exactly once.
TEST_F(DocumentWindowTest, EveryKindOfChangeMakesTheNextNewAsk) {
    // The text in `what` only labels failure output, so a failure shows which kind of edit broke.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"parameter typed", [this] { TypeParam(1, "5"); }},
        {"command picked in the chooser",
         [this] {
             ClickCommandCell(1);
             ASSERT_TRUE(cbxInplace()->isVisible());
             // In an empty command cell, Down in the chooser moves to "jmp", and that command
             // lands in the table at once, without any Return.
             QTest::keyClick(cbxInplace(), Qt::Key_Down);
             EXPECT_EQ(Table().GetCell(ProgramTable::ColCmd, 1), "jmp");
         }},
        {"comment typed", [this] { QTest::keyClicks(mmComment(), "Hallo"); }},
        {"splitter dragged",
         [this] {
             // Qt never shows the splitter's handle at index 0, so the first handle that can be
             // dragged is at index 1.
             QSplitterHandle* handle = splitProgram()->handle(1);
             const QPoint start = handle->rect().center();
             // A drag of 30 pixels upward changes the pane sizes, and that alone must count as a
             // change to the document.
             QTest::mousePress(handle, Qt::LeftButton, {}, start);
             QTest::mouseMove(handle, start - QPoint(0, 30));
             QTest::mouseRelease(handle, Qt::LeftButton, {}, start - QPoint(0, 30));
         }},
    };
    for (const Change& change : changes) {
        // Cleared so that only the question asked in this pass is compared.
        prompts.questions.clear();
        // This New starts each pass from an unchanged document. If it cannot do so, the ASSERT
        // ends the test, because every later check depends on that state.
        Action("mnuBtnNew")->trigger();
        ASSERT_FALSE(frm->Document().FileChanged()) << change.what;
        change.make();
        EXPECT_TRUE(frm->Document().FileChanged()) << change.what;
        Action("mnuBtnNew")->trigger();
        EXPECT_EQ(prompts.questions, QStringList{"Wollen Sie das aktuelle Programm speichern?"})
            << change.what;
    }
}

// The parameter editor rejects letters, so typing them changes nothing and adds no rows. Clearing
// an empty comment is not a change either, but clearing a comment that holds text is.
TEST_F(DocumentWindowTest, LettersInABlankProgramAndClearingNothingAreNoChange) {
    TypeParam(1, "abc");
    TypeParam(2, "x");
    EXPECT_FALSE(frm->Document().FileChanged());
    EXPECT_EQ(Table().RowCount(), 3);
    // Alt+Delete is the shortcut for clearing the comment.
    QTest::keyClick(frm.get(), Qt::Key_Delete, Qt::AltModifier); // "Kommentar löschen"
    EXPECT_FALSE(frm->Document().FileChanged());

    // Clearing a comment that holds text is a change.
    mmComment()->setPlainText("Notiz");
    // Save As first stores "Notiz" under a name, so the document starts unchanged and still has a
    // comment to clear.
    prompts.saveChoice = Path("c.tlp");
    Action("mnuBtnSaveAs")->trigger();
    ASSERT_FALSE(frm->Document().FileChanged());
    QTest::keyClick(frm.get(), Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(mmComment()->toPlainText(), "");
    EXPECT_TRUE(frm->Document().FileChanged());
}

// When the window is closed with unsaved work, the close is stopped if the user answers Ja and the
// save dialog is then cancelled, or if the save fails. Answering Nein lets the close go ahead.
TEST_F(DocumentWindowTest, JaThenCancelledSaveKeepsTheWindowAndTheWork) {
    TypeParam(1, "3");
    prompts.answerJa = true; // save? Ja, then the save dialog is cancelled
    // close() goes through the window's close handling, which asks the save question.
    frm->close();
    EXPECT_TRUE(frm->isVisible());
    EXPECT_FALSE(ApplicationTerminating());
    EXPECT_EQ(Table().GetCell(ProgramTable::ColParam, 1), "3");
    EXPECT_TRUE(frm->Document().FileChanged());

    // A save that fails keeps it open too, with the error in the report.
    prompts.saveChoice = Path("no-such-folder/x.tlp");
    // The folder does not exist, so the file cannot be created. The error is reported and the
    // window stays open.
    frm->close();
    EXPECT_TRUE(frm->isVisible());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().kind, TMessageKind::Error);
    // The path is in quotes, and the reason follows after ". ".
    EXPECT_TRUE(messages.back().text.startsWith(
        QString("Datei \"%1\" kann nicht erstellt werden. ").arg(Path("no-such-folder/x.tlp"))));

    // Nein closes, and the close runs New.
    prompts.answerJa = false;
    // Answering Nein closes the window. The cleared parameter cell shows that the close also ran
    // New.
    frm->close();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(Table().GetCell(ProgramTable::ColParam, 1), "");
}

// Opening a file that does not exist shows one error with the program's caption. The typed work,
// its change mark and the untitled name all stay as they were.
TEST_F(DocumentWindowTest, FailedOpenShowsTheErrorAndKeepsTheDocument) {
    TypeParam(1, "9");
    prompts.openChoice = {{Path("missing.tlp"), 1}};
    Action("mnuBtnOpen")->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, TMessageKind::Error);
    EXPECT_EQ(messages[0].caption, "Tolvar Computer XP");
    EXPECT_TRUE(messages[0].text.startsWith(
        QString("Datei %1 kann nicht geöffnet werden. ").arg(Path("missing.tlp"))));
    // The message ends with a full stop after the reason that follows the first sentence.
    EXPECT_TRUE(messages[0].text.endsWith('.'));
    EXPECT_EQ(Table().GetCell(ProgramTable::ColParam, 1), "9");
    EXPECT_TRUE(frm->Document().FileChanged());
    EXPECT_EQ(FilePanel(), "[Unbenannt]");
}

// Opening with filter entry 3 imports the .tlc file. A plain notice says that this file type is
// not implemented yet, and the panel adds "(importiert)". The imported program counts as changed
// because it is not a saved .tlp.
TEST_F(DocumentWindowTest, ImportAndExportsThroughTheMenus) {
    // Each line holds a command, "*", a parameter and "#" with a row number. The text export below
    // shows inc 1 in row 1 and stp in row 3.
    const QString tlc = Write("p.tlc", "inc*1#1\r\nstp*#3\r\n");
    prompts.openChoice = {{tlc, 3}};
    Action("mnuBtnOpen")->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, TMessageKind::Plain);
    EXPECT_EQ(messages[0].text, "Dieser Dateityp ist noch nicht implementiert.");
    EXPECT_EQ(FilePanel(), "p.tlc (importiert)");
    EXPECT_EQ(Table().RowCount(), 6);
    EXPECT_TRUE(frm->Document().FileChanged());

    prompts.exportChoice = Path("out.txt");
    Action("mnuBtnExpTxt")->trigger();
    // The text export starts with "(importiert)" and an empty line. After that comes one line per
    // row: the row number, a colon, a tab, the command, a tab and the parameter.
    EXPECT_EQ(Read(Path("out.txt")),
              "(importiert)\r\n\r\n1:\tinc\t1\r\n2:\t\t\r\n3:\tstp\t\r\n4:\t\t\r\n5:\t\t\r\n");
    prompts.exportChoice = Path("out.tlc");
    Action("mnuBtnExpBack")->trigger();
    // Exporting back writes only the rows that hold a command, in the same form as the input, so
    // the bytes match.
    EXPECT_EQ(Read(Path("out.tlc")), "inc*1#1\r\nstp*#3\r\n");
    EXPECT_EQ(FilePanel(), "p.tlc (importiert)");
    // Neither export renames the document or clears its change mark.
    EXPECT_TRUE(frm->Document().FileChanged());
}

// Opening a file and saving it under a new name must write exactly the bytes that were read. This
// holds both for Windows-1252 files and for UTF-8 files that start with a byte order mark.
TEST_F(DocumentWindowTest, OpenThenSaveWritesTheBytesThatWereRead) {
    // Every byte Windows-1252 can hold in a line, CR and LF aside.
    QByteArray everyByte;
    // Bytes 1 to 255, leaving out 0, CR and LF, all placed in one comment line.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') everyByte.append(char(b));
    const QByteArray program = "inc | 1\r\njmp | 1\r\n | \r\n";
    // The UTF-8 byte order mark; a saved file must keep it.
    const QByteArray bom = "\xef\xbb\xbf";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"windows-1252: empty lines at the end", program + "<--+++-->\r\nx\r\n\r\n\r\n"},
        {"windows-1252: no-break space, tabs, umlauts, empty lines",
         program + "<--+++-->\r\n\r\nZ\xe4hlt\xa0hoch\r\n\tEinger\xfc"
                   "ckt\t\r\n\r\n\xdf\r\n\r\n"},
        {"windows-1252: every byte", program + "<--+++-->\r\n" + everyByte + "\r\n\r\n"},
        {"utf-8: line and paragraph separators, no-break space",
         bom + program +
             "<--+++-->\r\na\xe2\x80\xa8"
             "b\r\nc\xe2\x80\xa9"
             "d\xc2\xa0\xe2\x86\x92\r\n\r\n"},
        {"utf-8: a lone empty line between text",
         bom + program + "<--+++-->\r\n\xe2\x82\xac\r\n\r\n\xe2\x86\x92\r\n"},
    };
    // Numbers the in and out files, so that each case reads and writes its own pair.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString in = Write(QString("in%1.tlp").arg(n), c.bytes);
        const QString out = Path(QString("out%1.tlp").arg(n++));
        prompts.openChoice = {{in, 1}};
        Action("mnuBtnOpen")->trigger();
        // Checks that Open succeeded. Otherwise Save As would write the previous case's document
        // and hide the real failure.
        ASSERT_EQ(FilePanel(), QFileInfo(in).fileName());
        prompts.saveChoice = out;
        Action("mnuBtnSaveAs")->trigger();
        EXPECT_EQ(Read(out), c.bytes);
    }
    // Not one case may produce a message, neither an error nor an import notice.
    EXPECT_TRUE(messages.empty());
}

// With the German translation installed and the fake prompts removed, New must show a real modal
// QMessageBox. It must have the German question, the program's caption, an icon and exactly the
// buttons Ja and Nein.
TEST_F(DocumentWindowTest, TheRealQuestionBoxReadsJaAndNein) {
    ASSERT_TRUE(InstallGermanTranslation());
    frm->SetPrompts(nullptr);
    TypeParam(1, "1");
    QString text, caption;
    QStringList buttons;
    bool hasIcon = false;
    // Trigger blocks until the box is closed, so a zero timer is used. It fires inside the box's
    // own event loop and can then read the box and click No.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        caption = box->windowTitle();
        hasIcon = box->icon() != QMessageBox::NoIcon;
        // The ampersands that mark mnemonic keys are removed from the button texts.
        for (QAbstractButton* b : box->buttons())
            buttons << b->text().remove('&');
        box->button(QMessageBox::No)->click();
    });
    Action("mnuBtnNew")->trigger();
    EXPECT_EQ(text, "Wollen Sie das aktuelle Programm speichern?");
    EXPECT_EQ(caption, "Tolvar Computer XP");
    // QMessageBox orders its buttons according to the platform, so they are sorted before they are
    // compared.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_TRUE(hasIcon);
    // An empty cell shows that New went on after Nein.
    EXPECT_EQ(Table().GetCell(ProgramTable::ColParam, 1), "") << "Nein: New went on";
}
} // namespace

namespace {
// Ctrl+A selects all text in whichever box has focus: the grid's parameter editor, the comment box
// or a register's value field.
TEST_F(DocumentWindowTest, CtrlASelectsAllTextOfTheFocusedBox) {
    TypeParam(1, "123");
    QLineEdit* param = sgProgram()->ParamEditor();
    // The text is deselected first, so any selection seen afterwards can only come from Ctrl+A.
    param->deselect();
    QTest::keyClick(param, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(param->selectedText(), "123");

    mmComment()->setPlainText("zwei\nZeilen");
    mmComment()->setFocus();
    QTest::keyClick(mmComment(), Qt::Key_A, Qt::ControlModifier);
    // QTextCursor::selectedText reports a paragraph break as U+2029, not as "\n".
    EXPECT_EQ(mmComment()->textCursor().selectedText(), QString("zwei") + QChar(0x2029) + "Zeilen");

    QLineEdit* value = RegisterPanel(2)->edValue;
    value->setFocus();
    value->setText("42");
    value->deselect();
    QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(value->selectedText(), "42");
}
} // namespace

namespace {
// Runs `answer` on the file dialog as soon as it is shown.
void OnFileDialog(std::function<void(QFileDialog*)> answer) {
    // The file dialog runs modally, so the zero timer fires inside its event loop, where the
    // dialog is the active modal widget.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

// Reads the filter entries from the child combo box named "fileTypeCombo". If the dialog has no
// such child, the list comes back empty.
QStringList FilterEntries(QFileDialog* dialog) {
    QStringList entries;
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    for (int i = 0; combo && i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

// The real open dialog offers four filter entries and first shows the entry it was passed. It
// reports back, counting from 1, the entry the user chose, together with the file.
TEST(RealFileDialogs, OpenShowsTheFamiliarEntriesAndReportsTheOneChosen) {
    QTemporaryDir dir;
    // Creates an empty file, so that the dialog has an existing file to accept.
    QFile(dir.filePath("b.tlc")).open(QIODevice::WriteOnly);
    TPrompts prompts;
    QStringList entries;
    int shownEntry = 0;
    OnFileDialog([&](QFileDialog* dialog) {
        entries = FilterEntries(dialog);
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // combo indices start at 0 while entries start at 1. Entry 2 was passed in, so index 1 is
        // expected here.
        shownEntry = combo->currentIndex() + 1;
        combo->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, which Qt only sends on user choice. It is
        // emitted by hand so that the dialog changes its filter.
        emit combo->activated(2);
        dialog->setDirectory(dir.path());
        dialog->selectFile(dir.filePath("b.tlc"));
        static_cast<QDialog*>(dialog)->accept(); // the dialog's own checks run
    });
    QString fileName;
    // Serves as both input and output. It goes in as entry 2, the one shown first; index 2 is then
    // chosen in the combo, so 3 comes back.
    int entry = 2;
    ASSERT_TRUE(prompts.ChooseOpenFile(nullptr, fileName, entry));
    EXPECT_EQ(entries, (QStringList{"Tolvar - Program (*.tlp)", "TLC-Datei (*.tlc)",
                                    "Kompatible Dateien (*.tlp; *.tlc)", "Alle Dateien (*.*)"}));
    EXPECT_EQ(shownEntry, 2);
    EXPECT_EQ(entry, 3);
    EXPECT_EQ(fileName, dir.filePath("b.tlc"));
}

// The real save dialog appends ".tlp" to a name typed without an extension. A cancelled export
// returns false and leaves the name it was given untouched.
TEST(RealFileDialogs, SaveAddsTheExtensionAndCancelChangesNothing) {
    QTemporaryDir dir;
    TPrompts prompts;
    QStringList entries;
    OnFileDialog([&](QFileDialog* dialog) {
        entries = FilterEntries(dialog);
        dialog->setDirectory(dir.path());
        // A bare name with no extension, typed as a user would.
        dialog->selectFile("neu");
        static_cast<QDialog*>(dialog)->accept(); // the dialog's own checks run
    });
    QString fileName;
    ASSERT_TRUE(prompts.ChooseSaveFile(nullptr, fileName));
    EXPECT_EQ(fileName, dir.filePath("neu.tlp"));
    EXPECT_EQ(entries, (QStringList{"Tolvar - Program (*.tlp)", "Alle Dateien (*.*)"}));

    OnFileDialog([&](QFileDialog* dialog) {
        entries = FilterEntries(dialog);
        dialog->reject();
    });
    // A value the dialog would have to overwrite, so the check can prove that the cancelled dialog
    // left it alone.
    QString exportName = "unchanged";
    // expText makes the dialog offer the text export filters.
    EXPECT_FALSE(prompts.ChooseExportFile(nullptr, IDocumentHost::expText, exportName));
    EXPECT_EQ(exportName, "unchanged");
    EXPECT_EQ(entries, (QStringList{"Text - Datei (*.txt)", "Alle Dateien (*.*)"}));
}
} // namespace
