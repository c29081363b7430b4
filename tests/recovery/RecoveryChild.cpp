// The real window in a process of its own, for the recovery tests. It is
// driven by environment variables, so that its command line stays what a
// user would give:
//   RECOVERY_ANSWER  ja | nein | verwerfen: the answer to the question
//                    about an earlier run's unsaved work (default nein)
//   RECOVERY_OPEN    a native file opened before editing
//   RECOVERY_EDIT    1: types into the grid and the comment, then waits
//                    until the recovery copy is written
//   RECOVERY_STAY    1: prints READY and waits to be killed; otherwise the
//                    window is closed normally
// It prints one line "STATE {json}" with what the window shows.
#include "../main/FakePrompts.h"
#include "uApplication.h"
#include "uCommentBox.h"
#include "uDocument.h"
#include "uMessageBox.h"
#include "uProgramArea.h"
#include "uProgramFile.h"
#include "uProgramGrid.h"
#include "uRecoveryKeeper.h"
#include "uStatusBar.h"
#include "uTextFile.h"
#include "ufrmMain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

namespace {
void Say(const QByteArray& line) {
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void TypeParam(TProgramGrid* grid, int row, const QString& digits) {
    grid->SetCurrentCell(ProgramTable::ColParam, row);
    QTest::keyClicks(grid->ParamEditor(), digits);
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList messages;
    SetMessageHook([&](const TMessage& m) { messages << m.text; });

    TFakePrompts prompts;
    const QString answer = qEnvironmentVariable("RECOVERY_ANSWER");
    prompts.recoveryAnswer = answer == "ja"          ? TRecoveryAnswer::Restore
                             : answer == "verwerfen" ? TRecoveryAnswer::Discard
                                                     : TRecoveryAnswer::Keep;
    std::unique_ptr<TfrmMain> frm = CreateApplicationWindows();
    frm->SetPrompts(&prompts);
    frm->Recovery().SetDelay(20);
    frm->show(); // the question comes here
    if (!QTest::qWaitForWindowExposed(frm.get())) return 2;

    const QString open = qEnvironmentVariable("RECOVERY_OPEN");
    if (!open.isEmpty() && !frm->Document().LoadProgram(open)) return 3;
    if (qEnvironmentVariable("RECOVERY_EDIT") == "1") {
        QSignalSpy written(&frm->Recovery(), &TRecoveryKeeper::CopyWritten);
        auto* grid = frm->findChild<TProgramGrid*>(QStringLiteral("sgProgram"));
        auto* comment = frm->findChild<TCommentBox*>(QStringLiteral("mmComment"));
        if (!grid || !comment) return 4;
        TypeParam(grid, 1, QStringLiteral("42"));
        TypeParam(grid, 3, QStringLiteral("7"));
        comment->setFocus();
        QTest::keyClicks(comment, QStringLiteral("Zaehlt bis 42"));
        QTest::keyClick(comment, Qt::Key_Return);
        comment->textCursor().insertText(QString::fromUtf8("Grüße"));
        if (!written.wait(10000)) return 5;
        // The last change may have come after the write began.
        frm->Recovery().WriteNow();
        frm->Recovery().WaitForWrites();
    }

    TDocument& doc = frm->Document();
    const QStringList comment = frm->ProgramArea().CommentLines();
    QJsonObject state;
    state["asked"] = int(prompts.recoveryQuestions.size());
    state["question"] = prompts.recoveryQuestions.value(0);
    state["program"] =
        QString::fromLatin1(EncodeText(ProgramFileText(frm->Table(), comment)).toBase64());
    state["comment"] = comment.join(u'\n');
    state["filename"] = doc.Filename();
    state["changed"] = doc.FileChanged();
    state["panel"] = frm->StatusBar().PanelText(5);
    state["messages"] = QJsonArray::fromStringList(messages);
    Say("STATE " + QJsonDocument(state).toJson(QJsonDocument::Compact));

    if (qEnvironmentVariable("RECOVERY_STAY") == "1") {
        Say("READY");
        return app.exec();
    }
    frm->close();
    frm.reset();
    return 0;
}
