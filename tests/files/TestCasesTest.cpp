/*
 * Tests the reader for test-case files. ParseTestCases turns text into a TTestCaseFile with a
 * header (register type, register count, step limit) and a list of cases, and it appends German
 * messages, each naming its line, to an error list. ReadTestCaseFile reads a file from disk and
 * throws TTestCaseError carrying all parse messages, or TFileError when the file cannot be read.
 * Each case pairs input register values with expected values and an expected end (stp, Fehler or
 * Schrittgrenze). Describe renders one parsed case as a line, so whole files compare as string
 * lists. Further groups check the limits on messages, quoted text, case count and file size, and
 * the warnings for values outside the register type.
 */
#include "FileTestUtil.h"
#include "uTestCases.h"
#include "uTextFile.h"

namespace {

// A case as one line: "5: R1=6 R2=7 => R3=42 stp".
QString Describe(const TTestCase& c) {
    // The line number comes first, then inputs, expected values and end name. A side with no
    // registers leaves an empty field, so "=> R1=0" renders as "1:  => R1=0 stp" with two spaces.
    return QStringLiteral("%1: %2 => %3 %4")
        .arg(c.line)
        .arg(RegisterValuesText(c.inputs), RegisterValuesText(c.expected), CaseEndName(c.end));
}

QStringList DescribeAll(const TTestCaseFile& file) {
    QStringList out;
    for (const TTestCase& c : file.cases)
        out << Describe(c);
    return out;
}

// ---- Good files -------------------------------------------------------------

struct GoodCase {
    // The parsed text and the header values and case lines it must produce.
    const char* name;
    const char* text;
    TDataType type;
    int registers;
    qint32 maxSteps;
    QStringList cases;
};
TOLVAR_PRINT_CASE_NAME(GoodCase)

class ParseGoodTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ParseGoodTest, ReadsHeaderAndCases) {
    const GoodCase& c = GetParam();
    QStringList errors;
    const TTestCaseFile file = ParseTestCases(QString::fromUtf8(c.text), errors);
    // A good file must produce no error messages at all, not only the right cases.
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(file.type, c.type);
    EXPECT_EQ(file.registers, c.registers);
    EXPECT_EQ(file.maxSteps, c.maxSteps);
    EXPECT_EQ(DescribeAll(file), c.cases);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseGoodTest,
    ::testing::Values(GoodCase{"plain line without header",
                               "R1=6 R2=7 => R3=42 R1=6 R2=7",
                               dtByte,
                               8,
                               1000000,
                               {"1: R1=6 R2=7 => R3=42 R1=6 R2=7 stp"}},
                      GoodCase{"header, comments and blank lines",
                               "# Multiplikation\n"
                               "Typ: Word\n"
                               "REGISTER: 5\n"
                               "schrittgrenze: 5000   # genug\n"
                               "\n"
                               "   \t\n"
                               "R1=300 R2=2 => R3=600 # Randfall\n",
                               dtWord,
                               5,
                               5000,
                               {"7: R1=300 R2=2 => R3=600 stp"}},
                      GoodCase{"ends, empty sides and separators",
                               "=> R1=0\n"
                               "R1=1 =>\n"
                               "r1 = 2, R2 =3; => Fehler\n"
                               "R1=3 => R1=3 Schrittgrenze\n"
                               "R1=4 => STP R1=4\n",
                               dtByte,
                               8,
                               1000000,
                               {"1:  => R1=0 stp", "2: R1=1 =>  stp", "3: R1=2 R2=3 =>  Fehler",
                                "4: R1=3 => R1=3 Schrittgrenze", "5: R1=4 => R1=4 stp"}},
                      GoodCase{"values reduced to the type, other number forms",
                               "Typ: shortint\nR1=200 R2=-129 R3=$10 R4=0x7F R5=+5 => R6=128\n",
                               dtShortInt,
                               8,
                               1000000,
                               {"2: R1=-56 R2=127 R3=16 R4=127 R5=5 => R6=-128 stp"}},
                      GoodCase{"highest register of the header's count",
                               "Register: 64\nR64=1 => R64=1\n",
                               dtByte,
                               64,
                               1000000,
                               {"2: R64=1 => R64=1 stp"}}),
    CaseName());

// ---- Bad lines: every message with its line number --------------------------

struct BadCase {
    const char* name;
    const char* text;
    QStringList errors;
};
TOLVAR_PRINT_CASE_NAME(BadCase)

class ParseBadTest : public ::testing::TestWithParam<BadCase> {};

// Only the error list is checked, in order; each message starts with "Zeile n:" for its line.
TEST_P(ParseBadTest, NamesLineAndWhatWasExpected) {
    const BadCase& c = GetParam();
    QStringList errors;
    ParseTestCases(QString::fromUtf8(c.text), errors);
    EXPECT_EQ(errors, c.errors);
}

// Taken together, the cases show the following. Registers run from R1 up to the header's count,
// and R0 gets the same message as a name that is not a register. Values must fit in 32 bits, so
// 4294967296 is refused. A register may appear once per side, and an end word only on the right,
// at most once. A repeated header is reported as a repeat even when its value is also out of
// range. Headers must come before the first case. A file without cases gets one message with no
// line number. Parsing continues after a bad line, so every bad line is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseBadTest,
    ::testing::Values(
        BadCase{"no arrow",
                "# x\nR1=6 R3=42\n",
                {"Zeile 2: erwartet wird ein Fall wie R1=6 R2=7 => R3=42 oder eine Kopfzeile wie "
                 "\"Typ: word\", gefunden \"R1=6 R3=42\"."}},
        BadCase{"two arrows",
                "R1=1 => R2=2 => R3=3",
                {"Zeile 1: \"=>\" darf nur einmal in einem Fall stehen."}},
        BadCase{"not a register",
                "X1=6 => R3=42",
                {"Zeile 1: erwartet wird ein Register wie R1 vor \"=\", gefunden \"X1=6\"."}},
        BadCase{"register 0",
                "R0=6 => R3=42",
                {"Zeile 1: erwartet wird ein Register wie R1 vor \"=\", gefunden \"R0=6\"."}},
        BadCase{"register beyond the count",
                "Register: 4\nR1=1 => R5=0",
                {"Zeile 2: Register 5 gibt es nicht (erlaubt: R1 bis R4; die Anzahl setzt die "
                 "Kopfzeile \"Register:\")."}},
        BadCase{"value not a number",
                "R1=sechs => R3=42",
                {"Zeile 1: \"sechs\" ist keine ganze Zahl (erwartet z. B. R1=6)."}},
        BadCase{"value missing",
                "R1= => R3=42",
                {"Zeile 1: \"\" ist keine ganze Zahl (erwartet z. B. R1=6)."}},
        BadCase{"value beyond 32 bits",
                "R1=4294967296 => R3=0",
                {"Zeile 1: \"4294967296\" ist keine ganze Zahl (erwartet z. B. R1=6)."}},
        BadCase{"register twice",
                "R1=1 R1=2 => R3=0",
                {"Zeile 1: R1 steht auf einer Seite mehr als einmal."}},
        BadCase{"unknown word on the right",
                "R1=1 => R3=0 fertig",
                {"Zeile 1: erwartet wird Register=Wert wie R1=6 oder ein Ende (stp, Fehler, "
                 "Schrittgrenze), gefunden \"fertig\"."}},
        BadCase{"end on the left",
                "Fehler => R3=0",
                {"Zeile 1: \"Fehler\" gehört rechts von \"=>\"; links stehen nur die Eingaben wie "
                 "R1=6."}},
        BadCase{"two ends",
                "R1=1 => stp Fehler",
                {"Zeile 1: das Ende ist mehr als einmal angegeben (\"Fehler\")."}},
        BadCase{"unknown header",
                "Typus: byte\nR1=1 => R1=1",
                {"Zeile 1: unbekannte Kopfzeile \"Typus\" (erlaubt: Typ, Register, "
                 "Schrittgrenze)."}},
        BadCase{"unknown type",
                "Typ: long\nR1=1 => R1=1",
                {"Zeile 1: unbekannter Registertyp \"long\" (erlaubt: byte, shortint, word, "
                 "smallint)."}},
        BadCase{"register count 0, header twice",
                "Register: 0\nRegister: 65\nR1=1 => R1=1",
                {"Zeile 1: ungültige Registeranzahl \"0\" (erlaubt: 1 bis 64).",
                 "Zeile 2: die Kopfzeile \"Register\" steht schon weiter oben."}},
        BadCase{"step limit 0",
                "Schrittgrenze: 0\nR1=1 => R1=1",
                {"Zeile 1: ungültige Schrittgrenze \"0\" (erlaubt: 1 bis 2147483647)."}},
        BadCase{"header after a case",
                "R1=1 => R1=1\nTyp: word",
                {"Zeile 2: die Kopfzeile \"Typ\" muss vor dem ersten Fall stehen."}},
        BadCase{"no case at all",
                "# nur Kommentar\nTyp: byte\n",
                {"Die Datei enthält keinen Fall; erwartet wird mindestens eine Zeile wie R1=6 "
                 "R2=7 => R3=42."}},
        BadCase{"every bad line is reported, good ones between",
                "R1=1 => R1=1\nR1=x => R1=1\nR1=2 => R1=2\nR9=1 => R1=1\n",
                {"Zeile 2: \"x\" ist keine ganze Zahl (erwartet z. B. R1=6).",
                 "Zeile 4: Register 9 gibt es nicht (erlaubt: R1 bis R8; die Anzahl setzt die "
                 "Kopfzeile \"Register:\")."}}),
    CaseName());

// ---- Files on disk: marks and line ends --------------------------------------

struct EncodingCase {
    const char* name;
    QByteArray bytes;
};
TOLVAR_PRINT_CASE_NAME(EncodingCase)

class ReadTestCaseFileTest : public TempDirTest,
                             public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(ReadTestCaseFileTest, ReadsEveryEncodingAndLineEnd) {
    const QString path = Path("faelle.tlt");
    WriteBytes(path, GetParam().bytes);
    const TTestCaseFile file = ReadTestCaseFile(path);
    EXPECT_EQ(file.type, dtWord);
    EXPECT_EQ(DescribeAll(file),
              QStringList({"3: R1=6 R2=7 => R3=42 stp", "4: R1=300 => R1=300 Fehler"}));
}

// The comment line holds non-ASCII characters, so each encoding must decode them, and the text
// ends without a final break.
const char kFileText[] = "# Fälle für Übung 3\nTyp: word\nR1=6 R2=7 => R3=42\nR1=300 => R1=300 "
                         "Fehler";

// The first case builds its bytes with the program's own EncodeText; the others add a UTF-8 mark
// or use Utf16WithBom, each with a different line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTestCaseFileTest,
    ::testing::Values(
        EncodingCase{"Windows-1252 CR LF",
                     EncodeText(QString::fromUtf8(kFileText).replace("\n", "\r\n"))},
        EncodingCase{"UTF-8 mark LF", "\xEF\xBB\xBF" + QByteArray(kFileText) + "\n"},
        EncodingCase{"UTF-16 LE mark CR",
                     Utf16WithBom(QString::fromUtf8(kFileText).replace("\n", "\r"), false)},
        EncodingCase{"UTF-16 BE mark", Utf16WithBom(QString::fromUtf8(kFileText), true)}),
    CaseName());

// The first line parses fine; the second line's register has no "=value", and that is the only
// message the exception may carry. FAIL is reached only if nothing was thrown.
TEST_F(TempDirTest, BadFileThrowsAllItsErrors) {
    const QString path = Path("bad.tlt");
    WriteBytes(path, "R1=1 => R1=1\nR1 => R1=1\n");
    try {
        ReadTestCaseFile(path);
        FAIL() << "no error";
    } catch (const TTestCaseError& e) {
        EXPECT_EQ(e.Errors(),
                  QStringList({"Zeile 2: erwartet wird Register=Wert wie R1=6, gefunden \"R1\"."}));
    }
}

TEST_F(TempDirTest, MissingFileThrowsFileError) {
    // A missing file must give TFileError, not TTestCaseError.
    EXPECT_THROW(ReadTestCaseFile(Path("fehlt.tlt")), TFileError);
}

// ---- Limits: a broken or foreign file costs little -------------------------

// `count` copies of `line`, each followed by a line break.
QString Repeated(const QString& line, int count) {
    // Every copy ends with '\n', so the text has exactly count lines; a count of 0 gives an empty
    // text.
    QString text;
    for (int i = 0; i < count; ++i)
        text += line + u'\n';
    return text;
}

struct LimitCase {
    const char* name;
    QString text;
    // The count includes any summary line after the first 50.
    int messages;  // messages expected in all
    QString first; // the first of them
    QString last;  // the last of them
};
TOLVAR_PRINT_CASE_NAME(LimitCase)

class ParseLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ParseLimitTest, StopsTheMessagesAndQuotesLittle) {
    const LimitCase& c = GetParam();
    QStringList errors;
    ParseTestCases(c.text, errors);
    // On a mismatch only the first 2000 characters of the messages are printed, so a list of
    // thousands stays readable.
    ASSERT_EQ(errors.size(), c.messages) << errors.join(u'\n').left(2000).toStdString();
    EXPECT_EQ(errors.first(), c.first);
    // An empty last field means one message is expected, so the first must also be the last.
    EXPECT_EQ(errors.last(), c.last.isEmpty() ? c.first : c.last); // one message: first is last
}

// A bad line whose second item has no value; each copy yields this same message with its own line
// number.
const QString kBadLine = QStringLiteral("R1=6 R2 => R3=42");
const QString kBadLineMessage =
    QStringLiteral("erwartet wird Register=Wert wie R1=6, gefunden \"R2\".");

// At most 50 line messages are kept, followed by one summary line counting the remaining bad
// lines: 100000 bad lines give 50 + 1 = 51 messages and "99950 weitere". One left over uses the
// singular "Zeile". Long lines and values are quoted with only their first 80 characters and an
// ellipsis. The first case beyond MaxCases, on line MaxCases + 1, gives a single message, and the
// five cases after it add no more.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseLimitTest,
    ::testing::Values(
        LimitCase{"exactly 50 bad lines", Repeated(kBadLine, 50), 50, "Zeile 1: " + kBadLineMessage,
                  "Zeile 50: " + kBadLineMessage},
        LimitCase{"51 bad lines", Repeated(kBadLine, 51), 51, "Zeile 1: " + kBadLineMessage,
                  "... und 1 weitere fehlerhafte Zeile"},
        LimitCase{"100000 bad lines", Repeated(kBadLine, 100000), 51, "Zeile 1: " + kBadLineMessage,
                  "... und 99950 weitere fehlerhafte Zeilen"},
        LimitCase{"a long line is quoted with 80 characters", QString(1000, u'ä'), 1,
                  QStringLiteral("Zeile 1: erwartet wird ein Fall wie R1=6 R2=7 => R3=42 oder eine "
                                 "Kopfzeile wie \"Typ: word\", gefunden \"%1…\".")
                      .arg(QString(80, u'ä')),
                  QString()},
        LimitCase{"a long value is quoted with 80 characters",
                  QStringLiteral("R1=%1 => R1=0").arg(QString(5000, u'z')), 1,
                  QStringLiteral("Zeile 1: \"%1…\" ist keine ganze Zahl (erwartet z. B. R1=6).")
                      .arg(QString(80, u'z')),
                  QString()},
        LimitCase{"more cases than a file may hold",
                  Repeated(QStringLiteral("=> R1=0"), TTestCaseFile::MaxCases + 5), 1,
                  QStringLiteral("Zeile %1: mehr als 10000 Fälle; eine Testfalldatei hat höchstens "
                                 "10000.")
                      .arg(TTestCaseFile::MaxCases + 1),
                  QString()}),
    CaseName());

// The file is only resized, never written, to one byte over MaxFileSize. ReadTestCaseFile must
// refuse it with TFileError, and the message must name the path and the 16 MiB limit.
TEST_F(TempDirTest, CaseFileLargerThan16MiBIsRefusedUnread) {
    const QString path = Path("riesig.tlt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(TTestCaseFile::MaxFileSize + 1));
    file.close();
    try {
        ReadTestCaseFile(path);
        FAIL() << "no error";
    } catch (const TFileError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Datei %1 kann nicht geöffnet werden. Die Datei ist "
                                              "größer als 16 MiB.")
                                   .arg(path));
    }
}

// ---- Values beyond the register type: read reduced, with a warning -----------

struct WarningCase {
    const char* name;
    const char* text;
    QStringList cases;
    QStringList warnings;
};
TOLVAR_PRINT_CASE_NAME(WarningCase)

class ParseWarningTest : public ::testing::TestWithParam<WarningCase> {};

// A value outside the register type is not an error: the case keeps the reduced value, and
// file.warnings gets a line naming the register, the value, the type's range and the reduced
// value.
TEST_P(ParseWarningTest, ReducesAndWarnsWithTheLine) {
    const WarningCase& c = GetParam();
    QStringList errors;
    const TTestCaseFile file = ParseTestCases(QString::fromUtf8(c.text), errors);
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(DescribeAll(file), c.cases);
    EXPECT_EQ(file.warnings, c.warnings);
}

// Byte wraps modulo 256: 300 becomes 44 and 256 becomes 0, with the left side warned before the
// right. The shortint warning quotes $FF as 255 and reads it as -1. In word, -1 reads as 65535.
// Smallint accepts -32768 and 32767 without warning, while 32768 reads as -32768.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWarningTest,
    ::testing::Values(
        WarningCase{"byte, both sides",
                    "# Kommentar\nR1=300 => R3=256\n",
                    {"2: R1=44 => R3=0 stp"},
                    {"Zeile 2: R1=300 liegt außerhalb des Registertyps byte (0 bis 255) und wird "
                     "als 44 gelesen.",
                     "Zeile 2: R3=256 liegt außerhalb des Registertyps byte (0 bis 255) und wird "
                     "als 0 gelesen."}},
        WarningCase{"shortint, hexadecimal",
                    "Typ: shortint\nR1=$FF R2=-128 => R2=127\n",
                    {"2: R1=-1 R2=-128 => R2=127 stp"},
                    {"Zeile 2: R1=255 liegt außerhalb des Registertyps shortint (-128 bis 127) "
                     "und wird als -1 gelesen."}},
        WarningCase{"word, negative",
                    "Typ: word\nR1=65535 => R1=-1\n",
                    {"2: R1=65535 => R1=65535 stp"},
                    {"Zeile 2: R1=-1 liegt außerhalb des Registertyps word (0 bis 65535) und wird "
                     "als 65535 gelesen."}},
        WarningCase{"smallint, edges fine",
                    "Typ: smallint\nR1=-32768 R2=32767 => R3=32768\n",
                    {"2: R1=-32768 R2=32767 => R3=-32768 stp"},
                    {"Zeile 2: R3=32768 liegt außerhalb des Registertyps smallint (-32768 bis "
                     "32767) und wird als -32768 gelesen."}},
        WarningCase{"in range: no warning",
                    "R1=0 R2=255 => R3=255\n",
                    {"1: R1=0 R2=255 => R3=255 stp"},
                    {}}),
    CaseName());

TEST(ParseWarnings, StopAfterFiftyAndCountTheRest) {
    QStringList errors;
    const TTestCaseFile file =
        ParseTestCases(Repeated(QStringLiteral("R1=256 => R1=0"), 60), errors);
    EXPECT_EQ(errors, QStringList());
    // 50 warnings are kept plus one summary for the other 10, while all 60 cases are still read.
    ASSERT_EQ(file.warnings.size(), 51);
    EXPECT_EQ(file.warnings.last(), "... und 10 weitere Warnungen");
    EXPECT_EQ(file.cases.size(), 60u);
}

// Expected registers appear in the order they were set, and the end word is added only when it is
// not stp; a default TTestCase adds none. With no registers, only the end word remains.
TEST(TestCaseTexts, ExpectedSideAsWritten) {
    TTestCase c;
    c.expected = {{3, 42}, {1, 6}};
    EXPECT_EQ(ExpectedText(c), "R3=42 R1=6");
    c.end = endError;
    EXPECT_EQ(ExpectedText(c), "R3=42 R1=6 Fehler");
    c.expected.clear();
    c.end = endLimit;
    EXPECT_EQ(ExpectedText(c), "Schrittgrenze");
}

} // namespace
