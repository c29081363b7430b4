/*
 * Checks how the help PDF and the example folder are found from the program's folder. The
 * candidate lists name the program's own folder first and the sibling share/tolvar folder second.
 * The Find functions return the first candidate that exists, or an empty string when none does.
 * The Find tests build a bin and share tree in a temporary folder and add entries one at a time,
 * so each step shows which candidate wins.
 */
#include "uInstallPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(InstallPaths, HelpDocumentIsLookedForBesideTheProgramThenInTheShareFolder) {
    // The share candidate is reached by going up one level from bin, so "/opt/tolvar/bin" leads to
    // "/opt/tolvar/share/tolvar".
    EXPECT_EQ(HelpDocumentCandidates("/opt/tolvar/bin"),
              QStringList({"/opt/tolvar/bin/Tolvar Computer XP - Kurzreferenz.pdf",
                           "/opt/tolvar/share/tolvar/Tolvar Computer XP - Kurzreferenz.pdf"}));
}

TEST(InstallPaths, FindHelpDocumentTakesTheFirstThatExists) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(root.filePath("share/tolvar")));
    const QString beside = bin + "/" + HelpDocumentName();
    const QString shared = root.filePath("share/tolvar/") + HelpDocumentName();
    auto touch = [](const QString& path) {
        QFile f(path);
        // Opening for writing creates an empty file, and only its existence matters here.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };

    EXPECT_TRUE(FindHelpDocument(bin).isEmpty());
    touch(shared);
    EXPECT_EQ(FindHelpDocument(bin), shared);
    // Once both files exist, the one beside the program wins, even though it was made after the
    // shared one.
    touch(beside);
    EXPECT_EQ(FindHelpDocument(bin), beside);
}

TEST(InstallPaths, ExampleFolderIsLookedForBesideTheProgramThenInTheShareFolder) {
    EXPECT_EQ(ExampleFolderCandidates("/opt/tolvar/bin"),
              QStringList({"/opt/tolvar/bin/examples", "/opt/tolvar/share/tolvar/examples"}));
}

// Only a folder counts: a file that happens to be called "examples" beside
// the program does not hide the installed folder.
TEST(InstallPaths, FindExampleFolderTakesTheFirstFolderThatExists) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString shared = root.filePath("share/tolvar/examples");
    const QString beside = bin + "/examples";

    EXPECT_TRUE(FindExampleFolder(bin).isEmpty());
    {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A plain file named examples is passed over, and with no shared folder yet the result stays
    // empty.
    EXPECT_TRUE(FindExampleFolder(bin).isEmpty());
    ASSERT_TRUE(QDir().mkpath(shared));
    EXPECT_EQ(FindExampleFolder(bin), shared);
    // The file has to go before a folder of the same name can be made in its place.
    ASSERT_TRUE(QFile::remove(beside));
    ASSERT_TRUE(QDir().mkpath(beside));
    EXPECT_EQ(FindExampleFolder(bin), beside);
}

} // namespace
