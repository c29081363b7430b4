/*
 * Drives the main window through its buttons, actions, keys and wheel events, as set up by the
 * TWindowTest fixture, and checks the window's own state afterwards. The checks cover the start
 * state, the layout and its anchors, menus and shortcuts, runs and steps with their register
 * backups, and the register count and scrolling. They also cover the arrow beside the program
 * grid, accessibility and error reporting. Message boxes are checked through the fixture's
 * messages entries (kind, caption, text). The last two tests need no window: one for the error
 * text's full stop and one for the German standard buttons.
 */
#include "WindowFixture.h"
#include "uApplication.h"
#include "uClampSpinBox.h"
#include "uFrameRegister.h"
#include "uImages.h"
#include "uMessageBox.h"
#include "uProgramGrid.h"
#include "uRegisterScrollBox.h"
#include "uStatusBar.h"
#include "uUtils.h"
#include "ufrmMain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
using Row = std::pair<const char*, const char*>;

// Adds helpers that fill the program table, type into register boxes and read registers and status
// panels of the fixture's window.
class MainWindowTest : public TWindowTest {
protected:
    void SetProgram(std::initializer_list<Row> rows) {
        ProgramTable& table = frm->Table();
        // The table gets three more rows than the program, so two rows give a table of five rows
        // with empty ones after the program.
        table.SetRowCount(int(rows.size()) + 3);
        // Program rows are written from row 1 on, the index the table's SetCell and the status
        // texts such as "1: inc(1)" use for the first row.
        int r = 1;
        for (const Row& row : rows) {
            table.SetCell(ProgramTable::ColCmd, r, QString::fromLatin1(row.first));
            table.SetCell(ProgramTable::ColParam, r, QString::fromLatin1(row.second));
            ++r;
        }
        table.RenumberLabels();
    }

    // QTest clicks the button's centre with the left button, so the click passes through the
    // button's own mouse handling.
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Types a value into the box of register `index` (0-based).
    void TypeRegister(int index, const QString& text) {
        QLineEdit* box = RegisterPanel(index)->edValue;
        // Focus and select-all first, so the typed text replaces the old value instead of being
        // added to it.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    qint32 RegisterValue(int index) { return RegisterPanel(index)->Value(); }
    QString StatusText(int panel) { return statusBar()->PanelText(panel); }

    // Where the arrow must stand for `row`, in the grid's coordinates.
    QPoint ArrowPlace(int row) {
        // The arrow stands 135 pixels right of the grid's content edge, level with the top of the
        // row's first cell.
        return QPoint(sgProgram()->contentsRect().left() + 135,
                      sgProgram()->CellRect(0, row).top());
    }
};

TEST_F(MainWindowTest, StartsInTheDocumentedState) {
    EXPECT_EQ(frm->windowTitle(), "Tolvar Computer XP (1.0.1)");
    EXPECT_EQ(qApp->applicationName(), "Tolvar Computer XP");

    const ProgramTable& table = frm->Table();
    EXPECT_EQ(table.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Idx");
    EXPECT_EQ(table.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Cmd");
    EXPECT_EQ(table.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Param");
    // A new document has two program rows, at model rows 0 and 1, labelled "1:" and "2:".
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.data(table.index(0, 0), Qt::DisplayRole).toString(), "1:");
    EXPECT_EQ(table.data(table.index(1, 0), Qt::DisplayRole).toString(), "2:");
    EXPECT_EQ(sgProgram()->currentIndex(), table.index(0, ProgramTable::ColParam));
    EXPECT_EQ(sgProgram()->columnWidth(0), 40);
    EXPECT_EQ(sgProgram()->columnWidth(1), 50);
    EXPECT_EQ(sgProgram()->columnWidth(2), 40);

    const auto panels = frm->findChildren<TframeRegister*>();
    ASSERT_EQ(panels.size(), 8);
    for (int i = 0; i < 8; ++i) {
        TframeRegister* panel =
            frm->findChild<TframeRegister*>(QStringLiteral("RegFrame%1").arg(i));
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->Idx(), i + 1);
        EXPECT_EQ(panel->Value(), 0);
        EXPECT_EQ(panel->DataType(), dtByte);
        EXPECT_EQ(panel->edValue->text(), "0");
        // Panels are stacked 43 pixels apart, so RegFrame3 starts at 129, each 20 pixels narrower
        // than the scroll box.
        EXPECT_EQ(panel->geometry(), QRect(0, 43 * i, sbxRegisters()->width() - 20, 43));
    }
    EXPECT_EQ(Group("grpRegisters")->title(), "Datenregister (Byte: 8 bit, unsigned)");
    EXPECT_TRUE(Action("mnuBtnDTByte")->isChecked());
    EXPECT_EQ(seRegCount()->value(), 8);

    EXPECT_TRUE(Button("btnStart")->isEnabled());
    EXPECT_FALSE(Button("btnStop")->isEnabled());
    EXPECT_TRUE(Button("btnStep")->isEnabled());
    EXPECT_TRUE(Button("btnReset")->isEnabled());
    EXPECT_EQ(Label("lblSpeed")->text(), "25 ms/step");
    EXPECT_EQ(tbSpeed()->value(), 25);

    // Panels 0 to 5 come in caption and value pairs: steps, command, file.
    const char* const status[] = {"Schritte:", "0", "Befehl:", "1: ()", "Datei:", "[Unbenannt]"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(StatusText(i), QLatin1String(status[i])) << i;

    frm->FlushDisplay();
    EXPECT_TRUE(Label("imgArrow")->isVisible());
    EXPECT_EQ(Label("imgArrow")->pos(), ArrowPlace(1));
    EXPECT_EQ(Label("imgArrow")->size(), QSize(16, 16));

    // The layout at the design size of the client area.
    ASSERT_EQ(clientArea()->size(), QSize(700, 450));
    EXPECT_EQ(Label("imgLogo")->geometry(), QRect(199, 4, 105, 105));
    EXPECT_EQ(Group("grpProgram")->geometry(), QRect(4, 4, 189, 423));
    EXPECT_EQ(Group("grpControls")->geometry(), QRect(201, 115, 105, 89));
    EXPECT_EQ(Group("grpTimer")->geometry(), QRect(201, 210, 105, 70));
    EXPECT_EQ(Group("grpRegisters")->geometry(), QRect(310, 4, 387, 425));
    EXPECT_EQ(statusBar()->geometry(), QRect(0, 431, 700, 19));
    EXPECT_EQ(Button("btnStart")->geometry(), QRect(8, 24, 29, 25));
    EXPECT_EQ(Button("btnReset")->geometry(), QRect(8, 51, 29, 25));
    EXPECT_EQ(Button("btnClearRegs")->geometry(), QRect(335, 4, 45, 21));

    // The five dialogs follow the main window, in this order.
    const auto dialogs = frm->findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    // findChildren with FindDirectChildrenOnly yields the dialogs in child order, so this table
    // fixes the order as well as the titles.
    const char* const order[][2] = {{"TdlgAddRow", "Zeilen einfügen"},
                                    {"TdlgDelRow", "Zeilen löschen"},
                                    {"TdlgSettings", "Optionen"},
                                    {"TdlgAbout", "Über..."},
                                    {"TdlgUpdate", "Update"}};
    ASSERT_EQ(dialogs.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(dialogs[i]->metaObject()->className(), order[i][0]);
        EXPECT_EQ(dialogs[i]->windowTitle(), QString::fromUtf8(order[i][1]));
        EXPECT_FALSE(dialogs[i]->isVisible());
    }
}

TEST_F(MainWindowTest, MenusCarryCaptionsShortcutsAndIconsOfTheTables) {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        int icon; // -1: none
    };
    // An icon of -1 means none; the others are numbers in the Images menu icon list.
    const Item items[] = {
        {"mnuBtnNew", "Neu", "Ctrl+N", 0},
        {"mnuBtnOpen", "Öffnen...", "Ctrl+O", 1},
        {"mnuBtnSave", "Speichern", "Ctrl+S", 2},
        {"mnuBtnSaveAs", "Speichern unter...", "Ctrl+Shift+S", -1},
        {"mnuBtnExpBack", "TLC-Datei (Original-Format)", "", 17},
        {"mnuBtnExpTxt", "Text-Datei", "", 18},
        {"mnuBtnPrint", "Drucken...", "Ctrl+P", 19},
        {"mnuBtnPrintPreview", "Druckvorschau...", "", -1},
        {"mnuBtnTestCases", "Testfälle prüfen...", "Ctrl+T", -1},
        {"mnuBtnExit", "Beenden", "Alt+F4", 3},
        {"mnuBtnAddRow", "Zeile(n) einfügen", "Ctrl+I", 8},
        {"mnuBtnDelRow", "Zeile(n) löschen", "Ctrl+Del", 5},
        {"mnuBtnTrace", "Ablaufprotokoll...", "", -1},
        {"mnuBtnDelComment", "Kommentar löschen", "Alt+Del", 4},
        {"mnuBtnDTByte", "Byte (0 - 255)", "F5", -1},
        {"mnuBtnDTShortInt", "ShortInt (-128 - 127)", "F6", -1},
        {"mnuBtnDTWord", "Word (0 - 65535)", "F7", -1},
        {"mnuBtnDTSmallInt", "SmallInt (-32768 - 32767)", "F8", -1},
        {"mnuBtnSettings", "Optionen", "Ctrl+Shift+O", 9},
        {"mnuBtnHelp", "Hilfe", "F1", 13},
        {"mnuBtnUpdate", "Update", "F11", 14},
        {"mnuBtnAbout", "Über...", "F12", 15},
        {"popBtnAddRowBefore", "Zeile oberhalb einfügen", "", 7},
        {"popBtnAddRowAfter", "Zeile unterhalb einfügen", "", 6},
        {"popBtnDelRow", "Zeile löschen", "", 5},
        {"actSelectAll", "Alles markieren", "Ctrl+A", -1},
    };
    for (const Item& item : items) {
        auto* action = frm->findChild<QAction*>(QLatin1String(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText),
                  QLatin1String(item.shortcut))
            << item.name;
        // Icons are compared by cacheKey, so the action must carry the list's own icon, not merely
        // one that looks the same.
        if (item.icon < 0)
            EXPECT_TRUE(action->icon().isNull()) << item.name;
        else
            EXPECT_EQ(action->icon().cacheKey(), Images::MenuIcon(item.icon).cacheKey())
                << item.name;
        // Every item in the table is enabled in the start state.
        EXPECT_TRUE(action->isEnabled()) << item.name;
    }
    // Update is in no menu, yet enabled for its key.
    for (QMenu* menu : frm->findChildren<QMenu*>())
        EXPECT_FALSE(menu->actions().contains(Action("mnuBtnUpdate")))
            << menu->title().toStdString();
    EXPECT_EQ(Menu("mnuExport")->icon().cacheKey(), Images::MenuIcon(16).cacheKey());
    EXPECT_EQ(Menu("mnuRegisterType")->icon().cacheKey(), Images::MenuIcon(12).cacheKey());

    QStringList titles;
    for (QAction* menu : frm->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"Datei", "Bearbeiten", "Einstellungen", "Hilfe"}));
    // Every picture of the icon list is there, apart from the two spare ones.
    for (int i = 0; i < Images::MenuIconCount; ++i)
        EXPECT_EQ(Images::MenuIcon(i).isNull(), i == 10 || i == 11) << i;
}

TEST_F(MainWindowTest, ShortcutsReachTheirCommandsAlsoTheHiddenUpdateItem) {
    // Each key combination must trigger exactly its action once, sent to the main window.
    const std::pair<QKeyCombination, QAction*> keys[] = {
        {Qt::CTRL | Qt::Key_Delete, Action("mnuBtnDelRow")},
        {Qt::ALT | Qt::Key_Delete, Action("mnuBtnDelComment")},
        {QKeyCombination(Qt::Key_F11), Action("mnuBtnUpdate")},
        {QKeyCombination(Qt::Key_F12), Action("mnuBtnAbout")},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, Action("mnuBtnSaveAs")},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_O, Action("mnuBtnSettings")},
        {Qt::CTRL | Qt::Key_I, Action("mnuBtnAddRow")},
    };
    QStringList modals; // the captions of the modal dialogs the keys opened
    for (const auto& [key, action] : keys) {
        QSignalSpy spy(action, &QAction::triggered);
        // A command that shows a modal dialog gets it closed again at once.
        QTimer::singleShot(0, frm.get(), [&modals] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modals << modal->windowTitle();
                modal->close();
            }
        });
        QTest::keyClick(frm.get(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(spy.count(), 1) << action->objectName().toStdString();
        // The offscreen platform does not hand the focus back by itself.
        QCoreApplication::processEvents();
        // The main window is made active again, so the next key reaches its shortcuts.
        QApplication::setActiveWindow(frm.get());
    }
    // The check uses contains, so further captions opened by other keys do not fail it.
    for (const char* caption :
         {"Optionen", "Über...", "Zeilen einfügen", "Zeilen löschen", "Update"})
        EXPECT_TRUE(modals.contains(QString::fromUtf8(caption))) << modals.join(',').toStdString();
}

TEST_F(MainWindowTest, RegisterTypeKeysMoveTheRadioCheckAndReduceEveryRegister) {
    TypeRegister(0, QStringLiteral("200"));
    struct Step {
        Qt::Key key;
        QAction* checked; // nullptr: none of the other items
        const char* caption;
        qint32 value;
    };
    // 200 as ShortInt reads 200 - 256 = -56. As Word, -56 reads 65536 - 56 = 65480. Back to Byte,
    // 65480 = 255 * 256 + 200 keeps 200. SmallInt and Byte then keep 200 unchanged. Pressing F5 on
    // the checked Byte item keeps Byte checked.
    const Step steps[] = {
        {Qt::Key_F6, Action("mnuBtnDTShortInt"), "Datenregister (ShortInt: 8 bit, signed)", -56},
        {Qt::Key_F7, Action("mnuBtnDTWord"), "Datenregister (Word: 16 bit, unsigned)", 65480},
        // Choosing the checked item again leaves none checked: Byte it is.
        {Qt::Key_F7, Action("mnuBtnDTByte"), "Datenregister (Byte: 8 bit, unsigned)", 200},
        {Qt::Key_F8, Action("mnuBtnDTSmallInt"), "Datenregister (SmallInt: 16 bit, signed)", 200},
        {Qt::Key_F5, Action("mnuBtnDTByte"), "Datenregister (Byte: 8 bit, unsigned)", 200},
        {Qt::Key_F5, Action("mnuBtnDTByte"), "Datenregister (Byte: 8 bit, unsigned)", 200},
    };
    for (const Step& s : steps) {
        QTest::keyClick(frm.get(), s.key);
        for (QAction* item : {Action("mnuBtnDTByte"), Action("mnuBtnDTShortInt"),
                              Action("mnuBtnDTWord"), Action("mnuBtnDTSmallInt")})
            EXPECT_EQ(item->isChecked(), item == s.checked)
                << "after " << QKeySequence(s.key).toString().toStdString() << ": "
                << item->objectName().toStdString();
        EXPECT_EQ(Group("grpRegisters")->title(), QLatin1String(s.caption));
        EXPECT_EQ(RegisterValue(0), s.value);
        // After every key, each panel's type must follow the register set's common type.
        for (int i = 0; i < RegisterPanelCount(); ++i)
            EXPECT_EQ(RegisterPanel(i)->DataType(), frm->Registers().DataType());
        // QTRY_COMPARE keeps processing events until the box shows the value, so the text may
        // arrive after the key has been handled.
        QTRY_COMPARE(RegisterPanel(0)->edValue->text(), QString::number(s.value));
    }
}

TEST_F(MainWindowTest, RunStartedAndStoppedByClicks) {
    SetProgram({{"inc", "1"}, {"jmp", "1"}});
    // Zero milliseconds per step lets the run pass well over a thousand steps before the timer
    // stops it.
    tbSpeed()->setValue(0);
    EXPECT_EQ(Label("lblSpeed")->text(), "0 ms/step");

    bool sawRun = false;
    // Clicking Start does not return until the run has stopped. This timer fires during the run's
    // event processing, checks what a running window disables and clicks Stop.
    QTimer::singleShot(300, frm.get(), [&] {
        sawRun = true;
        EXPECT_TRUE(frm->Engine().Running());
        EXPECT_FALSE(Button("btnStart")->isEnabled());
        EXPECT_TRUE(Button("btnStop")->isEnabled());
        EXPECT_FALSE(Button("btnStep")->isEnabled());
        EXPECT_FALSE(Button("btnReset")->isEnabled());
        EXPECT_FALSE(pnlRegisters()->isEnabled());
        EXPECT_FALSE(RegisterPanel(0)->isEnabled());
        EXPECT_FALSE(sgProgram()->EditingEnabled());
        EXPECT_TRUE(tbSpeed()->isEnabled());
        EXPECT_TRUE(frm->menuBar()->isEnabled());
        Click(Button("btnStop"));
    });
    Click(Button("btnStart"));

    ASSERT_TRUE(sawRun);
    EXPECT_FALSE(frm->Engine().Running());
    const qint64 steps = frm->Engine().Steps();
    // With 2001 steps, for example, inc ran 1001 times, and 1001 % 256 = 233 is the expected
    // register value.
    EXPECT_GT(steps, 1000);
    // inc runs on every odd step; the register wraps from 255 to 0.
    EXPECT_EQ(RegisterValue(0), qint32(((steps + 1) / 2) % 256));
    // The step count is shown with German digit grouping, such as 12345 as "12.345"; more than
    // 1000 steps guarantee a dot.
    EXPECT_EQ(StatusText(1), QLocale(QLocale::German).toString(steps));
    EXPECT_TRUE(StatusText(1).contains(u'.'));
    EXPECT_EQ(frm->Engine().PrgPos(), 1);
    EXPECT_TRUE(Button("btnStart")->isEnabled());
    EXPECT_FALSE(Button("btnStop")->isEnabled());
    EXPECT_TRUE(pnlRegisters()->isEnabled());
    EXPECT_TRUE(RegisterPanel(0)->isEnabled());
    EXPECT_TRUE(sgProgram()->EditingEnabled());
    QTRY_COMPARE(RegisterPanel(0)->edValue->text(), QString::number(RegisterValue(0)));
    frm->FlushDisplay();
    EXPECT_EQ(Label("imgArrow")->pos(), ArrowPlace(1));
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, StepAndResetThroughTheButtonsKeepTheBackups) {
    SetProgram({{"inc", "1"}, {"inc", "2"}, {"inc", "1"}, {"stp", ""}});
    TypeRegister(0, QStringLiteral("5"));
    TypeRegister(1, QStringLiteral("7"));

    // Three steps give register 1 the value 5 + 1 + 1 = 7 and register 2 the value 7 + 1 = 8. The
    // pointer then stands on stp in row 4, while the command panel shows the last row executed.
    for (int i = 0; i < 3; ++i)
        Click(Button("btnStep"));
    EXPECT_EQ(RegisterValue(0), 7);
    EXPECT_EQ(RegisterValue(1), 8);
    EXPECT_EQ(frm->Engine().PrgPos(), 4);
    EXPECT_EQ(StatusText(1), "3");
    EXPECT_EQ(StatusText(3), "3: inc(1)");
    QTRY_COMPARE(Label("imgArrow")->pos(), ArrowPlace(4));

    Click(Button("btnStep")); // stp: counted, the pointer stays
    EXPECT_EQ(frm->Engine().PrgPos(), 4);
    EXPECT_EQ(StatusText(1), "4");

    // Reset restores the values saved before the first step, 5 and 7, and puts the pointer and
    // step count back to the start.
    Click(Button("btnReset"));
    EXPECT_EQ(RegisterValue(0), 5);
    EXPECT_EQ(RegisterValue(1), 7);
    EXPECT_EQ(StatusText(1), "0");
    EXPECT_EQ(frm->Engine().PrgPos(), 1);
    QTRY_COMPARE(Label("imgArrow")->pos(), ArrowPlace(1));
    QTRY_COMPARE(RegisterPanel(0)->edValue->text(), QStringLiteral("5"));

    // The first Step after Reset saves what the user has set meanwhile.
    TypeRegister(0, QStringLiteral("3"));
    // Row 1 raises 3 to 4 and row 2 raises 7 to 8. Clear Regs then zeroes both, yet Reset brings
    // back 3 and 7, the values saved by this first step.
    Click(Button("btnStep"));
    Click(Button("btnStep"));
    EXPECT_EQ(RegisterValue(0), 4);
    Click(Button("btnClearRegs"));
    EXPECT_EQ(RegisterValue(0), 0);
    EXPECT_EQ(RegisterValue(1), 0);
    Click(Button("btnReset"));
    EXPECT_EQ(RegisterValue(0), 3);
    EXPECT_EQ(RegisterValue(1), 7);
}

TEST_F(MainWindowTest, ProgramErrorsAreShownInAPlainMessageBox) {
    Click(Button("btnStep")); // the empty row 1
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, TMessageKind::Plain);
    EXPECT_EQ(messages[0].caption, "Tolvar Computer XP");
    EXPECT_EQ(messages[0].text, "Zeiger steht auf leerem Programmplatz.");

    // With eight registers, inc 9 fails at row 2. The run ends with its message, the command panel
    // shows the failing row and Start is enabled again.
    SetProgram({{"inc", "1"}, {"inc", "9"}});
    tbSpeed()->setValue(0);
    Click(Button("btnStart"));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, "Ungültiges Register bei Befehl Nr. 2.");
    EXPECT_EQ(StatusText(3), "2: inc(9)");
    EXPECT_TRUE(Button("btnStart")->isEnabled());
}

TEST_F(MainWindowTest, RegisterCountSpinAndCheckMarkButton) {
    TypeRegister(2, QStringLiteral("33"));
    seRegCount()->setValue(12);
    EXPECT_EQ(RegisterPanelCount(), 8) << "the spin box alone changes nothing";
    Click(Button("btnSetRegCount"));
    ASSERT_EQ(RegisterPanelCount(), 12);
    EXPECT_EQ(RegisterPanel(11)->lblRegCAP->text(), "12");
    // Register 12 sits at 11 * 43 = 473, and the content is 12 * 43 = 516 pixels high.
    EXPECT_EQ(RegisterPanel(11)->geometry().top(), 11 * 43);
    EXPECT_EQ(sbxRegisters()->Content()->height(), 12 * 43);

    // Scrolled down, a new count keeps the scroll position.
    QScrollBar* bar = sbxRegisters()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 20);
    bar->setValue(20);
    seRegCount()->setValue(16);
    Click(Button("btnSetRegCount"));
    EXPECT_EQ(bar->value(), 20);
    EXPECT_EQ(RegisterPanel(15)->geometry().top(), 15 * 43);

    // Shrinking to three registers keeps register 3's value 33.
    seRegCount()->setValue(3);
    Click(Button("btnSetRegCount"));
    ASSERT_EQ(frm->findChildren<TframeRegister*>().size(), 3);
    EXPECT_EQ(RegisterValue(2), 33);
    EXPECT_EQ(frm->Registers().Count(), 3);
}

TEST_F(MainWindowTest, WheelScrollsTheRegisterAreaFivePixelsPerNotch) {
    auto wheel = [&](QWidget* target, int delta) {
        // Only the angle delta is set: -120 is one notch down, 120 one notch up, and the pixel
        // delta stays zero.
        QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
    };
    QScrollBar* bar = sbxRegisters()->verticalScrollBar();
    wheel(sbxRegisters()->viewport(), -120);
    // Eight panels need 8 * 43 = 344 pixels, so the bar cannot move.
    EXPECT_EQ(bar->value(), 0) << "all eight panels are in view";

    seRegCount()->setValue(20);
    Click(Button("btnSetRegCount"));
    // Twenty panels need 860 pixels. Each notch moves 5 pixels: one down gives 5, two more give
    // 15, one up gives 10. The five further notches up would give -15 but stop at 0.
    wheel(sbxRegisters()->viewport(), -120);
    EXPECT_EQ(bar->value(), 5);
    wheel(sbxRegisters()->viewport(), -240); // two notches at once
    EXPECT_EQ(bar->value(), 15);
    wheel(sbxRegisters()->viewport(), 120);
    EXPECT_EQ(bar->value(), 10);
    for (int i = 0; i < 5; ++i)
        wheel(sbxRegisters()->viewport(), 120);
    EXPECT_EQ(bar->value(), 0);

    // Over the scroll bar itself, too.
    QTRY_VERIFY(bar->isVisible());
    wheel(bar, -120);
    EXPECT_EQ(bar->value(), 5);
    wheel(bar, 120);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(MainWindowTest, TypedRegisterCountOutsideTheRangeGoesToTheNearerLimit) {
    // Counts outside 1 to 64 go to the nearer limit: 99 and 65 give 64, 0 gives 1, and 12 and 1
    // stay as typed.
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"99", 64}, {"0", 1}, {"12", 12}, {"65", 64}, {"1", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        seRegCount()->setFocus();
        seRegCount()->selectAll();
        QTest::keyClicks(seRegCount(), QString::fromLatin1(c.typed));
        EXPECT_EQ(seRegCount()->text(), QString::fromLatin1(c.typed)) << "no keystroke refused";
        Click(Button("btnSetRegCount"));
        EXPECT_EQ(RegisterPanelCount(), c.count);
        // Only the button click applies the limit; afterwards the box shows the count actually
        // used.
        EXPECT_EQ(seRegCount()->text(), QString::number(c.count));
    }
}

TEST_F(MainWindowTest, InstructionPanelKeepsTheRowAsItWasAtTheStep) {
    SetProgram({{"inc", "1"}, {"stp", ""}});
    Click(Button("btnStep"));
    EXPECT_EQ(StatusText(3), "1: inc(1)");

    // Editing the row afterwards, by hand and in the table, changes nothing
    // on the panel; neither does New.
    ASSERT_TRUE(sgProgram()->SetCurrentCell(ProgramTable::ColParam, 1));
    // The typed 5 follows the existing 1, so the parameter becomes 15, as the dec(15) check below
    // confirms.
    QTest::keyClicks(sgProgram()->ParamEditor(), "5");
    frm->Table().SetCell(ProgramTable::ColCmd, 1, "dec");
    ASSERT_EQ(frm->Table().InstructionText(1), "1: dec(15)");
    frm->FlushDisplay();
    EXPECT_EQ(StatusText(3), "1: inc(1)");
    // New empties the table too, yet the panel keeps the text of the executed step.
    Action("mnuBtnNew")->trigger();
    ASSERT_EQ(frm->Table().InstructionText(1), "1: ()");
    EXPECT_EQ(StatusText(3), "1: inc(1)");

    // The next step shows its own row.
    Click(Button("btnStep"));
    // The pointer had moved to row 2, which New left empty, so the panel shows that row without
    // command or parameter.
    EXPECT_EQ(StatusText(3), "2: ()");
}

TEST_F(MainWindowTest, SmallestWindowHoldsTheMenuBarInsideItsSize) {
    // 506 x 357 outside, less 16 pixels of frame and 39 of title and frame.
    EXPECT_EQ(frm->minimumSize(), QSize(490, 318));
    frm->resize(frm->minimumSize());
    QTRY_COMPARE(frm->size(), QSize(490, 318));
    EXPECT_EQ(frm->menuBar()->geometry().top(), 0);
    // The client area ends on the window's last pixel row, 317, so menu bar and client area
    // together fill the 318 pixels.
    EXPECT_EQ(clientArea()->geometry().bottom(), 317);
    EXPECT_EQ(clientArea()->height(), 318 - frm->menuBar()->height());
}

TEST_F(MainWindowTest, ResizingKeepsTheAnchorsAndTheFileNamePanelFillsTheGap) {
    // Growing by 200 and 50 makes the client area 900 by 500. Logo, controls and timer keep their
    // places. The program group grows only in height, 423 to 473. The register group grows both
    // ways, 387 to 587 and 425 to 475, and the status bar moves down to 500 - 19 = 481.
    frm->resize(frm->width() + 200, frm->height() + 50);
    QTRY_COMPARE(clientArea()->size(), QSize(900, 500));
    EXPECT_EQ(Label("imgLogo")->geometry(), QRect(199, 4, 105, 105));
    EXPECT_EQ(Group("grpControls")->geometry(), QRect(201, 115, 105, 89));
    EXPECT_EQ(Group("grpTimer")->geometry(), QRect(201, 210, 105, 70));
    EXPECT_EQ(Group("grpProgram")->geometry(), QRect(4, 4, 189, 473));
    EXPECT_EQ(Group("grpRegisters")->geometry(), QRect(310, 4, 587, 475));
    EXPECT_EQ(statusBar()->geometry(), QRect(0, 481, 900, 19));
    EXPECT_EQ(Button("btnClearRegs")->geometry().right(), pnlRegisters()->width() - 4);

    // The file name panel takes the width the other panels leave: 900 - 415 = 485. The last panel
    // then ends at the right edge, 750 + 150 = 900.
    EXPECT_EQ(statusBar()->PanelWidth(5), 900 - 415);
    EXPECT_EQ(statusBar()->PanelRect(6), QRect(750, 0, 150, 19));
    // Every panel follows the width of the register area, and its picture
    // shows more matches.
    TypeRegister(0, QStringLiteral("100"));
    for (int i = 0; i < RegisterPanelCount(); ++i)
        EXPECT_EQ(RegisterPanel(i)->width(), sbxRegisters()->width() - 20);
    EXPECT_EQ(RegisterPanel(0)->imgRegIMG->width(), sbxRegisters()->width() - 60);

    frm->resize(frm->minimumSize());
    QTRY_COMPARE(statusBar()->width(), clientArea()->width());
    // At the smallest size the file name panel again takes the status bar's width less 415.
    EXPECT_EQ(statusBar()->PanelWidth(5), statusBar()->width() - 415);
    EXPECT_GE(Group("grpRegisters")->width(), 185);
}

TEST_F(MainWindowTest, ArrowFollowsThePointerAndHidesOutOfView) {
    // 101 rows, so row 60 lies outside the rows visible at the start.
    frm->Table().SetRowCount(101);
    frm->Table().RenumberLabels();
    frm->RunDisplay().PlaceArrow(60);
    frm->FlushDisplay();
    EXPECT_FALSE(Label("imgArrow")->isVisible()) << "row 60 is below the visible rows";
    // Model row 59 is program row 60; putting it at the top of the view brings the arrow back.
    sgProgram()->scrollTo(frm->Table().index(59, 0), QAbstractItemView::PositionAtTop);
    QTRY_VERIFY(Label("imgArrow")->isVisible());
    EXPECT_EQ(Label("imgArrow")->pos(), ArrowPlace(60));
    // Right below the 17-pixel header row.
    EXPECT_EQ(Label("imgArrow")->pos().y(), sgProgram()->contentsRect().top() + 17);
    // Row 500 does not exist in a table of 101 rows, and the arrow is hidden then.
    frm->RunDisplay().PlaceArrow(500); // beyond the last row
    frm->FlushDisplay();
    EXPECT_FALSE(Label("imgArrow")->isVisible());
}

TEST_F(MainWindowTest, ClosingDuringARunEndsTheRunAndThenTheWindow) {
    SetProgram({{"inc", "1"}, {"jmp", "1"}});
    // At 500 ms per step, the close at 100 ms arrives while the run waits after its first step.
    tbSpeed()->setValue(500);
    QTimer::singleShot(100, frm.get(), [&] { frm->close(); });
    Click(Button("btnStart"));
    EXPECT_TRUE(ApplicationTerminating());
    EXPECT_FALSE(frm->Engine().Running());
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->Engine().Steps(), 1) << "the pause ends at once";
}

TEST_F(MainWindowTest, ExitClosesTheWindowLikeItsCloseBox) {
    SetProgram({{"inc", "1"}});
    Action("mnuBtnExit")->trigger();
    EXPECT_FALSE(frm->isVisible());
    // Closing runs New: the program is emptied and the document unnamed.
    EXPECT_EQ(frm->Table().GetCell(ProgramTable::ColCmd, 1), "");
    EXPECT_EQ(frm->Document().Filename(), "[Unbenannt]");
    EXPECT_TRUE(ApplicationTerminating());
    EXPECT_EQ(RegisterPanelCount(), 8) << "the registers go with the window, not before";
}

TEST_F(MainWindowTest, ScreenReadersHearStatusPanelsAndRegisters) {
    // 1234 is shown with German grouping as "1.234".
    frm->RunDisplay().ShowStepCount(1234);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(statusBar());
    ASSERT_NE(bar, nullptr);
    // Seven children, one per panel. The value panels 1, 3 and 5 are read with their caption,
    // while panel 0 is read as its caption alone.
    ASSERT_EQ(bar->childCount(), 7);
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), "Schritte: 1.234");
    EXPECT_EQ(bar->child(3)->text(QAccessible::Name), "Befehl: 1: ()");
    EXPECT_EQ(bar->child(5)->text(QAccessible::Name), "Datei: [Unbenannt]");
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "Schritte:");
    EXPECT_EQ(bar->indexOfChild(bar->child(4)), 4);

    // 300 does not fit a Byte register and is read as 300 - 256 = 44.
    TypeRegister(2, QStringLiteral("300"));
    QAccessibleInterface* reg = QAccessible::queryAccessibleInterface(RegisterPanel(2));
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->text(QAccessible::Name), "Register 3: 44");

    // Every named control carries a German accessible name; a label whose
    // text changes at run time is read by that text instead.
    int named = 0;
    for (QWidget* w : frm->findChildren<QWidget*>()) {
        // Unnamed widgets and Qt's internal ones, named with "qt_", are left out.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        ++named;
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->accessibleName().isEmpty()) {
            EXPECT_FALSE(label->text().isEmpty()) << w->objectName().toStdString();
            EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                      label->text())
                << w->objectName().toStdString();
            continue;
        }
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    // At least 31 named controls must have passed the check, so an empty or wrong search cannot
    // pass unnoticed.
    EXPECT_GT(named, 30);
    EXPECT_EQ(Button("btnStart")->accessibleName(), "Programm starten");
    EXPECT_EQ(Button("btnStart")->toolTip(), "Programm starten");
    EXPECT_EQ(Button("btnReset")->toolTip(), "Programm zurücksetzen");
}

TEST_F(MainWindowTest, FailuresEndOnlyTheCommandInTheGeneralErrorReport) {
    // The message gains a full stop, following the rule tested in ErrorReport below.
    frm->RunCommand([] { throw std::runtime_error("Die Datei kann nicht erstellt werden"); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, TMessageKind::Error);
    EXPECT_EQ(messages[0].caption, "Tolvar Computer XP");
    EXPECT_EQ(messages[0].text, "Die Datei kann nicht erstellt werden.");

    // A failure escaping an event handler goes the same way.
    struct Thrower : QObject {
        bool event(QEvent*) override { throw std::runtime_error("Drucker nicht bereit"); }
    } thrower;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, "Drucker nicht bereit.");

    SetProgram({{"inc", "1"}});
    Click(Button("btnStep"));
    // A step afterwards still works, so neither failure stopped the window.
    EXPECT_EQ(RegisterValue(0), 1) << "the application goes on";
}

TEST(ErrorReport, AppendsAFullStopWhenTheLastCharacterSortsAfterIt) {
    // "/" (U+002F) sorts just after "." (U+002E) and gets a full stop, while "-" (U+002D), "," and
    // ")" sort before it and get none. Letters, digits and "Ä" sort after it, and empty text stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Datei fehlt", "Datei fehlt."},
        {"Ende.", "Ende."},
        {"Fehler!", "Fehler!"},
        {"Nr. 12", "Nr. 12."},
        {"Pfad /tmp/", "Pfad /tmp/."},
        {"Wert -", "Wert -"},
        {"(a)", "(a)"},
        {"Liste,", "Liste,"},
        {"Größe Ä", "Größe Ä."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorReportText(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
}

TEST(Translation, StandardButtonsReadGerman) {
    // The German translation must install before Qt's standard button texts read German; the
    // ampersand that marks the mnemonic stays in the translation.
    ASSERT_TRUE(InstallGermanTranslation());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}
} // namespace
