/*
 * Runs the freedesktop file-type registrar and the settings dialog against the real command-line
 * tools. HOME, PATH and every XDG folder point inside a temporary folder. SetUp checks that the
 * tools exist, saves and clears the desktop-related variables, and makes an executable script;
 * TearDown restores each variable. Helpers run tools and ask xdg-mime for a file's type or a
 * type's default entry. The tests cover linking and unlinking through the dialog, quoting awkward
 * program paths in the Exec line, leaving another package's MIME type alone, opening through
 * xdg-open, restoring an earlier default, and a user link beside an installed package.
 */
#include "uXdgFileTypeRegistrar.h"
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

// The freedesktop registration against the real tools (xdg-utils, shared-mime-info,
// desktop-file-utils, File::MimeInfo), with every XDG folder in a temporary
// folder, so that neither the user's home nor the system's database counts.
class XdgRegistrarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Each tool must be on the PATH. A missing one fails here, with a hint, instead of as a
        // puzzling mismatch later.
        for (const char* tool : {"xdg-mime", "update-mime-database", "update-desktop-database",
                                 "desktop-file-validate", "mimetype", "perl"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                << tool << " is missing; scripts/deps.sh installs it";
        // PATH is among the cleared variables, so it is read first and put back straight after the
        // loop. Tools still resolve while every other listed variable is gone.
        const QByteArray path = qgetenv("PATH");
        for (const char* name : kVariables) {
            saved.emplace_back(name, qgetenv(name));
            savedSet.push_back(qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
        qputenv("PATH", path);
        // HOME also points into the temporary folder, so any tool that falls back to the home
        // directory stays away from the user's files.
        qputenv("HOME", Path("home").toUtf8());
        qputenv("XDG_DATA_HOME", Path("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
        qputenv("XDG_DATA_DIRS", Path("system").toUtf8());
        QDir().mkpath(Path("system"));
        // exe is a shell script that only exits with code 0. Linking only needs a real executable
        // path.
        exe = MakeProgram(Path("bin/tolvar"));
    }

    void TearDown() override {
        // saved and savedSet are indexed in parallel. A variable that was set gets its old bytes
        // back, and one that was unset is removed again.
        for (size_t i = 0; i < saved.size(); ++i) {
            if (savedSet[i])
                qputenv(saved[i].first, saved[i].second);
            else
                qunsetenv(saved[i].first);
        }
    }

    // Every path the tests use lies inside tmp, which removes its folder when the fixture is
    // destroyed.
    QString Path(const char* relative) const { return tmp.filePath(QString::fromUtf8(relative)); }

    static QString MakeProgram(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        // The owner execute bit is added after writing, so tools and Exec lines can run the
        // script.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // Runs a tool; its standard output, trimmed. `exitCode` gets its code.
    static QString Run(const QString& program, const QStringList& arguments,
                       int* exitCode = nullptr, QString* errors = nullptr) {
        QProcess process;
        process.start(program, arguments);
        // If the 60-second wait runs out, an expectation fails, but the exit code and any output
        // read so far are still handed back.
        EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
        if (exitCode) *exitCode = process.exitCode();
        if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString FileType(const char* name) {
        // Every document gets the same one-line content, and only the name varies between calls
        // (for example x.tlp or Y.TLC). Any difference in the answer therefore comes from the
        // name.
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
        // Empty output means no default is set for the type, which the unlinking checks compare
        // against.
        return Run(QStringLiteral("xdg-mime"),
                   {QStringLiteral("query"), QStringLiteral("default"), QLatin1String(mime)});
    }
    static QString ReadText(const QString& path) {
        QFile file(path);
        // A missing or unreadable file gives an empty string, so a comparison with real content
        // fails instead of throwing.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static bool WriteText(const QString& path, const QString& text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // True only when the file opened and every byte of the UTF-8 text was written.
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }

    // Installs the package as the system would: the packaged desktop entry
    // and MIME package in the system folder, with their databases refreshed,
    // and the packaged program "tolvar" on the PATH. Gives that program.
    QString InstallPackage() {
        const QString installed = MakeProgram(Path("system-bin/tolvar"));
        // The installed copy goes in its own folder at the front of PATH, so the bare name in the
        // packaged entry resolves to it first.
        qputenv("PATH", Path("system-bin").toUtf8() + ':' + qgetenv("PATH"));
        const QString packaging = QStringLiteral(TOLVAR_SOURCE_DIR "/resources/linux/");
        // The packaged desktop entry and MIME package are copied from the source tree into the
        // system data folder named by XDG_DATA_DIRS.
        EXPECT_TRUE(WriteText(Path("system/applications/org.example.tolvar.desktop"),
                              ReadText(packaging + QStringLiteral("org.example.tolvar.desktop"))));
        EXPECT_TRUE(WriteText(Path("system/mime/packages/org.example.tolvar.xml"),
                              ReadText(packaging + QStringLiteral("org.example.tolvar.xml"))));
        int code = -1;
        // Both databases are rebuilt so the copied files take effect, and each rebuild must exit
        // with 0.
        Run(QStringLiteral("update-mime-database"), {Path("system/mime")}, &code);
        EXPECT_EQ(code, 0);
        Run(QStringLiteral("update-desktop-database"), {Path("system/applications")}, &code);
        EXPECT_EQ(code, 0);
        return installed;
    }

    // The program that opens files of `mime` as the desktop finds it: the
    // default entry's first file must list the type and name a program.
    QString OpensWith(const char* mime) {
        const QString id = DefaultApp(mime);
        // If no entry file is found, a message is returned instead of a path. It can't equal the
        // canonical program path a test expects.
        const QString file = FindDesktopEntry(XdgDirsFromEnvironment(), id);
        if (file.isEmpty()) return QStringLiteral("no entry for \"") + id + u'"';
        const QStringList types =
            ReadText(file).section(QStringLiteral("\nMimeType="), 1).section(u'\n', 0, 0).split(u';');
        if (!types.contains(QLatin1String(mime))) return file + QStringLiteral(" lacks the type");
        QString exec =
            ReadText(file).section(QStringLiteral("\nExec="), 1).section(u'\n', 0, 0).section(u' ', 0, 0);
        if (!QDir::isAbsolutePath(exec)) exec = QStandardPaths::findExecutable(exec);
        return QFileInfo(exec).canonicalFilePath();
    }

    // SetUp clears every variable listed here, so no desktop, session, display or browser setting
    // of the machine running the tests shows through. TearDown puts each one back.
    static constexpr const char* kVariables[] = {
        "XDG_DATA_HOME",       "XDG_CONFIG_HOME",          "XDG_DATA_DIRS",   "XDG_CONFIG_DIRS",
        "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",      "DESKTOP_SESSION", "KDE_FULL_SESSION",
        "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID", "XDG_MENU_PREFIX", "HOME",
        "PATH",                "DISPLAY",                  "WAYLAND_DISPLAY", "BROWSER"};
    std::vector<std::pair<const char*, QByteArray>> saved;
    // Kept apart from the saved bytes because a variable set to an empty value and an unset
    // variable read back alike through qgetenv.
    std::vector<bool> savedSet;
    QTemporaryDir tmp;
    QString exe;
};

TEST_F(XdgRegistrarTest, DialogLinksBothTypesForXdgMimeAndUnlinksThemAgain) {
    // Someone else's defaults must survive both ways.
    QDir().mkpath(Path("config"));
    // The file holds another program's defaults and associations. It is compared byte for byte
    // after the last unlink.
    const QString otherDefaults =
        QStringLiteral("[Default Applications]\ntext/plain=editor.desktop;\n"
                       "\n[Added Associations]\nimage/png=viewer.desktop;\n");
    {
        QFile list(Path("config/mimeapps.list"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(otherDefaults.toUtf8());
    }
    TXdgFileTypeRegistrar registrar;
    QWidget owner;
    owner.show();
    // The dialog is a child of owner, so it is deleted when owner leaves scope at the end of the
    // test.
    auto* dlg = new TdlgSettings(&owner);
    dlg->SetRegistrar(&registrar);
    dlg->SetExePath(exe);

    dlg->open();
    EXPECT_FALSE(dlg->cbLinkedTLP->isChecked());
    EXPECT_FALSE(dlg->cbLinkedTLC->isChecked());
    // Before linking, a ".tlp" file must not already have the program's type, or the later check
    // would prove nothing.
    EXPECT_NE(FileType("x.tlp"), QStringLiteral("application/x-tolvar-program"));
    QTest::mouseClick(dlg->cbLinkedTLP, Qt::LeftButton);
    QTest::mouseClick(dlg->cbLinkedTLC, Qt::LeftButton);
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    ASSERT_FALSE(dlg->isVisible());

    EXPECT_EQ(FileType("x.tlp"), QStringLiteral("application/x-tolvar-program"));
    EXPECT_EQ(FileType("Y.TLC"), QStringLiteral("application/x-tolvar-tlc"));
    EXPECT_EQ(DefaultApp("application/x-tolvar-program"), TXdgFileTypeRegistrar::kUserId);
    EXPECT_EQ(DefaultApp("application/x-tolvar-tlc"), TXdgFileTypeRegistrar::kUserId);
    // The user-level entry must carry the unquoted program path with %f, stay hidden from menus,
    // use the program's icon and list both types.
    const QString entry = ReadText(registrar.UserEntryPath());
    // A plain program path goes in without quotes.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=") + exe + QStringLiteral(" %f\n")))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\nNoDisplay=true\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=org.example.tolvar\n")));
    EXPECT_TRUE(entry.contains(
        QStringLiteral("\nMimeType=application/x-tolvar-program;application/x-tolvar-tlc;\n")));
    const QString package = ReadText(registrar.PackagePath());
    EXPECT_TRUE(package.contains(QStringLiteral("<comment>Tolvar - Program</comment>")));
    EXPECT_TRUE(package.contains(QStringLiteral("<comment>TLC-Datei</comment>")));
    // Each type shows its own document icon, the picture the package installs.
    const QString sources = QStringLiteral(TOLVAR_SOURCE_DIR "/resources/icons/");
    const std::pair<const char*, const char*> icons[] = {
        {"application/x-tolvar-program", "document.svg"},
        {"application/x-tolvar-tlc", "document-tlc.svg"}};
    // For each type, the package must name that type's icon, and the installed icon file must
    // match its source picture byte for byte.
    for (const auto& [mime, picture] : icons) {
        const QString name = TXdgFileTypeRegistrar::IconNameOf(QLatin1String(mime));
        EXPECT_TRUE(package.contains(QStringLiteral("<icon name=\"") + name + QStringLiteral("\"/>")))
            << mime;
        EXPECT_EQ(ReadText(registrar.IconPath(QLatin1String(mime))),
                  ReadText(sources + QLatin1String(picture)))
            << mime;
    }
    // The two pictures differ, so the per-type check can't pass if one picture is copied for both
    // types.
    EXPECT_NE(ReadText(sources + QStringLiteral("document.svg")),
              ReadText(sources + QStringLiteral("document-tlc.svg")));

    dlg->open();
    EXPECT_TRUE(dlg->cbLinkedTLP->isChecked());
    EXPECT_TRUE(dlg->cbLinkedTLC->isChecked());
    // Unchecking ".tlp" alone leaves ".tlc" working.
    QTest::mouseClick(dlg->cbLinkedTLP, Qt::LeftButton);
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    EXPECT_NE(FileType("x.tlp"), QStringLiteral("application/x-tolvar-program"));
    // Unlinking one type removes its default, while the other type keeps both its glob and its
    // default.
    EXPECT_EQ(DefaultApp("application/x-tolvar-program"), QString());
    EXPECT_EQ(FileType("y.tlc"), QStringLiteral("application/x-tolvar-tlc"));
    EXPECT_EQ(DefaultApp("application/x-tolvar-tlc"), TXdgFileTypeRegistrar::kUserId);

    dlg->open();
    EXPECT_FALSE(dlg->cbLinkedTLP->isChecked());
    EXPECT_TRUE(dlg->cbLinkedTLC->isChecked());
    QTest::mouseClick(dlg->cbLinkedTLC, Qt::LeftButton);
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    EXPECT_NE(FileType("y.tlc"), QStringLiteral("application/x-tolvar-tlc"));
    EXPECT_EQ(DefaultApp("application/x-tolvar-tlc"), QString());
    // What we wrote is gone; the other defaults are as they were.
    EXPECT_FALSE(QFile::exists(registrar.PackagePath()));
    EXPECT_FALSE(QFile::exists(registrar.UserEntryPath()));
    for (const char* mime : {"application/x-tolvar-program", "application/x-tolvar-tlc"})
        EXPECT_FALSE(QFile::exists(registrar.IconPath(QLatin1String(mime)))) << mime;
    EXPECT_EQ(ReadText(Path("config/mimeapps.list")), otherDefaults);
    dlg->open();
    EXPECT_FALSE(dlg->cbLinkedTLP->isChecked());
    EXPECT_FALSE(dlg->cbLinkedTLC->isChecked());
    // Reject closes the last showing without applying its unchanged boxes.
    dlg->reject();
}

TEST_F(XdgRegistrarTest, ExecStartsExactlyAProgramWithAnAwkwardPath) {
    // The path holds spaces, double and single quotes, a dollar sign, a backtick, a backslash and
    // a percent sign. Each of these needs escaping in an Exec line.
    const QString awkward = MakeProgram(
        Path("odd dir/a \"quoted\" $HOME `tick` back\\slash 100% 'single'/tolvar prog"));
    TXdgFileTypeRegistrar registrar;
    ASSERT_TRUE(registrar.Link(QStringLiteral("tlp"), QStringLiteral("Tolvar - Program"), awkward));

    int code = -1;
    QString errors;
    const QString report =
        Run(QStringLiteral("desktop-file-validate"), {registrar.UserEntryPath()}, &code, &errors);
    EXPECT_EQ(code, 0) << report.toStdString() << errors.toStdString();
    // A zero exit code alone is not trusted, so the validator's output must not mention an error
    // either.
    EXPECT_FALSE(report.contains(QStringLiteral("error"))) << report.toStdString();

    // An independent reader of desktop entries splits the command back.
    const QString doc = Path("docs/my program.tlp");
    // File::DesktopEntry replaces %f with the document and splits the Exec line into arguments.
    // The arguments are joined with NUL, which can't occur in a path, so splitting on QChar(0)
    // must give exactly the program and the document.
    const QString split = Run(QStringLiteral("perl"),
                              {QStringLiteral("-MFile::DesktopEntry"), QStringLiteral("-e"),
                               QStringLiteral("my $e = File::DesktopEntry->new($ARGV[0]);"
                                              "print join(\"\\0\", $e->parse_Exec($ARGV[1]));"),
                               registrar.UserEntryPath(), doc},
                              &code, &errors);
    EXPECT_EQ(code, 0) << errors.toStdString();
    EXPECT_EQ(split.split(QChar(0)), QStringList({awkward, doc}));
}

TEST_F(XdgRegistrarTest, AnExtensionOfTheSystemDatabaseCountsButIsNotOursToDelete) {
    // A package in the system folder maps *.tlp to another program's type, and the rebuilt
    // database must report that type.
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
    ASSERT_EQ(FileType("x.tlp"), QStringLiteral("application/x-other-tlp"));

    TXdgFileTypeRegistrar registrar;
    // The foreign mapping makes ".tlp" count as linked, while ".tlc" has none.
    EXPECT_TRUE(registrar.IsLinked(QStringLiteral(".tlp")));
    EXPECT_FALSE(registrar.IsLinked(QStringLiteral(".tlc")));
    // Unlink reports false and removes nothing: after Announce the foreign type still applies and
    // its package file remains.
    EXPECT_FALSE(registrar.Unlink(QStringLiteral("tlp")));
    registrar.Announce();
    EXPECT_EQ(FileType("x.tlp"), QStringLiteral("application/x-other-tlp"));
    EXPECT_TRUE(QFile::exists(Path("system/mime/packages/other.xml")));
}

// Openers of desktops that xdg-open does not recognise (openbox, i3, sway)
// read the program as the Exec line's first word, quotes and all.
TEST_F(XdgRegistrarTest, XdgOpenOnAnUnknownDesktopStartsTheProgramWithTheFile) {
    // The recorder script writes each argument it receives on its own line into the record file.
    const QString record = Path("record.txt");
    const QString program = Path("bin/recorder");
    ASSERT_TRUE(WriteText(program, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '") +
                                       record + QStringLiteral("'\n")));
    QFile(program).setPermissions(QFile(program).permissions() | QFileDevice::ExeOwner);
    TXdgFileTypeRegistrar registrar;
    ASSERT_TRUE(registrar.Link(QStringLiteral(".tlp"), QStringLiteral("Tolvar - Program"), program));
    registrar.Announce();

    // Every tool of the PATH except the openers that would step in when the
    // desktop entry fails (gio, mimeopen, run-mailcap, browsers) and the
    // probes that name a desktop.
    const QStringList withheld{"gio", "gvfs-open", "mimeopen", "run-mailcap", "see",
                               "x-www-browser", "www-browser", "sensible-browser", "firefox",
                               "firefox-esr", "chromium", "lynx", "w3m", "links", "links2",
                               "elinks", "kde-open", "kde-open5", "exo-open", "pcmanfm",
                               "dbus-send", "xprop"};
    const QString tools = Path("tools");
    QDir().mkpath(tools);
    // Each PATH tool not withheld is linked into one folder, and a name already linked is skipped.
    // The first folder on PATH wins, as it would in a PATH lookup.
    for (const QString& dir : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts))
        for (const QFileInfo& tool : QDir(dir).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            if (!withheld.contains(tool.fileName()) && !QFileInfo::exists(tools + u'/' + tool.fileName()))
                QFile::link(tool.absoluteFilePath(), tools + u'/' + tool.fileName());
    // xdg-open must be present and gio must be absent, or the test would not reach the path it
    // means to check.
    ASSERT_TRUE(QFileInfo::exists(tools + QStringLiteral("/xdg-open")));
    ASSERT_FALSE(QFileInfo::exists(tools + QStringLiteral("/gio")));
    // PATH now names only that folder. DISPLAY is given a value so a display appears to be
    // present, and nothing here connects to it.
    qputenv("PATH", tools.toUtf8());
    qputenv("DISPLAY", ":97");

    const QString doc = Path("docs/programm.tlp");
    ASSERT_TRUE(WriteText(doc, QStringLiteral("inc 1\n")));
    int code = -1;
    QString errors;
    Run(tools + QStringLiteral("/xdg-open"), {doc}, &code, &errors);
    EXPECT_EQ(code, 0) << errors.toStdString();
    // The record must hold exactly the document path and one newline. The script then got the file
    // as its single argument, with no quotes kept.
    EXPECT_EQ(ReadText(record), doc + u'\n');
}

// Linking with a program that had been the type's default before: after
// unlinking, that program is the default again.
TEST_F(XdgRegistrarTest, UnlinkingBringsBackTheDefaultThatStoodBefore) {
    const QString other = MakeProgram(Path("bin/other"));
    // A user-level entry for another program lists the type, and mimeapps.list makes it the
    // default. The check below confirms xdg-mime sees that.
    ASSERT_TRUE(WriteText(Path("data/applications/other.desktop"),
                          QStringLiteral("[Desktop Entry]\nType=Application\nName=Other\nExec=") +
                              other + QStringLiteral(" %f\nMimeType=application/x-tolvar-program;\n")));
    const QString list = QStringLiteral("[Default Applications]\n"
                                        "application/x-tolvar-program=other.desktop;\n");
    ASSERT_TRUE(WriteText(Path("config/mimeapps.list"), list));
    ASSERT_EQ(DefaultApp("application/x-tolvar-program"), QStringLiteral("other.desktop"));

    TXdgFileTypeRegistrar registrar;
    ASSERT_TRUE(registrar.Link(QStringLiteral("tlp"), QStringLiteral("Tolvar - Program"), exe));
    registrar.Announce();
    EXPECT_EQ(DefaultApp("application/x-tolvar-program"), TXdgFileTypeRegistrar::kUserId);
    // Linking makes the registrar's own entry the default, and that entry's Exec line resolves to
    // exe.
    EXPECT_EQ(OpensWith("application/x-tolvar-program"), QFileInfo(exe).canonicalFilePath());

    ASSERT_TRUE(registrar.Unlink(QStringLiteral("tlp")));
    registrar.Announce();
    EXPECT_EQ(DefaultApp("application/x-tolvar-program"), QStringLiteral("other.desktop"));
    // Unlinking restores the earlier default and leaves mimeapps.list byte for byte as it was
    // written.
    EXPECT_EQ(ReadText(Path("config/mimeapps.list")), list);
}

// A link made from one program and the installed package side by side: the
// packaged entry is never hidden, and both types open in the program.
struct TInstallOrder {
    // Describes the case, and PrintTo prints it as the case's name.
    const char* what;
    // True when the package is installed before linking, false when it is installed after
    // Announce.
    bool installFirst;
    // Only meaningful together with installFirst, because otherwise the installed path is still
    // empty when linking.
    bool linkInstalledProgram;
    QStringList linked;      // extensions linked
    const char* tlpOpener;   // "build" or "installed"
    const char* tlcOpener;
    bool userEntry;          // whether a user-level entry is written
};

void PrintTo(const TInstallOrder& order, std::ostream* os) {
    *os << order.what;
}

class XdgInstallOrderTest : public XdgRegistrarTest,
                            public ::testing::WithParamInterface<TInstallOrder> {};

TEST_P(XdgInstallOrderTest, BothTypesOpenInTheProgramAndThePackagedEntryStaysVisible) {
    const TInstallOrder& c = GetParam();
    QString installed;
    if (c.installFirst) installed = InstallPackage();
    TXdgFileTypeRegistrar registrar;
    // installed is empty at this point unless the package was installed first.
    const QString program = c.linkInstalledProgram ? installed : exe;
    for (const QString& ext : c.linked) {
        const QString typeName =
            ext == QLatin1String(".tlp") ? QStringLiteral("Tolvar - Program") : QStringLiteral("TLC-Datei");
        ASSERT_TRUE(registrar.Link(ext, typeName, program)) << c.what;
    }
    registrar.Announce();
    if (!c.installFirst) installed = InstallPackage();

    // The packaged desktop id must still resolve to the system file, so no user-level file of that
    // id hides it.
    EXPECT_EQ(FindDesktopEntry(XdgDirsFromEnvironment(), TXdgFileTypeRegistrar::kPackagedId),
              Path("system/applications/org.example.tolvar.desktop"))
        << c.what;
    EXPECT_EQ(QFile::exists(registrar.UserEntryPath()), c.userEntry) << c.what;
    const auto expected = [&](const char* which) {
        // Maps a case's opener word to a canonical path: "build" gives exe and anything else gives
        // the installed program.
        return QFileInfo(QLatin1String(which) == QLatin1String("build") ? exe : installed)
            .canonicalFilePath();
    };
    EXPECT_EQ(OpensWith("application/x-tolvar-program"), expected(c.tlpOpener)) << c.what;
    EXPECT_EQ(OpensWith("application/x-tolvar-tlc"), expected(c.tlcOpener)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, XdgInstallOrderTest,
    ::testing::Values(
        TInstallOrder{"link one type from a build, then install", false, false, {".tlp"},
                      "build", "installed", true},
        TInstallOrder{"install, then link both from a build", true, false, {".tlp", ".tlc"},
                      "build", "build", true},
        TInstallOrder{"install, then link both from the installed program", true, true,
                      {".tlp", ".tlc"}, "installed", "installed", false}));

// This test uses no fixture, so it saves and restores the three variables itself. Each case sets
// all three alike.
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
    // The restore runs even when expectations failed, because EXPECT does not leave the test.
    for (int i = 0; i < 3; ++i) {
        if (wasSet[i])
            qputenv(names[i], old[i]);
        else
            qunsetenv(names[i]);
    }
}
