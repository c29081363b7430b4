/*
 * Tests how clicks on the main window's status bar map to panels, how the last panel opens the web
 * address, and how the help document is found and opened. A DesktopRecorder replaces the desktop
 * opener while it exists: it records each URL and answers with a set value, so no test starts a
 * real program through it. The panel rule is first checked on plain edge lists, then on the live
 * status bar through clicks and mouse moves. The help tests build temporary folders with
 * placeholder PDFs and wait for OpenHelpDocument's callback. The rendered PDFs are read back
 * through pdftotext, and HelpViewerTest points the XDG variables at its own folders.
 */
#include "WindowFixture.h"
#include "uHelp.h"
#include "uStatusBar.h"
#include "uTranslations.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

namespace {
// Records what would have been handed to the desktop, and answers as told.
class DesktopRecorder {
public:
    // The lambda captures this, so a recorder must outlive every open request made while it is
    // installed.
    DesktopRecorder() {
        SetDesktopOpener([this](const QUrl& url) {
            opened.append(url);
            return answer;
        });
    }
    // An empty function is handed back so that the lambda pointing at this destroyed object stays
    // installed no longer than the object.
    ~DesktopRecorder() { SetDesktopOpener({}); }

    // Every URL the opener received, in call order.
    QList<QUrl> opened;
    // What each call hands back as the desktop's answer; tests set it to false to simulate a
    // desktop that opened nothing.
    bool answer = true;
};

// Creates missing parent folders, then writes a short PDF header; false if opening or writing
// fails. The tests only need the file to exist, not to hold a valid document.
bool Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0;
}

// --- The panel under a click -----------------------------------------------

TEST(PanelHitRule, RightEdgeCountsForTheNextPanelAndBeyondTheLastForTheLast) {
    // The design widths 50, 50, 50, 70, 45, 285, 150.
    const std::vector<int> edges{50, 100, 150, 220, 265, 550, 700};
    // Each x lies on or near an edge. For example, x = 100 is the right edge of panel 1 and so
    // hits panel 2; -7 goes to panel 0, and 700 and beyond go to the last panel, 6.
    const struct {
        int x;
        int panel;
    } cases[] = {
        {-7, 0},  {0, 0},   {49, 0},  {50, 1},  {99, 1},  {100, 2}, {149, 2}, {150, 3}, {219, 3},
        {220, 4}, {264, 4}, {265, 5}, {549, 5}, {550, 6}, {699, 6}, {700, 6}, {701, 6}, {5000, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelIndexAt(edges, c.x), c.panel) << "x = " << c.x;
}

// With no panels at all, no index is found.
TEST(PanelHitRule, EmptyAndZeroWidthPanels) {
    EXPECT_EQ(PanelIndexAt({}, 10), -1);
    // A panel of width 0 shares its edge with the one before and is never hit.
    const std::vector<int> edges{40, 40, 90};
    EXPECT_EQ(PanelIndexAt(edges, 39), 0);
    // 40 is the right edge of panel 0 and also of the empty panel 1, so the click goes to panel 2.
    EXPECT_EQ(PanelIndexAt(edges, 40), 2);
}

using HelpWindowTest = TWindowTest;

TEST_F(HelpWindowTest, StatusBarHitsFollowTheLivePanelWidths) {
    TStatusBar* bar = &frm->StatusBar();
    // Widening the window widens the file-name panel, and the hits move along.
    frm->resize(frm->width() + 120, frm->height());
    // The design widths add up to 700, so the bar reaches 820 after the window grows by 120; QTRY
    // waits for the resize to arrive.
    QTRY_COMPARE(bar->width(), 820);
    // Walks the panels with a running edge and checks the first and the last pixel of each panel
    // against its own index.
    int edge = 0;
    for (int i = 0; i < bar->PanelCount(); ++i) {
        EXPECT_EQ(bar->PanelAt(edge), i) << "left edge of panel " << i;
        edge += bar->PanelWidth(i);
        EXPECT_EQ(bar->PanelAt(edge - 1), i) << "last pixel of panel " << i;
    }
    // The other panels keep their design widths, 50+50+50+70+45+150 = 415, so panel 5 takes all
    // the rest.
    EXPECT_EQ(bar->PanelWidth(5), 820 - 415);
}

TEST_F(HelpWindowTest, OnlyAClickOnTheLastPanelOpensTheWebAddress) {
    DesktopRecorder desktop;
    // With a false answer, messages must still stay empty after the successful clicks below.
    desktop.answer = false; // a failure goes unreported
    TStatusBar* bar = &frm->StatusBar();
    const int y = bar->height() / 2;
    const int webLeft = bar->PanelRect(6).x();

    // Clicks in the middle of panels 0 to 5 and on the last pixel before panel 6 must reach the
    // desktop zero times.
    for (int panel = 0; panel < 6; ++panel)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->PanelRect(panel).center().x(), y));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(webLeft - 1, y));
    EXPECT_TRUE(desktop.opened.isEmpty());

    // The first pixel of panel 6 and the last pixel of the bar both open the address, giving two
    // recorded URLs.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(webLeft, y));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 1, y));
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[0], QUrl(TfrmMain::MakerWebAddress()));
    EXPECT_TRUE(messages.empty());
    // The web panel names the same address.
    EXPECT_TRUE(bar->PanelText(6).contains(QUrl(TfrmMain::MakerWebAddress()).host()));
}

TEST_F(HelpWindowTest, PointingHandOverTheWebLinkOnly) {
    TStatusBar* bar = &frm->StatusBar();
    const auto moveTo = [bar](int x) {
        // The move carries no buttons, and sendEvent delivers it at once, so the cursor can be
        // checked right after.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, bar->height() / 2),
                         bar->mapToGlobal(QPointF(x, bar->height() / 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    };
    moveTo(bar->PanelRect(6).x() + 3);
    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);
    moveTo(bar->PanelRect(5).x() + 3);
    EXPECT_NE(bar->cursor().shape(), Qt::PointingHandCursor);
}

// The assertion makes sure no document lies beside the test binary, so the missing-file path is
// really taken.
TEST_F(HelpWindowTest, F1WithoutTheDocumentShowsTheMessageAndOpensNothing) {
    ASSERT_TRUE(FindHelpDocument(QCoreApplication::applicationDirPath()).isEmpty())
        << "a short reference lies beside the test binary";
    DesktopRecorder desktop;
    QTest::keyClick(frm.get(), Qt::Key_F1);
    EXPECT_TRUE(desktop.opened.isEmpty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, TMessageKind::Plain);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Tolvar Computer XP"));
    EXPECT_EQ(messages[0].text,
              QStringLiteral("Fehler: Die Hilfe-Datei konnte nicht geöffnet werden."));
}

// --- Finding and opening the short reference --------------------------------

TEST(HelpDocument, BesideTheExecutableFirstThenTheInstalledDataFolder) {
    // expect names which of the two touched paths FindHelpDocument should return.
    const struct {
        const char* name;
        bool beside, installed;
        const char* expect; // "beside", "installed" or "" for none
    } cases[] = {
        {"beside only", true, false, "beside"},
        {"installed only", false, true, "installed"},
        {"both", true, true, "beside"},
        {"none", false, false, ""},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        // bin plays the executable's folder; the installed copy lies in share/tolvar beside it,
        // under the same root.
        const QString bin = root.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        const QString besidePath = bin + u'/' + HelpDocumentName();
        const QString installedPath =
            root.filePath(QStringLiteral("share/tolvar/")) + HelpDocumentName();
        if (c.beside) {
            ASSERT_TRUE(Touch(besidePath));
        }
        if (c.installed) {
            ASSERT_TRUE(Touch(installedPath));
        }
        // Turns the case's word into the expected path; "" gives an empty string, which cleanPath
        // leaves empty.
        const QString expect = QString::fromLatin1(c.expect) == QLatin1String("beside") ? besidePath
                               : QString::fromLatin1(c.expect) == QLatin1String("installed")
                                   ? installedPath
                                   : QString();
        EXPECT_EQ(FindHelpDocument(bin), QDir::cleanPath(expect)) << c.name;
    }
}

// Only a file counts: a folder carrying the document's name is ignored.
TEST(HelpDocument, AFolderOfThatNameIsNoDocument) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir(HelpDocumentName()));
    EXPECT_TRUE(FindHelpDocument(root.path()).isEmpty());
}

// Opens the short reference and waits for the answer.
std::optional<bool> OpenHelpAndWait(const QString& folder) {
    // context lives only for this call, and the callback writes into answer by reference, so the
    // wait must end before returning. If no answer comes within 30 s, nullopt is returned and the
    // caller's comparison fails.
    QObject context;
    std::optional<bool> answer;
    OpenHelpDocument(folder, &context, [&](bool opened) { answer = opened; });
    QTest::qWaitFor([&] { return answer.has_value(); }, 30000);
    return answer;
}

TEST(HelpDocument, OpensThroughTheDesktopAndReportsItsAnswer) {
    QTemporaryDir root;
    const QString path = root.filePath(HelpDocumentName());
    ASSERT_TRUE(Touch(path));
    DesktopRecorder desktop;
    EXPECT_EQ(OpenHelpAndWait(root.path()), true);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(path));
    EXPECT_TRUE(desktop.opened[0].isLocalFile());

    // Nothing opened it: the caller shows the message.
    desktop.answer = false;
    EXPECT_EQ(OpenHelpAndWait(root.path()), false);
    // Missing: the desktop is not asked at all.
    QFile::remove(path);
    EXPECT_EQ(OpenHelpAndWait(root.path()), false);
    // Still two after the third call, so the missing file never reached the desktop.
    EXPECT_EQ(desktop.opened.size(), 2);
}

// F1 in English opens the English reference where there is one, beside the
// program or in the share folder, and the German one where there is none.
TEST(HelpDocument, OpensTheReferenceOfTheChosenLanguage) {
    // The four opens in order: English asked but only German beside bin, so German is opened;
    // English in share, so it wins; English also beside bin, which is preferred over share; back
    // in German, the German file beside bin.
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString share = root.filePath(QStringLiteral("share/tolvar"));
    const QString english = QStringLiteral("Tolvar Computer XP - Quick Reference.pdf");
    ASSERT_TRUE(Touch(bin + u'/' + HelpDocumentName()));
    DesktopRecorder desktop;

    ASSERT_TRUE(InstallTranslations(*qApp, QStringLiteral("en")));
    EXPECT_EQ(HelpDocumentNameInLanguage(), english);
    EXPECT_EQ(OpenHelpAndWait(bin), true);
    ASSERT_TRUE(Touch(share + u'/' + english));
    EXPECT_EQ(OpenHelpAndWait(bin), true);
    ASSERT_TRUE(Touch(bin + u'/' + english));
    EXPECT_EQ(OpenHelpAndWait(bin), true);
    ASSERT_TRUE(InstallTranslations(*qApp, QStringLiteral("de")));
    EXPECT_EQ(HelpDocumentNameInLanguage(), HelpDocumentName());
    EXPECT_EQ(OpenHelpAndWait(bin), true);

    const QList<QUrl> expected{QUrl::fromLocalFile(bin + u'/' + HelpDocumentName()),
                               QUrl::fromLocalFile(share + u'/' + english),
                               QUrl::fromLocalFile(bin + u'/' + english),
                               QUrl::fromLocalFile(bin + u'/' + HelpDocumentName())};
    EXPECT_EQ(desktop.opened, expected);
}

// --- The rendered short reference -------------------------------------------

QString PdfText(const QString& pdf, QString* error) {
    // Runs pdftotext with UTF-8 output to stdout ("-"). On a timeout or a nonzero exit it fills
    // error and returns an empty string, which the callers assert against.
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        *error = QStringLiteral("pdftotext failed: ") + p.errorString() +
                 QString::fromLocal8Bit(p.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ShortReference, BuiltBesideTheExecutableWithTitleAndTheFiveCommands) {
    const QString pdf = QStringLiteral(TOLVAR_HELP_PDF);
    ASSERT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
    EXPECT_EQ(QFileInfo(pdf).fileName(), HelpDocumentName());
    QString error;
    const QString text = PdfText(pdf, &error);
    ASSERT_FALSE(text.isEmpty()) << error.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kurzreferenz")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tolvar Computer XP")));
    for (const char* command : {"jmp", "isz", "inc", "dec", "stp"})
        EXPECT_TRUE(text.contains(QLatin1String(command))) << command;
    // Umlauts survive the way from Markdown to PDF.
    EXPECT_TRUE(text.contains(QStringLiteral("fünf Befehle")));
    // The sections follow their file names.
    const qsizetype commands = text.indexOf(QStringLiteral("Die fünf Befehle"));
    const qsizetype cli = text.indexOf(QStringLiteral("tolvar-cli"));
    EXPECT_TRUE(commands >= 0 && cli > commands);
}

TEST(ShortReference, TheEnglishOneIsBuiltBesideTheGermanOne) {
    const QString pdf = QStringLiteral(TOLVAR_HELP_PDF_EN);
    ASSERT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
    EXPECT_EQ(QFileInfo(pdf).absolutePath(),
              QFileInfo(QStringLiteral(TOLVAR_HELP_PDF)).absolutePath());
    EXPECT_EQ(QFileInfo(pdf).fileName(),
              QStringLiteral("Tolvar Computer XP - Quick Reference.pdf"));
    QString error;
    const QString text = PdfText(pdf, &error);
    ASSERT_FALSE(text.isEmpty()) << error.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Quick Reference")));
    EXPECT_FALSE(text.contains(QStringLiteral("Kurzreferenz")));
    // The page numbers are English too.
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of ")));
    EXPECT_FALSE(text.contains(QStringLiteral("Seite ")));
    for (const char* command : {"jmp", "isz", "inc", "dec", "stp"})
        EXPECT_TRUE(text.contains(QLatin1String(command))) << command;
    // The sections follow their file names ("fi" may be set as a ligature).
    const qsizetype commands = text.indexOf(QStringLiteral("Example: addition"));
    const qsizetype cli = text.indexOf(QStringLiteral("The command line: tolvar-cli"));
    EXPECT_TRUE(commands >= 0 && cli > commands);
}

TEST(ShortReference, GeneratorJoinsItsSourcesInOrderAndFailsCleanly) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QLatin1String(name)));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    ASSERT_TRUE(write("a.md", "# Erster Teil\n\nÄpfel und Birnen\n"));
    ASSERT_TRUE(write("b.md", "## Zweiter Teil\n\n`isz` springt\n"));
    const QString out = dir.filePath(QStringLiteral("out.pdf"));

    QProcess gen;
    // The offscreen platform lets the generator run without a display; leak detection is switched
    // off for sanitizer builds.
    gen.setProcessEnvironment([] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return env;
    }());
    gen.start(QStringLiteral(TOLVAR_HELPGEN),
              {out, dir.filePath(QStringLiteral("a.md")), dir.filePath(QStringLiteral("b.md"))});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    QString error;
    const QString text = PdfText(out, &error);
    ASSERT_FALSE(text.isEmpty()) << error.toStdString();
    // Äpfel comes from a.md and Zweiter Teil from b.md, so the index order shows the sources were
    // joined in argument order.
    const qsizetype first = text.indexOf(QStringLiteral("Äpfel"));
    EXPECT_GE(first, 0);
    EXPECT_GT(text.indexOf(QStringLiteral("Zweiter Teil")), first);

    // A missing source: an error, and the old document stays as it was.
    const QByteArray before = [&] {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    gen.start(QStringLiteral(TOLVAR_HELPGEN), {out, dir.filePath(QStringLiteral("fehlt.md"))});
    ASSERT_TRUE(gen.waitForFinished(60000));
    EXPECT_NE(gen.exitCode(), 0);
    EXPECT_TRUE(gen.readAllStandardError().contains("fehlt.md"));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}
} // namespace

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    // Records the old value and whether the variable existed before overwriting it. Only the name
    // pointer is kept, so the name must live as long as the object, as the literals used here do.
    void Set(const char* name, const QByteArray& value) {
        fSaved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        // Restoring in reverse order means that a variable set twice ends at its value from before
        // the first Set.
        for (auto it = fSaved.rbegin(); it != fSaved.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> fSaved;
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The desktop's own opener starts, and so reports success, also when no
// program takes the document. F1 asks the desktop which program is the
// default for PDF files, without blocking, and starts it itself, so that a
// program that cannot start counts as nothing opened.
class HelpViewerTest : public ::testing::Test {
protected:
    // Without xdg-mime the test is skipped. Emptying the desktop variables and pointing HOME and
    // every XDG folder into root leaves xdg-mime only the files this fixture writes.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
            GTEST_SKIP() << "xdg-mime is not installed";
        ASSERT_TRUE(root.isValid());
        // A desktop of our own making, without the system's folders.
        for (const char* var : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                "GNOME_DESKTOP_SESSION_ID"})
            env.Set(var, QByteArray());
        env.Set("HOME", root.filePath("home").toUtf8());
        env.Set("XDG_DATA_HOME", root.filePath("data").toUtf8());
        env.Set("XDG_DATA_DIRS", root.filePath("system").toUtf8());
        env.Set("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
        env.Set("XDG_CONFIG_DIRS", root.filePath("system-config").toUtf8());
        ASSERT_TRUE(Touch(root.filePath(HelpDocumentName())));
    }
    // A viewer entry whose Exec starts `program`, the default for PDF files.
    void SetViewer(const QString& program) {
        ASSERT_TRUE(WriteFile(root.filePath("data/applications/viewer.desktop"),
                              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" +
                                  program.toUtf8() + " --page=1 %f\nMimeType=application/pdf;\n"));
        ASSERT_TRUE(WriteFile(root.filePath("config/mimeapps.list"),
                              "[Default Applications]\napplication/pdf=viewer.desktop\n"));
    }
    // Asks for the help document; the answer must not come before the
    // desktop has been asked in the background.
    std::optional<bool> Open() {
        QObject context;
        std::optional<bool> answer;
        OpenHelpDocument(root.path(), &context, [&](bool opened) { answer = opened; });
        // Checked right after the call: an answer given synchronously would mean the desktop was
        // not asked in the background.
        EXPECT_FALSE(answer.has_value()) << "answered before the desktop was asked";
        QTest::qWaitFor([&] { return answer.has_value(); }, 30000);
        return answer;
    }

    // The shell scripts of xdg-utils split paths at blanks, and the test
    // program's name has some.
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/tolvar-help-XXXXXX")};
    ScopedEnvironment env;
};

TEST_F(HelpViewerTest, NoProgramForPdfFilesMeansNothingOpened) {
    EXPECT_EQ(Open(), false);
}

TEST_F(HelpViewerTest, ADefaultWhoseProgramCannotStartMeansNothingOpened) {
    // The program itself is gone; or it is there, but what runs it is not.
    const QString broken = root.filePath("bin/broken-viewer");
    // The script names an interpreter that does not exist, so starting it fails even with the
    // executable bit set.
    ASSERT_TRUE(WriteFile(broken, "#!/nonexistent/interpreter\n"));
    QFile(broken).setPermissions(QFile(broken).permissions() | QFileDevice::ExeOwner);
    for (const QString& program : {root.filePath("gone/viewer"), broken}) {
        SetViewer(program);
        EXPECT_EQ(Open(), false) << program.toStdString();
    }
}

TEST_F(HelpViewerTest, TheDefaultProgramStartsWithTheDocument) {
    const QString record = root.filePath("record.txt");
    const QString viewer = root.filePath("bin/viewer");
    // The script writes its arguments to a .part file and then moves it, so record appears only
    // once it is complete.
    ASSERT_TRUE(WriteFile(viewer, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() +
                                      ".part'\nmv '" + record.toUtf8() + ".part' '" +
                                      record.toUtf8() + "'\n"));
    QFile(viewer).setPermissions(QFile(viewer).permissions() | QFileDevice::ExeOwner);
    SetViewer(viewer);
    EXPECT_EQ(Open(), true);
    QTest::qWaitFor([&] { return QFileInfo::exists(record); }, 30000);
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Expected output: the fixed argument, then the document path that replaced %f, one per line.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("--page=1\n") + root.filePath(HelpDocumentName()) + u'\n');
}

} // namespace
