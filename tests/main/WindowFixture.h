/*
 * Provides a gtest fixture that builds the real main window offscreen, shows and activates it, and
 * gives tests access to its controls by object name. SetUp clears the terminating flag, records
 * each message into messages through a hook and hands the window the fixture's TFakePrompts;
 * TearDown destroys the window before removing the hook. OnModal answers a modal dialog from a
 * timer, because a modal dialog blocks the test until it is closed.
 */
#pragma once

#include "FakePrompts.h"
#include "uApplication.h"
#include "uClampSpinBox.h"
#include "uComboBoxWTab.h"
#include "uCommentBox.h"
#include "uDocument.h"
#include "uEngine.h"
#include "uMessageBox.h"
#include "uProgramArea.h"
#include "uProgramGrid.h"
#include "uRegisterArea.h"
#include "uRegisterScrollBox.h"
#include "uRunDisplay.h"
#include "uStatusBar.h"
#include "uUtils.h"
#include "udlgAddRow.h"
#include "udlgDelRow.h"
#include "ufrmMain.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The real main window with its dialogs, shown offscreen and active.
// Message boxes are recorded instead of shown, and the questions and file
// dialogs are answered by TFakePrompts (Nein and Cancel unless a test says
// otherwise).
class TWindowTest : public ::testing::Test {
protected:
    // The steps run in order: the hook is installed before the windows are created so no message
    // from creation is lost, and the prompts are set before the window is shown.
    void SetUp() override {
        SetApplicationTerminating(false);
        // Messages are kept in the fixture instead of being shown, so tests can assert on them.
        SetMessageHook([this](const TMessage& m) { messages.push_back(m); });
        frm = CreateApplicationWindows();
        frm->SetPrompts(&prompts);
        frm->show();
        frm->activateWindow();
        // ASSERT ends SetUp early if the window never becomes active, since key clicks and
        // shortcuts depend on focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }

    void TearDown() override {
        // The window is destroyed first, while the hook still writes into this fixture's messages.
        frm.reset();
        // Clearing the hook keeps later code from calling into a fixture that no longer exists.
        SetMessageHook({});
        SetApplicationTerminating(false);
    }

    // The window's controls, found by their object names.
    template <typename T> T* Child(const char* name) const {
        // The search is by object name, so renaming a control in the window breaks these
        // accessors.
        T* child = frm->findChild<T*>(QLatin1String(name));
        // A missing control records a non-fatal failure and returns nullptr, so the test goes on
        // and the name shows up in the report.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QAction* Action(const char* name) const { return Child<QAction>(name); }
    QMenu* Menu(const char* name) const { return Child<QMenu>(name); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }
    QGroupBox* Group(const char* name) const { return Child<QGroupBox>(name); }
    QLabel* Label(const char* name) const { return Child<QLabel>(name); }

    QWidget* clientArea() const { return Child<QWidget>("clientArea"); }
    TProgramGrid* sgProgram() const { return Child<TProgramGrid>("sgProgram"); }
    TCommentBox* mmComment() const { return Child<TCommentBox>("mmComment"); }
    QSplitter* splitProgram() const { return Child<QSplitter>("splitProgram"); }
    TComboBoxWTab* cbxInplace() const { return Child<TComboBoxWTab>("cbxInplace"); }
    QSlider* tbSpeed() const { return Child<QSlider>("tbSpeed"); }
    TRegisterScrollBox* sbxRegisters() const { return Child<TRegisterScrollBox>("sbxRegisters"); }
    TClampSpinBox* seRegCount() const { return Child<TClampSpinBox>("seRegCount"); }
    QWidget* pnlRegisters() const { return Child<QWidget>("pnlRegisters"); }
    TStatusBar* statusBar() const { return Child<TStatusBar>("statusBar"); }
    // The dialogs are found by type only, with no name and no failure when missing.
    TdlgAddRow* dlgAddRow() const { return frm->findChild<TdlgAddRow*>(); }
    TdlgDelRow* dlgDelRow() const { return frm->findChild<TdlgDelRow*>(); }
    // Register panels come from the window's register area by index, not by a child search.
    TframeRegister* RegisterPanel(int index) const { return frm->RegisterArea().Panel(index); }
    int RegisterPanelCount() const { return frm->RegisterArea().PanelCount(); }

    // Declared before frm, so it is destroyed after the window that holds a pointer to it.
    TFakePrompts prompts;
    // Owned here; TearDown resets it before the hook is removed.
    std::unique_ptr<TfrmMain> frm;
    // Filled by the message hook in call order.
    std::vector<TMessage> messages;
};

// Runs `answer` on the modal widget of type T as soon as it is shown.
template <typename T> void OnModal(std::function<void(T*)> answer, int tries = 300) {
    // Each attempt is a new 10 ms single-shot timer rather than a loop, so the modal dialog's own
    // event loop keeps running between attempts; by default 300 tries give up after about three
    // seconds or more.
    QTimer::singleShot(10, [answer, tries] {
        // Only the active modal widget is checked, and only if it casts to T, so another modal
        // dialog on top is skipped until the tries run out.
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            answer(w);
            return;
        }
        // The timer must be armed before the call that opens the dialog, since that call blocks
        // until the dialog is closed.
        if (tries > 0)
            OnModal<T>(answer, tries - 1);
        else
            ADD_FAILURE() << "no modal " << T::staticMetaObject.className();
    });
}
