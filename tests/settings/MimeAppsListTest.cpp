/*
 * Tests editing a mimeapps.list file: putting a desktop entry first among the default applications
 * of a MIME type, reading that list, and removing entries again. Each case starts from a fresh
 * temporary file and links twice, to show that the second link changes nothing. It then unlinks
 * and compares the whole file text, so any change to unrelated lines or sections shows.
 */
#include "uMimeAppsList.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString kMime = QStringLiteral("application/x-tolvar-tlc");
const QString kOurs = QStringLiteral("ours.desktop");

QString ReadText(const QString& path) {
    QFile file(path);
    // "-" matches no expected content, so a missing file fails the comparison.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("-");
}
} // namespace

// Putting our entry first and taking it out again leaves the file as it was.
TEST(MimeAppsList, PuttingFirstAndRemovingGivesTheOldListBack) {
    // Where unlinked is given, removal leaves a normalised file rather than the old text. An
    // emptied [Default Applications] header stays, and a list without its final ";" gets one.
    const struct {
        const char* what;
        const char* before; // nullptr: no file
        const char* linked;
        const char* unlinked = nullptr; // nullptr: as before
    } cases[] = {
        {"no file", nullptr, "[Default Applications]\napplication/x-tolvar-tlc=ours.desktop;\n",
         "[Default Applications]\n"},
        {"another default",
         "[Default Applications]\ntext/plain=ed.desktop;\napplication/x-tolvar-tlc=other.desktop;\n",
         "[Default Applications]\ntext/plain=ed.desktop;\n"
         "application/x-tolvar-tlc=ours.desktop;other.desktop;\n"},
        {"several, ours among them",
         "[Default Applications]\napplication/x-tolvar-tlc=a.desktop;ours.desktop;b.desktop;\n",
         "[Default Applications]\napplication/x-tolvar-tlc=ours.desktop;a.desktop;b.desktop;\n",
         // Ours does not come back where it stood among the others.
         "[Default Applications]\napplication/x-tolvar-tlc=a.desktop;b.desktop;\n"},
        {"other sections only",
         "[Added Associations]\napplication/x-tolvar-tlc=other.desktop;\n",
         "[Added Associations]\napplication/x-tolvar-tlc=other.desktop;\n\n"
         "[Default Applications]\napplication/x-tolvar-tlc=ours.desktop;\n",
         "[Added Associations]\napplication/x-tolvar-tlc=other.desktop;\n\n"
         "[Default Applications]\n"},
        {"same type in another section",
         "[Added Associations]\napplication/x-tolvar-tlc=x.desktop;\n[Default Applications]\n"
         "application/x-tolvar-tlc=other.desktop\n",
         "[Added Associations]\napplication/x-tolvar-tlc=x.desktop;\n[Default Applications]\n"
         "application/x-tolvar-tlc=ours.desktop;other.desktop;\n",
         "[Added Associations]\napplication/x-tolvar-tlc=x.desktop;\n[Default Applications]\n"
         "application/x-tolvar-tlc=other.desktop;\n"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config/mimeapps.list"));
        // In the no-file case even the config directory is missing, so PutDefaultApplicationFirst
        // has to create it.
        if (c.before) {
            QDir().mkpath(dir.filePath(QStringLiteral("config")));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.before);
        }
        // Ours goes to the front and the others keep their order behind it. A missing [Default
        // Applications] section is appended after a blank line, and other sections, even ones
        // listing the same type, stay untouched.
        ASSERT_TRUE(PutDefaultApplicationFirst(path, kMime, kOurs)) << c.what;
        EXPECT_EQ(ReadText(path), QString::fromUtf8(c.linked)) << c.what;
        EXPECT_EQ(DefaultApplications(path, kMime).value(0), kOurs) << c.what;
        // A second link changes nothing.
        ASSERT_TRUE(PutDefaultApplicationFirst(path, kMime, kOurs)) << c.what;
        EXPECT_EQ(ReadText(path), QString::fromUtf8(c.linked)) << c.what;

        ASSERT_TRUE(RemoveDefaultApplications(path, kMime, {kOurs})) << c.what;
        EXPECT_EQ(ReadText(path), QString::fromUtf8(c.unlinked ? c.unlinked : c.before)) << c.what;
    }
}

TEST(MimeAppsList, RemovingWhatIsNotListedLeavesTheFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mimeapps.list"));
    // With no file, removal succeeds without creating one.
    EXPECT_TRUE(RemoveDefaultApplications(path, kMime, {kOurs}));
    EXPECT_FALSE(QFile::exists(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Default Applications]\napplication/x-tolvar-tlc=other.desktop;\n# note\n");
    file.close();
    // Nothing listed here is ours, so the file keeps its exact text, comment line included.
    EXPECT_TRUE(RemoveDefaultApplications(path, kMime, {kOurs}));
    EXPECT_EQ(ReadText(path),
              QStringLiteral("[Default Applications]\napplication/x-tolvar-tlc=other.desktop;\n# note\n"));
    EXPECT_EQ(DefaultApplications(path, kMime), QStringList{QStringLiteral("other.desktop")});
}
