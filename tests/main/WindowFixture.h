#pragma once

#include "FakePrompts.h"
#include "uApplication.h"
#include "uMessageBox.h"
#include "uUtils.h"
#include "ufrmMain.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The real main window with its dialogs, shown offscreen and active.
// Message boxes are recorded instead of shown, and the questions and file
// dialogs are answered by TFakePrompts (Nein and Cancel unless a test says
// otherwise).
class TWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetApplicationTerminating(false);
        SetMessageHook([this](const TMessage& m) { messages.push_back(m); });
        frm = CreateApplicationWindows();
        frm->SetPrompts(&prompts);
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }

    void TearDown() override {
        frm.reset();
        SetMessageHook({});
        SetApplicationTerminating(false);
    }

    TFakePrompts prompts;
    std::unique_ptr<TfrmMain> frm;
    std::vector<TMessage> messages;
};
