// Recovery across real processes: a window that is killed (SIGKILL) while
// it holds unsaved work leaves a copy, and the next start offers it. The
// window runs in the process RecoveryChild.
#include "RecoveryTestUtil.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The exact question a child window reports under "question"; each offer it shows is checked
// against it word for word.
const QString kQuestion = QString::fromUtf8(
    "Es gibt ungesicherte Änderungen aus einer früheren Sitzung. Wiederherstellen?");

// One started window: the process handle, kept so that a window told to stay can be killed later,
// and the JSON object parsed from its "STATE " output line, which stays empty if no such line was
// read.
struct TRun {
    std::unique_ptr<QProcess> process;
    QJsonObject state;
};

class RecoveryProcessTest : public ::testing::Test {
protected:
    // Each test gets its own temporary folder holding both the saved program and the data folder,
    // so copies left by one test never reach another.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath(QStringLiteral("prog.tlp"));
        ASSERT_TRUE(WriteBytes(program, "inc | 1\r\nisz | 1\r\njmp | 1\r\n"));
    }

    // Starts the window with `vars` (see RecoveryChild.cpp) and `arguments`,
    // all sharing one user data folder, and reads its state. A window told
    // to stay is running when this returns.
    TRun Start(const QStringList& vars, const QStringList& arguments = {}) {
        TRun run;
        run.process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Pointing XDG_DATA_HOME into the temporary folder gives every child of one test the same
        // data folder, and that is where Copies() looks for recovery copies.
        env.insert(QStringLiteral("XDG_DATA_HOME"), DataHome());
        // The offscreen platform lets the window be created without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Each var is split at its first '=' only: section(u'=', 1) keeps everything after it, so
        // a path that contains '=' stays whole.
        for (const QString& var : vars)
            env.insert(var.section(u'=', 0, 0), var.section(u'=', 1));
        run.process->setProcessEnvironment(env);
        // Only stdout is parsed; the child's stderr goes straight to the test's own stderr.
        run.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.process->start(QStringLiteral(RECOVERY_CHILD), arguments);
        const bool stay = vars.contains(QStringLiteral("RECOVERY_STAY=1"));
        QByteArray out;
        // Reads until no data arrives for 30 s or the stream ends; bytesAvailable() picks up
        // output still buffered after waitForReadyRead() returns false, for example once the child
        // has exited.
        while (run.process->waitForReadyRead(30000) || run.process->bytesAvailable()) {
            out += run.process->readAll();
            // A staying window never exits, so reading stops at "READY" and the window is left
            // running; its STATE line must already be among the bytes read by then.
            if (stay && out.contains("READY")) break;
        }
        // A window that ends by itself must finish and exit with 0, and its whole output is shown
        // if it does not.
        if (!stay) {
            if (run.process->state() != QProcess::NotRunning) {
                EXPECT_TRUE(run.process->waitForFinished(30000));
            }
            out += run.process->readAll();
            EXPECT_EQ(run.process->exitCode(), 0) << out.constData();
        }
        const qsizetype at = out.indexOf("STATE ");
        EXPECT_GE(at, 0) << out.constData();
        if (at >= 0) {
            // The JSON runs from just past the six characters of "STATE " to the end of that line.
            const QByteArray json = out.mid(at + 6, out.indexOf('\n', at) - at - 6);
            run.state = QJsonDocument::fromJson(json).object();
        }
        return run;
    }
    // A window opens the program, edits it and is killed.
    QJsonObject EditAndKill() {
        TRun run = Start({"RECOVERY_OPEN=" + program, "RECOVERY_EDIT=1", "RECOVERY_STAY=1"});
        Kill(run);
        return run.state;
    }
    TRun EditAndStay() {
        TRun run = Start({"RECOVERY_OPEN=" + program, "RECOVERY_EDIT=1", "RECOVERY_STAY=1"});
        return run;
    }
    // Waiting for the end makes sure the process is gone before the next Start, so its copy counts
    // as left by a window that no longer runs.
    static void Kill(TRun& run) {
        run.process->kill(); // SIGKILL: no chance to clean up
        run.process->waitForFinished(10000);
    }
    QString DataHome() const { return dir.filePath(QStringLiteral("data")); }
    // Lists every *.tlp file in the recovery folder under each subfolder of the data folder, so a
    // test can count copies without knowing that subfolder's name.
    QStringList Copies() const {
        QStringList copies;
        QDir data(DataHome());
        for (const QString& sub : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir folder(data.filePath(sub + "/recovery"));
            for (const QString& f : folder.entryList({"*.tlp"}, QDir::Files))
                copies << folder.filePath(f);
        }
        return copies;
    }

    QTemporaryDir dir;
    QString program;
};

TEST_F(RecoveryProcessTest, AKilledWindowsWorkIsOfferedAndJaRestoresItExactly) {
    const QJsonObject edited = EditAndKill();
    ASSERT_TRUE(edited["changed"].toBool());
    ASSERT_EQ(Copies().size(), 1);

    // RECOVERY_STAY keeps the restoring window running so that it can be killed below.
    TRun restored = Start({"RECOVERY_ANSWER=ja", "RECOVERY_STAY=1"});
    const QJsonObject& s = restored.state;
    EXPECT_EQ(s["asked"].toInt(), 1);
    EXPECT_EQ(s["question"].toString(), kQuestion);
    EXPECT_EQ(s["program"].toString(), edited["program"].toString());
    EXPECT_EQ(s["comment"].toString(), edited["comment"].toString());
    EXPECT_TRUE(s["comment"].toString().contains(QString::fromUtf8("Grüße")));
    EXPECT_TRUE(s["changed"].toBool());
    EXPECT_EQ(s["filename"].toString(), program);
    EXPECT_EQ(s["panel"].toString(), "prog.tlp");
    EXPECT_EQ(s["messages"].toArray().size(), 0);

    // Killed again before saving: the restored work is still not lost.
    Kill(restored);
    // The restored work is now the second window's own copy, so killing that window leaves exactly
    // one copy again.
    ASSERT_EQ(Copies().size(), 1);
    // Without RECOVERY_STAY this window exits normally, and that normal end is what removes its
    // copy.
    TRun again = Start({"RECOVERY_ANSWER=ja"});
    EXPECT_EQ(again.state["asked"].toInt(), 1);
    EXPECT_EQ(again.state["program"].toString(), edited["program"].toString());
    // That window ended normally: nothing is left to offer.
    EXPECT_EQ(Copies(), QStringList());
}

struct TAnswerCase {
    const char* answer;
    int askedAtTheStartAfter;
};

TEST_F(RecoveryProcessTest, NeinKeepsTheWorkForTheNextStartAndVerwerfenRemovesIt) {
    // askedAtTheStartAfter is both the number of copies left after the answer and how often the
    // following start asks: nein keeps one, verwerfen none.
    const TAnswerCase cases[] = {{"nein", 1}, {"verwerfen", 0}};
    for (const TAnswerCase& c : cases) {
        SCOPED_TRACE(c.answer);
        EditAndKill();
        TRun answered = Start({QStringLiteral("RECOVERY_ANSWER=") + c.answer});
        EXPECT_EQ(answered.state["asked"].toInt(), 1);
        // The window shows an empty, unchanged document either way.
        EXPECT_FALSE(answered.state["changed"].toBool());
        EXPECT_EQ(answered.state["panel"].toString(), "[Unbenannt]");
        EXPECT_EQ(Copies().size(), c.askedAtTheStartAfter);
        // This start answers verwerfen, so each case leaves the folder empty for the next one.
        TRun next = Start({"RECOVERY_ANSWER=verwerfen"});
        EXPECT_EQ(next.state["asked"].toInt(), c.askedAtTheStartAfter);
        EXPECT_EQ(Copies(), QStringList());
    }
}

TEST_F(RecoveryProcessTest, ARunningWindowsCopyIsNotOfferedToAnother) {
    TRun first = EditAndStay();
    ASSERT_EQ(Copies().size(), 1);
    const QString firstCopy = Copies().value(0);

    // Started while the first window still runs, this window is asked nothing and leaves the first
    // window's copy alone.
    TRun second = Start({"RECOVERY_ANSWER=ja"});
    EXPECT_EQ(second.state["asked"].toInt(), 0);
    EXPECT_FALSE(second.state["changed"].toBool());
    EXPECT_EQ(Copies(), QStringList{firstCopy});

    Kill(first);
    // Once the first window is killed, its copy counts as left and this start offers it.
    TRun third = Start({"RECOVERY_ANSWER=ja"});
    EXPECT_EQ(third.state["asked"].toInt(), 1);
    EXPECT_EQ(third.state["program"].toString(), first.state["program"].toString());
}

struct TCommandLineCase {
    const char* answer;
    bool restored;
};

TEST_F(RecoveryProcessTest, AFileNamedAtStartOpensOnlyWhenNoWorkWasRestored) {
    const QString named = dir.filePath(QStringLiteral("named.tlp"));
    ASSERT_TRUE(WriteBytes(named, "stp | \r\n"));
    const TCommandLineCase cases[] = {{"ja", true}, {"nein", false}};
    for (const TCommandLineCase& c : cases) {
        SCOPED_TRACE(c.answer);
        const QJsonObject edited = EditAndKill();
        // The named file is given as the command-line argument, next to the answer to the offer.
        TRun run = Start({QStringLiteral("RECOVERY_ANSWER=") + c.answer}, {named});
        EXPECT_EQ(run.state["asked"].toInt(), 1);
        if (c.restored) {
            EXPECT_EQ(run.state["program"].toString(), edited["program"].toString());
            EXPECT_EQ(run.state["filename"].toString(), program);
        } else {
            // The state's "program" is the program's bytes in base64; after nein, the named file's
            // own bytes are what is loaded.
            EXPECT_EQ(QByteArray::fromBase64(run.state["program"].toString().toLatin1()),
                      "stp | \r\n");
            EXPECT_EQ(run.state["filename"].toString(), named);
        }
        // Clean up whatever is left for the next case.
        Start({"RECOVERY_ANSWER=verwerfen"});
        ASSERT_EQ(Copies(), QStringList());
    }
}
} // namespace
