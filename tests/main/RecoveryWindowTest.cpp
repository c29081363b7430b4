// The recovery copy in the real window: the menu commands that leave the
// document without unsaved changes remove it, the others keep it, and a
// copy that cannot be written is told once in the status bar.
#include "WindowFixture.h"
#include "uRecoveryKeeper.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {
class RecoveryWindowTest : public TWindowTest {
protected:
    TRecoveryKeeper& Keeper() { return frm->Recovery(); }
    QString Copy() { return Keeper().Store().CopyFile(); }
    void TypeParam(int row, const QString& digits) {
        ASSERT_TRUE(sgProgram()->SetCurrentCell(ProgramTable::ColParam, row));
        QTest::keyClicks(sgProgram()->ParamEditor(), digits);
    }
    // Edits, and lets the copy be written now.
    void EditAndWrite() {
        TypeParam(1, "5");
        Keeper().WriteNow();
        Keeper().WaitForWrites();
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
};

struct TCommandCase {
    const char* action;
    bool answerJa;   // to the save question
    bool chooseFile; // in the open or save dialog
    bool copyRemains;
};

TEST_F(RecoveryWindowTest, TheCopyFollowsTheDocumentThroughTheFileCommands) {
    const TCommandCase cases[] = {
        {"mnuBtnSave", false, true, false},   // saved
        {"mnuBtnSave", false, false, true},   // save dialog cancelled
        {"mnuBtnNew", false, false, false},   // Nein: the work is given up
        {"mnuBtnOpen", false, false, true},   // open dialog cancelled
        {"mnuBtnOpen", false, true, false},   // another file opened
        {"mnuBtnSaveAs", false, true, false}, // saved under a name
    };
    const QString other = dir.filePath(QStringLiteral("other.tlp"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stp | \r\n");
    f.close();
    for (const TCommandCase& c : cases) {
        SCOPED_TRACE(c.action);
        SCOPED_TRACE(c.chooseFile);
        EditAndWrite();
        ASSERT_TRUE(QFileInfo::exists(Copy()));
        prompts.answerJa = c.answerJa;
        prompts.saveChoice.reset();
        prompts.openChoice.reset();
        if (c.chooseFile) {
            prompts.saveChoice = dir.filePath(QStringLiteral("saved.tlp"));
            prompts.openChoice = std::make_pair(other, 1);
        }
        Action(c.action)->trigger();
        EXPECT_EQ(QFileInfo::exists(Copy()), c.copyRemains);
        EXPECT_EQ(frm->Document().FileChanged(), c.copyRemains);
        // Back to a document without unsaved changes for the next case.
        prompts.answerJa = false;
        Action("mnuBtnNew")->trigger();
        ASSERT_FALSE(QFileInfo::exists(Copy()));
    }
}

TEST_F(RecoveryWindowTest, UndoingBackToTheSavedProgramRemovesTheCopyAndRedoBringsItBack) {
    EditAndWrite();
    ASSERT_TRUE(QFileInfo::exists(Copy()));
    Action("mnuBtnUndo")->trigger();
    ASSERT_FALSE(frm->Document().FileChanged());
    Keeper().WriteNow();
    Keeper().WaitForWrites();
    EXPECT_FALSE(QFileInfo::exists(Copy()));
    Action("mnuBtnRedo")->trigger();
    ASSERT_TRUE(frm->Document().FileChanged());
    Keeper().WriteNow();
    Keeper().WaitForWrites();
    EXPECT_TRUE(QFileInfo::exists(Copy()));
}

TEST_F(RecoveryWindowTest, ClosingTheWindowNormallyRemovesTheCopy) {
    EditAndWrite();
    ASSERT_TRUE(QFileInfo::exists(Copy()));
    const QString copy = Copy();
    frm->close();
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(RecoveryWindowTest, ACopyThatCannotBeWrittenIsToldOnceInTheStatusBar) {
    // A file stands where the copies' folder belongs.
    const QString folder = Keeper().Store().Folder();
    QDir().mkpath(QFileInfo(folder).path());
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EditAndWrite();
    const QString message = statusBar()->Message();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Keine Wiederherstellungskopie: ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(folder))) << message.toStdString();
    EXPECT_TRUE(messages.empty()); // no message box
    // A screen reader reads the message as the bar's name.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(statusBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(QAccessible::Name), message);

    // A click puts it away, without acting on the panel under it; the
    // next failure of the same kind is not told again.
    QTest::mouseClick(statusBar(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(statusBar()->Message(), QString());
    EXPECT_EQ(bar->text(QAccessible::Name), statusBar()->accessibleName());
    EditAndWrite();
    EXPECT_EQ(statusBar()->Message(), QString());
    QFile::remove(folder);
}
} // namespace
