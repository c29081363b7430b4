// Reading translation files and finding texts without a finished translation.
#include "uTsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the path of the written file, or an empty string when it cannot be opened for writing.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(text);
    return path;
}

// The same TS skeleton as elsewhere: one context TKontext, English translations of German sources,
// around the given message elements.
QByteArray TsWith(const QByteArray& messages) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"de\">\n<context>\n"
           "<name>TKontext</name>\n" +
           messages + "</context>\n</TS>\n";
}

// One message element of a TS file and whether it must be reported as lacking a translation.
struct TMessageCase {
    const char* name;
    QByteArray message;
    bool untranslated;
};

class TsMessageTest : public ::testing::TestWithParam<TMessageCase> {};

TEST_P(TsMessageTest, FlagsOnlyMessagesInUseWithoutText) {
    QTemporaryDir dir;
    // Each case file holds exactly one message, whose source is "Öffnen" in context TKontext.
    const QString path = WriteFile(dir, QStringLiteral("a_en.ts"), TsWith(GetParam().message));
    const TTsFile file = ReadTsFile(path);
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    ASSERT_EQ(file.messages.size(), 1);
    EXPECT_EQ(file.messages[0].context, QStringLiteral("TKontext"));
    EXPECT_EQ(file.messages[0].source, QStringLiteral("Öffnen"));
    const QStringList untranslated = UntranslatedMessages(file);
    EXPECT_EQ(!untranslated.isEmpty(), GetParam().untranslated);
    if (GetParam().untranslated) {
        // A reported message reads "context: „source“".
        EXPECT_EQ(untranslated, QStringList{QStringLiteral("TKontext: „Öffnen“")});
    }
}

// Reported: an unfinished translation even when it has text, an empty one, and a plural message
// with any empty form. Not reported: a finished text, a plural with every form filled, and
// vanished or obsolete messages even though they are empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, TsMessageTest,
    ::testing::Values(
        TMessageCase{"finished",
                     "<message><source>Öffnen</source><translation>Open</translation></message>",
                     false},
        TMessageCase{"unfinished",
                     "<message><source>Öffnen</source>"
                     "<translation type=\"unfinished\">Open</translation></message>",
                     true},
        TMessageCase{"empty",
                     "<message><source>Öffnen</source><translation></translation></message>",
                     true},
        TMessageCase{"vanished",
                     "<message><source>Öffnen</source>"
                     "<translation type=\"vanished\"></translation></message>",
                     false},
        TMessageCase{"obsolete",
                     "<message><source>Öffnen</source>"
                     "<translation type=\"obsolete\"></translation></message>",
                     false},
        TMessageCase{"plural complete",
                     "<message numerus=\"yes\"><source>Öffnen</source><translation>"
                     "<numerusform>Open one</numerusform><numerusform>Open %n</numerusform>"
                     "</translation></message>",
                     false},
        TMessageCase{"plural with an empty form",
                     "<message numerus=\"yes\"><source>Öffnen</source><translation>"
                     "<numerusform>Open one</numerusform><numerusform></numerusform>"
                     "</translation></message>",
                     true}),
    [](const auto& info) {
        // gtest takes only letters, digits and underscores in names, so spaces become underscores:
        // "plural complete" -> "plural_complete".
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

// Three ways a file fails to read, each giving an error: it is absent, it is not a TS file, or its
// XML is broken.
TEST(TsFileTest, ReportsFilesThatCannotBeRead) {
    QTemporaryDir dir;
    // The error names the file that was asked for.
    const TTsFile missing = ReadTsFile(dir.filePath(QStringLiteral("fehlt.ts")));
    EXPECT_TRUE(missing.error.contains(QStringLiteral("fehlt.ts"))) << missing.error.toStdString();
    // "<html/>" is well-formed XML without a TS root, and the error says so in German.
    const TTsFile notTs = ReadTsFile(WriteFile(dir, QStringLiteral("x.ts"), "<html/>"));
    EXPECT_TRUE(notTs.error.contains(QStringLiteral("keine Übersetzungsdatei")));
    // The XML breaks off inside <source>; only that some error is set is checked.
    const TTsFile broken =
        ReadTsFile(WriteFile(dir, QStringLiteral("y.ts"), TsWith("<message><source>A")));
    EXPECT_FALSE(broken.error.isEmpty());
}

// Map lines read "file.ts: folders": "#" starts a comment to the end of the line, blank lines are
// skipped, folders are split by whitespace and the space after the colon may be left out, as in
// "b_en.ts:src/c".
TEST(TranslationMapTest, ResolvesFilesBesideTheMapAndFoldersFromTheRoot) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("i18n"));
    const QString map = WriteFile(dir, QStringLiteral("i18n/x.map"),
                                  "# Kommentar\n\na_en.ts: src/a src/b  # Rest\nb_en.ts:src/c\n");
    const TTranslationMap read = ReadTranslationMap(map, dir.path());
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.units.size(), 2);
    // TS file names resolve against the map's own folder (i18n), folders against the root given as
    // second argument.
    EXPECT_EQ(read.units[0].tsFile, dir.filePath(QStringLiteral("i18n/a_en.ts")));
    EXPECT_EQ(read.units[0].folders,
              (QStringList{dir.filePath(QStringLiteral("src/a")), dir.filePath(QStringLiteral("src/b"))}));
    EXPECT_EQ(read.units[1].folders, QStringList{dir.filePath(QStringLiteral("src/c"))});

    // A line without a colon is an error that names the map file and the line, here "bad.map:1".
    const QString bad = WriteFile(dir, QStringLiteral("i18n/bad.map"), "a_en.ts src/a\n");
    EXPECT_TRUE(ReadTranslationMap(bad, dir.path()).error.contains(QStringLiteral("bad.map:1")));
}

}  // namespace
