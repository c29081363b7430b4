// The menu "Datei › Beispiele" in the real window: its items, the copy an
// example opens as, the registers it sets up, and the shipped file that
// stays as it is.
#include "WindowFixture.h"
#include "uDataType.h"
#include "uExampleMenu.h"
#include "uExamples.h"
#include "uMainStatusBar.h"
#include "uProgramFile.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs each test against a private copy of the shipped examples. The example menu is pointed at
// that copy, so nothing a test does can write to the originals.
class ExamplesWindowTest : public TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A copy of the shipped examples, so that a fault cannot harm the
        // originals.
        folder = dir.filePath("examples");
        // TOLVAR_EXAMPLES_DIR is the path to the shipped examples. The iterator walks its files,
        // language subfolders included.
        QDirIterator it(QStringLiteral(TOLVAR_EXAMPLES_DIR), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            // Keeps each file's path relative to the source root. For example,
            // <examples>/de/addition.tlp becomes folder/de/addition.tlp.
            const QString target = folder + source.mid(QStringLiteral(TOLVAR_EXAMPLES_DIR).size());
            // QFile::copy does not create folders, so the language subfolder is made first.
            QDir().mkpath(QFileInfo(target).absolutePath());
            ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
        }
        frm->ExampleMenu().SetFolder(folder);
    }

    // For example, Program("de", "addition") gives folder/de/addition.tlp.
    QString Program(const QString& language, const QString& name) const {
        return folder + u'/' + language + u'/' + name + QStringLiteral(".tlp");
    }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    // Each example's menu item is named "mnuBtnExample_" followed by the file name without its
    // extension. The lookup returns nullptr when there is no such item.
    QAction* Item(const QString& name) const {
        return Menu("mnuExamples")->findChild<QAction*>(QStringLiteral("mnuBtnExample_") + name);
    }
    // The item texts in menu order, so comparisons also check the order.
    QStringList Captions() const {
        QStringList captions;
        for (QAction* a : Menu("mnuExamples")->actions())
            captions << a->text();
        return captions;
    }
    static QStringList Titles(const QList<TExample>& examples) {
        QStringList titles;
        for (const TExample& e : examples)
            titles << e.title;
        return titles;
    }
    // Sets the register state the way the menu and the button would. It checks the data type's
    // action, runs the handler that applies it (the same one for every type), then sets the count
    // through the spin box and its button's handler.
    void SetRegisters(TDataType type, int count) {
        frm->Actions().CheckDataType(type);
        frm->mnuBtnDTByteClick();
        seRegCount()->setValue(count);
        frm->btnSetRegCountClick();
    }

    QTemporaryDir dir;
    QString folder;
};

TEST_F(ExamplesWindowTest, TheSubmenuFollowsOpenAndListsTheExamplesOfTheLanguage) {
    QMenu* file = Menu("mnuFile");
    QMenu* examples = Menu("mnuExamples");
    const QList<QAction*> items = file->actions();
    // Finds Open's position in the menu, so that the next item can be checked to be the examples
    // submenu.
    const qsizetype open = items.indexOf(Action("mnuBtnOpen"));
    ASSERT_GE(open, 0);
    ASSERT_LT(open + 1, items.size());
    EXPECT_EQ(items[open + 1], examples->menuAction());
    EXPECT_EQ(examples->title(), "Beispiele");
    EXPECT_EQ(examples->accessibleName(), "Beispiele");

    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        // Rebuilds the list for the given language, without going through a language source.
        frm->ExampleMenu().Rebuild(language);
        const QList<TExample> expected = ListExamples(folder, language);
        ASSERT_FALSE(expected.isEmpty());
        // The captions must equal the example titles in the order ListExamples gives them.
        EXPECT_EQ(Captions(), Titles(expected));
        for (const TExample& e : expected) {
            QAction* item = Item(e.name);
            ASSERT_NE(item, nullptr) << e.name.toStdString();
            EXPECT_TRUE(item->isEnabled());
            // Each item's tooltip is the example's summary.
            EXPECT_EQ(item->toolTip(), e.summary);
        }
    }
}

// The interface language changes at run time: the menu asks its language
// source again and shows that language's titles.
TEST_F(ExamplesWindowTest, ALanguageChangeRebuildsTheList) {
    QString language = "de";
    // The source reads the local variable each time, so changing `language` changes what the menu
    // sees on its next rebuild.
    frm->ExampleMenu().SetLanguageSource([&] { return language; });
    EXPECT_EQ(Captions(), Titles(ListExamples(folder, "de")));
    language = "en";
    // A LanguageChange event sent to the menu makes it ask its language source again and rebuild.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(Menu("mnuExamples"), &change);
    EXPECT_EQ(frm->ExampleMenu().Language(), "en");
    EXPECT_EQ(Captions(), Titles(ListExamples(folder, "en")));
    // Makes sure that the two languages really have different titles, so the check above proves
    // the switch.
    EXPECT_NE(Captions(), Titles(ListExamples(folder, "de")));
}

// Both an empty language folder and a folder that does not exist lead to one disabled placeholder
// item.
TEST_F(ExamplesWindowTest, NoExamplesShowOneDisabledItem) {
    // Only the "de" subfolder exists here, and it holds no files.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("empty/de")));
    for (const QString& where : {dir.filePath("empty"), dir.filePath("missing")}) {
        SCOPED_TRACE(where.toStdString());
        frm->ExampleMenu().SetFolder(where);
        const QList<QAction*> items = Menu("mnuExamples")->actions();
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0]->objectName(), "mnuBtnExampleNone");
        EXPECT_EQ(items[0]->text(), "(keine Beispiele gefunden)");
        EXPECT_FALSE(items[0]->isEnabled());
    }
}

// Opened through the menu, an example is a copy: Save goes to the save
// dialog, choosing the shipped file there is refused, and the shipped file
// keeps every byte.
TEST_F(ExamplesWindowTest, AnExampleOpensAsACopyThatSaveNeverWritesBack) {
    const QString shipped = Program("de", "addition");
    const QByteArray original = Read(shipped);
    ProgramTable expected;
    QStringList expectedComment;
    // Reads the expected grid and comment lines straight from the file, for comparison with what
    // the menu loads.
    LoadProgram(shipped, expected, expectedComment);

    Item("addition")->trigger();
    ASSERT_EQ(frm->Table().RowCount(), expected.RowCount());
    // Rows start at 1, and columns 0 to 2 of each row are compared.
    for (int r = 1; r < expected.RowCount(); ++r)
        for (int c = 0; c <= 2; ++c)
            EXPECT_EQ(frm->Table().GetCell(c, r), expected.GetCell(c, r)) << r;
    // The comment lines appear in the comment box joined with "\n".
    EXPECT_EQ(mmComment()->toPlainText(), expectedComment.join(u'\n'));
    // The document stays untitled. Only the panel shows the example's name followed by the copy
    // suffix.
    EXPECT_EQ(frm->Document().Filename(), kUntitledName);
    EXPECT_FALSE(frm->Document().FileChanged());
    EXPECT_EQ(statusBar()->PanelText(pnlFile), "addition.tlp" + TDocument::kCopySuffix);

    // Save on an opened example goes to the save dialog, never to the shipped file.
    Action("mnuBtnSave")->trigger();
    EXPECT_EQ(prompts.saveDialogs, 1);
    // Choosing the shipped file itself is refused with the kKeepOriginal message, and its bytes
    // stay the same.
    prompts.saveChoice = shipped;
    Action("mnuBtnSave")->trigger();
    EXPECT_EQ(prompts.saveDialogs, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, TDocument::kKeepOriginal.arg(shipped));
    EXPECT_EQ(Read(shipped), original);

    prompts.saveChoice = dir.filePath("mine.tlp");
    Action("mnuBtnSave")->trigger();
    EXPECT_EQ(frm->Document().Filename(), dir.filePath("mine.tlp"));
    // A different name is accepted. The file holds the same text that ProgramFileText builds from
    // the expected grid and comment, in Latin-1.
    EXPECT_EQ(Read(dir.filePath("mine.tlp")),
              ProgramFileText(expected, expectedComment).toLatin1());
    EXPECT_EQ(Read(shipped), original);
}

TEST_F(ExamplesWindowTest, UnsavedWorkIsOfferedForSavingFirst) {
    // The cell is set directly in the table, so MarkChanged is needed to make the document count
    // as changed.
    frm->Table().SetCell(1, 1, "inc");
    frm->Document().MarkChanged();
    // The question comes first. A Ja followed by a cancelled save leaves the work and its change
    // mark in place.
    prompts.answerJa = true; // Ja, then the save dialog is cancelled
    Item("copy")->trigger();
    EXPECT_EQ(prompts.questions, QStringList{TDocument::kAskSaveChanges});
    EXPECT_EQ(frm->Table().GetCell(1, 1), "inc");
    EXPECT_TRUE(frm->Document().FileChanged());

    prompts.answerJa = false;
    Item("copy")->trigger();
    // After Nein the example opens: "isz" is row 1's command in the copy example.
    EXPECT_EQ(frm->Table().GetCell(1, 1), "isz");
}

// The register type of the case file is chosen; the count only grows.
TEST_F(ExamplesWindowTest, TheExampleSetsUpTheRegistersItNeeds) {
    // Each case starts from another register state. The type always becomes the example's type,
    // while the count becomes the larger of the old count and what the example needs. For example,
    // if the example needed 3 registers and 8 were already set, the count would stay 8.
    const struct {
        const char* example;
        TDataType type;
        int count;
    } cases[] = {{"multiplication", dtByte, 3},
                 {"multiplication", dtSmallInt, 12},
                 {"addition", dtWord, 1},
                 {"addition", dtByte, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + std::to_string(c.type) + " " +
                     std::to_string(c.count));
        SetRegisters(c.type, c.count);
        TExampleRegisters needs;
        // Reads from the example file the register type and count it needs, so the expected values
        // come from the file rather than from the test.
        ASSERT_TRUE(ReadExampleRegisters(Program("de", c.example), needs));
        Item(c.example)->trigger();
        EXPECT_EQ(frm->Registers().DataType(), needs.type);
        EXPECT_EQ(frm->Registers().Count(), std::max(c.count, needs.count));
        EXPECT_EQ(RegisterPanelCount(), frm->Registers().Count());
        EXPECT_EQ(frm->Actions().CheckedDataType(), needs.type);
        // The register group's title follows the type that was applied.
        EXPECT_EQ(Group("grpRegisters")->title(), DataTypeCaption(needs.type));
    }
}

// During a run the example opens as Open would, but the registers, which
// the run uses, stay as they are; a notice says what the example needs.
TEST_F(ExamplesWindowTest, DuringARunTheRegistersAreLeftAlone) {
    // A two-row endless loop, "inc 1" then "jmp 1", so the run only ends when it is stopped.
    frm->Table().SetCell(1, 1, "inc");
    frm->Table().SetCell(2, 1, "1");
    frm->Table().SetCell(1, 2, "jmp");
    frm->Table().SetCell(2, 2, "1");
    tbSpeed()->setValue(0);
    TExampleRegisters needs;
    ASSERT_TRUE(ReadExampleRegisters(Program("de", "multiplication"), needs));
    // The example has to need a type other than Byte. Otherwise registers that were left alone
    // could not be told apart from registers that were set up.
    ASSERT_NE(needs.type, dtByte);

    bool sawRun = false;
    // The Start click below returns only after the run has ended. So the checks run from a timer
    // during the run, and the timer also stops it.
    QTimer::singleShot(200, frm.get(), [&] {
        sawRun = frm->Engine().Running();
        Item("multiplication")->trigger();
        EXPECT_EQ(frm->Table().GetCell(1, 1), "isz");
        // The run keeps its registers: Byte and 8, whatever the example needs.
        EXPECT_EQ(frm->Registers().DataType(), dtByte);
        EXPECT_EQ(frm->Registers().Count(), 8);
        ASSERT_EQ(messages.size(), 1u);
        // Instead, a notice names the needed type's menu caption and the needed count.
        EXPECT_TRUE(messages[0].text.contains(DataTypeMenuCaption(needs.type)))
            << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QString::number(needs.count)));
        // Stops the run, so that the Start click can return.
        if (frm->Engine().Running()) frm->btnStopClick();
    });
    QTest::mouseClick(Button("btnStart"), Qt::LeftButton);
    EXPECT_TRUE(sawRun);
    EXPECT_FALSE(frm->Engine().Running());
}

// With the keyboard alone: in the open menu "Datei" the arrow keys reach
// "Beispiele", Right opens it, and Return opens the item chosen there.
TEST_F(ExamplesWindowTest, TheKeyboardReachesAnExample) {
    QMenu* file = Menu("mnuFile");
    file->popup(frm->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    // Down is pressed one time more than the submenu's index, because the first press only
    // highlights the first item.
    const qsizetype steps = file->actions().indexOf(Menu("mnuExamples")->menuAction());
    for (qsizetype i = 0; i <= steps; ++i)
        QTest::keyClick(file, Qt::Key_Down);
    ASSERT_EQ(file->activeAction(), Menu("mnuExamples")->menuAction());
    // Right opens the highlighted submenu.
    QTest::keyClick(file, Qt::Key_Right);
    QMenu* examples = Menu("mnuExamples");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(examples));
    // The first Down in the opened submenu highlights its first example.
    QTest::keyClick(examples, Qt::Key_Down);
    ASSERT_NE(examples->activeAction(), nullptr);
    const QString chosen = examples->activeAction()->objectName();
    QTest::keyClick(examples, Qt::Key_Return);
    // The expected panel text is the example's name, taken from the item's object name without its
    // prefix, plus ".tlp" and the copy suffix.
    const QString panel =
        chosen.mid(QStringLiteral("mnuBtnExample_").size()) + ".tlp" + TDocument::kCopySuffix;
    // qWaitFor keeps processing events until the opened example shows up in the panel or the wait
    // times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return statusBar()->PanelText(pnlFile) == panel; }))
        << statusBar()->PanelText(pnlFile).toStdString();
}

} // namespace
