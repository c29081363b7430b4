// The comment box: text, scroll-bar rule and the changed signal.

#include "EditorPanel.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitterHandle>

namespace {
// Types `text`, pressing Return for each line break.
void TypeLines(const QString& text) {
    // Splitting at '\n' gives one more piece than there are line breaks, so "a\n" types "a", one
    // Return and then nothing. Each key goes to whichever widget has the focus at that moment.
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), lines[i]);
    }
}
} // namespace

// The box starts 50 pixels high with both scroll bars off. Tab is typed into the text as a tab
// character instead of moving the focus on.
TEST_F(EditorPanelTest, CommentBoxTakesTabAsTextAndStartsWithoutScrollBars) {
    EXPECT_EQ(comment->objectName(), "mmComment");
    EXPECT_EQ(comment->height(), 50);
    EXPECT_EQ(comment->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(comment->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    comment->setFocus();
    Type("a");
    Key(Qt::Key_Tab);
    Type("b");
    EXPECT_EQ(comment->toPlainText(), "a\tb");
    EXPECT_EQ(Focus(), comment);
}

TEST_F(EditorPanelTest, CommentScrollBarAppearsFromTwoDisplayedLines) {
    // 11-pixel font in the 50-pixel box: (lines + 3) * 11 < 50 up to 1 line.
    const QString longLine = QString("word ").repeated(12); // wraps in 179 pixels
    // With the 11-pixel font, one line gives (1 + 3) * 11 = 44 < 50, so no scroll bar, and two
    // lines give 55, which does not fit, so the bar appears. A lines value of -1 means the
    // displayed count is not checked.
    const struct {
        const char* name;
        QString text;
        int lines;
        bool scrollBar;
    } cases[] = {
        {"empty", "", 0, false},
        {"one line", "a", 1, false},
        {"one line and its line break", "a\n", 1, false},
        {"two lines", "a\nb", 2, true},
        {"one long line shown wrapped", longLine, -1, true},
        {"back to one line", "b", 1, false},
    };
    comment->setFocus();
    QSignalSpy changed(comment, &TCommentBox::CommentChanged);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ctrl+A selects all the text, so each case replaces the previous one; the empty case
        // deletes the selection.
        Key(Qt::Key_A, Qt::ControlModifier);
        if (c.text.isEmpty())
            Key(Qt::Key_Delete);
        else
            TypeLines(c.text); // typing replaces the selection
        EXPECT_EQ(comment->toPlainText(), c.text);
        if (c.lines >= 0) {
            EXPECT_EQ(comment->DisplayedLineCount(), c.lines);
        }
        EXPECT_EQ(comment->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.scrollBar);
        EXPECT_EQ(comment->verticalScrollBar()->isVisible(), c.scrollBar);
    }
    // After the last case, "b", at least one line is displayed.
    EXPECT_GT(comment->DisplayedLineCount(), 0);
    // Six cases each change the text, so at least six change signals arrive.
    EXPECT_GE(changed.count(), 6);
    // The line rule above holds only for this font size, which is checked here.
    EXPECT_EQ(QFontInfo(comment->font()).pixelSize(), 11);

    // Deleting the second line takes the scroll bar away again.
    comment->setPlainText("a\nb");
    // Setting the text from code turns the scroll bar on as well, not only typing.
    EXPECT_EQ(comment->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QTextCursor end = comment->textCursor();
    end.movePosition(QTextCursor::End);
    comment->setTextCursor(end);
    // Two Backspaces remove "b" and then the line break before it.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(comment->toPlainText(), "a");
    EXPECT_EQ(comment->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Dragging the handle 60 pixels up makes the comment box taller, so it sits below the handle. The
// resize sends a change signal, and at over 100 pixels two lines need (2 + 3) * 11 = 55 pixels,
// which fit, so the scroll bar goes away.
TEST_F(EditorPanelTest, DraggingTheSplitterCountsAsAChange) {
    comment->setPlainText("a\nb");
    ASSERT_EQ(comment->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QSignalSpy changed(comment, &TCommentBox::CommentChanged);
    QSplitterHandle* handle = split->handle(1);
    // Grabs the handle at its horizontal middle, 1 pixel from its top.
    const QPoint grip(handle->width() / 2, 1);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(0, 60));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(0, 60));
    EXPECT_GE(changed.count(), 1);
    EXPECT_GT(comment->height(), 100);
    // The box is tall enough for two lines now.
    EXPECT_EQ(comment->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Lines must give back exactly what SetLines was given: no lines stays different from one empty
// line, empty lines at the start, between and at the end are kept, and the no-break space and the
// line and paragraph separators come back as the same characters within their own line.
TEST_F(EditorPanelTest, CommentLinesComeOutAsTheyWentIn) {
    const QChar nbsp(0x00A0), lineSep(0x2028), paraSep(0x2029);
    const struct {
        const char* name;
        QStringList lines;
    } cases[] = {
        {"none", {}},
        {"one line", {"a"}},
        {"a lone empty line", {""}},
        {"empty lines at the end", {"x", "", ""}},
        {"empty lines at the start and between", {"", "a", "", "b"}},
        {"tabs and umlauts", {"\tZähler", "Größe\t\t"}},
        {"no-break space and line separator",
         {QString("Zählt") + nbsp + "hoch", QString("a") + lineSep + "b", QString(nbsp)}},
        {"paragraph separator", {QString("a") + paraSep + "b", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        comment->SetLines(c.lines);
        EXPECT_EQ(comment->Lines(), c.lines);
    }

    // After typing, the lines are read from the box itself: the typed text
    // is there and no character turned into another.
    comment->SetLines({QString("Zählt") + nbsp + "hoch", QString("a") + lineSep + "b\t", "", ""});
    comment->setFocus();
    comment->moveCursor(QTextCursor::Start);
    Type("1");
    EXPECT_EQ(comment->Lines(), QStringList({QString("1Zählt") + nbsp + "hoch",
                                             QString("a") + lineSep + "b\t", "", ""}));
}

// Typed text ending in a line break gives back just the two written lines, and after everything is
// selected and deleted the box gives an empty list, not one empty line.
TEST_F(EditorPanelTest, TypedCommentLinesAreUnchanged) {
    comment->setFocus();
    TypeLines("eins\nzwei\n");
    EXPECT_EQ(comment->Lines(), QStringList({"eins", "zwei"}));
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    EXPECT_EQ(comment->Lines(), QStringList());
}
