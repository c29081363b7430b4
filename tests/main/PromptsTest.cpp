// The real message boxes of TPrompts and uMessageBox: where they open.

#include "uMessageBox.h"
#include "uPrompts.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Where a modal box stood while it was open, found once it is shown; the
// box is then answered with `answer`.
struct TSeenBox {
    QRect frame;
    QString objectName;
    bool seen = false;
};

void AnswerWhenShown(TSeenBox& seen, QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        seen = {box->frameGeometry(), box->objectName(), true};
        box->button(answer)->click();
    });
}

// The "isz" warning stands centred on the screen (frame included) every
// time, the save question and the notices centred on their window.
TEST(Prompts, BoxesAreCentredFromTheirFirstShowing) {
    QMainWindow owner;
    owner.setGeometry(60, 50, 500, 320);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    TPrompts prompts;
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        TSeenBox seen;
        AnswerWhenShown(seen, QMessageBox::No);
        EXPECT_FALSE(prompts.AskIszWarning(&owner, QStringLiteral("Achtung: ...")));
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.objectName, "dlgIszWarning");
        EXPECT_EQ(seen.frame.center(), owner.screen()->availableGeometry().center());

        AnswerWhenShown(seen, QMessageBox::Yes);
        EXPECT_TRUE(prompts.AskYesNo(&owner, QStringLiteral("Speichern?")));
        EXPECT_EQ(seen.objectName, "dlgQuestion");
        EXPECT_EQ(seen.frame.center(), owner.frameGeometry().center());

        AnswerWhenShown(seen, QMessageBox::Ok);
        ShowPlainMessage(&owner,
                         QStringLiteral("Fehler: Die Hilfe-Datei konnte nicht geöffnet werden."));
        EXPECT_EQ(seen.objectName, "dlgMessage");
        EXPECT_EQ(seen.frame.center(), owner.frameGeometry().center());
    }
}

} // namespace
