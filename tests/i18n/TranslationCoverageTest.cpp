// No text of the sources escapes translation: lupdate runs over the folders
// of each translation file into a copy of it, and every text must already
// have a finished translation there.
#include "uTsFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Path to lupdate as the build provides it; every coverage check runs this tool.
const QString kLupdate = QStringLiteral(TOLVAR_LUPDATE);

// Parent folders are made first, so nested paths such as src/a/a.cpp can be written into a fresh
// temporary folder; a file that cannot be opened fails the test.
void Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

// A file that cannot be opened reads as an empty array.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a TS file with one context, TKontext, English as target and German as source language,
// around the given message elements; TKontext is the context the sample sources translate in.
QByteArray TsWith(const QByteArray& messages) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"de\">\n<context>\n"
           "<name>TKontext</name>\n" +
           messages + "</context>\n</TS>\n";
}

TEST(TranslationCoverageTest, FindsSourceTextsTheFileLacksAndLeavesTheFileAlone) {
    QTemporaryDir dir;
    // The source translates two texts, "Alt" and "Neu", while the file written below has only
    // "Alt".
    const QString source = dir.filePath(QStringLiteral("src/a/a.cpp"));
    Write(source,
          "#include <QCoreApplication>\n"
          "QString A() { return QCoreApplication::translate(\"TKontext\", \"Alt\"); }\n"
          "QString B() { return QCoreApplication::translate(\"TKontext\", \"Neu\"); }\n");
    const QString ts = dir.filePath(QStringLiteral("i18n/a_en.ts"));
    Write(ts, TsWith("<message><source>Alt</source><translation>Old</translation></message>\n"));
    // Kept to show afterwards that the check leaves the original file byte for byte as it was.
    const QByteArray before = Read(ts);
    const QString work = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(work);

    const TMissingTranslations lacking = MissingTranslations(
        kLupdate, {dir.filePath(QStringLiteral("src/a"))}, ts, work);
    ASSERT_TRUE(lacking.error.isEmpty()) << lacking.error.toStdString();
    // Missing texts are listed as "context: „text“", so only "Neu" appears here.
    EXPECT_EQ(lacking.missing, QStringList{QStringLiteral("TKontext: „Neu“")});
    EXPECT_EQ(Read(ts), before);

    // With both texts translated, nothing is missing.
    Write(ts, TsWith("<message><source>Alt</source><translation>Old</translation></message>\n"
                     "<message><source>Neu</source><translation>New</translation></message>\n"));
    const TMissingTranslations complete = MissingTranslations(
        kLupdate, {dir.filePath(QStringLiteral("src/a"))}, ts, work);
    ASSERT_TRUE(complete.error.isEmpty()) << complete.error.toStdString();
    EXPECT_TRUE(complete.missing.isEmpty()) << complete.missing.join(u'\n').toStdString();

    // A file not yet written lacks every text.
    const TMissingTranslations noFile = MissingTranslations(
        kLupdate, {dir.filePath(QStringLiteral("src/a"))},
        dir.filePath(QStringLiteral("i18n/b_en.ts")), work);
    ASSERT_TRUE(noFile.error.isEmpty()) << noFile.error.toStdString();
    // For a file that does not exist both texts of a.cpp, "Alt" and "Neu", count as missing, and
    // that is no error.
    EXPECT_EQ(noFile.missing.size(), 2);
}

TEST(TranslationCoverageTest, EveryTextOfTheProgramIsTranslated) {
    const TTranslationMap map = ReadTranslationMap(QStringLiteral(TOLVAR_TRANSLATION_MAP),
                                                   QStringLiteral(TOLVAR_SOURCE_DIR));
    ASSERT_TRUE(map.error.isEmpty()) << map.error.toStdString();
    // One work folder is passed to the check of every unit.
    QTemporaryDir work;
    for (const TTranslationUnit& unit : map.units) {
        // Failures below name the TS file they come from.
        SCOPED_TRACE(unit.tsFile.toStdString());
        const TMissingTranslations result =
            MissingTranslations(kLupdate, unit.folders, unit.tsFile, work.path());
        ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        EXPECT_TRUE(result.missing.isEmpty())
            << "Texte ohne Übersetzung (make update_translations, dann übersetzen):\n"
            << result.missing.join(u'\n').toStdString();
    }
}

TEST(TranslationCoverageTest, EverySourceFolderAndTranslationFileIsInTheMap) {
    const QString root = QStringLiteral(TOLVAR_SOURCE_DIR);
    const TTranslationMap map =
        ReadTranslationMap(QStringLiteral(TOLVAR_TRANSLATION_MAP), root);
    ASSERT_TRUE(map.error.isEmpty()) << map.error.toStdString();
    // claims counts how many units list each folder; every direct subfolder of src must be claimed
    // exactly once, since 0 means no translation file covers it and 2 means two do.
    QMap<QString, int> claims;
    QSet<QString> tsFiles;
    for (const TTranslationUnit& unit : map.units) {
        tsFiles.insert(unit.tsFile);
        for (const QString& folder : unit.folders) {
            // Every folder the map names must exist.
            EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
            ++claims[folder];
        }
    }
    const QDir src(root + QStringLiteral("/src"));
    for (const QString& name : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The folder is cleaned before the lookup, because claims holds the paths as the map
        // resolved them and only equal strings match.
        const QString folder = QDir::cleanPath(src.absoluteFilePath(name));
        // value() gives 0 for a folder no unit lists, so an unclaimed folder fails here as well.
        EXPECT_EQ(claims.value(folder), 1)
            << folder.toStdString() << " gehört zu keiner oder mehr als einer Übersetzungsdatei";
    }
    // TS files are looked for in the map's own folder, and each must be the tsFile of some unit,
    // compared as absolute paths.
    const QDir i18n = QFileInfo(QStringLiteral(TOLVAR_TRANSLATION_MAP)).absoluteDir();
    for (const QString& name : i18n.entryList({QStringLiteral("*.ts")}, QDir::Files))
        EXPECT_TRUE(tsFiles.contains(i18n.absoluteFilePath(name)))
            << name.toStdString() << " fehlt in der Zuordnung";
}

}  // namespace
