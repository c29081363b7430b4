/*
 * Checks the German error messages that program, exchange and text files produce through
 * TFileError. Each failure names the file and a reason: writers report that a file cannot be
 * created, and readers report that it cannot be opened. The writers and readers are wrapped in
 * kWriters and kReaders so that every case runs against each of them, and ErrorOf turns the thrown
 * error into its message. Further tests force short writes with a file size limit, write to
 * /dev/full, a pipe and owner-only paths, and read /dev/null. They check that a failed write
 * leaves the earlier file as it was and a failed read leaves the document as it was.
 */
#include "FileTestUtil.h"
#include "uExchangeFile.h"
#include "uProgramFile.h"
#include "uTextExport.h"
#include "uTextFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Our own reasons for the common causes, never the system's English text.
const QString kFolder = QString::fromUtf8("Das ist ein Ordner, keine Datei.");
// Readers report a missing folder with this text as well, not with kNoFolder.
const QString kNoFile = QString::fromUtf8("Die Datei gibt es nicht.");
const QString kNoFolder = QString::fromUtf8("Den Ordner gibt es nicht.");
const QString kNoPermission = QString::fromUtf8("Keine Berechtigung.");
const QString kDiskFull = QString::fromUtf8("Der Datenträger ist voll.");

// The table and comment each reader starts with; a failed read must leave both unchanged.
const TRows kDocument{{"inc", "1"}, {"jmp", "1"}, {"", ""}};
const QStringList kComment{"Zählt"};

using TWriter = std::function<void(const QString&, const ProgramTable&, const QStringList&)>;
using TReader = std::function<void(const QString&, ProgramTable&, QStringList&)>;

// ExportExchange takes no comment, so its wrapper drops it; ExportText is given x.tlp as its
// second argument.
const std::pair<const char*, TWriter> kWriters[] = {
    {"SaveProgram",
     [](const QString& f, const ProgramTable& t, const QStringList& c) { SaveProgram(f, t, c); }},
    {"ExportExchange",
     [](const QString& f, const ProgramTable& t, const QStringList&) { ExportExchange(f, t); }},
    {"ExportText", [](const QString& f, const ProgramTable& t,
                      const QStringList& c) { ExportText(f, "x.tlp", t, c); }},
};
const std::pair<const char*, TReader> kReaders[] = {
    {"LoadProgram",
     [](const QString& f, ProgramTable& t, QStringList& c) { LoadProgram(f, t, c); }},
    {"ImportExchange",
     [](const QString& f, ProgramTable& t, QStringList& c) { ImportExchange(f, t, c); }},
};

// The message of the TFileError that `action` throws, or a note that it threw none.
QString ErrorOf(const std::function<void()>& action) {
    // Any other exception type passes through and fails the test with its own message.
    try {
        action();
    } catch (const TFileError& e) {
        return e.Message();
    }
    return "<no error>";
}

class FileErrorTest : public TempDirTest {};

TEST_F(FileErrorTest, UnwritablePathsReportTheCreateMessage) {
    const QString missingFolder = Path("fehlt/prog.tlp");
    const struct {
        const char* name;
        QString path;
        QString reason;
    } cases[] = {
        {"folder as file", fDir.path(), kFolder},
        {"missing folder", missingFolder, kNoFolder},
        {"under /proc", "/proc/prog.tlp",
         QString::fromUtf8("In diesem Ordner kann keine Datei angelegt werden.")},
    };
    ProgramTable table;
    FillTable(table, kDocument);
    for (const auto& c : cases) {
        for (const auto& [writer, write] : kWriters) {
            // Create messages put the path in quotes, while the open messages below leave it
            // unquoted.
            const QString expected =
                QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2").arg(c.path, c.reason);
            EXPECT_EQ(ErrorOf([&] { write(c.path, table, kComment); }), expected)
                << writer << ", " << c.name;
        }
    }
    // The failed writes must neither replace the folder nor create the missing one.
    EXPECT_TRUE(QFileInfo(fDir.path()).isDir());
    EXPECT_FALSE(QFileInfo::exists(Path("fehlt")));
}

TEST_F(FileErrorTest, UnreadablePathsReportTheOpenMessageAndKeepTheDocument) {
    const QString tooLarge = Path("riesig.tlp");
    {
        QFile sparse(tooLarge);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // resize makes a sparse file one byte above kMaxTextFileSize without writing its data, so
        // the size check is reached without filling the disk.
        ASSERT_TRUE(sparse.resize(kMaxTextFileSize + 1));
    }
    const struct {
        const char* name;
        QString path;
        QString reason;
    } cases[] = {
        {"folder as file", fDir.path(), kFolder},
        {"missing file", Path("fehlt.tlp"), kNoFile},
        {"missing folder", Path("fehlt/prog.tlp"), kNoFile},
        {"opens but cannot be read", "/proc/self/mem",
         QString::fromUtf8("Ein-/Ausgabefehler beim Zugriff auf die Datei.")},
        {"larger than 1 GiB", tooLarge, QString::fromUtf8("Die Datei ist größer als 1 GiB.")},
    };
    // Each reader gets a fresh document in each case, so one failed read cannot hide a change made
    // by another.
    for (const auto& c : cases) {
        for (const auto& [reader, read] : kReaders) {
            ProgramTable table;
            FillTable(table, kDocument);
            QStringList comment = kComment;
            const QString expected =
                QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(c.path, c.reason);
            EXPECT_EQ(ErrorOf([&] { read(c.path, table, comment); }), expected)
                << reader << ", " << c.name;
            EXPECT_EQ(RowsOf(table), kDocument) << reader << ", " << c.name;
            EXPECT_TRUE(LabelsAreRowNumbers(table));
            EXPECT_EQ(comment, kComment) << reader << ", " << c.name;
        }
    }
}

TEST_F(FileErrorTest, RelativeNameIsShownWithItsFullPath) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(fDir.path()));
    ProgramTable table;
    QStringList comment;
    const QString message = ErrorOf([&] { LoadProgram("fehlt.tlp", table, comment); });
    // The working directory is process-wide, so it is restored before any expectation can fail and
    // leave later tests in the temporary folder.
    QDir::setCurrent(before);
    EXPECT_EQ(message, QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
                           .arg(QDir(fDir.path()).absoluteFilePath("fehlt.tlp"), kNoFile));
}

// A write that the system cuts short (here by a file size limit) must leave
// the earlier file as it was and report the system's reason.
class InterruptedWriteTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the
        // signal ignored, the write fails with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // The current limits are kept in fOldLimit so WithFileSizeLimit can restore them.
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &fOldLimit), 0);
    }
    // Runs `action` with files limited to `bytes`; nothing may print meanwhile.
    void WithFileSizeLimit(rlim_t bytes, const std::function<void()>& action) {
        rlimit limit = fOldLimit;
        // Only the soft limit changes; the hard limit stays, so the old soft limit can be set
        // again.
        limit.rlim_cur = bytes;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        action();
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &fOldLimit), 0);
    }
    rlimit fOldLimit{};
};

TEST_F(InterruptedWriteTest, LeavesTheEarlierFileIntact) {
    ProgramTable table;
    TRows rows;
    // 500 rows make the output far larger than the 1000-byte limit set below.
    for (int i = 1; i <= 500; ++i)
        rows.push_back({"inc", QString::number(i)});
    FillTable(table, rows);
    const QByteArray old = "alt | 1\r\n<--+++-->\r\nfr\xFChere Fassung\r\n";

    for (const auto& [writer, write] : kWriters) {
        const QString path = Path(QString("alt-%1.tlp").arg(writer));
        // Each writer gets its own earlier file named after it, so the file count checked at the
        // end equals the number of writers.
        WriteBytes(path, old);
        QString message;
        WithFileSizeLimit(1000, [&] { message = ErrorOf([&] { write(path, table, kComment); }); });
        EXPECT_EQ(message, QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
                               .arg(path, QString::fromUtf8("Die Datei wird zu groß.")))
            << writer;
        EXPECT_EQ(Escaped(ReadBytes(path)), Escaped(old)) << writer;
    }
    // No half-written temporary files are left beside them.
    EXPECT_EQ(QDir(fDir.path()).entryList(QDir::Files | QDir::Hidden).size(),
              qsizetype(std::size(kWriters)));
}

TEST_F(InterruptedWriteTest, WriteJustUnderTheLimitSucceeds) {
    ProgramTable table;
    FillTable(table, {{"inc", "1"}});
    const QString path = Path("klein.tlp");
    WriteBytes(path, "alt\r\n");
    QString message;
    // "inc | 1\r\n" is 9 bytes, exactly the limit, so the write succeeds; with an empty comment,
    // no separator line follows.
    WithFileSizeLimit(9, [&] { message = ErrorOf([&] { SaveProgram(path, table, {}); }); });
    EXPECT_EQ(message, "<no error>");
    EXPECT_EQ(ReadBytes(path), "inc | 1\r\n");
}

// A full disk and a missing permission, each in our own words.
TEST_F(FileErrorTest, FullDiskAndMissingPermissionAreNamed) {
    ProgramTable table;
    FillTable(table, kDocument);
    // /dev/full accepts the open but fails each write with ENOSPC.
    for (const auto& [writer, write] : kWriters)
        EXPECT_EQ(
            ErrorOf([&] { write("/dev/full", table, kComment); }),
            QStringLiteral("Datei \"/dev/full\" kann nicht erstellt werden. %1").arg(kDiskFull))
            << writer;

    // A file and a folder that only their owner may use, tried as another
    // user (the tests may run as root, who may use everything).
    const QString secret = Path("geheim.tlp");
    WriteBytes(secret, "inc | 1\r\n");
    ASSERT_TRUE(QDir().mkdir(Path("zu")));
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Path("zu")).constData(), 0700), 0);
    // When running as root, the effective user is switched to 65534 so that the owner-only modes
    // take effect, and it is switched back at the end.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    for (const auto& [reader, read] : kReaders) {
        ProgramTable t;
        QStringList c;
        EXPECT_EQ(
            ErrorOf([&] { read(secret, t, c); }),
            QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(secret, kNoPermission))
            << reader;
    }
    for (const auto& [writer, write] : kWriters) {
        EXPECT_EQ(ErrorOf([&] { write(Path("zu/neu.tlp"), table, kComment); }),
                  QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
                      .arg(Path("zu/neu.tlp"), kNoPermission))
            << writer;
    }
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
}

// A pipe or device is written in place; a save beside and rename would put
// a plain file where the pipe was.
TEST_F(FileErrorTest, WritesIntoAPipeInPlace) {
    const QString path = Path("rohr");
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
    // The read end is opened first and without blocking, because opening a FIFO for writing blocks
    // until a reader exists.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ProgramTable table;
    FillTable(table, {{"inc", "1"}});
    ExportExchange(path, table);
    char buffer[64] = {};
    // A single read of up to 64 bytes; a failed or empty read gives an empty array, so the
    // comparison below fails instead of crashing.
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    EXPECT_EQ(QByteArray(buffer, n > 0 ? int(n) : 0), "inc*1#1\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(FileErrorTest, ReadsADeviceWithoutSize) {
    ProgramTable table;
    FillTable(table, kDocument);
    QStringList comment = kComment;
    // /dev/null reports size 0 and is empty; the load succeeds and replaces the old document and
    // comment with empty ones, leaving one row in the table.
    LoadProgram("/dev/null", table, comment);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_TRUE(comment.isEmpty());
}

} // namespace
