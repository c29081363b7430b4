// The row dialogs on their own: controls, presets, typed values and OK.

#include "CentringCheck.h"
#include "ProgramTable.h"
#include "uClampSpinBox.h"
#include "uDialogZoom.h"
#include "uFonts.h"
#include "uTranslations.h"
#include "uZoom.h"
#include "udlgAddRow.h"
#include "udlgDelRow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One expected control: its object name, its place and whether its font is bold.
struct TControlPlace {
    const char* name;
    QRect geometry; // empty size: only the position is given
    bool bold;
};

// A control not found stops the whole check, because ASSERT_NE returns from this function and the
// later entries go unchecked.
void ExpectControls(QDialog& dlg, const std::vector<TControlPlace>& places) {
    for (const TControlPlace& p : places) {
        SCOPED_TRACE(p.name);
        auto* w = dlg.findChild<QWidget*>(QLatin1String(p.name));
        ASSERT_NE(w, nullptr);
        // Labels whose width follows their font are given with an empty size, so only their
        // top-left corner is compared.
        if (p.geometry.size().isEmpty())
            EXPECT_EQ(w->pos(), p.geometry.topLeft());
        else
            EXPECT_EQ(w->geometry(), p.geometry);
        EXPECT_EQ(w->font().bold(), p.bold);
    }
}

// The dialog's controls in focus-chain order from `first`, as Tab walks
// them (the spin boxes' inner editors left out).
std::string TabChain(QWidget* first, int steps) {
    // Walks `steps` entries from `first`, counting `first` itself, and keeps only widgets that
    // take focus and share first's parent; the spin boxes' inner line edits are their children and
    // drop out.
    QStringList names;
    QWidget* w = first;
    for (int i = 0; i < steps; ++i) {
        names << w->objectName();
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || w->parentWidget() != first->parentWidget());
    }
    return names.join(u',').toStdString();
}

// Program P of eight rows, an "isz" in row 1.
void FillP(ProgramTable& t) {
    // Row 2's parameter 4 is the value the OK test watches move when rows go in before row 4; rows
    // 7 and 8 are empty.
    const char* rows[][2] = {{"isz", "2"}, {"jmp", "4"}, {"stp", ""}, {"dec", "2"},
                             {"inc", "1"}, {"jmp", "1"}, {"", ""},    {"", ""}};
    // Nine rows: the header row 0 and eight program rows.
    t.SetRowCount(9);
    for (int r = 1; r <= 8; ++r) {
        t.SetCell(ProgramTable::ColCmd, r, QLatin1String(rows[r - 1][0]));
        t.SetCell(ProgramTable::ColParam, r, QLatin1String(rows[r - 1][1]));
    }
    t.RenumberLabels();
}

void TypeInto(TClampSpinBox* box, const QString& text) {
    // The focus and selectAll come first so the typed text replaces the whole value rather than
    // adding to the old digits.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Checks the insert dialog against its design: German texts, fixed size, value ranges, control
// places and fonts, and the Tab order.
TEST(RowDialogs, InsertDialogControls) {
    TdlgAddRow dlg;
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Zeilen einfügen"));
    EXPECT_EQ(dlg.size(), QSize(254, 121));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize()) << "fixed border";
    EXPECT_EQ(dlg.lblCaption->text(),
              QString::fromUtf8("Zeilen einfügen und Adressen neu berechnen..."));
    EXPECT_TRUE(dlg.lblCaption->wordWrap());
    EXPECT_TRUE(dlg.lblCaption->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(dlg.rbBefore->text(), "Vor Zeile");
    EXPECT_EQ(dlg.rbAfter->text(), "Nach Zeile");
    EXPECT_EQ(dlg.lblCount->text(), "Anzahl:");
    EXPECT_EQ(dlg.btnOK->text(), "OK");
    EXPECT_EQ(dlg.btnCancel->text(), "Abbrechen");
    EXPECT_TRUE(dlg.rbBefore->isChecked());
    EXPECT_EQ(dlg.jvCount->minimum(), 1);
    EXPECT_EQ(dlg.jvCount->maximum(), 100);
    EXPECT_EQ(dlg.jvRow->minimum(), 1);
    ExpectControls(dlg, {{"lblCaption", {8, 8, 238, 26}, true},
                         {"rbBefore", {8, 40, 80, 17}, true},
                         {"rbAfter", {8, 60, 80, 17}, true},
                         {"jvRow", {94, 47, 47, 21}, false},
                         {"lblCount", {147, 50, 0, 0}, true},
                         {"jvCount", {194, 47, 52, 21}, false},
                         {"btnOK", {8, 88, 75, 25}, false},
                         {"btnCancel", {171, 88, 75, 25}, false}});
    // Whichever font stands in for Tahoma, the captions are not cut off.
    for (QRadioButton* rb : {dlg.rbBefore, dlg.rbAfter})
        EXPECT_LE(rb->sizeHint().width(), rb->width()) << rb->objectName().toStdString();
    // Neither button is default or auto-default, so Enter on a spin box presses nothing, as
    // EnterPressesTheFocusedButtonOnly expects.
    for (QPushButton* b : {dlg.btnOK, dlg.btnCancel}) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
    dlg.show();
    // Seven steps over six controls: the seventh name shows Tab coming back to rbBefore.
    EXPECT_EQ(TabChain(dlg.rbBefore, 7), "rbBefore,rbAfter,jvRow,jvCount,btnOK,btnCancel,rbBefore");
}

// The same checks for the delete dialog, which has no radio buttons; its chain wraps after four
// controls.
TEST(RowDialogs, DeleteDialogControls) {
    TdlgDelRow dlg;
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Zeilen löschen"));
    EXPECT_EQ(dlg.size(), QSize(239, 113));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize()) << "fixed border";
    EXPECT_EQ(dlg.lblCaption->text(),
              QString::fromUtf8("Zeilen löschen und Adressen neu berechnen..."));
    EXPECT_EQ(dlg.lblStart->text(), "Ab Zeile:");
    EXPECT_EQ(dlg.lblCount->text(), "Anzahl:");
    EXPECT_EQ(dlg.jvCount->maximum(), 100);
    ExpectControls(dlg, {{"lblCaption", {8, 8, 223, 26}, true},
                         {"lblStart", {8, 50, 0, 0}, true},
                         {"jvStart", {62, 47, 58, 21}, false},
                         {"lblCount", {126, 50, 0, 0}, true},
                         {"jvCount", {173, 47, 58, 21}, false},
                         {"btnOK", {8, 80, 75, 25}, false},
                         {"btnCancel", {156, 80, 75, 25}, false}});
    for (QPushButton* b : {dlg.btnOK, dlg.btnCancel})
        EXPECT_FALSE(b->isDefault() || b->autoDefault());
    dlg.show();
    EXPECT_EQ(TabChain(dlg.jvStart, 5), "jvStart,jvCount,btnOK,btnCancel,jvStart");
}

// Prepare(9, 5, true) is expected to check rbAfter, give the row box a maximum of 9 and a value of
// 5, and set the count back to 1 although 7 was there before.
TEST(RowDialogs, PresetsAndTypedValuesAreBroughtIntoRange) {
    TdlgAddRow add;
    add.jvCount->setValue(7);
    add.Prepare(9, 5, true);
    EXPECT_TRUE(add.rbAfter->isChecked());
    EXPECT_EQ(add.jvRow->maximum(), 9);
    EXPECT_EQ(add.jvRow->value(), 5);
    EXPECT_EQ(add.jvCount->value(), 1);
    add.show();
    // The box clamps typed values: 20 becomes the maximum 9, and 500 the count's maximum 100.
    TypeInto(add.jvRow, "20");
    EXPECT_EQ(add.jvRow->Value(), 9) << "typing 20 with N = 8 gives 9";
    TypeInto(add.jvCount, "500");
    EXPECT_EQ(add.jvCount->Value(), 100);

    // A larger table first raises the maximum, then sets the row.
    add.Prepare(30, 25, false);
    EXPECT_TRUE(add.rbBefore->isChecked());
    // Had the value been set before the maximum, 25 would have been cut to the old maximum 9.
    EXPECT_EQ(add.jvRow->value(), 25);
    for (int noRow : {0, -1}) {
        // Rows 0 and -1 both lie below the box's minimum and must come out as 1.
        add.Prepare(9, noRow, false);
        EXPECT_EQ(add.jvRow->value(), 1) << "header or no cell";
    }

    TdlgDelRow del;
    del.Prepare(9, 0);
    EXPECT_EQ(del.jvStart->value(), 1);
    del.Prepare(9, 6);
    EXPECT_EQ(del.jvStart->value(), 6);
    EXPECT_EQ(del.jvStart->maximum(), 9);
    del.show();
    // A typed 0 is raised to the minimum 1.
    TypeInto(del.jvStart, "0");
    EXPECT_EQ(del.jvStart->Value(), 1);
}

// Drives OK and Abbrechen on program P with a confirmation stub that counts its questions;
// TableChanged must come only when the table really changed.
TEST(RowDialogs, OkRunsTheOperationWithTheShownValuesAndNeinChangesNothing) {
    ProgramTable t;
    FillP(t);
    TdlgAddRow add;
    add.SetTable(&t);
    int asked = 0;
    bool answer = false;
    // The comma expression counts the question and then returns `answer`, read by reference, so
    // later changes to it take effect.
    add.SetConfirm([&](const QString&) { return ++asked, answer; });
    QSignalSpy changed(&add, &TdlgAddRow::TableChanged);

    // Inserting after row 1, the isz row, makes the dialog ask; the answer is false, so OK only
    // closes.
    add.Prepare(t.RowCount(), 1, true); // after row 1: asks
    add.show();
    QTest::mouseClick(add.btnOK, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(add.isVisible()) << "OK closes also after Nein";
    EXPECT_EQ(t.RowCount(), 9);
    EXPECT_EQ(changed.count(), 0);

    add.Prepare(t.RowCount(), 4, false);
    add.show();
    TypeInto(add.jvCount, "2");
    QTest::mouseClick(add.btnOK, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(t.RowCount(), 11);
    // Two rows put in before row 4 move its address: row 2's "4" becomes "6", and 9 rows become
    // 11, with no question asked.
    EXPECT_EQ(t.GetCell(ProgramTable::ColParam, 2), "6");
    EXPECT_EQ(changed.count(), 1);

    add.Prepare(t.RowCount(), 4, false);
    add.show();
    // Abbrechen closes with no question, no change and no signal.
    QTest::mouseClick(add.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(t.RowCount(), 11);
    EXPECT_EQ(changed.count(), 1);

    TdlgDelRow del;
    del.SetTable(&t);
    // The answer is now true, so a question would let the deletion go ahead; `asked` staying at 1
    // shows none came.
    answer = true;
    del.SetConfirm([&](const QString&) { return ++asked, answer; });
    QSignalSpy deleted(&del, &TdlgDelRow::TableChanged);
    del.Prepare(t.RowCount(), 4);
    del.show();
    TypeInto(del.jvCount, "2");
    QTest::mouseClick(del.btnOK, Qt::LeftButton);
    EXPECT_EQ(asked, 1) << "rows 4, 3, 2 hold no isz";
    EXPECT_EQ(t.RowCount(), 9);
    // 11 rows go back to 9, and row 2's parameter drops from 6 back to 4.
    EXPECT_EQ(t.GetCell(ProgramTable::ColParam, 2), "4");
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_FALSE(del.isVisible());
}

TEST(RowDialogs, EscapeDoesNotCloseADialogWithoutCancelButton) {
    TdlgDelRow del;
    del.Prepare(3, 1);
    del.show();
    // Waiting until the dialog is exposed makes sure the Escape key reaches a shown window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&del));
    QTest::keyClick(del.jvStart, Qt::Key_Escape);
    EXPECT_TRUE(del.isVisible());
}

// One Enter case: the control that gets the focus, the key and modifiers, whether the dialog
// closes, and the program rows afterwards.
struct TEnterCase {
    const char* name;
    const char* focus; // objectName of the focused control
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
    int rowsAfter; // program rows after the key, 2 before it
};

// Enter presses the focused button, as Space does, while neither button is
// the default one: on a spin box it does nothing.
TEST(RowDialogs, EnterPressesTheFocusedButtonOnly) {
    // Only Return or keypad Enter on OK inserts a row (2 to 3 program rows); Abbrechen closes with
    // no change, and the count box or Shift leave the dialog open.
    const TEnterCase cases[] = {
        {"Return on OK", "btnOK", Qt::Key_Return, Qt::NoModifier, true, 3},
        {"keypad Enter on OK", "btnOK", Qt::Key_Enter, Qt::KeypadModifier, true, 3},
        {"Return on Abbrechen", "btnCancel", Qt::Key_Return, Qt::NoModifier, true, 2},
        {"Return on the count box", "jvCount", Qt::Key_Return, Qt::NoModifier, false, 2},
        {"Shift+Return on OK", "btnOK", Qt::Key_Return, Qt::ShiftModifier, false, 2},
    };
    for (const TEnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own table and dialog, so a closed dialog or an added row never
        // carries into the next case.
        ProgramTable t;
        // The header plus two program rows; RowCount includes the header, hence the -1 in the
        // check below.
        t.SetRowCount(3);
        TdlgAddRow dlg;
        dlg.SetTable(&t);
        dlg.Prepare(t.RowCount(), 1, false);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        auto* target = dlg.findChild<QWidget*>(QLatin1String(c.focus));
        ASSERT_NE(target, nullptr);
        target->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        EXPECT_EQ(dlg.isVisible(), !c.closes);
        EXPECT_EQ(t.RowCount() - 1, c.rowsAfter);
        // No key may have made either button the default one.
        EXPECT_FALSE(dlg.btnOK->isDefault() || dlg.btnCancel->isDefault());
    }
}

// The two-line captions keep the descenders of their second line in
// whatever font stands in for Tahoma, in the designed place and size.
TEST(RowDialogs, CaptionsShowBothLinesWhole) {
    TdlgAddRow add;
    TdlgDelRow del;
    for (QLabel* caption : {add.lblCaption, del.lblCaption}) {
        SCOPED_TRACE(caption->text().toStdString());
        EXPECT_TRUE(WrappedTextFits(caption));
        EXPECT_EQ(caption->height(), 26);
        EXPECT_TRUE(caption->font().bold());
    }
    EXPECT_EQ(add.lblCaption->geometry(), QRect(8, 8, 238, 26));
    EXPECT_EQ(del.lblCaption->geometry(), QRect(8, 8, 223, 26));
}

// Row dialogs follow the zoom: at 300 % the dialog, its controls and fonts
// are three times their design, the captions still fit; at 100 % they are
// the design again.
TEST(RowDialogs, FollowTheZoom) {
    // Reset first, so the dialog is built at 100 % and `font` holds its design font.
    Zoom().Reset();
    TdlgAddRow dlg;
    const QFont font = dlg.font();
    TDialogZoom::Of(&dlg);
    Zoom().SetPercent(300);
    EXPECT_EQ(dlg.size(), QSize(254, 121) * 3);
    // Each design value times three: OK at (8, 88, 75, 25) becomes (24, 264, 225, 75), and jvRow
    // at (94, 47, 47, 21) becomes (282, 141, 141, 63).
    EXPECT_EQ(dlg.btnOK->geometry(), QRect(24, 264, 225, 75));
    EXPECT_EQ(dlg.jvRow->geometry(), QRect(282, 141, 141, 63));
    EXPECT_DOUBLE_EQ(dlg.font().pointSizeF(), font.pointSizeF() * 3);
    // The caption's font only has to be more than twice the design size, which leaves it room to
    // be smaller so both lines still fit.
    EXPECT_GT(dlg.lblCaption->font().pointSizeF(), font.pointSizeF() * 2);
    EXPECT_TRUE(WrappedTextFits(dlg.lblCaption));
    for (QRadioButton* rb : {dlg.rbBefore, dlg.rbAfter})
        EXPECT_LE(rb->sizeHint().width(), rb->width()) << rb->objectName().toStdString();
    // Reset must give back the exact design size, geometry and font.
    Zoom().Reset();
    EXPECT_EQ(dlg.size(), QSize(254, 121));
    EXPECT_EQ(dlg.btnOK->geometry(), QRect(8, 88, 75, 25));
    EXPECT_EQ(dlg.font(), font);
    EXPECT_TRUE(WrappedTextFits(dlg.lblCaption));
}

// The frame is centred from the first showing on: the insert dialog on its
// owner's window, the delete dialog on the screen.
TEST(RowDialogs, CentredFromTheFirstShowing) {
    // The insert dialog must be centred on the shown owner window, the delete dialog on the centre
    // of the available area of the owner's screen at each showing.
    TShownOwner owner;
    ASSERT_TRUE(owner.exposed);
    TdlgAddRow add(&owner.window);
    ExpectCentredOnOwner(add, owner.window);
    TdlgDelRow del(&owner.window);
    ExpectCentredAtEachShowing(del, owner.window,
                               [&] { return owner.window.screen()->availableGeometry().center(); });
}

} // namespace

namespace {

// Installs the English translation for one test and brings German back.
class RowDialogsInEnglish : public ::testing::Test {
protected:
    // Delivering the posted LanguageChange events at once lets the widgets take the new language
    // before the test body runs.
    void SetUp() override {
        ASSERT_TRUE(InstallTranslations(*qApp, QStringLiteral("en")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    void TearDown() override {
        // The zoom is reset because the tests set it; German comes back for the tests that follow.
        Zoom().Reset();
        InstallTranslations(*qApp, QStringLiteral("de"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

// The English captions are whole at 100 % and at 200 %: the two-line
// caption fits its height, the radio buttons their width, and every bold
// label ends before the box it names.
TEST_F(RowDialogsInEnglish, CaptionsFitAtNormalAndDoubleSize) {
    // The dialogs are built after the zoom is set and Apply is called on each, so every pass lays
    // them out in English at that percentage.
    for (int percent : {100, 200}) {
        SCOPED_TRACE(percent);
        Zoom().SetPercent(percent);
        TdlgAddRow add;
        TdlgDelRow del;
        TDialogZoom::Of(&add)->Apply();
        TDialogZoom::Of(&del)->Apply();
        EXPECT_EQ(add.windowTitle(), QStringLiteral("Insert Rows"));
        EXPECT_EQ(del.lblStart->text(), QStringLiteral("From row:"));
        for (QLabel* caption : {add.lblCaption, del.lblCaption})
            EXPECT_TRUE(WrappedTextFits(caption)) << caption->text().toStdString();
        for (QRadioButton* rb : {add.rbBefore, add.rbAfter})
            EXPECT_LE(rb->sizeHint().width(), rb->width()) << rb->text().toStdString();
        const std::pair<QLabel*, QWidget*> labelled[] = {
            {add.lblCount, add.jvCount}, {del.lblStart, del.jvStart}, {del.lblCount, del.jvCount}};
        for (const auto& [label, box] : labelled) {
            // A bold label must end before its box: its x plus its wanted width may not pass the
            // box's x.
            EXPECT_LE(label->x() + label->sizeHint().width(), box->x())
                << label->text().toStdString();
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        // Buttons want a minimum width of their own; the text is what counts.
        for (QPushButton* b : {add.btnOK, add.btnCancel})
            EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), b->width())
                << b->text().toStdString();
    }
}

// A dialog made in German follows a change of language, and back: every
// caption and name is the German one again, the fonts as before.
TEST_F(RowDialogsInEnglish, AnOpenDialogFollowsTheLanguage) {
    // SetUp installed English, so German is put back first and the dialog is built in German.
    InstallTranslations(*qApp, QStringLiteral("de"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    TdlgAddRow dlg;
    // Collects the title, the accessible names, the texts and the fonts of the dialog and all its
    // children, so one comparison covers them all.
    auto texts = [&dlg] {
        QStringList all{dlg.windowTitle(), dlg.accessibleName()};
        for (QWidget* w : dlg.findChildren<QWidget*>())
            all << w->property("text").toString() << w->accessibleName() << w->font().toString();
        return all;
    };
    const QStringList german = texts();
    InstallTranslations(*qApp, QStringLiteral("en"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Insert Rows"));
    EXPECT_EQ(dlg.accessibleName(), QStringLiteral("Insert Rows"));
    EXPECT_EQ(dlg.rbAfter->text(), QStringLiteral("After row"));
    EXPECT_EQ(dlg.rbAfter->accessibleName(), QStringLiteral("After row"));
    EXPECT_EQ(dlg.jvCount->accessibleName(), QStringLiteral("Count"));
    EXPECT_EQ(dlg.btnCancel->text(), QStringLiteral("Cancel"));
    InstallTranslations(*qApp, QStringLiteral("de"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // After the round trip every text, name and font must match the German snapshot.
    EXPECT_EQ(texts(), german);
}

} // namespace
