// Debugging in the real window: breakpoints set in the grid stop a run,
// "Schritt zurück" takes steps back until an edit ends the history, and the
// trace window shows, follows and exports the run.
#include "WindowFixture.h"
#include "uBreakpoints.h"
#include "uFrameRegister.h"
#include "uHelp.h"
#include "uMainStatusBar.h"
#include "uRunHistory.h"
#include "uTrace.h"
#include "uTraceCsv.h"
#include "uWindowZoom.h"
#include "uZoom.h"
#include "ufrmTrace.h"

#include <QFile>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {
using Row = std::pair<const char*, const char*>;

// What a step shows: registers, pointer, count and instruction panel.
struct TShownState {
    // Register values in panel order, read from the register panels.
    QList<qint32> registers;
    qint32 prgPos;
    qint64 steps;
    QString instruction;
    // The defaulted comparison lets EXPECT_EQ compare whole states; PrintTo below is what gtest
    // prints when they differ.
    bool operator==(const TShownState&) const = default;
};
// gtest finds this printer by argument-dependent lookup, because it sits in the namespace of
// TShownState.
void PrintTo(const TShownState& s, std::ostream* os) {
    *os << "pos " << s.prgPos << ", steps " << s.steps << ", \""
        << s.instruction.toStdString() << "\", registers";
    for (qint32 v : s.registers)
        *os << ' ' << v;
}

class DebugWindowTest : public TWindowTest {
protected:
    // Zoom is reset before setup and after teardown, so a zoom left by one test, such as the one
    // stepping through every percent, does not change the window of the next.
    void SetUp() override {
        Zoom().Reset();
        TWindowTest::SetUp();
    }
    void TearDown() override {
        TWindowTest::TearDown();
        Zoom().Reset();
    }

    // Sizes the table to three rows more than the program, writes the program from table row 1 on,
    // and renumbers the labels only once all cells are in.
    void SetProgram(const QList<Row>& rows) {
        ProgramTable& table = frm->Table();
        table.SetRowCount(int(rows.size()) + 3);
        int r = 1;
        for (const Row& row : rows) {
            table.SetCell(ProgramTable::ColCmd, r, QString::fromLatin1(row.first));
            table.SetCell(ProgramTable::ColParam, r, QString::fromLatin1(row.second));
            ++r;
        }
        table.RenumberLabels();
    }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    void Key(Qt::Key key) { QTest::keyClick(frm.get(), key); }
    // A click on the label of `row`, where a user clicks.
    void ClickLabel(int row) {
        TProgramGrid* grid = sgProgram();
        grid->scrollTo(frm->Table().index(row - 1, 0));
        const QRect cell = grid->visualRect(frm->Table().index(row - 1, ProgramTable::ColLabel));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Selecting all first makes the typed text replace the value instead of extending it.
    void TypeRegister(int index, const QString& text) {
        QLineEdit* box = RegisterPanel(index)->edValue;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QString StatusText(int panel) { return statusBar()->PanelText(panel); }
    // Built from the engine (pointer and step count), the command panel of the status bar and each
    // register panel in turn.
    TShownState Shown() {
        TShownState s{{}, frm->Engine().PrgPos(), frm->Engine().Steps(), StatusText(pnlCommand)};
        for (int i = 0; i < RegisterPanelCount(); ++i)
            s.registers << RegisterPanel(i)->Value();
        return s;
    }
    // The trace lines the run history yields, capped at the trace window's MaxLines, as the
    // reference the window is compared against.
    QList<TTraceLine> HistoryLines() {
        return TraceLines(frm->History(), frm->Table(), TfrmTrace::MaxLines);
    }
    QTableView* TraceTable() { return frm->TraceWindow()->findChild<QTableView*>("sgTrace"); }
};

TEST_F(DebugWindowTest, ARunStopsBeforeABreakpointQuietlyAndStartGoesOnFromThere) {
    // With a breakpoint on row 3, rows 1 and 2 run: the first register ends at 1 + 1 = 2 after two
    // steps, and the arrow waits on row 3 without running it.
    SetProgram({{"inc", "1"}, {"inc", "1"}, {"inc", "1"}, {"inc", "2"}, {"stp", ""}});
    // With speed 0 the run is over when the click returns, so its result is checked right after.
    tbSpeed()->setValue(0);
    const QString credit = StatusText(pnlWeb);
    ClickLabel(3);
    ASSERT_EQ(frm->Breakpoints().Rows(), QList<int>{3});

    Click("btnStart");
    EXPECT_FALSE(frm->Engine().Running());
    EXPECT_EQ(RegisterPanel(0)->Value(), 2) << "stopped before row 3";
    EXPECT_EQ(frm->Engine().Steps(), 2);
    EXPECT_EQ(frm->RunDisplay().ArrowRow(), 3);
    EXPECT_EQ(StatusText(pnlWeb), "Haltepunkt in Zeile 3");
    EXPECT_TRUE(messages.empty()) << "no message box";
    // The buttons as after Stop.
    EXPECT_TRUE(Button("btnStart")->isEnabled());
    EXPECT_FALSE(Button("btnStop")->isEnabled());
    EXPECT_TRUE(Button("btnStep")->isEnabled());
    EXPECT_TRUE(Button("btnReset")->isEnabled());
    EXPECT_TRUE(sgProgram()->EditingEnabled());

    // The panel is no link while it shows the notice.
    QList<QUrl> opened;
    // The opener records URLs instead of opening them; it is set back to empty at the end.
    SetDesktopOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const QRect web = statusBar()->PanelRect(pnlWeb);
    QTest::mouseClick(statusBar(), Qt::LeftButton, {}, web.center());
    EXPECT_TRUE(opened.isEmpty());

    // Start goes on from row 3, past its breakpoint, to stp.
    Click("btnStart");
    // Row 3 raises the first register from 2 to 3 and row 4 (inc 2) the second from 0 to 1, then
    // stp ends the run.
    EXPECT_EQ(RegisterPanel(0)->Value(), 3);
    EXPECT_EQ(RegisterPanel(1)->Value(), 1);
    EXPECT_EQ(StatusText(pnlWeb), credit) << "the notice goes with the next run";
    QTest::mouseClick(statusBar(), Qt::LeftButton, {}, web.center());
    EXPECT_EQ(opened.size(), 1) << "a link again";
    SetDesktopOpener({});
    EXPECT_TRUE(messages.empty());
}

TEST_F(DebugWindowTest, BreakpointsFollowRowsInsertedAndDeletedByTheMenuAndGoWithNew) {
    SetProgram({{"inc", "1"}, {"inc", "1"}, {"inc", "1"}, {"inc", "2"}, {"inc", "2"}, {"stp", ""}});
    ClickLabel(3);
    ClickLabel(5);
    ASSERT_EQ(frm->Breakpoints().Rows(), (QList<int>{3, 5}));

    // Two rows before row 1.
    OnModal<TdlgAddRow>([](TdlgAddRow* dlg) {
        dlg->rbBefore->setChecked(true);
        dlg->jvRow->setValue(1);
        dlg->jvCount->setValue(2);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    Action("mnuBtnAddRow")->trigger();
    // Two rows inserted before row 1 move both breakpoints down by two: 3, 5 -> 5, 7, and the old
    // row 3 is now row 5.
    EXPECT_EQ(frm->Breakpoints().Rows(), (QList<int>{5, 7}));
    EXPECT_EQ(frm->Table().GetCell(ProgramTable::ColCmd, 5), "inc");
    for (int row : {1, 2}) {
        frm->Table().SetCell(ProgramTable::ColCmd, row, "inc");
        frm->Table().SetCell(ProgramTable::ColParam, row, "3");
    }

    // Row 5 deleted: its breakpoint goes, the one below moves up.
    OnModal<TdlgDelRow>([](TdlgDelRow* dlg) {
        dlg->jvStart->setValue(5);
        dlg->jvCount->setValue(1);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    Action("mnuBtnDelRow")->trigger();
    // The breakpoint on row 5 goes with its row, and the one on row 7 moves up to 6.
    EXPECT_EQ(frm->Breakpoints().Rows(), QList<int>{6});

    // The moved breakpoint still stops a run.
    tbSpeed()->setValue(0);
    Click("btnStart");
    EXPECT_EQ(StatusText(pnlWeb), "Haltepunkt in Zeile 6");

    // New and Open start without breakpoints (the save question is answered
    // Nein; the file is one saved before).
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // saveChoice answers the save dialog with this path.
    prompts.saveChoice = dir.filePath("haltepunkte.tlp");
    Action("mnuBtnSaveAs")->trigger();
    ASSERT_TRUE(QFile::exists(*prompts.saveChoice));
    // A breakpoint set just before New, so New has one to clear.
    ClickLabel(2);
    Action("mnuBtnNew")->trigger();
    EXPECT_TRUE(frm->Breakpoints().IsEmpty()) << "after New";
    // Again one breakpoint for Open to clear.
    ClickLabel(1);
    ASSERT_FALSE(frm->Breakpoints().IsEmpty());
    prompts.openChoice = std::make_pair(*prompts.saveChoice, 1);
    Action("mnuBtnOpen")->trigger();
    // Row 6 holds inc as in the saved program, so the file was loaded.
    EXPECT_EQ(frm->Table().GetCell(ProgramTable::ColCmd, 6), "inc");
    EXPECT_TRUE(frm->Breakpoints().IsEmpty()) << "after Open";
}

TEST_F(DebugWindowTest, StepBackByButtonAndKeyRestoresWhatEachStepShowedBefore) {
    SetProgram({{"inc", "1"}, {"dec", "2"}, {"isz", "3"}, {"inc", "3"}, {"dec", "1"}, {"stp", ""}});
    // Typing into a register ends the history, so this happens before the first step.
    TypeRegister(0, QStringLiteral("5"));
    QPushButton* back = Button("btnStepBack");
    EXPECT_FALSE(back->isEnabled()) << "no step yet";
    EXPECT_TRUE(back->toolTip().contains("F10")) << back->toolTip().toStdString();
    EXPECT_EQ(back->accessibleName(), "Schritt zurück");

    // before[i] is what the window shows before step i + 1, so going back from five steps must
    // show before[4] down to before[0].
    QList<TShownState> before;
    for (int i = 0; i < 5; ++i) {
        before << Shown();
        Click("btnStep");
        EXPECT_TRUE(back->isEnabled()) << i;
    }
    // Back by button and key in turn, to the start.
    for (int i = 4; i >= 0; --i) {
        SCOPED_TRACE(i);
        // Odd i use the button and even i the F10 key: 4 key, 3 button, 2 key, 1 button, 0 key.
        if (i % 2)
            Click("btnStepBack");
        else
            Key(Qt::Key_F10);
        EXPECT_EQ(Shown(), before[i]);
    }
    EXPECT_FALSE(back->isEnabled());
    Key(Qt::Key_F10); // nothing left: nothing happens
    EXPECT_EQ(Shown(), before[0]);
    EXPECT_TRUE(messages.empty());
}

// Each case makes two steps after Reset so a step back is possible, then acts; a change to the
// program, the registers or the register type must end the history, a comment or a breakpoint must
// not.
TEST_F(DebugWindowTest, ResetAndEveryEditEndTheHistoryButABreakpointDoesNot) {
    const struct {
        const char* name;
        std::function<void()> act;
        bool ends;
    } cases[] = {
        {"Reset", [this] { Click("btnReset"); }, true},
        {"a parameter typed",
         [this] {
             sgProgram()->SetCurrentCell(ProgramTable::ColParam, 4);
             sgProgram()->ParamEditor()->setFocus();
             QTest::keyClicks(sgProgram()->ParamEditor(), "7");
         },
         true},
        {"a register typed", [this] { TypeRegister(1, "9"); }, true},
        {"registers cleared", [this] { Click("btnClearRegs"); }, true},
        {"register type", [this] { Key(Qt::Key_F7); }, true},
        {"comment typed",
         [this] { QTest::keyClicks(mmComment(), "Schleife"); }, false},
        {"a breakpoint set", [this] { ClickLabel(2); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The program is written again for each case, so an edit of an earlier case does not carry
        // over.
        SetProgram({{"inc", "1"}, {"inc", "2"}, {"inc", "1"}, {"stp", ""}});
        Click("btnReset");
        Click("btnStep");
        Click("btnStep");
        ASSERT_TRUE(Button("btnStepBack")->isEnabled());
        c.act();
        EXPECT_EQ(Button("btnStepBack")->isEnabled(), !c.ends);
        EXPECT_EQ(frm->Engine().CanStepBack(), !c.ends);
        // The breakpoints of this case are cleared so none is left for the next case.
        frm->Breakpoints().Clear();
        Key(Qt::Key_F5);
    }
}

TEST_F(DebugWindowTest, StepBackIsOffWhileARunIsOnAndWorksAfterStop) {
    // jmp 1 loops forever, so only the Stop click inside the timer ends this run.
    SetProgram({{"inc", "1"}, {"jmp", "1"}});
    tbSpeed()->setValue(0);
    Click("btnStep");
    bool sawRun = false;
    // The timer fires while the run goes on; sawRun being true right after the start click shows
    // that the click returns only once the run has stopped.
    QTimer::singleShot(200, frm.get(), [&] {
        sawRun = true;
        EXPECT_TRUE(frm->Engine().Running());
        EXPECT_FALSE(Button("btnStepBack")->isEnabled());
        const qint64 steps = frm->Engine().Steps();
        Key(Qt::Key_F10);
        // Steps go on during the run, so after F10 the count may only stay or grow.
        EXPECT_GE(frm->Engine().Steps(), steps) << "no step back during a run";
        Click("btnStop");
    });
    Click("btnStart");
    ASSERT_TRUE(sawRun);
    ASSERT_TRUE(Button("btnStepBack")->isEnabled());
    const TShownState end = Shown();
    Click("btnStepBack");
    // One step back from the stopped run lowers the step count by exactly one.
    EXPECT_EQ(frm->Engine().Steps(), end.steps - 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DebugWindowTest, TraceWindowFillsAfterStepsAndRunsAndFollowsTheCurrentStep) {
    SetProgram({{"inc", "1"}, {"inc", "2"}, {"dec", "3"}, {"inc", "1"}, {"stp", ""}});
    Action("mnuBtnTrace")->trigger();
    ASSERT_NE(frm->TraceWindow(), nullptr);
    EXPECT_TRUE(frm->TraceWindow()->isVisible());
    EXPECT_FALSE(frm->TraceWindow()->isModal());
    // A freshly opened trace window shows no lines before any step.
    EXPECT_EQ(TraceTable()->model()->rowCount(), 0);

    Click("btnStep");
    Click("btnStep");
    Click("btnStep");
    // The window's lines equal those taken from the history, compared as CSV.
    EXPECT_EQ(TraceCsv(frm->TraceWindow()->Lines()), TraceCsv(HistoryLines()));
    EXPECT_EQ(TraceTable()->model()->rowCount(), 3);
    // The current line follows the latest step: index 2 after three steps.
    EXPECT_EQ(TraceTable()->currentIndex().row(), 2);

    Click("btnStepBack");
    // A step back takes the last line away.
    EXPECT_EQ(TraceTable()->model()->rowCount(), 2);

    tbSpeed()->setValue(0);
    Click("btnStart");
    // After the step back two steps are done; the run adds rows 3, 4 and 5 (stp), giving 5 steps
    // and 5 lines with the last one current.
    ASSERT_EQ(frm->Engine().Steps(), 5);
    EXPECT_EQ(TraceTable()->model()->rowCount(), 5);
    EXPECT_EQ(TraceCsv(frm->TraceWindow()->Lines()), TraceCsv(HistoryLines()));
    EXPECT_EQ(TraceTable()->currentIndex().row(), 4);

    Click("btnReset");
    // Reset empties the window.
    EXPECT_EQ(TraceTable()->model()->rowCount(), 0);

    // Closed, it takes no snapshots; opened again it takes one at once.
    frm->TraceWindow()->close();
    Click("btnStep");
    EXPECT_EQ(TraceTable()->model()->rowCount(), 0);
    Action("mnuBtnTrace")->trigger();
    EXPECT_EQ(TraceTable()->model()->rowCount(), 1);
}

TEST_F(DebugWindowTest, ALineOfTheTraceShowsItsRowInTheGrid) {
    // A jump far down and back: row 60 is out of view at first.
    QList<Row> rows(60, Row{"", ""});
    rows[0] = {"inc", "1"};
    rows[1] = {"jmp", "60"};
    rows[59] = {"stp", ""};
    SetProgram(rows);
    Action("mnuBtnTrace")->trigger();
    // Three steps: inc on row 1, jmp on row 2, stp on row 60, one trace line each.
    for (int i = 0; i < 3; ++i)
        Click("btnStep");
    ASSERT_EQ(TraceTable()->model()->rowCount(), 3);
    // Putting the cursor on row 1 scrolls the grid back up, so row 60 has no visible rectangle.
    sgProgram()->SetCurrentCell(ProgramTable::ColParam, 1);
    ASSERT_TRUE(sgProgram()->CellRect(0, 60).isEmpty());

    // The third trace line belongs to row 60; clicking it makes that the grid's current row and
    // scrolls it into view.
    const QRect line = TraceTable()->visualRect(TraceTable()->model()->index(2, 1));
    QTest::mouseClick(TraceTable()->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(sgProgram()->CurrentRow(), 60);
    EXPECT_FALSE(sgProgram()->CellRect(0, 60).isEmpty()) << "scrolled into view";

    // Return on the second line does the same by keyboard, for row 2.
    TraceTable()->setCurrentIndex(TraceTable()->model()->index(1, 0));
    QTest::keyClick(TraceTable(), Qt::Key_Return);
    EXPECT_EQ(sgProgram()->CurrentRow(), 2);
}

TEST_F(DebugWindowTest, ExportWritesTheCsvOfTheShownLinesThroughThePrompts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetProgram({{"dec", "1"}, {"inc", "2"}, {"jmp", "1"}});
    Key(Qt::Key_F7); // Word: 0 - 1 wraps to 65535
    Action("mnuBtnTrace")->trigger();
    // Seven steps go round the dec, inc, jmp loop twice and then one more dec.
    for (int i = 0; i < 7; ++i)
        Click("btnStep");
    // traceChoice answers the export dialog with this path; traceDialogs counts how often that
    // dialog was asked.
    prompts.traceChoice = dir.filePath("lauf.csv");
    QTest::mouseClick(frm->TraceWindow()->findChild<QPushButton*>("btnExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.traceDialogs, 1);
    QFile file(*prompts.traceChoice);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The written file equals the CSV of the history's lines and of the window's lines alike.
    EXPECT_EQ(written, TraceCsv(HistoryLines()));
    EXPECT_EQ(written, TraceCsv(frm->TraceWindow()->Lines()));

    // A file that cannot be written: the general error report, in German.
    prompts.traceChoice = dir.filePath("fehlt/lauf.csv");
    QTest::mouseClick(frm->TraceWindow()->findChild<QPushButton*>("btnExport"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("kann nicht")) << messages[0].text.toStdString();
}

TEST_F(DebugWindowTest, StepBackButtonFitsBesideStepAtEveryZoom) {
    // A large fixed screen area is set before zooming, so every percent is laid out against the
    // same screen.
    frm->WindowZoom().SetScreenArea(QRect(0, 0, 2560, 1600));
    const char* names[] = {"btnStart", "btnStop", "btnStep", "btnReset", "btnStepBack"};
    // Every zoom step from MinPercent to MaxPercent is checked.
    for (int percent = TZoom::MinPercent; percent <= TZoom::MaxPercent;
         percent += TZoom::StepPercent) {
        SCOPED_TRACE(percent);
        Zoom().SetPercent(percent);
        QGroupBox* group = Group("grpControls");
        const QRect inside = group->contentsRect();
        // Each button must lie inside the group's contents, and each pair is checked for overlap
        // once, as j starts after i.
        for (size_t i = 0; i < std::size(names); ++i) {
            const QRect a = Button(names[i])->geometry();
            EXPECT_TRUE(inside.contains(a)) << names[i];
            for (size_t j = i + 1; j < std::size(names); ++j)
                EXPECT_FALSE(a.intersects(Button(names[j])->geometry()))
                    << names[i] << " " << names[j];
        }
        // Right below the step button, as wide as it.
        const QRect step = Button("btnStep")->geometry();
        const QRect back = Button("btnStepBack")->geometry();
        EXPECT_EQ(back.left(), step.left());
        EXPECT_EQ(back.width(), step.width());
        EXPECT_GT(back.top(), step.bottom());
        // The icon sizes must match at every zoom too.
        EXPECT_EQ(Button("btnStepBack")->iconSize(), Button("btnStep")->iconSize());
    }
}

} // namespace
