// The recovery copies on disk: what is written comes back byte for byte,
// a write is atomic, the copies of a live instance are left alone, and the
// copies of a gone one are taken newest first.
#include "RecoveryTestUtil.h"
#include "uRecoveryStore.h"
#include "uTextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {
class RecoveryStoreTest : public ::testing::Test {
protected:
    QString Folder() const { return dir.filePath(QStringLiteral("data/recovery")); }
    QStringList FilesInFolder() const {
        return QDir(Folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // A copy as a run leaves it when it ends without cleaning up and
    // without a lock file: the native file and its side file.
    QString LeaveCopy(const QString& id, const QByteArray& bytes, const QString& name) {
        QString error;
        {
            TRecoveryStore writer(dir.filePath(QStringLiteral("elsewhere")));
            EXPECT_TRUE(writer.Write(bytes, name, &error)) << error.toStdString();
            QDir().mkpath(Folder());
            EXPECT_TRUE(WriteBytes(Folder() + '/' + id + ".tlp", bytes));
            EXPECT_TRUE(WriteBytes(
                Folder() + '/' + id + ".json",
                ReadBytes(QFileInfo(writer.CopyFile()).path() + '/' + writer.Id() + ".json")));
        }
        return Folder() + '/' + id + ".tlp";
    }

    QTemporaryDir dir;
};

struct TCopyCase {
    const char* what;
    QByteArray bytes;
    QByteArray nameBytes; // the original name as bytes on disk
};

TEST_F(RecoveryStoreTest, CopyAndOriginalNameComeBackByteForByte) {
    const TCopyCase cases[] = {
        {"plain program, named", "inc | 1\r\n | \r\n", "/home/anna/prog.tlp"},
        {"comment with umlauts, unnamed", "stp | \r\n<--+++-->\r\nZ\xe4hlt\r\n\r\n", ""},
        {"UTF-8 with its mark, umlaut in the name",
         "\xEF\xBB\xBFinc | 1\r\n<--+++-->\r\n\xE2\x82\xAC\r\n", "/tmp/Z\xC3\xA4hler.tlp"},
        {"name that is not UTF-8", " | \r\n", "/tmp/M\xFCller.tlp"},
        {"empty program", "", "/tmp/leer.tlp"},
    };
    for (const TCopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        TRecoveryStore store(Folder());
        const QString name = FileNameFromBytes(c.nameBytes);
        QString error;
        ASSERT_TRUE(store.Write(c.bytes, name, &error)) << error.toStdString();
        EXPECT_TRUE(store.HasCopy());
        EXPECT_EQ(ReadBytes(store.CopyFile()), c.bytes);
        const TStaleCopy readBack(Folder(), store.Id(), nullptr);
        EXPECT_EQ(FileNameBytes(readBack.OriginalName()), c.nameBytes);
        EXPECT_EQ(readBack.CopyFile(), store.CopyFile());
    }
    // Each store removed its copy and let go of its lock when it ended.
    EXPECT_EQ(FilesInFolder(), QStringList());
}

TEST_F(RecoveryStoreTest, AReaderOnlyEverSeesAWholeCopy) {
    // Two large versions written in turn while another thread reads.
    QByteArray a, b;
    for (int r = 0; r < 100000; ++r) {
        a += "inc | " + QByteArray::number(r) + "\r\n";
        b += "dec | " + QByteArray::number(r) + "\r\n";
    }
    TRecoveryStore store(Folder());
    QString error;
    ASSERT_TRUE(store.Write(a, QString(), &error));
    std::atomic<bool> done{false};
    std::atomic<int> reads{0}, torn{0};
    std::thread reader([&] {
        while (!done) {
            const QByteArray seen = ReadBytes(store.CopyFile());
            ++reads;
            if (seen != a && seen != b) ++torn;
        }
    });
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(store.Write(i % 2 ? a : b, QString(), &error)) << error.toStdString();
    done = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    // No temporary file is left beside the copy.
    EXPECT_EQ(FilesInFolder(),
              QStringList({store.Id() + ".json", store.Id() + ".lock", store.Id() + ".tlp"}));
}

TEST_F(RecoveryStoreTest, AWritePreparedBeforeARemovalWritesNothing) {
    TRecoveryStore store(Folder());
    const quint64 before = store.Generation();
    ASSERT_TRUE(store.Write("inc | 1\r\n", QString(), before));
    store.Remove();
    EXPECT_FALSE(QFileInfo::exists(store.CopyFile()));
    EXPECT_TRUE(store.Write("inc | 2\r\n", QString(), before));
    EXPECT_FALSE(QFileInfo::exists(store.CopyFile()));
    EXPECT_FALSE(store.HasCopy());
}

TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeIsToldInGerman) {
    // A file stands where the folder's parent should be.
    ASSERT_TRUE(WriteBytes(dir.filePath(QStringLiteral("data")), "x"));
    TRecoveryStore store(Folder());
    QString error;
    EXPECT_FALSE(store.Write("inc | 1\r\n", QString(), &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8("Wiederherstellungskopie")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(Folder())));
    EXPECT_FALSE(store.HasCopy());
}

TEST_F(RecoveryStoreTest, ALiveStoresCopyIsNotTakenByAnother) {
    TRecoveryStore first(Folder());
    ASSERT_TRUE(first.Write("inc | 1\r\n", QStringLiteral("/tmp/a.tlp")));
    TRecoveryStore second(Folder());
    ASSERT_TRUE(second.Write("dec | 1\r\n", QString()));
    EXPECT_TRUE(TRecoveryStore::TakeStaleCopies(Folder()).empty());
    // Trying did not disturb either copy.
    EXPECT_EQ(ReadBytes(first.CopyFile()), "inc | 1\r\n");
    EXPECT_EQ(ReadBytes(second.CopyFile()), "dec | 1\r\n");
}

TEST_F(RecoveryStoreTest, AFolderRemovedUnderALiveStoreDoesNotMakeItsCopyLookLeft) {
    TRecoveryStore store(Folder());
    ASSERT_TRUE(store.Write("inc | 1\r\n", QString()));
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    ASSERT_TRUE(store.Write("inc | 2\r\n", QString()));
    EXPECT_EQ(ReadBytes(store.CopyFile()), "inc | 2\r\n");
    EXPECT_TRUE(TRecoveryStore::TakeStaleCopies(Folder()).empty());
}

TEST_F(RecoveryStoreTest, LeftCopiesAreTakenNewestFirstAndHeldWhileTaken) {
    LeaveCopy(QStringLiteral("older"), "inc | 1\r\n", QStringLiteral("/tmp/alt.tlp"));
    QThread::msleep(20);
    LeaveCopy(QStringLiteral("newer"), "dec | 2\r\n", QString());
    auto taken = TRecoveryStore::TakeStaleCopies(Folder());
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0]->Id(), "newer");
    EXPECT_EQ(taken[0]->OriginalName(), "");
    EXPECT_EQ(taken[1]->Id(), "older");
    EXPECT_EQ(taken[1]->OriginalName(), "/tmp/alt.tlp");
    // While taken, nobody else gets them.
    EXPECT_TRUE(TRecoveryStore::TakeStaleCopies(Folder()).empty());
    // Let go (Nein), they are offered again; discarded (Verwerfen), gone.
    taken[1]->Discard();
    taken.clear();
    auto again = TRecoveryStore::TakeStaleCopies(Folder());
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->Id(), "newer");
    EXPECT_EQ(ReadBytes(again[0]->CopyFile()), "dec | 2\r\n");
    EXPECT_FALSE(QFileInfo::exists(Folder() + "/older.tlp"));
    EXPECT_FALSE(QFileInfo::exists(Folder() + "/older.json"));
}

TEST_F(RecoveryStoreTest, AnAdoptedCopyBecomesTheStoresOwn) {
    LeaveCopy(QStringLiteral("left"), "inc | 7\r\n", QStringLiteral("/tmp/sieben.tlp"));
    auto taken = TRecoveryStore::TakeStaleCopies(Folder());
    ASSERT_EQ(taken.size(), 1u);
    {
        TRecoveryStore store(Folder());
        QString error;
        ASSERT_TRUE(store.Adopt(*taken[0], &error)) << error.toStdString();
        EXPECT_TRUE(store.HasCopy());
        EXPECT_EQ(ReadBytes(store.CopyFile()), "inc | 7\r\n");
        EXPECT_EQ(TStaleCopy(Folder(), store.Id(), nullptr).OriginalName(), "/tmp/sieben.tlp");
        // The old names are gone, and the copy is the live store's now.
        EXPECT_FALSE(QFileInfo::exists(Folder() + "/left.tlp"));
        EXPECT_TRUE(TRecoveryStore::TakeStaleCopies(Folder()).empty());
    }
    EXPECT_EQ(FilesInFolder(), QStringList());
}
} // namespace
