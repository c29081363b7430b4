// Row insertion and deletion on the table alone.

#include "ProgramTable.h"
#include "uProgramEdit.h"

#include <QStringList>
#include <cstdlib>
#include <utility>
#include <gtest/gtest.h>

namespace {

// Program rows written as "cmd param" and joined by ";": "" is an empty
// row, "jmp" a jmp without parameter; the last blank ends the command, so
// " isz 1" is the command " isz".
ProgramTable* MakeTable(const QString& rows, QObject* owner) {
    auto* t = new ProgramTable(owner);
    const QStringList list = rows.split(u';');
    // Row 0 is the header, so n program rows need n + 1 table rows; list entry r - 1 goes to row
    // r.
    t->SetRowCount(int(list.size()) + 1);
    for (int r = 1; r <= list.size(); ++r) {
        const QString row = list[r - 1];
        // The text splits at its last blank, so "jmp  3" becomes command "jmp " with parameter
        // "3"; later cases rely on that command not being a jmp.
        const qsizetype blank = row.lastIndexOf(u' ');
        t->SetCell(ProgramTable::ColCmd, r, blank < 0 ? row : row.left(blank));
        t->SetCell(ProgramTable::ColParam, r, blank < 0 ? QString() : row.mid(blank + 1));
    }
    // Sets the label column to "1:", "2:" and so on before any edit, as ExpectLabelsAndHeader
    // expects.
    t->RenumberLabels();
    return t;
}

QString Rows(const ProgramTable& t) {
    QStringList list;
    // Reads rows back in MakeTable's format. An empty row yields an empty entry, so trailing empty
    // rows show as trailing ";", and a row without a parameter is written without a blank.
    for (int r = 1; r < t.RowCount(); ++r) {
        const QString cmd = t.GetCell(ProgramTable::ColCmd, r);
        const QString param = t.GetCell(ProgramTable::ColParam, r);
        list << (param.isEmpty() ? cmd : cmd + u' ' + param);
    }
    return list.join(u';');
}

// Header texts and a label "r:" on every row must still hold after any insertion or deletion.
void ExpectLabelsAndHeader(const ProgramTable& t) {
    EXPECT_EQ(t.GetCell(0, 0), "Idx");
    EXPECT_EQ(t.GetCell(1, 0), "Cmd");
    EXPECT_EQ(t.GetCell(2, 0), "Param");
    for (int r = 1; r < t.RowCount(); ++r)
        EXPECT_EQ(t.GetCell(ProgramTable::ColLabel, r), QString::number(r) + u':') << "row " << r;
}

// Program P: isz at row 1, jumps at rows 2 and 6, two spare rows.
const char* const kP = "isz 2;jmp 4;stp;dec 2;inc 1;jmp 1;;";

enum TOp { opBefore, opAfter, opDelete };
enum TAnswer { ansNotAsked, ansJa, ansNein };

struct TRowCase {
    const char* name;
    const char* program;
    TOp op;
    int row, count;
    TAnswer answer; // ansNotAsked: a question fails the case
    const char* result;
    bool changed;
};

// An insertion raises every jump target at or past the first inserted row by the count, and a
// deletion lowers targets at or past the first deleted row by the rows actually removed. isz, inc
// and dec parameters stay unchanged. Inserting two rows before row 4 of P turns "jmp 4" into "jmp
// 6" and leaves "jmp 1". Deleting rows 2 and 3 of "jmp 2;stp;;" turns "jmp 2" into "jmp 0". For
// "jmp 9" with a deletion from row 4, only rows 4 and 5 exist, so the target drops by 2 to 7.
const TRowCase kCases[] = {
    {"insert before 4, count 2", kP, opBefore, 4, 2, ansNotAsked,
     "isz 2;jmp 6;stp;;;dec 2;inc 1;jmp 1;;", true},
    {"insert after 3 is insert before 4", kP, opAfter, 3, 2, ansNotAsked,
     "isz 2;jmp 6;stp;;;dec 2;inc 1;jmp 1;;", true},
    {"insert before 2, Nein", kP, opBefore, 2, 1, ansNein, kP, false},
    {"insert before 3, Nein", kP, opBefore, 3, 1, ansNein, kP, false},
    {"insert before 2, Ja", kP, opBefore, 2, 1, ansJa, "isz 2;;jmp 5;stp;dec 2;inc 1;jmp 1;;",
     true},
    {"insert after 1 asks too", kP, opAfter, 1, 1, ansJa, "isz 2;;jmp 5;stp;dec 2;inc 1;jmp 1;;",
     true},
    {"insert before 9 appends", kP, opBefore, 9, 3, ansNotAsked,
     "isz 2;jmp 4;stp;dec 2;inc 1;jmp 1;;;;;", true},
    {"after one past the end: target N + 1 stays", "jmp 3;jmp 4", opAfter, 3, 1, ansNotAsked,
     "jmp 3;jmp 5;", true},
    {"before one past the end: target N + 1 is raised", "jmp 3;jmp 4", opBefore, 3, 1, ansNotAsked,
     "jmp 4;jmp 5;", true},
    {"insert past the end raises targets from there on", "jmp 5;jmp 4;jmp 12;", opBefore, 5, 3,
     ansNotAsked, "jmp 8;jmp 4;jmp 15;;;;", true},
    {"delete from 3, Ja", kP, opDelete, 3, 1, ansJa, "isz 2;jmp 3;dec 2;inc 1;jmp 1;;", true},
    {"delete from 3, Nein", kP, opDelete, 3, 1, ansNein, kP, false},
    {"delete from 1 asks for row 1 itself", kP, opDelete, 1, 1, ansNein, kP, false},
    {"delete from 4, count 2: a target in the block goes down too", kP, opDelete, 4, 2, ansNotAsked,
     "isz 2;jmp 2;stp;jmp 1;;", true},
    {"two-row jmp 2", "jmp 2;stp;;", opDelete, 2, 2, ansNotAsked, "jmp 0;", true},
    {"capitals: JMP renumbered, IsZ asks", "JMP 3;stp;IsZ 1;inc 1;", opDelete, 4, 1, ansNein,
     "JMP 3;stp;IsZ 1;inc 1;", false},
    {"capitals: Jmp renumbered on insertion", "Jmp 3;stp;ISZ 1;inc 1", opBefore, 2, 1, ansNotAsked,
     "Jmp 4;;stp;ISZ 1;inc 1", true},
    {"a blank before isz is no isz", " isz 1;stp", opBefore, 2, 1, ansNotAsked, " isz 1;;stp",
     true},
    {"empty, -1 and non-decimal targets, \"jmp \" and registers stay",
     "jmp;jmp -1;jmp 2;jmp $3;jmp 12a;jmp  3;jmp -5;inc 2;dec 9;isz 1", opBefore, 1, 1, ansNotAsked,
     ";jmp;jmp -1;jmp 3;jmp $3;jmp 12a;jmp  3;jmp -5;inc 2;dec 9;isz 1", true},
    {"empty and -1 targets stay on deletion", "stp;jmp;jmp -1;jmp 4;dec 4", opDelete, 1, 1,
     ansNotAsked, "jmp;jmp -1;jmp 3;dec 4", true},
    {"a range past the end deletes the rows that exist", "jmp 9;jmp 3;stp;inc 1;", opDelete, 4, 100,
     ansNotAsked, "jmp 7;jmp 3;stp", true},
    {"a range starting past the end deletes nothing and asks nothing", "inc 1;isz 1;stp", opDelete,
     4, 5, ansNotAsked, "inc 1;isz 1;stp", false},
};

TEST(RowEdit, InsertionAndDeletionOfProgramRows) {
    for (const TRowCase& c : kCases) {
        SCOPED_TRACE(c.name);
        QObject owner;
        ProgramTable* t = MakeTable(QString::fromUtf8(c.program), &owner);
        QStringList asked;
        // Records each question and answers it as the case says; for ansNotAsked it answers no,
        // and any question then fails the size check below.
        const TConfirmIsz confirm = [&](const QString& text) {
            asked << text;
            return c.answer == ansJa;
        };
        QList<std::pair<int, int>> shifts;
        QObject::connect(t, &ProgramTable::ProgramRowsShifted,
                         [&](int first, int delta) { shifts.append({first, delta}); });
        // FirstInsertedRow turns "after row r" into the row before which to insert, so after 3
        // behaves as before 4.
        const bool changed =
            c.op == opDelete
                ? DeleteProgramRows(*t, c.row, c.count, confirm)
                : InsertProgramRows(*t, FirstInsertedRow(c.row, c.op == opAfter), c.count, confirm);
        EXPECT_EQ(Rows(*t), QString::fromUtf8(c.result));
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(asked.size(), c.answer == ansNotAsked ? 0 : 1);
        if (!asked.isEmpty()) {
            EXPECT_EQ(asked.first(), IszWarningText());
        }
        // A change is announced once, with its rows' direction; none else.
        ASSERT_EQ(shifts.size(), changed ? 1 : 0);
        if (changed) {
            // The delta is positive for insertion and negative for deletion. Its size can fall
            // below the requested count when a deletion range runs past the table's end, as with
            // 100 rows from row 4.
            EXPECT_EQ(shifts.first().second > 0, c.op != opDelete);
            EXPECT_LE(std::abs(shifts.first().second), c.count);
            EXPECT_GE(shifts.first().first, 1);
        }
        ExpectLabelsAndHeader(*t);
    }
}

TEST(RowEdit, WarningHasFourLinesJoinedByCrLf) {
    // The warning must be exactly these four lines, the third empty, joined by CR LF.
    EXPECT_EQ(IszWarningText().split(QStringLiteral("\r\n")),
              (QStringList{"Achtung: Sie befinden sich innerhalb einer ISZ-Bedingung.",
                           "Diese wird durch den Befehl fehlerhaft.", "",
                           QString::fromUtf8("Möchten Sie die Aktion dennoch durchführen?")}));
}

// FirstIszRow scans the given rows in list order, not row order, and matches isz in any letter
// case, so {3, 2, 1} finds "Isz" at row 2 first. Rows below 1 are skipped, rows past the end read
// as empty, and 0 means no isz.
TEST(RowEdit, IszCheckTakesTheFirstListedRowAndSkipsRowsBelowOne) {
    QObject owner;
    ProgramTable* t = MakeTable("isz 1;Isz 2;stp", &owner);
    EXPECT_EQ(FirstIszRow(*t, {3, 2, 1}), 2);
    EXPECT_EQ(FirstIszRow(*t, {1, 2}), 1);
    EXPECT_EQ(FirstIszRow(*t, {0, -1}), 0);
    EXPECT_EQ(FirstIszRow(*t, {3, 4, 9}), 0) << "rows past the end read as empty";
}

TEST(RowEdit, DeletingEveryRowLeavesTheHeaderAndInsertionBringsRowsBack) {
    QObject owner;
    ProgramTable* t = MakeTable(kP, &owner);
    int asked = 0;
    // Deleting rows 1..8 of P asks once because row 1 holds isz; only header row 0 remains.
    ASSERT_TRUE(DeleteProgramRows(*t, 1, 8, [&](const QString&) { return ++asked, true; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(t->RowCount(), 1);
    ExpectLabelsAndHeader(*t);

    // The empty callback {} stands for "no question expected"; with no rows left the deletion
    // returns false before any question.
    EXPECT_FALSE(DeleteProgramRows(*t, 1, 1, {})) << "nothing left to delete";
    EXPECT_EQ(t->RowCount(), 1);

    ASSERT_TRUE(InsertProgramRows(*t, 1, 2, {}));
    EXPECT_EQ(t->RowCount(), 3);
    EXPECT_EQ(Rows(*t), ";");
    ExpectLabelsAndHeader(*t);
}

// Only whole decimal numbers in the qint32 range read as targets, with an optional sign and
// leading blanks. -1, empty text, hex forms, trailing letters or blanks, and 2147483648 do not
// read, so such parameters stay untouched by edits.
TEST(RowEdit, JumpTargetsReadOnlyAsDecimalIntegersOtherThanMinusOne) {
    const struct {
        const char* text;
        bool reads;
        qint64 value;
    } cases[] = {
        {"7", true, 7},           {"007", true, 7},
        {"+7", true, 7},          {"  12", true, 12},
        {"-3", true, -3},         {"-1", false, 0},
        {"", false, 0},           {"$10", false, 0},
        {"0x10", false, 0},       {"12a", false, 0},
        {"7 ", false, 0},         {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"-2147483648", true, -2147483648LL},
    };
    for (const auto& c : cases) {
        qint64 value = 0;
        EXPECT_EQ(ReadJumpTarget(QString::fromLatin1(c.text), value), c.reads) << c.text;
        if (c.reads) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(RowEdit, HundredRowsAtTheTopMoveEveryRowAndTarget) {
    QObject owner;
    ProgramTable* t = MakeTable("jmp 1;stp", &owner);
    // All rows move down by 100, and "jmp 1" pointed at a moved row, so it becomes "jmp 101".
    ASSERT_TRUE(InsertProgramRows(*t, 1, 100, {}));
    EXPECT_EQ(Rows(*t), QString(";").repeated(100) + "jmp 101;stp");
    ExpectLabelsAndHeader(*t);
}

// A raised jump target stops at 2147483647: no table reaches that row, so
// the jump behaves as before, and the text still reads as a number when
// the program is renumbered again, saved or loaded.
TEST(RowEdit, RaisedJumpTargetsStopAtTheLargestRowNumber) {
    const struct {
        const char* target;
        int count;
        const char* raised;
    } cases[] = {
        {"2147483647", 1, "2147483647"},   {"2147483600", 100, "2147483647"},
        {"2147483547", 100, "2147483647"}, {"2147483546", 100, "2147483646"},
        {"2147483646", 1, "2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        QObject owner;
        ProgramTable* t =
            MakeTable(QStringLiteral("jmp %1;stp").arg(QLatin1String(c.target)), &owner);
        ASSERT_TRUE(InsertProgramRows(*t, 1, c.count, {}));
        // The jmp row moves from 1 down to 1 + count.
        const int row = 1 + c.count;
        EXPECT_EQ(t->GetCell(ProgramTable::ColParam, row), QLatin1String(c.raised));
        // The clamped text must decode to the same number and still read as a jump target, so a
        // later edit can renumber it again.
        EXPECT_EQ(t->DecodeRow(row).param, QByteArray(c.raised).toInt());
        qint64 again = 0;
        EXPECT_TRUE(ReadJumpTarget(t->GetCell(ProgramTable::ColParam, row), again));
    }
}

} // namespace
