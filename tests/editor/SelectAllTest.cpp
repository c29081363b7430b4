// Select All for whatever text control has the focus.

#include "EditorPanel.h"
#include "uSelectAll.h"

#include <QPushButton>
#include <QSpinBox>

// The cursor lands inside the parameter "123" of row 1, so the check below shows that the whole
// cell text is selected, not only the part after the cursor.
TEST_F(EditorPanelTest, SelectAllSelectsTheWholeTextOfTheFocusedControl) {
    auto* registerBox = new QLineEdit("255", panel.get());
    auto* spin = new QSpinBox(panel.get());
    spin->setValue(8);
    auto* button = new QPushButton("Leeren", panel.get());
    registerBox->show();
    spin->show();
    button->show();
    Load({{"inc", "123"}}, 4);
    comment->setPlainText("first line\nsecond line");

    Editor()->setCursorPosition(1);
    ASSERT_EQ(Focus(), Editor());
    EXPECT_TRUE(SelectAllInFocusedControl());
    EXPECT_EQ(Editor()->selectedText(), "123");

    comment->setFocus();
    EXPECT_TRUE(SelectAllInFocusedControl());
    // QTextCursor::selectedText reports the line break between the two lines as U+2029, so the
    // expected text is built with QChar::ParagraphSeparator.
    EXPECT_EQ(comment->textCursor().selectedText(),
              QString("first line") + QChar::ParagraphSeparator + "second line");

    registerBox->setFocus();
    registerBox->deselect();
    EXPECT_TRUE(SelectAllInFocusedControl());
    EXPECT_EQ(registerBox->selectedText(), "255");

    spin->setFocus();
    // A spin box shows its value in a child QLineEdit; clearing that selection first shows that
    // the call itself selects "8".
    spin->findChild<QLineEdit*>()->deselect();
    EXPECT_TRUE(SelectAllInFocusedControl());
    EXPECT_EQ(spin->findChild<QLineEdit*>()->selectedText(), "8");

    // A push button holds no text to select, so the call reports false.
    button->setFocus();
    EXPECT_FALSE(SelectAllInFocusedControl());

    ClickCell(ProgramTable::ColCmd, 1);
    ASSERT_EQ(Focus(), chooser);
    EXPECT_FALSE(SelectAllInFocusedControl()) << "the drop-down list has no text to select";
    EXPECT_TRUE(chooser->isVisible());
}
