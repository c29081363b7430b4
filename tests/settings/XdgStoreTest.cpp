/*
 * Runs the freedesktop file-type store against the real command-line tools, with the XDG folders
 * inside a temporary folder. The store is used through the settings dialog's SetStore and through
 * the free functions LinkFileType, FileTypeLinked and UnlinkFileType. It can also be read key by
 * key through OpenKey, ReadDefault and CloseKey. SetUp checks the tools, saves and clears the
 * desktop variables and makes an executable script, and TearDown restores those variables. Here
 * HOME and PATH are not in the cleared list, so they keep the values of the running process. The
 * tests check linking and unlinking through the dialog, Exec quoting, a foreign system type, and
 * the XDG directory defaults.
 */
#include "uFileTypes.h"
#include "uXdgFileTypeStore.h"
#include "udlgSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The freedesktop store against the real tools (xdg-utils, shared-mime-info,
// desktop-file-utils, File::MimeInfo), with every XDG folder in a temporary
// folder, so that neither the user's home nor the system's database counts.
class XdgStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        for (const char* tool : {"xdg-mime", "update-mime-database", "update-desktop-database",
                                 "desktop-file-validate", "mimetype", "perl"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                << tool << " is missing; scripts/deps.sh installs it";
        // Only the variables in kVariables are cleared. HOME and PATH are not among them, so the
        // tools still resolve and the home directory stays the real one.
        for (const char* name : kVariables) {
            saved.emplace_back(name, qgetenv(name));
            savedSet.push_back(qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
        qputenv("XDG_DATA_HOME", Path("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
        qputenv("XDG_DATA_DIRS", Path("system").toUtf8());
        QDir().mkpath(Path("system"));
        // exe is a shell script that only exits with code 0, which is enough for a valid Exec
        // line.
        exe = MakeProgram(Path("bin/tolvar"));
    }

    void TearDown() override {
        // Restores the variables in the order they were saved. Ones unset before are removed
        // again, not set to an empty value.
        for (size_t i = 0; i < saved.size(); ++i) {
            if (savedSet[i])
                qputenv(saved[i].first, saved[i].second);
            else
                qunsetenv(saved[i].first);
        }
    }

    QString Path(const char* relative) const { return tmp.filePath(QString::fromUtf8(relative)); }

    static QString MakeProgram(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // Runs a tool; its standard output, trimmed. `exitCode` gets its code.
    static QString Run(const QString& program, const QStringList& arguments,
                       int* exitCode = nullptr, QString* errors = nullptr) {
        QProcess process;
        process.start(program, arguments);
        // If the 60-second wait runs out, an expectation fails, but the exit code and any output
        // read so far are still returned.
        EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
        if (exitCode) *exitCode = process.exitCode();
        if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString FileType(const char* name) {
        // Only the name differs between calls and the content stays the same, so case differences
        // such as Y.TLC are tested by name.
        const QString doc = Path("docs/") + QLatin1String(name);
        QDir().mkpath(Path("docs"));
        QFile file(doc);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("inc 1\n");
        file.close();
        return Run(QStringLiteral("xdg-mime"),
                   {QStringLiteral("query"), QStringLiteral("filetype"), doc});
    }
    QString DefaultApp(const char* mime) {
        return Run(QStringLiteral("xdg-mime"),
                   {QStringLiteral("query"), QStringLiteral("default"), QLatin1String(mime)});
    }
    static QString ReadText(const QString& path) {
        QFile file(path);
        // Gives an empty string for a missing file, which the existence checks rely on not
        // matching any real content.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Desktop and session hints are cleared so no desktop of the machine running the tests shows
    // through.
    static constexpr const char* kVariables[] = {
        "XDG_DATA_HOME",       "XDG_CONFIG_HOME",          "XDG_DATA_DIRS",   "XDG_CONFIG_DIRS",
        "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",      "DESKTOP_SESSION", "KDE_FULL_SESSION",
        "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID", "XDG_MENU_PREFIX"};
    std::vector<std::pair<const char*, QByteArray>> saved;
    std::vector<bool> savedSet;
    QTemporaryDir tmp;
    QString exe;
};

TEST_F(XdgStoreTest, DialogLinksBothTypesForXdgMimeAndUnlinksThemAgain) {
    // Someone else's defaults must survive both ways.
    QDir().mkpath(Path("config"));
    const QString otherDefaults =
        QStringLiteral("[Default Applications]\ntext/plain=editor.desktop;\n"
                       "\n[Added Associations]\nimage/png=viewer.desktop;\n");
    {
        // These foreign defaults must come through linking and unlinking byte for byte.
        QFile list(Path("config/mimeapps.list"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(otherDefaults.toUtf8());
    }
    TXdgFileTypeStore store;
    QWidget owner;
    owner.show();
    auto* dlg = new TdlgSettings(&owner);
    // The dialog reads and writes through the store given here, and the program path is set before
    // the first showing.
    dlg->SetStore(&store);
    dlg->SetExePath(exe);

    dlg->open();
    EXPECT_FALSE(dlg->cbLinkedTLP->isChecked());
    EXPECT_FALSE(dlg->cbLinkedTLC->isChecked());
    EXPECT_NE(FileType("x.tlp"), QStringLiteral("application/x-tolvar-program"));
    QTest::mouseClick(dlg->cbLinkedTLP, Qt::LeftButton);
    QTest::mouseClick(dlg->cbLinkedTLC, Qt::LeftButton);
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    ASSERT_FALSE(dlg->isVisible());

    EXPECT_EQ(FileType("x.tlp"), QStringLiteral("application/x-tolvar-program"));
    EXPECT_EQ(FileType("Y.TLC"), QStringLiteral("application/x-tolvar-tlc"));
    EXPECT_EQ(DefaultApp("application/x-tolvar-program"), TXdgFileTypeStore::kDesktopId);
    EXPECT_EQ(DefaultApp("application/x-tolvar-tlc"), TXdgFileTypeStore::kDesktopId);
    const QString entry = ReadText(store.DesktopEntryPath());
    // This store quotes the program path in the Exec line even when the path needs no quoting.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"") + exe + QStringLiteral("\" %f\n")))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=org.example.tolvar\n")));
    EXPECT_TRUE(entry.contains(
        QStringLiteral("\nMimeType=application/x-tolvar-program;application/x-tolvar-tlc;\n")));
    const QString package = ReadText(store.PackagePath());
    EXPECT_TRUE(package.contains(QStringLiteral("<comment>Tolvar - Program</comment>")));
    EXPECT_TRUE(package.contains(QStringLiteral("<comment>TLC-Datei</comment>")));

    dlg->open();
    EXPECT_TRUE(dlg->cbLinkedTLP->isChecked());
    EXPECT_TRUE(dlg->cbLinkedTLC->isChecked());
    // Unchecking ".tlp" alone leaves ".tlc" working.
    QTest::mouseClick(dlg->cbLinkedTLP, Qt::LeftButton);
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    // Unlinking ".tlp" alone removes its glob and its default but keeps the ".tlc" mapping and
    // default.
    EXPECT_NE(FileType("x.tlp"), QStringLiteral("application/x-tolvar-program"));
    EXPECT_EQ(DefaultApp("application/x-tolvar-program"), QString());
    EXPECT_EQ(FileType("y.tlc"), QStringLiteral("application/x-tolvar-tlc"));
    EXPECT_EQ(DefaultApp("application/x-tolvar-tlc"), TXdgFileTypeStore::kDesktopId);

    dlg->open();
    EXPECT_FALSE(dlg->cbLinkedTLP->isChecked());
    EXPECT_TRUE(dlg->cbLinkedTLC->isChecked());
    QTest::mouseClick(dlg->cbLinkedTLC, Qt::LeftButton);
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    EXPECT_NE(FileType("y.tlc"), QStringLiteral("application/x-tolvar-tlc"));
    EXPECT_EQ(DefaultApp("application/x-tolvar-tlc"), QString());
    // What we wrote is gone; the other defaults are as they were.
    EXPECT_FALSE(QFile::exists(store.PackagePath()));
    EXPECT_FALSE(QFile::exists(store.DesktopEntryPath()));
    EXPECT_EQ(ReadText(Path("config/mimeapps.list")), otherDefaults);
    dlg->open();
    EXPECT_FALSE(dlg->cbLinkedTLP->isChecked());
    EXPECT_FALSE(dlg->cbLinkedTLC->isChecked());
    // Closes the final showing without applying it.
    dlg->reject();
}

TEST_F(XdgStoreTest, ExecStartsExactlyAProgramWithAnAwkwardPath) {
    const QString awkward = MakeProgram(
        Path("odd dir/a \"quoted\" $HOME `tick` back\\slash 100% 'single'/tolvar prog"));
    TXdgFileTypeStore store;
    // The extension is passed without its dot. The validator and the Perl parser then check that
    // the quoted Exec line names exactly the awkward path.
    ASSERT_TRUE(LinkFileType(store, QStringLiteral("tlp"), QStringLiteral("Tolvar - Program"),
                             QStringLiteral("Tolvar - Program"), awkward, QStringLiteral("%1"), 1));

    int code = -1;
    QString errors;
    const QString report =
        Run(QStringLiteral("desktop-file-validate"), {store.DesktopEntryPath()}, &code, &errors);
    EXPECT_EQ(code, 0) << report.toStdString() << errors.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("error"))) << report.toStdString();

    // An independent reader of desktop entries splits the command back.
    const QString doc = Path("docs/my program.tlp");
    // The split arguments are joined with NUL, which can't occur in a path, so the comparison sees
    // argument boundaries exactly.
    const QString split = Run(QStringLiteral("perl"),
                              {QStringLiteral("-MFile::DesktopEntry"), QStringLiteral("-e"),
                               QStringLiteral("my $e = File::DesktopEntry->new($ARGV[0]);"
                                              "print join(\"\\0\", $e->parse_Exec($ARGV[1]));"),
                               store.DesktopEntryPath(), doc},
                              &code, &errors);
    EXPECT_EQ(code, 0) << errors.toStdString();
    EXPECT_EQ(split.split(QChar(0)), QStringList({awkward, doc}));
}

TEST_F(XdgStoreTest, AnExtensionOfTheSystemDatabaseCountsButIsNotOursToDelete) {
    QDir().mkpath(Path("system/mime/packages"));
    {
        QFile other(Path("system/mime/packages/other.xml"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("<?xml version=\"1.0\"?>\n"
                    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                    "  <mime-type type=\"application/x-other-tlp\"><comment>Other</comment>"
                    "<glob pattern=\"*.tlp\"/></mime-type>\n</mime-info>\n");
    }
    int code = -1;
    Run(QStringLiteral("update-mime-database"), {Path("system/mime")}, &code);
    ASSERT_EQ(code, 0);
    // The foreign package must be active before the store is asked, or the checks below would
    // prove nothing.
    ASSERT_EQ(FileType("x.tlp"), QStringLiteral("application/x-other-tlp"));

    TXdgFileTypeStore store;
    EXPECT_TRUE(FileTypeLinked(store, QStringLiteral(".tlp")));
    EXPECT_FALSE(FileTypeLinked(store, QStringLiteral(".tlc")));
    // Opening ".tlp" as a key succeeds, and its default value is the foreign MIME type, taken from
    // the system database. The key is closed before the unlink call.
    EXPECT_TRUE(store.OpenKey(QStringLiteral(".tlp")));
    EXPECT_EQ(store.ReadDefault(), QStringLiteral("application/x-other-tlp"));
    store.CloseKey();
    // Unlinking returns false and leaves both the foreign type and its package file in place.
    EXPECT_FALSE(UnlinkFileType(store, QStringLiteral("tlp")));
    EXPECT_EQ(FileType("x.tlp"), QStringLiteral("application/x-other-tlp"));
    EXPECT_TRUE(QFile::exists(Path("system/mime/packages/other.xml")));
}

// Without a fixture, this test saves and restores the three variables itself. Only an absolute
// value is taken, and unset, empty or relative values give the standard defaults.
TEST(XdgDirsTest, UnsetEmptyOrRelativeVariablesGiveTheDefaults) {
    struct Case {
        const char* value; // nullptr: unset
        bool useValue;
    };
    const Case cases[] = {
        {nullptr, false}, {"", false}, {"relative/dir", false}, {"/abs/dir", true}};
    const QByteArray old[] = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME"),
                              qgetenv("XDG_DATA_DIRS")};
    const bool wasSet[] = {qEnvironmentVariableIsSet("XDG_DATA_HOME"),
                           qEnvironmentVariableIsSet("XDG_CONFIG_HOME"),
                           qEnvironmentVariableIsSet("XDG_DATA_DIRS")};
    const QString home = QDir::homePath();
    for (const Case& c : cases) {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"}) {
            if (c.value)
                qputenv(name, c.value);
            else
                qunsetenv(name);
        }
        const TXdgDirs dirs = XdgDirsFromEnvironment();
        const QString tag = QString::fromUtf8(c.value ? c.value : "(unset)");
        EXPECT_EQ(dirs.dataHome, c.useValue ? QString::fromUtf8(c.value) : home + "/.local/share")
            << tag.toStdString();
        EXPECT_EQ(dirs.configHome, c.useValue ? QString::fromUtf8(c.value) : home + "/.config")
            << tag.toStdString();
        EXPECT_EQ(dirs.dataDirs, c.useValue ? QStringList{QString::fromUtf8(c.value)}
                                            : QStringList({"/usr/local/share", "/usr/share"}))
            << tag.toStdString();
    }
    const char* names[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"};
    // Restores each variable to its earlier state, removing those that were unset.
    for (int i = 0; i < 3; ++i) {
        if (wasSet[i])
            qputenv(names[i], old[i]);
        else
            qunsetenv(names[i]);
    }
}
