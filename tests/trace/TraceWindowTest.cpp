// The trace window on its own: a snapshot of a real run's history, the
// newest step current, clicks and Enter asking for the row, the export and
// its failures, keyboard, screen-reader names and zoom.
#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uEngine.h"
#include "uRunHistory.h"
#include "uTrace.h"
#include "uTraceCsv.h"
#include "uTraceModel.h"
#include "uZoom.h"
#include "ufrmTrace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A program stepped `steps` times with its history recorded; its trace.
struct TRecordedRun {
    ProgramTable table;
    RegisterBank registers;
    TSilentEngineHost host;
    TRunHistory history;
    std::unique_ptr<TEngine> engine;

    // Cells are filled from row 1 to rows.size(), leaving row 0 and the three rows past the
    // program unwritten, so a step's row number equals its position in kLoop plus one.
    TRecordedRun(const QList<std::pair<QString, QString>>& rows, TDataType type, int steps) {
        table.SetRowCount(int(rows.size()) + 3);
        for (int r = 1; r <= rows.size(); ++r) {
            table.SetCell(ProgramTable::ColCmd, r, rows[r - 1].first);
            table.SetCell(ProgramTable::ColParam, r, rows[r - 1].second);
        }
        table.RenumberLabels();
        registers.SetRegisterCount(4);
        registers.SetDataType(type);
        engine = std::make_unique<TEngine>(table, registers, host);
        // The history is attached before the first Step, so every step of the loop lands in it;
        // after 9 steps of kLoop it holds 9 entries.
        engine->SetHistory(&history);
        for (int i = 0; i < steps; ++i)
            engine->Step();
    }
    // A limit of 0 yields every recorded step (12 of 12 in the limit test); a positive limit
    // yields only that many of the newest, while history.Size() still counts them all.
    QList<TTraceLine> Lines(qint64 limit = 0) const { return TraceLines(history, table, limit); }
};

// inc 1, dec 2 (wraps below 0), isz 3, jmp 1: every kind of line.
const QList<std::pair<QString, QString>> kLoop{
    {"inc", "1"}, {"dec", "2"}, {"isz", "3"}, {"jmp", "1"}};

// Each test gets a fresh, shown and active window with the zoom at 100 %, a file chooser answered
// from `chosen` and an error report collected in `errors`, so no real dialog or message box ever
// opens.
class TraceWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Zoom() is shared by every window and test; a percent left over from another test would
        // scale the new window's fonts and rows.
        Zoom().Reset();
        window = std::make_unique<TfrmTrace>();
        // The chooser counts its calls and keeps the name it was offered, which the export test
        // compares with the last file written; an empty `chosen` answers Cancel (false), anything
        // else replaces the offered name.
        window->SetFileChooser([this](QWidget*, QString& fileName) {
            ++chooserCalls;
            offeredName = fileName;
            if (chosen.isEmpty()) return false;
            fileName = chosen;
            return true;
        });
        window->SetErrorReport([this](QWidget*, const QString& message) { errors << message; });
        window->show();
        window->activateWindow();
        // Clicks, key presses and focus changes in the tests need the window to be the active one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        // The window goes before the zoom is reset, so it does not rescale itself on the way out.
        window.reset();
        Zoom().Reset();
    }

    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
    // void; a missing child still fails the test and names the object.
    template <typename T> T* Child(const char* name) const {
        T* child = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QTableView* Table() const { return Child<QTableView>("sgTrace"); }
    QString Cell(int row, int column) const {
        return Table()->model()->index(row, column).data().toString();
    }
    // The row is scrolled into view first, since visualRect gives a rectangle outside the viewport
    // for a hidden line; the click lands on the middle of that line's row cell.
    void ClickLine(int line) {
        Table()->scrollTo(Table()->model()->index(line, 0));
        const QRect rect = Table()->visualRect(Table()->model()->index(line, TTraceModel::ColRow));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    std::unique_ptr<TfrmTrace> window;
    // Set per test before clicking Export; it is what the chooser hands back.
    QString chosen; // the chooser's answer; empty: Cancel
    // The file name the window offered at the last chooser call.
    QString offeredName;
    int chooserCalls = 0;
    // Every message sent to the error report, in order.
    QStringList errors;
};

TEST_F(TraceWindowTest, ShowsTheSnapshotLineByLineWithTheNewestStepCurrent) {
    // Nine steps of kLoop run inc, dec, isz, jmp, inc, dec, isz, jmp, inc, giving nine lines with
    // the last one, index 8, the newest.
    TRecordedRun run(kLoop, dtByte, 9);
    const QList<TTraceLine> lines = run.Lines();
    ASSERT_EQ(lines.size(), 9);
    window->ShowSnapshot(lines, run.history.Size());

    ASSERT_EQ(Table()->model()->rowCount(), 9);
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const TTraceLine& l = lines[i];
        // Step numbers go through the current locale, so large ones carry its group separators.
        EXPECT_EQ(Cell(i, TTraceModel::ColStep), QLocale().toString(l.step));
        EXPECT_EQ(Cell(i, TTraceModel::ColRow), QString::number(l.row));
        EXPECT_EQ(Cell(i, TTraceModel::ColInstruction), run.table.InstructionText(l.row));
        // A line whose reg is below 1 touched no register, as the jmp lines do, and shows empty
        // register and value cells.
        if (l.reg >= 1) {
            EXPECT_EQ(Cell(i, TTraceModel::ColRegister), QString::number(l.reg));
            EXPECT_EQ(Cell(i, TTraceModel::ColValues),
                      QString::number(l.before) + " → " + QString::number(l.after));
        } else {
            EXPECT_EQ(Cell(i, TTraceModel::ColRegister), "");
            EXPECT_EQ(Cell(i, TTraceModel::ColValues), "");
        }
    }
    // dec 2 from 0 wraps to 255 under Byte.
    EXPECT_EQ(Cell(1, TTraceModel::ColValues), "0 → 255");
    // The newest line is selected so that the end of the run is in view.
    EXPECT_EQ(Table()->currentIndex().row(), 8) << "the newest step is current";
    EXPECT_TRUE(Child<QPushButton>("btnExport")->isEnabled());
    EXPECT_EQ(Child<QLabel>("lblTraceInfo")->text(), "9 Schritte:");

    // A snapshot: later steps show only with the next one.
    run.engine->Step();
    run.engine->Step();
    // The model still holds the nine lines it was handed; two more steps in the engine change
    // nothing until ShowSnapshot is called again.
    EXPECT_EQ(Table()->model()->rowCount(), 9);
    window->ShowSnapshot(run.Lines(), run.history.Size());
    // 9 + 2 = 11 lines, and the current index follows to the new last line, 10.
    EXPECT_EQ(Table()->model()->rowCount(), 11);
    EXPECT_EQ(Table()->currentIndex().row(), 10);
}

TEST_F(TraceWindowTest, SaysWhenItShowsOnlyTheLastOfTheRecordedSteps) {
    TRecordedRun run(kLoop, dtByte, 12);
    const struct {
        qint64 limit;
        const char* text;
        bool exportOn;
    } cases[] = {
        {0, "12 Schritte:", true},
        {5, "Die letzten 5 von 12 aufgezeichneten Schritten:", true},
        {1, "Die letzten 1 von 12 aufgezeichneten Schritten:", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        window->ShowSnapshot(run.Lines(c.limit), run.history.Size());
        EXPECT_EQ(Child<QLabel>("lblTraceInfo")->text(), c.text);
        EXPECT_EQ(Child<QPushButton>("btnExport")->isEnabled(), c.exportOn);
    }
    // An empty snapshot has nothing to export, so the button is disabled and the label changes to
    // its own text.
    window->ShowSnapshot({}, 0);
    EXPECT_EQ(Child<QLabel>("lblTraceInfo")->text(), "Keine Schritte aufgezeichnet.");
    EXPECT_FALSE(Child<QPushButton>("btnExport")->isEnabled());
    EXPECT_EQ(Table()->model()->rowCount(), 0);
}

TEST_F(TraceWindowTest, AClickEnterOrDoubleClickOnALineAsksForItsRow) {
    TRecordedRun run(kLoop, dtByte, 7);
    const QList<TTraceLine> lines = run.Lines();
    window->ShowSnapshot(lines, run.history.Size());
    QSignalSpy asked(window.get(), &TfrmTrace::ShowRowRequested);
    // Lines are clicked out of order, and each click must report the program row of that line, not
    // its index in the table.
    for (int line : {2, 0, 5}) {
        SCOPED_TRACE(line);
        asked.clear();
        ClickLine(line);
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_EQ(asked.last().at(0).toInt(), lines[line].row);
    }
    // Keyboard: Up to line 4, Enter.
    Table()->setFocus();
    Table()->setCurrentIndex(Table()->model()->index(5, 0));
    asked.clear();
    QTest::keyClick(Table(), Qt::Key_Up);
    EXPECT_TRUE(asked.isEmpty()) << "moving alone asks for nothing";
    QTest::keyClick(Table(), Qt::Key_Return);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.last().at(0).toInt(), lines[4].row);
}

TEST_F(TraceWindowTest, ExportWritesExactlyTheCsvOfTheShownLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Word values below 0 wrap to 65535: the export shows them as the type does.
    for (TDataType type : {dtByte, dtWord, dtShortInt}) {
        SCOPED_TRACE(int(type));
        // Ten steps but only the newest six shown, so the file must hold exactly those six and not
        // the whole history.
        TRecordedRun run(kLoop, type, 10);
        const QList<TTraceLine> shown = run.Lines(6);
        window->ShowSnapshot(shown, run.history.Size());
        // A different file for each type, so one pass cannot satisfy the next pass's check with an
        // earlier file.
        chosen = dir.filePath(QStringLiteral("lauf-%1.csv").arg(int(type)));
        QTest::mouseClick(Child<QPushButton>("btnExport"), Qt::LeftButton);
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Byte for byte the same as TraceCsv of the shown lines, so the export adds no header or
        // ending of its own.
        EXPECT_EQ(file.readAll(), TraceCsv(shown));
        EXPECT_EQ(window->Lines().size(), 6);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The next export offers the last file again.
    QTest::mouseClick(Child<QPushButton>("btnExport"), Qt::LeftButton);
    // After the loop `chosen` is the last file written, the dtShortInt one.
    EXPECT_EQ(offeredName, chosen);
}

TEST_F(TraceWindowTest, CancelWritesNothingAndAFailedWriteSaysWhyInGerman) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TRecordedRun run(kLoop, dtByte, 4);
    window->ShowSnapshot(run.Lines(), run.history.Size());

    // An empty `chosen` makes the chooser answer Cancel.
    chosen.clear();
    QTest::mouseClick(Child<QPushButton>("btnExport"), Qt::LeftButton);
    EXPECT_EQ(chooserCalls, 1);
    // A cancelled export writes no file and reports no error.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(errors.isEmpty());

    const struct {
        const char* name;
        QString path;
    } failures[] = {
        {"folder missing", dir.filePath("fehlt/lauf.csv")},
        {"a folder of that name", dir.path()},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        errors.clear();
        chosen = f.path;
        QTest::mouseClick(Child<QPushButton>("btnExport"), Qt::LeftButton);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains("kann nicht")) << errors[0].toStdString();
        // The message may show the path with native separators or as given.
        EXPECT_TRUE(errors[0].contains(QDir::toNativeSeparators(f.path)) ||
                    errors[0].contains(f.path))
            << errors[0].toStdString();
        // Nothing of the trace is lost: the lines are still there to export.
        EXPECT_EQ(window->Lines().size(), 4);
    }
    // The failed write must not create the missing folder or its file.
    EXPECT_FALSE(QFile::exists(dir.filePath("fehlt/lauf.csv")));
}

TEST_F(TraceWindowTest, KeyboardReachesEveryControlAndEscapeCloses) {
    TRecordedRun run(kLoop, dtByte, 3);
    window->ShowSnapshot(run.Lines(), run.history.Size());
    Table()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->hasFocus(); }));
    // Tab order runs table, Export, Close.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>("btnExport"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>("btnClose"));

    // Every control has a name a screen reader reads; the summary is read
    // as its text, which changes.
    for (const char* name : {"sgTrace", "btnExport", "btnClose"})
        EXPECT_FALSE(Child<QWidget>(name)->accessibleName().isEmpty()) << name;
    // The label has no name of its own, so a screen reader reads its changing text.
    EXPECT_TRUE(Child<QLabel>("lblTraceInfo")->accessibleName().isEmpty());
    EXPECT_FALSE(window->accessibleName().isEmpty());

    // Escape, pressed while Close has focus, hides the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TraceWindowTest, FontAndRowsFollowTheZoom) {
    TRecordedRun run(kLoop, dtByte, 3);
    window->ShowSnapshot(run.Lines(), run.history.Size());
    const int pixels100 = window->font().pixelSize();
    const int row100 = Table()->rowHeight(0);
    Zoom().SetPercent(200);
    // At 200 % the window's pixel font and the header's font are both twice the 100 % size.
    EXPECT_EQ(window->font().pixelSize(), 2 * pixels100);
    EXPECT_EQ(Table()->horizontalHeader()->font().pixelSize(), 2 * pixels100);
    // Rows grow with the font, at least to one line of the zoomed font's height.
    EXPECT_GE(Table()->rowHeight(0), Table()->fontMetrics().height());
    EXPECT_GT(Table()->rowHeight(0), row100);
    Zoom().Reset();
    // Going back to 100 % gives exactly the font and row height it started with.
    EXPECT_EQ(window->font().pixelSize(), pixels100);
    EXPECT_EQ(Table()->rowHeight(0), row100);
}

} // namespace
