#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// A shown owner window for dialogs that centre on it.
struct TShownOwner {
    TShownOwner() {
        window.setGeometry(40, 30, 700, 450);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    bool exposed = false;
};

// Shows `dialog` at two openings, the owner moved in between, and expects
// its frame centred on `centre()` each time, the first opening included.
inline void ExpectCentredAtEachShowing(QWidget& dialog, QWidget& owner,
                                       const std::function<QPoint()>& centre) {
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.frameGeometry().center(), centre());
        dialog.hide();
        owner.move(owner.pos() + QPoint(25, 15));
    }
}

// The same, centred on the owner's frame.
inline void ExpectCentredOnOwner(QWidget& dialog, QWidget& owner) {
    ExpectCentredAtEachShowing(dialog, owner, [&] { return owner.frameGeometry().center(); });
}
