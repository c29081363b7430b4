// The trace as CSV: the stored file of a known program byte for byte, from
// the engine's own history, and the quoting a spreadsheet needs.
#include "FileTestUtil.h"

#include "RegisterBank.h"
#include "uEngine.h"
#include "uProgramFile.h"
#include "uTextFile.h"
#include "uTraceCsv.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace {

// The stored case of `tolvar-cli run --trace`: its program and the bytes the
// command must write. The window's export writes the same table.
const QString kCaseDir = QStringLiteral(TOLVAR_TRACE_CASES);

// Stops a run after `stopAt` steps.
class StoppingHost : public TSilentEngineHost {
public:
    // The engine reports its step count here, and once the count reaches `stopAt` the run is
    // stopped. `engine` must be set before Start.
    void ShowStepCount(qint64 steps) override {
        if (steps >= stopAt) engine->Stop();
    }
    // Returns `stopAt` for every step passed in, so the host asks to be shown the count at the
    // stop step.
    qint64 NextShownStep(qint64) override { return stopAt; }
    // Stays null until the test assigns it, and ShowStepCount dereferences it without a check.
    TEngine* engine = nullptr;
    // The maximum means a host left at its default never stops the run.
    qint64 stopAt = std::numeric_limits<qint64>::max();
};

struct StoredCase {
    const char* name;
    const char* folder;
    // Passed to TraceLines: 0 keeps the whole run, and 3 keeps only the last three steps, as the
    // case names say.
    qint64 limit;
};
TOLVAR_PRINT_CASE_NAME(StoredCase)

class StoredTrace : public ::testing::TestWithParam<StoredCase> {};

// The case runs: --type shortint --set 1=127 --max-steps 8.
TEST_P(StoredTrace, EngineHistoryGivesTheStoredBytes) {
    const QString folder = kCaseDir + u'/' + QLatin1String(GetParam().folder);
    ProgramTable table;
    QStringList comment;
    LoadProgram(folder + QStringLiteral("/trace.tlp"), table, comment);
    RegisterBank bank;
    // The data type, register count and start value set up the run that the stored CSV records.
    bank.SetDataType(dtShortInt);
    bank.SetRegisterCount(8);
    bank.SetRegister(0, 127);
    StoppingHost host;
    TEngine engine(table, bank, host);
    TRunHistory history;
    // The history must be attached before Start, or the steps would go unrecorded.
    engine.SetHistory(&history);
    host.engine = &engine;
    host.stopAt = 8;
    engine.Start();
    // A run that stops at any other count would make the byte comparison meaningless, so the test
    // ends here.
    ASSERT_EQ(engine.Steps(), 8);

    // The CSV comes from the engine's own history and the same table, and must match the stored
    // file byte for byte.
    const QByteArray csv = TraceCsv(TraceLines(history, table, GetParam().limit));
    const QByteArray stored = ReadBytes(folder + QStringLiteral("/expected-files/ablauf.csv"));
    EXPECT_EQ(Escaped(csv), Escaped(stored));
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredTrace,
                         ::testing::Values(StoredCase{"whole run", "run-trace", 0},
                                           StoredCase{"last three steps", "run-trace-limit", 3}),
                         CaseName());

struct FieldCase {
    const char* name;
    QString instruction;
    QByteArray field;
};
TOLVAR_PRINT_CASE_NAME(FieldCase)

class TraceCsvField : public ::testing::TestWithParam<FieldCase> {};

// Only the instruction field varies. The step and row give the fixed prefix "12;3;", and the unset
// register fields stay empty, which gives ";;;".
TEST_P(TraceCsvField, IsQuotedOnlyWhereItMustBe) {
    TTraceLine line;
    line.step = 12;
    line.row = 3;
    line.instruction = GetParam().instruction;
    const QByteArray csv = TraceCsv({line});
    // Fields are separated by semicolons, the text starts with a UTF-8 mark and the header line
    // ends in CR LF.
    const QByteArray header = "\xEF\xBB\xBFSchritt;Zeile;Befehl;Register;Vorher;Nachher\r\n";
    ASSERT_TRUE(csv.startsWith(header)) << Escaped(csv);
    EXPECT_EQ(Escaped(csv.mid(header.size())), Escaped("12;3;" + GetParam().field + ";;;\r\n"));
}

// A field is quoted only when it contains a semicolon, a quote, LF or CR, and inner quotes are
// doubled. A comma stays bare because it is not the separator. Umlauts are written as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Quoting, TraceCsvField,
    ::testing::Values(FieldCase{"plain", "3: inc(1)", "3: inc(1)"},
                      FieldCase{"umlaut in UTF-8", QString::fromUtf8("3: zähl(1)"),
                                "3: z\xC3\xA4hl(1)"},
                      FieldCase{"semicolon", "3: a;b()", "\"3: a;b()\""},
                      FieldCase{"quote doubled", "3: \"x\"()", "\"3: \"\"x\"\"()\""},
                      FieldCase{"line feed", "3: a\nb()", "\"3: a\nb()\""},
                      FieldCase{"carriage return", "3: a\rb()", "\"3: a\rb()\""},
                      FieldCase{"comma stays bare", "3: a,b()", "3: a,b()"}),
    CaseName());

TEST(TraceCsv, WrittenRegisterFillsItsThreeFields) {
    TTraceLine line;
    line.step = 1;
    line.row = 7;
    line.instruction = "7: dec(4)";
    line.reg = 4;
    line.before = -32768;
    line.after = 32767;
    // Register 4 with the shortint limits as before and after values shows that signed values are
    // written as plain numbers, with no quoting.
    EXPECT_TRUE(TraceCsv({line}).endsWith("\r\n1;7;7: dec(4);4;-32768;32767\r\n"));
}

class TraceCsvWrite : public TempDirTest {};

// A first write succeeds. Writing to a folder's path and into a missing folder must then throw
// TFileError, while the folder and the earlier file stay untouched.
TEST_F(TraceCsvWrite, FailedWriteKeepsTheEarlierFile) {
    TTraceLine line;
    line.step = 1;
    line.row = 1;
    line.instruction = "1: stp()";
    const QString path = Path("ablauf.csv");
    WriteTraceCsv(path, {line});
    // The saved file holds exactly what TraceCsv produces for the same lines.
    EXPECT_EQ(ReadBytes(path), TraceCsv({line}));
    // A folder in the way: the write fails and says where.
    const QString blocked = Path("ordner");
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_THROW(WriteTraceCsv(blocked, {line}), TFileError);
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_THROW(WriteTraceCsv(Path("fehlt/ablauf.csv"), {line}), TFileError);
    EXPECT_EQ(ReadBytes(path), TraceCsv({line}));
}

} // namespace
