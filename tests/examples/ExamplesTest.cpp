/*
 * Checks how example programs are found and described. ListExamples scans one language subfolder
 * for .tlp files and takes the title and summary from the comment lines after the <--+++--> line.
 * ExampleCaseFile maps a program to its .tlt case file one folder up, and ReadExampleRegisters
 * reads the register type and count from that file. Temporary folders built with Write cover the
 * edge cases. Two further tests check the shipped examples: matching German and English sets,
 * readable cases, and comments that name the registers their cases need.
 */
#include "uExamples.h"
#include "uProgramFile.h"
#include "uTestCases.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates any missing parent folders, writes the bytes and returns the absolute path, so
// expectations can compare it with TExample::programFile; a failed open is reported but the test
// goes on.
QString Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    return QFileInfo(path).absoluteFilePath();
}

QStringList Names(const QList<TExample>& examples) {
    QStringList names;
    for (const TExample& e : examples)
        names << e.name;
    return names;
}

class ExampleFolderTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(ExampleFolderTest, ListsTheProgramsOfOneLanguageByTitle) {
    const QString zeta =
        Write(Path("de/zeta.tlp"), "stp | \r\n<--+++-->\r\n  Addieren  \r\nR1 + R2\r\n");
    Write(Path("de/alpha.tlp"), "stp | \r\n<--+++-->\r\nZählen\r\n");
    Write(Path("de/Mitte.tlp"), "stp | \r\n");
    Write(Path("de/notes.txt"), "stp | \r\n<--+++-->\r\nAaa\r\n");
    // A folder with the .tlp ending and the .txt file above must both be left out of the list.
    QDir().mkpath(Path("de/folder.tlp"));
    Write(Path("en/other.tlp"), "stp | \r\n<--+++-->\r\nOther\r\n");

    const QList<TExample> de = ListExamples(dir.path(), "de");
    // Titles from the first comment line (trimmed), the name without one;
    // sorted by title, not by file name.
    EXPECT_EQ(Names(de), QStringList({"zeta", "Mitte", "alpha"}));
    // Sorted by title: Addieren (zeta), Mitte, then ZÃ¤hlen (alpha), which is what the UTF-8 bytes
    // of Zählen give when read as Windows-1252.
    ASSERT_EQ(de.size(), 3);
    EXPECT_EQ(de[0].title, "Addieren");
    EXPECT_EQ(de[0].summary, "R1 + R2");
    EXPECT_EQ(de[0].programFile, zeta);
    // Mitte.tlp has no separator line, so its title falls back to the file name and its summary is
    // empty.
    EXPECT_EQ(de[1].title, "Mitte");
    EXPECT_EQ(de[1].summary, "");
    // Without a byte-order mark the file is Windows-1252.
    EXPECT_EQ(de[2].title, QString::fromUtf8("ZÃ¤hlen"));

    EXPECT_EQ(Names(ListExamples(dir.path(), "en")), QStringList{"other"});
}

TEST_F(ExampleFolderTest, NothingToListGivesAnEmptyList) {
    Write(Path("de/a.tlp"), "stp | \r\n");
    const struct {
        const char* what;
        QString folder, language;
    } cases[] = {
        {"no folder given", "", "de"},
        {"no language given", dir.path(), ""},
        {"folder missing", Path("missing"), "de"},
        {"language missing", dir.path(), "fr"},
        {"folder is a file", Path("de/a.tlp"), "de"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(ListExamples(c.folder, c.language).isEmpty()) << c.what;
}

TEST_F(ExampleFolderTest, TheCaseFileStandsBesideTheLanguageFolders) {
    // The language folder is dropped and only the last suffix is replaced, so my.prog.tlp becomes
    // my.prog.tlt.
    EXPECT_EQ(ExampleCaseFile("/x/examples/de/addition.tlp"), "/x/examples/addition.tlt");
    EXPECT_EQ(ExampleCaseFile("/x/examples/en/my.prog.tlp"), "/x/examples/my.prog.tlt");

    const QString program = Write(Path("en/sum.tlp"), "stp | \r\n");
    TExampleRegisters registers;
    EXPECT_FALSE(ReadExampleRegisters(program, registers)) << "no case file";
    // The case file lies one level above en/, beside the language folders, where ExampleCaseFile
    // points.
    Write(Path("sum.tlt"), "Typ: word\nRegister: 5\nR1=1 => R1=1\n");
    ASSERT_TRUE(ReadExampleRegisters(program, registers));
    EXPECT_EQ(registers.type, dtWord);
    EXPECT_EQ(registers.count, 5);
    // This second file, with type nibble and no Register line, counts as a case file with errors,
    // so the read must yield false.
    Write(Path("sum.tlt"), "Typ: nibble\nR1=1 => R1=1\n");
    EXPECT_FALSE(ReadExampleRegisters(program, registers)) << "a case file with errors";
}

// The examples shipped with the program.
class ShippedExamples : public ::testing::Test {
protected:
    // TOLVAR_EXAMPLES_DIR must be defined as a string literal when the tests are built.
    static QString Folder() { return QStringLiteral(TOLVAR_EXAMPLES_DIR); }
};

TEST_F(ShippedExamples, BothLanguagesHoldTheSameExamplesWithCases) {
    const QList<TExample> de = ListExamples(Folder(), "de");
    const QList<TExample> en = ListExamples(Folder(), "en");
    // Both lists are sorted before comparing, since ListExamples orders each language by its own
    // titles.
    QStringList deNames = Names(de), enNames = Names(en);
    deNames.sort();
    enNames.sort();
    EXPECT_EQ(deNames, enNames);
    for (const char* required : {"addition", "multiplication", "copy", "subtraction", "comparison",
                                 "division", "endless_loop"})
        EXPECT_TRUE(deNames.contains(required)) << required;
    // Every example in either language needs a readable case file and a summary line.
    for (const TExample& e : de + en) {
        TExampleRegisters registers;
        EXPECT_TRUE(ReadExampleRegisters(e.programFile, registers)) << e.programFile.toStdString();
        EXPECT_FALSE(e.summary.isEmpty()) << e.programFile.toStdString();
    }
}

// The two files of an example differ only in their comment, and each
// comment names the register type and count that its cases run with.
TEST_F(ShippedExamples, ProgramsAgreeAndCommentsNoteTheRegisters) {
    const struct {
        const char* language;
        const char* note; // captures the type key and the count
    } languages[] = {
        {"de", R"(^Registertyp: (\w+) .*, Register: (\d+)$)"},
        {"en", R"(^Register type: (\w+) .*, registers: (\d+)$)"},
    };
    // Each German example drives one pass, and its English twin is found by the same name under
    // en/.
    for (const TExample& example : ListExamples(Folder(), "de")) {
        SCOPED_TRACE(example.name.toStdString());
        TExampleRegisters needs;
        ASSERT_TRUE(ReadExampleRegisters(example.programFile, needs));
        ProgramTable german;
        for (const auto& language : languages) {
            SCOPED_TRACE(language.language);
            const QString file = QDir(Folder()).filePath(QString(language.language) + u'/' +
                                                         example.name + QStringLiteral(".tlp"));
            ProgramTable table;
            QStringList comment;
            ASSERT_NO_THROW(LoadProgram(file, table, comment));
            // The languages array lists de first, so german is loaded before the English table is
            // compared with it.
            if (QLatin1String(language.language) == QLatin1String("de")) {
                LoadProgram(file, german, comment);
            } else {
                ASSERT_EQ(table.RowCount(), german.RowCount());
                // Row 0 and column 0 are not compared; only the cells of columns 1 and 2 in the
                // rows from 1 on must match.
                for (int r = 1; r < table.RowCount(); ++r)
                    for (int c = 1; c <= 2; ++c)
                        EXPECT_EQ(table.GetCell(c, r).toStdString(),
                                  german.GetCell(c, r).toStdString())
                            << "row " << r;
            }
            const QRegularExpression note(QString::fromLatin1(language.note));
            QRegularExpressionMatch found;
            // The first comment line that matches wins. For instance "Register type: word x,
            // registers: 5" captures "word" and "5".
            for (const QString& line : comment)
                if (!found.hasMatch()) found = note.match(line);
            ASSERT_TRUE(found.hasMatch()) << comment.join(u'\n').toStdString();
            EXPECT_EQ(found.captured(1).toStdString(), DataTypeKey(needs.type).toStdString());
            EXPECT_EQ(found.captured(2).toInt(), needs.count);
        }
    }
}

} // namespace
