// The keeper of the recovery copy beside a document without a window: it
// writes what Save would write, a while after the last change, goes when
// the document has no unsaved changes, tells a failure once, and offers
// left copies with the three answers.
#include "RecoveryTestUtil.h"
#include "uProgramFile.h"
#include "uRecoveryKeeper.h"
#include "uTextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
class RecoveryKeeperTest : public ::testing::Test {
protected:
    RecoveryKeeperTest() : doc(table, host) {}

    QString Folder() const { return dir.filePath(QStringLiteral("data/recovery")); }
    std::unique_ptr<TRecoveryKeeper> MakeKeeper(const QString& folder, int delayMs = 50) {
        auto keeper =
            std::make_unique<TRecoveryKeeper>(folder, table, doc, [this] { return host.comment; });
        keeper->SetDelay(delayMs);
        return keeper;
    }
    // Opens a saved program and changes it as a user would.
    void OpenAndEdit() {
        const QString path = dir.filePath(QStringLiteral("prog.tlp"));
        ASSERT_TRUE(WriteBytes(path, "inc | 1\r\nisz | 1\r\njmp | 1\r\n"));
        ASSERT_TRUE(doc.LoadProgram(path));
        table.SetCell(ProgramTable::ColCmd, 2, QStringLiteral("dec"));
        host.comment = {QString::fromUtf8("Zählt herunter."), QString(), QStringLiteral("  Ende")};
        doc.MarkChanged();
    }
    // What Save would write now.
    QByteArray SavedBytes() {
        const QString path = dir.filePath(QStringLiteral("saved-for-comparison.tlp"));
        SaveProgram(path, table, host.comment);
        return ReadBytes(path);
    }

    QTemporaryDir dir;
    ProgramTable table;
    TQuietHost host;
    TDocument doc;
};

TEST_F(RecoveryKeeperTest, TheCopyIsWhatSaveWouldWriteAndRestoresAsChangedUnderItsName) {
    auto keeper = MakeKeeper(Folder());
    OpenAndEdit();
    keeper->WriteNow();
    keeper->WaitForWrites();
    const QByteArray expected = SavedBytes();
    EXPECT_EQ(ReadBytes(keeper->Store().CopyFile()), expected);
    const TStaleCopy side(Folder(), keeper->Store().Id(), nullptr);
    EXPECT_EQ(side.OriginalName(), dir.filePath(QStringLiteral("prog.tlp")));

    // Read back into a fresh document, it is the same work, still unsaved.
    ProgramTable restoredTable;
    TQuietHost restoredHost;
    TDocument restored(restoredTable, restoredHost);
    ASSERT_TRUE(restored.Restore(keeper->Store().CopyFile(), side.OriginalName()));
    EXPECT_EQ(restoredHost.comment, host.comment);
    EXPECT_EQ(EncodeText(ProgramFileText(restoredTable, restoredHost.comment)), expected);
    EXPECT_TRUE(restored.FileChanged());
    EXPECT_EQ(restored.Filename(), side.OriginalName());
    EXPECT_EQ(restoredHost.panel, "prog.tlp");
}

TEST_F(RecoveryKeeperTest, OnlyAWhileAfterTheLastChangeIsACopyWritten) {
    auto keeper = MakeKeeper(Folder(), 1000);
    QSignalSpy written(keeper.get(), &TRecoveryKeeper::CopyWritten);
    doc.MarkChanged();
    // Typing for longer than the delay, a change every 300 ms: each
    // change starts the delay again, so nothing is written meanwhile.
    for (int i = 1; i <= 8; ++i) {
        table.SetCell(ProgramTable::ColParam, 1, QString::number(i));
        QTest::qWait(300);
    }
    EXPECT_EQ(written.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(keeper->Store().CopyFile()));
    ASSERT_TRUE(written.wait(10000));
    QTest::qWait(200);
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(ReadBytes(keeper->Store().CopyFile()), SavedBytes());
}

TEST_F(RecoveryKeeperTest, WithoutUnsavedChangesThereIsNoCopy) {
    auto keeper = MakeKeeper(Folder());
    // A change of the table that leaves the document unchanged (a file
    // read) writes nothing.
    table.SetCell(ProgramTable::ColCmd, 1, QStringLiteral("inc"));
    keeper->WriteNow();
    keeper->WaitForWrites();
    EXPECT_FALSE(QFileInfo::exists(keeper->Store().CopyFile()));

    // Saved: the copy that was there goes at once.
    OpenAndEdit();
    keeper->WriteNow();
    keeper->WaitForWrites();
    ASSERT_TRUE(QFileInfo::exists(keeper->Store().CopyFile()));
    ASSERT_TRUE(doc.SaveProgram(dir.filePath(QStringLiteral("prog.tlp"))));
    keeper->DocumentSettled();
    EXPECT_FALSE(QFileInfo::exists(keeper->Store().CopyFile()));

    // New while a write is under way: the write does not bring it back.
    doc.MarkChanged();
    keeper->WriteNow();
    ASSERT_TRUE(doc.New());
    keeper->DocumentSettled();
    keeper->WaitForWrites();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(keeper->Store().CopyFile()));
    EXPECT_EQ(QDir(Folder()).entryList({"*.tlp", "*.json"}, QDir::Files), QStringList());
}

TEST_F(RecoveryKeeperTest, ACopyThatCannotBeWrittenIsToldOnceUntilOneIsWrittenAgain) {
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    ASSERT_TRUE(WriteBytes(blocker, "x"));
    auto keeper = MakeKeeper(blocker + "/recovery");
    QSignalSpy failed(keeper.get(), &TRecoveryKeeper::WriteFailed);
    QSignalSpy written(keeper.get(), &TRecoveryKeeper::CopyWritten);
    doc.MarkChanged();
    auto writeAndSettle = [&] {
        keeper->WriteNow();
        keeper->WaitForWrites();
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < 3; ++i)
        writeAndSettle();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed[0][0].toString().contains(QDir::toNativeSeparators(blocker)));

    ASSERT_TRUE(QFile::remove(blocker));
    writeAndSettle();
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(failed.count(), 1);

    // Failing again after a success is told again, once.
    ASSERT_TRUE(QDir(blocker).removeRecursively());
    ASSERT_TRUE(WriteBytes(blocker, "x"));
    writeAndSettle();
    writeAndSettle();
    EXPECT_EQ(failed.count(), 2);
}

struct TOfferCase {
    const char* what;
    TRecoveryAnswer answer;
    bool restored;
    bool copyLeftForLater;
};

TEST_F(RecoveryKeeperTest, ALeftCopyIsOfferedAndTheAnswerDecidesItsFate) {
    const TOfferCase cases[] = {
        {"Ja", TRecoveryAnswer::Restore, true, false},
        {"Nein", TRecoveryAnswer::Keep, false, true},
        {"Verwerfen", TRecoveryAnswer::Discard, false, false},
    };
    for (const TOfferCase& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier run's copy, left behind: the keeper of that run is
        // gone, its files are not.
        QByteArray left;
        {
            auto earlier = MakeKeeper(Folder());
            OpenAndEdit();
            earlier->WriteNow();
            earlier->WaitForWrites();
            left = ReadBytes(earlier->Store().CopyFile());
            QDir(Folder()).rename(earlier->Store().Id() + ".tlp", "left.tlp");
            QDir(Folder()).rename(earlier->Store().Id() + ".json", "left.json");
        }
        ASSERT_FALSE(left.isEmpty());
        ASSERT_TRUE(doc.New());

        auto keeper = MakeKeeper(Folder());
        QStringList asked, restoredFrom;
        const bool restored = keeper->OfferStaleCopies(
            [&](const QString& question) {
                asked << question;
                return c.answer;
            },
            [&](const QString& copyFile, const QString& originalName) {
                restoredFrom << originalName;
                return doc.Restore(copyFile, originalName);
            });
        EXPECT_EQ(restored, c.restored);
        EXPECT_EQ(asked, QStringList{QString::fromUtf8(
                             "Es gibt ungesicherte Änderungen aus einer früheren Sitzung. "
                             "Wiederherstellen?")});
        EXPECT_EQ(QFileInfo::exists(Folder() + "/left.tlp"), c.copyLeftForLater);
        if (c.restored) {
            EXPECT_EQ(restoredFrom, QStringList{dir.filePath(QStringLiteral("prog.tlp"))});
            EXPECT_EQ(EncodeText(ProgramFileText(table, host.comment)), left);
            EXPECT_TRUE(doc.FileChanged());
            // The restored work is this run's copy now, kept until it is saved.
            EXPECT_EQ(ReadBytes(keeper->Store().CopyFile()), left);
        } else {
            EXPECT_FALSE(doc.FileChanged());
        }
        keeper.reset();
        // The next start is offered only what was kept.
        auto next = MakeKeeper(Folder());
        int askedNext = 0;
        next->OfferStaleCopies(
            [&](const QString&) {
                ++askedNext;
                return TRecoveryAnswer::Discard;
            },
            [](const QString&, const QString&) { return false; });
        EXPECT_EQ(askedNext, c.copyLeftForLater ? 1 : 0);
        ASSERT_TRUE(doc.New());
    }
}
} // namespace
