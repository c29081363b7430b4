/*
 * Tests the document's file handling (new, open, save, import, export, restore and opening a copy)
 * against a real ProgramTable and a scripted host that stands in for the window. Each test gets a
 * fresh temporary folder, table, host and document. The host returns scripted answers to questions
 * and file dialogs and records questions, notices, errors, comment lines and the file-name panel,
 * so a test can check both the bytes on disk and what the user would see. Tests about placeholder
 * names switch the current directory into the temporary folder and set it back at their end, and
 * some switch the language at run time to check that names and questions follow it.
 */
#include "uDocument.h"
#include "uTextFile.h"
#include "uTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Answers the window's questions and dialogs as a test scripts them, and
// records what the window would show.
class FakeHost : public IDocumentHost {
public:
    // Every question is recorded and gets the same scripted answer, so one test can check the
    // question texts and also the path taken after Ja or Nein.
    bool AskYesNo(const QString& question) override {
        questions << question;
        return answerJa;
    }
    // The filter index the document offers is kept so a test can see which entry the dialog would
    // open on. Without openChoice this acts as Cancel and leaves both outputs untouched.
    bool ChooseOpenFile(QString& fileName, int& filterIndex) override {
        ++openDialogs;
        shownFilter = filterIndex;
        if (!openChoice) return false;
        fileName = openChoice->first;
        filterIndex = openChoice->second;
        return true;
    }
    // An empty saveChoice acts as Cancel. The counter shows whether Save asked for a name at all.
    bool ChooseSaveFile(QString& fileName) override {
        ++saveDialogs;
        if (!saveChoice) return false;
        fileName = *saveChoice;
        return true;
    }
    // The requested kind is recorded even when the dialog is cancelled.
    bool ChooseExportFile(TExportKind kind, QString& fileName) override {
        exportKinds << kind;
        if (!exportChoice) return false;
        fileName = *exportChoice;
        return true;
    }
    void ShowNotice(const QString& text) override { notices << text; }
    void ReportError(const QString& message) override { errors << message; }
    // These two stand in for the window's comment field: saving appends these lines to the file,
    // and loading or restoring replaces them.
    QStringList CommentLines() override { return comment; }
    void SetCommentLines(const QStringList& lines) override { comment = lines; }
    void SetFileNamePanel(const QString& text) override { panel = text; }
    void MakeFirstParamCurrent() override { ++firstParamCurrent; }

    // Unscripted questions are answered Ja, which leads into the save dialog whenever the document
    // has no usable name.
    bool answerJa = true;
    // The open dialog returns a file name together with the filter entry chosen for it.
    std::optional<std::pair<QString, int>> openChoice;
    std::optional<QString> saveChoice;
    std::optional<QString> exportChoice;

    QStringList questions, notices, errors, comment;
    QList<TExportKind> exportKinds;
    QString panel = "[Unbenannt]";
    int openDialogs = 0, saveDialogs = 0, shownFilter = 0, firstParamCurrent = 0;
};

class DocumentTest : public ::testing::Test {
protected:
    // table and host are declared before doc, so both are fully constructed before the document
    // receives them and are destroyed after it.
    DocumentTest() : doc(table, host) {}

    QString Path(const QString& name) const { return dir.filePath(name); }
    // Open failures are ignored here. The full path is returned so it can be handed straight to
    // the document.
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return Path(name);
    }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // A user's edit: a command in row 1, then the grid's change mark.
    void Edit(const QString& cmd = "inc") {
        // Column 1 of row 1 is the cell the expectations below read back as the row's command.
        table.SetCell(1, 1, cmd);
        doc.MarkChanged();
    }

    QTemporaryDir dir;
    ProgramTable table;
    FakeHost host;
    TDocument doc;
};

TEST_F(DocumentTest, SaveAsksForANameUntilTheDocumentHasAFile) {
    // Right after start: no name, so Save opens the dialog; cancelling changes nothing.
    host.saveChoice.reset();
    Edit();
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 1);
    EXPECT_TRUE(doc.FileChanged());
    EXPECT_EQ(doc.Filename(), "");

    host.saveChoice = Path("a.tlp");
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 2);
    EXPECT_EQ(doc.Filename(), Path("a.tlp"));
    EXPECT_FALSE(doc.FileChanged());
    EXPECT_EQ(host.panel, "a.tlp");
    // Each program row is written as command, " | ", parameter and CRLF. The fresh table gives one
    // filled row and one empty row.
    EXPECT_EQ(Read(Path("a.tlp")), "inc | \r\n | \r\n");

    // Now it writes without asking.
    Edit("dec");
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 2);
    EXPECT_EQ(Read(Path("a.tlp")), "dec | \r\n | \r\n");

    // Deleted on disk: asks again.
    QFile::remove(Path("a.tlp"));
    host.saveChoice.reset();
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 3);
}

TEST_F(DocumentTest, AfterNewOrImportSaveAsksEvenWhenAFileOfThatNameExists) {
    // Files named like the placeholders must never be taken for the document.
    const QString cwd = QDir::currentPath();
    // Files with the placeholders' names are put in the current directory, so a document that used
    // a placeholder as a path would overwrite them.
    QDir::setCurrent(dir.path());
    Write("[Unbenannt]", "keep");
    Write("(importiert)", "keep");
    host.saveChoice.reset();

    doc.New();
    EXPECT_EQ(doc.Filename(), "[Unbenannt]");
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 1);

    // A one-line exchange file. Importing it leaves the document changed and named by the
    // placeholder, while the panel shows the source file's name.
    const QString tlc = Write("p.tlc", "inc*1#1\r\n");
    ASSERT_TRUE(doc.ImportExchange(tlc));
    EXPECT_EQ(doc.Filename(), "(importiert)");
    EXPECT_TRUE(doc.FileChanged());
    EXPECT_EQ(host.panel, "p.tlc (importiert)");
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 2);

    // Neither placeholder file was touched by the two Save attempts.
    EXPECT_EQ(Read(Path("[Unbenannt]")), "keep");
    EXPECT_EQ(Read(Path("(importiert)")), "keep");
    QDir::setCurrent(cwd);
}

TEST_F(DocumentTest, NewAndOpenAskOnlyWhenChangedEachWithItsOwnText) {
    // Every question is answered Nein, so no save dialog can appear in this test.
    host.answerJa = false;
    doc.New();
    host.openChoice.reset();
    // Nothing has been changed yet, so neither New nor a cancelled Open asks anything.
    doc.Open();
    EXPECT_TRUE(host.questions.isEmpty());

    Edit();
    doc.Open();
    Edit();
    doc.New();
    // Open and New each ask once, with different texts: Open about the changes, New about the
    // current program.
    EXPECT_EQ(host.questions,
              (QStringList{QString::fromUtf8("Wollen Sie die Änderungen speichern?"),
                           "Wollen Sie das aktuelle Programm speichern?"}));
    // Nein: New empties the document all the same.
    EXPECT_EQ(table.GetCell(1, 1), "");
    // After New the table has three rows again.
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_FALSE(doc.FileChanged());
    EXPECT_EQ(host.panel, "[Unbenannt]");
}

TEST_F(DocumentTest, JaThenCancelledOpenDialogLeavesTheDocumentSaved) {
    // The document gets a real file first, so Ja in the question can save without a dialog.
    host.saveChoice = Path("a.tlp");
    Edit();
    doc.Save();
    host.comment = {"Notiz"};
    Edit("stp");
    host.openChoice.reset();
    EXPECT_FALSE(doc.Open());
    EXPECT_EQ(host.openDialogs, 1);
    EXPECT_FALSE(doc.FileChanged());
    EXPECT_EQ(table.GetCell(1, 1), "stp");
    // The comment follows the program rows after a separator line; the file holds the edit made
    // just before Open.
    EXPECT_EQ(Read(Path("a.tlp")), "stp | \r\n | \r\n<--+++-->\r\nNotiz\r\n");
}

TEST_F(DocumentTest, JaThenCancelledSaveDialogEndsNewOpenAndClosing) {
    Edit("jmp");
    host.comment = {"wichtig"};
    host.saveChoice.reset();
    host.openChoice = {{Path("x.tlp"), 1}};
    // Ja with a cancelled save dialog stops each of the three. openDialogs staying 0 shows Open
    // stops before its own dialog.
    EXPECT_FALSE(doc.New());
    EXPECT_FALSE(doc.Open());
    EXPECT_FALSE(doc.CloseQuery());
    EXPECT_EQ(host.openDialogs, 0);
    EXPECT_EQ(table.GetCell(1, 1), "jmp");
    EXPECT_EQ(host.comment, QStringList{"wichtig"});
    EXPECT_TRUE(doc.FileChanged());
    // Nein lets closing go ahead and empties the document.
    host.answerJa = false;
    // With Nein, closing proceeds and the document is emptied, as after New.
    EXPECT_TRUE(doc.CloseQuery());
    EXPECT_EQ(table.GetCell(1, 1), "");
}

TEST_F(DocumentTest, FailedWriteFromTheSaveQuestionKeepsEverything) {
    // The chosen folder does not exist, so the save started by Ja from CloseQuery cannot create
    // the file.
    host.saveChoice = Path("missing-folder/a.tlp");
    Edit();
    EXPECT_FALSE(doc.CloseQuery());
    ASSERT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(
        host.errors[0].startsWith(QString::fromUtf8("Datei \"%1\" kann nicht erstellt werden. ")
                                      .arg(Path("missing-folder/a.tlp"))))
        << host.errors[0].toStdString();
    EXPECT_EQ(table.GetCell(1, 1), "inc");
    EXPECT_TRUE(doc.FileChanged());
    // The failed write does not give the document the chosen name.
    EXPECT_EQ(doc.Filename(), "");
}

TEST_F(DocumentTest, FailedOpenLeavesDocumentNameAndFlagUntouched) {
    host.saveChoice = Path("a.tlp");
    Edit();
    doc.Save();
    host.comment = {"bleibt"};
    Edit("dec");
    host.answerJa = false;
    // The missing file is tried through entries 1 and 2, and each attempt reports one error.
    for (int filter : {1, 2}) {
        host.openChoice = {{Path("gone.tlp"), filter}};
        EXPECT_FALSE(doc.Open());
    }
    ASSERT_EQ(host.errors.size(), 2);
    EXPECT_TRUE(host.errors[0].startsWith(
        QString::fromUtf8("Datei %1 kann nicht geöffnet werden. ").arg(Path("gone.tlp"))));
    EXPECT_EQ(table.GetCell(1, 1), "dec");
    EXPECT_EQ(host.comment, QStringList{"bleibt"});
    EXPECT_EQ(doc.Filename(), Path("a.tlp"));
    EXPECT_EQ(host.panel, "a.tlp");
    EXPECT_TRUE(doc.FileChanged());
}

// Entry 1 reads the file natively, so the whole exchange line lands in the command cell. Entry 2
// imports it. Entries 3 and 4 also import but show a notice first. Every import names the document
// by the import placeholder.
TEST_F(DocumentTest, TheFilterEntryChoosesTheReader) {
    // The same exchange file read through each entry of the open dialog.
    host.answerJa = false;
    const QString tlc = Write("p.TLC", "inc*1#2\r\n");
    struct Case {
        int filter;
        bool notice;
        QString row1Cmd; // native reading keeps the whole line as command
        QString filename;
    };
    for (const Case& c : {Case{1, false, "inc*1#2", tlc}, Case{2, false, "", "(importiert)"},
                          Case{3, true, "", "(importiert)"}, Case{4, true, "", "(importiert)"}}) {
        host.notices.clear();
        host.openChoice = {{tlc, c.filter}};
        ASSERT_TRUE(doc.Open()) << c.filter;
        EXPECT_EQ(host.notices.size(), c.notice ? 1 : 0) << c.filter;
        EXPECT_EQ(table.GetCell(1, 1), c.row1Cmd) << c.filter;
        EXPECT_EQ(doc.Filename(), c.filename) << c.filter;
        // The document remembers the entry chosen for each open.
        EXPECT_EQ(doc.OpenFilterIndex(), c.filter);
        // New clears the table between cases; with Nein as the answer it never saves.
        doc.New();
    }
    EXPECT_EQ(host.notices.value(0),
              QString::fromUtf8("Dieser Dateityp ist noch nicht implementiert."));
    // The dialog opens again on the entry chosen last.
    host.openChoice.reset();
    doc.Open();
    // The last case used entry 4, so the dialog is offered on entry 4.
    EXPECT_EQ(host.shownFilter, 4);
    // Entry 3 with a native file reads it as native.
    const QString tlp = Write("q.tlp", "stp | \r\n");
    // Entry 3 with a native file reads it natively: real name, unchanged flag, no import.
    host.openChoice = {{tlp, 3}};
    doc.Open();
    EXPECT_EQ(table.GetCell(1, 1), "stp");
    EXPECT_EQ(doc.Filename(), tlp);
    EXPECT_FALSE(doc.FileChanged());
}

TEST_F(DocumentTest, CommandLineFileOpensOnceByItsExtension) {
    host.answerJa = false;
    const QString tlc = Write("P.TLC", "inc*1#1\r\n");
    // Only the first argument is opened. Its extension is matched regardless of case, so "P.TLC"
    // is imported. The first parameter cell is made current once.
    doc.FormShow({tlc, "ignored"});
    EXPECT_EQ(doc.Filename(), "(importiert)");
    EXPECT_TRUE(doc.Loaded());
    EXPECT_EQ(host.firstParamCurrent, 1);
    EXPECT_TRUE(host.questions.isEmpty());

    // A later showing does not open it again.
    doc.New();
    // FormShow opens the command-line file only once, so after New the name stays the placeholder.
    doc.FormShow({tlc});
    EXPECT_EQ(doc.Filename(), "[Unbenannt]");

    TDocument other(table, host);
    const QString any = Write("prog.txt", "dec | 3\r\n");
    // An extension other than the exchange one is read as a native program under its real name.
    other.FormShow({any});
    EXPECT_EQ(table.GetCell(1, 1), "dec");
    EXPECT_EQ(other.Filename(), any);

    TDocument missing(table, host);
    host.errors.clear();
    // A missing command-line file is skipped silently: no error, no name, but the document still
    // counts as loaded.
    missing.FormShow({Path("nothere.tlp")});
    EXPECT_TRUE(missing.Loaded());
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(missing.Filename(), "");

    TDocument noArgs(table, host);
    noArgs.FormShow({});
    // With no arguments nothing is loaded.
    EXPECT_FALSE(noArgs.Loaded());
}

TEST_F(DocumentTest, ExportsLeaveNameAndFlagAlone) {
    host.saveChoice = Path("z.tlp");
    Edit();
    doc.Save();
    Edit("stp");
    host.comment = {"Ende"};
    host.exportChoice = Path("out.tlc");
    doc.ExportExchangeFile();
    host.exportChoice = Path("out.txt");
    doc.ExportTextFile();
    EXPECT_EQ(host.exportKinds, (QList<IDocumentHost::TExportKind>{IDocumentHost::expExchange,
                                                                   IDocumentHost::expText}));
    // One exchange line is written for the filled row; the empty second row gives no line.
    EXPECT_EQ(Read(Path("out.tlc")), "stp*#1\r\n");
    // The text export has the file's base name, a blank line, numbered tab-separated rows, a blank
    // line, then "Kommentar:" and the comment lines.
    EXPECT_EQ(Read(Path("out.txt")),
              "z.tlp\r\n\r\n1:\tstp\t\r\n2:\t\t\r\n\r\nKommentar:\r\nEnde\r\n");
    EXPECT_EQ(doc.Filename(), Path("z.tlp"));
    EXPECT_TRUE(doc.FileChanged());

    host.exportChoice = Path("no/such/folder.tlc");
    // An export into a missing folder reports one error. The cancelled export below adds none.
    doc.ExportExchangeFile();
    EXPECT_EQ(host.errors.size(), 1);
    host.exportChoice.reset();
    doc.ExportTextFile(); // cancelled: nothing happens
    EXPECT_EQ(host.errors.size(), 1);
}
} // namespace

// The placeholder names and the questions follow the language of the
// moment, also for a document named before the change; in either language
// a file that happens to carry a placeholder's name is never saved to.
TEST_F(DocumentTest, PlaceholdersFollowTheLanguageAndNeverNameAFile) {
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QStringList placeholders{"[Unbenannt]", "(importiert)", "[Untitled]", "(imported)"};
    for (const QString& name : placeholders)
        Write(name, "keep");
    host.saveChoice.reset();
    // InstallTranslations switches the language of the running application, and the document
    // updates its panel and placeholders in response.
    QCoreApplication& app = *QCoreApplication::instance();

    // At start the panel shows a new document's placeholder, the name is empty.
    ASSERT_TRUE(InstallTranslations(app, "en"));
    // At start the name is empty and only the panel shows the new-document placeholder.
    EXPECT_EQ(host.panel, "[Untitled]");
    EXPECT_EQ(doc.Filename(), "");
    ASSERT_TRUE(InstallTranslations(app, "de"));
    EXPECT_EQ(host.panel, "[Unbenannt]");

    doc.New();
    ASSERT_TRUE(InstallTranslations(app, "en"));
    // After New, Filename returns the placeholder itself, translated at the time it is read.
    EXPECT_EQ(doc.Filename(), "[Untitled]");
    EXPECT_EQ(host.panel, "[Untitled]");
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 1);

    Edit();
    host.answerJa = false;
    EXPECT_TRUE(doc.New());
    // The Nein answer still lets New go ahead; the question is asked in the current language.
    EXPECT_EQ(host.questions.last(), "Do you want to save the current program?");

    ASSERT_TRUE(doc.ImportExchange(Write("p.tlc", "inc*1#1\r\n")));
    EXPECT_EQ(doc.Filename(), "(imported)");
    EXPECT_EQ(host.panel, "p.tlc (imported)");
    ASSERT_TRUE(InstallTranslations(app, "de"));
    EXPECT_EQ(doc.Filename(), "(importiert)");
    EXPECT_EQ(host.panel, "p.tlc (importiert)");
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 2);

    // An example opened as a copy is named like a new document in the
    // language of the moment.
    ASSERT_TRUE(doc.OpenCopy(Write("example.tlp", "inc | 1\r\n")));
    ASSERT_TRUE(InstallTranslations(app, "en"));
    EXPECT_EQ(doc.Filename(), "[Untitled]");
    EXPECT_EQ(host.panel, "example.tlp (copy)");
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 3);
    ASSERT_TRUE(InstallTranslations(app, "de"));
    EXPECT_EQ(host.panel, "example.tlp (Kopie)");

    // A real file keeps its name whatever the language.
    host.saveChoice = Path("a.tlp");
    // SaveAs to a real path makes the name independent of the language.
    ASSERT_TRUE(doc.SaveAs());
    ASSERT_TRUE(InstallTranslations(app, "en"));
    EXPECT_EQ(doc.Filename(), Path("a.tlp"));
    EXPECT_EQ(host.panel, "a.tlp");
    ASSERT_TRUE(InstallTranslations(app, "de"));

    // No Save in any language wrote to a file named like a placeholder.
    for (const QString& name : placeholders)
        EXPECT_EQ(Read(Path(name)), "keep") << name.toStdString();
    QDir::setCurrent(cwd);
}

namespace {
// One restore scenario: the name the recovery copy recorded and the name and panel expected
// afterwards.
struct TRestoreCase {
    const char* what;
    QString originalName; // as the recovery copy recorded it
    QString filename;     // the document's name afterwards
    QString panel;
};

TEST_F(DocumentTest, RestoredWorkIsUnsavedUnderTheNameItCameFrom) {
    // The comment line is stored with the single byte 0xE4, and the expectations read it back as
    // ä.
    const QString copy = Write("copy.tlp", "inc | 1\r\n<--+++-->\r\nZ\xe4hlt\r\n");
    const TRestoreCase cases[] = {
        {"named", "/home/anna/prog.tlp", "/home/anna/prog.tlp", "prog.tlp"},
        {"without a file", "", "[Unbenannt]", "[Unbenannt]"},
    };
    for (const TRestoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from New so the previous case's restored work does not carry over.
        ASSERT_TRUE(doc.New());
        ASSERT_TRUE(doc.Restore(copy, c.originalName));
        EXPECT_EQ(table.GetCell(ProgramTable::ColCmd, 1), "inc");
        EXPECT_EQ(host.comment, QStringList{QString::fromUtf8("Zählt")});
        EXPECT_TRUE(doc.FileChanged());
        EXPECT_EQ(doc.Filename(), c.filename);
        EXPECT_EQ(host.panel, c.panel);
        // The next New asks, as for any unsaved work.
        host.answerJa = false;
        host.questions.clear();
        ASSERT_TRUE(doc.New());
        // The restored work counts as unsaved, so New asks its usual question.
        EXPECT_EQ(host.questions, QStringList{TDocument::AskSaveProgramText()});
    }
}

TEST_F(DocumentTest, ACopyThatCannotBeReadIsToldAndTheDocumentStays) {
    Edit("dec");
    // Restore fails on a missing copy, reports an error naming it and leaves the current table and
    // name as they were.
    EXPECT_FALSE(doc.Restore(Path("missing.tlp"), "/home/anna/prog.tlp"));
    ASSERT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(host.errors[0].contains("missing.tlp"));
    EXPECT_EQ(table.GetCell(ProgramTable::ColCmd, 1), "dec");
    EXPECT_EQ(doc.Filename(), "");
}

// An example opens as a copy: its program and comment, no name, unchanged;
// Save asks for a name and the original is never written, not even when
// the user picks it in the save dialog (directly or through a link).
TEST_F(DocumentTest, OpenCopyTakesTheProgramButNeverTheFile) {
    const QByteArray original = "inc | 1\r\njmp | 1\r\n<--+++-->\r\nZaehlt\r\n";
    const QString example = Write("example.tlp", original);
    // The link lets the test check that protection also covers a path that leads to the original
    // indirectly.
    ASSERT_TRUE(QFile::link(example, Path("link.tlp")));

    ASSERT_TRUE(doc.OpenCopy(example));
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.GetCell(1, 1), "inc");
    EXPECT_EQ(table.GetCell(2, 2), "1");
    EXPECT_EQ(host.comment, QStringList{"Zaehlt"});
    EXPECT_EQ(doc.Filename(), UntitledName());
    EXPECT_FALSE(doc.FileChanged());
    EXPECT_EQ(host.panel, "example.tlp" + TDocument::CopySuffixText());

    Edit("dec");
    for (const QString& target : {example, Path("link.tlp")}) {
        SCOPED_TRACE(target.toStdString());
        host.errors.clear();
        host.saveChoice = target;
        EXPECT_FALSE(doc.Save());
        // Both the original and the link are refused with the same error, and the original's bytes
        // stay the same.
        EXPECT_EQ(host.errors, QStringList{TDocument::KeepOriginalText().arg(target)});
        EXPECT_EQ(Read(example), original);
        EXPECT_TRUE(doc.FileChanged());
        EXPECT_EQ(doc.Filename(), UntitledName());
    }

    // Another name takes the copy; the original stays protected afterwards.
    host.saveChoice = Path("mine.tlp");
    EXPECT_TRUE(doc.Save());
    // Three dialogs: the two refused targets plus this accepted one.
    EXPECT_EQ(host.saveDialogs, 3);
    EXPECT_EQ(Read(Path("mine.tlp")), "dec | 1\r\njmp | 1\r\n<--+++-->\r\nZaehlt\r\n");
    EXPECT_EQ(doc.Filename(), Path("mine.tlp"));
    // Even after the document has its own name, writing directly to the example is still refused.
    EXPECT_FALSE(doc.SaveProgram(example));
    EXPECT_EQ(Read(example), original);
}

TEST_F(DocumentTest, OpenCopyAsksLikeOpenAndAFailedReadKeepsTheDocument) {
    const QString example = Write("example.tlp", "inc | 1\r\n");
    Edit("stp");
    host.answerJa = false;
    ASSERT_TRUE(doc.OpenCopy(example));
    // With unsaved work, OpenCopy asks the same question as Open.
    EXPECT_EQ(host.questions, QStringList{TDocument::AskSaveChangesText()});

    // Ja, then the save dialog cancelled: the user's work stays.
    Edit("dec");
    host.answerJa = true;
    host.saveChoice.reset();
    // Ja followed by a cancelled save dialog aborts OpenCopy and keeps the edit.
    EXPECT_FALSE(doc.OpenCopy(example));
    EXPECT_EQ(table.GetCell(1, 1), "dec");
    EXPECT_TRUE(doc.FileChanged());

    // A missing file: an error, the document as it was.
    host.answerJa = false;
    // A missing example gives one error and leaves the table, the flag and the placeholder name
    // unchanged.
    EXPECT_FALSE(doc.OpenCopy(Path("missing.tlp")));
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_EQ(table.GetCell(1, 1), "dec");
    EXPECT_TRUE(doc.FileChanged());
    EXPECT_EQ(doc.Filename(), UntitledName());
}

} // namespace
