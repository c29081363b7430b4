/*
 * Tests the text-file helpers that the readers and writers build on. These include SplitText's
 * cutting rules, decoding of byte-order marks and of every kind of line end, and CR LF writing in
 * Windows-1252 with a fallback to UTF-8. They also cover NormalizeParam, TrimText and IsBlankText,
 * and file names kept as raw bytes. The reading and writing cases use real files in TempDirTest's
 * folder. Every write case is read back as well, so writer and reader must round-trip. The last
 * group creates a file through POSIX calls, so its name keeps bytes that are not UTF-8.
 */
#include "FileTestUtil.h"
#include "uTextFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// ---- SplitText -----------------------------------------------------------

struct SplitCase {
    // The delimiter must match exactly, case included, and may be longer than one character.
    const char* delimiter;
    const char* text;
    // Zero means no limit and a negative value yields an empty list. A positive value caps the
    // part count, and the last part keeps the rest of the text.
    int maxParts;
    QStringList expected;
};
// gtest calls this to print a failing parameter instead of dumping its raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << "'" << c.text << "' at '" << c.delimiter << "', max " << c.maxParts;
}

class SplitTextTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextTest, CutsAsTheReadersNeed) {
    const SplitCase& c = GetParam();
    // Both strings come from UTF-8 literals, so the cases can be written as plain C strings.
    EXPECT_EQ(SplitText(QString::fromUtf8(c.delimiter), QString::fromUtf8(c.text), c.maxParts),
              c.expected)
        << "delimiter '" << c.delimiter << "', text '" << c.text << "', max " << c.maxParts;
}

// Only one trailing empty part is dropped. For example, "a||" splits into "a", "" and "", and the
// final "" goes, leaving {"a", ""}. "|" with limit 2 likewise gives {""}.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTextTest,
    ::testing::Values(SplitCase{"|", "", 2, {}},                   // empty text
                      SplitCase{"|", "a|b", -1, {}},               // negative limit
                      SplitCase{"", "a|b", 2, {"a|b"}},            // empty delimiter
                      SplitCase{"|", "abc", 2, {"abc"}},           // no delimiter
                      SplitCase{"|", "a|b|c", 2, {"a", "b|c"}},    // second part takes the rest
                      SplitCase{"|", "a|b|c", 1, {"a|b|c"}},       // one part: everything
                      SplitCase{"|", "a|b|c", 0, {"a", "b", "c"}}, // no limit
                      SplitCase{"|", "a|", 0, {"a"}},              // no empty last part
                      SplitCase{"|", "a|", 2, {"a"}},
                      SplitCase{"|", "|b", 0, {"", "b"}}, // empty first part
                      SplitCase{"|", "|", 2, {""}}, SplitCase{"|", "a||", 0, {"a", ""}},
                      SplitCase{"|", "a||b", 0, {"a", "", "b"}},
                      SplitCase{"<>", "a<>b<>", 0, {"a", "b"}}, // longer delimiter
                      SplitCase{"X", "axbXc", 0, {"axb", "c"}}, // case-sensitive
                      SplitCase{"|", "inc | 5 | 6", 2, {"inc ", " 5 | 6"}}));

// ---- Reading: byte-order marks and line ends ------------------------------

struct DecodeCase {
    // A reader case: the raw file bytes and the lines ReadTextLines must return.
    const char* name;
    QByteArray bytes;
    QStringList lines;
};
TOLVAR_PRINT_CASE_NAME(DecodeCase)

class ReadTextTest : public TempDirTest, public ::testing::WithParamInterface<DecodeCase> {};

// The bytes go to disk unchanged, so the test exercises the real file read and not only the
// in-memory decoder.
TEST_P(ReadTextTest, ReadsLinesFromRealFile) {
    const DecodeCase& c = GetParam();
    const QString path = Path("in.txt");
    WriteBytes(path, c.bytes);
    EXPECT_EQ(ReadTextLines(path), c.lines) << c.name;
}

// Every character here has a Windows-1252 place, as the write case "Windows-1252, no mark" shows
// byte by byte.
const QString kUmlauts = QString::fromUtf8("Zählt € «ß»");
// The Greek letter has no Windows-1252 place, and the emoji lies outside the Basic Multilingual
// Plane, so UTF-16 needs a surrogate pair for it.
const QString kEmoji = QString::fromUtf8("Ωmega 😀");

// CR, LF and CR LF each end one line. A final break adds no empty line, but "\r\n" alone gives one
// empty line. Without a mark the bytes are read as Windows-1252, even when they form valid UTF-8.
// Only the first mark is removed. Undecodable input turns into U+FFFD, as does the stray last byte
// of an odd-length UTF-16 file.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTextTest,
    ::testing::Values(
        DecodeCase{"empty file", QByteArray(), {}}, DecodeCase{"CR LF", "a\r\nb\r\n", {"a", "b"}},
        DecodeCase{"LF only", "a\nb\n", {"a", "b"}}, DecodeCase{"CR only", "a\rb\r", {"a", "b"}},
        DecodeCase{"no final break", "a\r\nb", {"a", "b"}},
        DecodeCase{"only a break", "\r\n", {""}},
        DecodeCase{"empty lines kept", "a\r\n\r\n\nb\r\r\n", {"a", "", "", "b", ""}},
        DecodeCase{"LF then CR are two breaks", "a\n\rb", {"a", "", "b"}},
        DecodeCase{"Windows-1252 without mark", "Z\xE4hlt \x80 \xAB\xDF\xBB", {kUmlauts}},
        DecodeCase{"UTF-8 without mark is Windows-1252", "\xC3\xA4", {QString::fromUtf8("Ã¤")}},
        DecodeCase{"UTF-8 mark",
                   "\xEF\xBB\xBF" + kUmlauts.toUtf8() + "\r\n" + kEmoji.toUtf8(),
                   {kUmlauts, kEmoji}},
        DecodeCase{"UTF-16 LE mark",
                   Utf16WithBom(kUmlauts + "\r\n" + kEmoji + "\n", false),
                   {kUmlauts, kEmoji}},
        DecodeCase{
            "UTF-16 BE mark", Utf16WithBom(kUmlauts + "\r" + kEmoji, true), {kUmlauts, kEmoji}},
        DecodeCase{"mark only", "\xEF\xBB\xBF", {}},
        DecodeCase{"second mark is text",
                   "\xEF\xBB\xBF\xEF\xBB\xBF"
                   "a",
                   {QString(QChar(0xFEFF)) + "a"}},
        DecodeCase{"invalid UTF-8 after mark",
                   "\xEF\xBB\xBF"
                   "a\xFF",
                   {QString("a") + QChar::ReplacementCharacter}},
        DecodeCase{"lone surrogate in UTF-16",
                   QByteArray("\xFF\xFE\x00\xD8"
                              "a\x00",
                              6),
                   {QString(QChar::ReplacementCharacter) + "a"}},
        DecodeCase{"odd UTF-16 length",
                   QByteArray("\xFF\xFE"
                              "a\x00"
                              "b",
                              5),
                   {QString("a") + QChar::ReplacementCharacter}}),
    CaseName());

// ---- Writing: CR LF, Windows-1252, UTF-8 when needed ----------------------

struct EncodeCase {
    // A writer case: the lines given to WriteTextLines and the exact bytes it must produce.
    const char* name;
    QStringList lines;
    QByteArray bytes;
};
TOLVAR_PRINT_CASE_NAME(EncodeCase)

class WriteTextTest : public TempDirTest, public ::testing::WithParamInterface<EncodeCase> {};

TEST_P(WriteTextTest, WritesExactBytesAndReadsThemBack) {
    const EncodeCase& c = GetParam();
    const QString path = Path("out.txt");
    // The file is overwritten with each case's lines, so no earlier case can leak into the
    // comparison.
    WriteTextLines(path, c.lines);
    EXPECT_EQ(Escaped(ReadBytes(path)), Escaped(c.bytes)) << c.name;
    // Reading back must return the very same lines, which proves the chosen encoding loses
    // nothing.
    EXPECT_EQ(ReadTextLines(path), c.lines) << c.name;
}

// UTF-8 with a mark is chosen when any character lacks a Windows-1252 place, or when the text
// starts with characters that would look like a mark. The start check covers only the first
// characters of the first line. An empty list writes an empty file.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteTextTest,
    ::testing::Values(
        EncodeCase{"no lines", {}, ""},
        EncodeCase{"CR LF after every line", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        EncodeCase{"Windows-1252, no mark",
                   {kUmlauts, "Ÿ‰"},
                   "Z\xE4hlt \x80 \xAB\xDF\xBB\r\n\x9F\x89\r\n"},
        // The undefined positions of Windows-1252 stand for C1 controls and
        // come back unchanged.
        EncodeCase{"C1 positions", {QString(QChar(0x81)) + QChar(0x9D)}, "\x81\x9D\r\n"},
        EncodeCase{"Greek letter falls back to UTF-8",
                   {kUmlauts, kEmoji},
                   "\xEF\xBB\xBF" + kUmlauts.toUtf8() + "\r\n" + kEmoji.toUtf8() + "\r\n"},
        // Written in Windows-1252 these would read back as a byte-order mark.
        EncodeCase{"text starting like a UTF-16 mark",
                   {QString::fromUtf8("ÿþa"), "b"},
                   "\xEF\xBB\xBF\xC3\xBF\xC3\xBE"
                   "a\r\nb\r\n"},
        EncodeCase{"text starting like a UTF-8 mark",
                   {QString::fromUtf8("ï»¿")},
                   "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF\r\n"},
        EncodeCase{"mark-like characters later on stay Windows-1252",
                   {QString::fromUtf8("aÿþ")},
                   "a\xFF\xFE\r\n"},
        EncodeCase{"Latin letter without a Windows-1252 place",
                   {QString::fromUtf8("ā")},
                   "\xEF\xBB\xBF\xC4\x81\r\n"}),
    CaseName());

// ---- Helpers of the readers ----------------------------------------------

TEST(NormalizeParam, KeepsOnlyPlainWholeNumbers) {
    // Each pair maps a parameter cell's text to the normalized form the readers store, with an
    // empty string for rejected input.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"7", "7"},
                 {"007", "7"},
                 {"+5", "5"},
                 {"-3", "-3"},
                 {"-1", ""},
                 {"$10", "16"},
                 {"x1F", "31"},
                 {"0x10", "16"},
                 {" 7\t", "7"},
                 {"\t\r 12 ", "12"},
                 {"12a", ""},
                 {"7 7", ""},
                 {"", ""},
                 {"  ", ""},
                 {"123456789012", ""},
                 {"2147483647", "2147483647"},
                 {"-2147483648", "-2147483648"},
                 {"0", "0"},
                 {"-0", "0"},
                 {"1023", "1023"},
                 {"1024", "1024"},
                 {"5 | 6", ""}};
    // Surrounding blanks and tabs are dropped, and so are leading zeros and a plus sign. "$", "x"
    // and "0x" mark hexadecimal, so "$10" gives 16. Values outside the 32-bit signed range, inner
    // spaces and trailing letters give an empty result. "-1" also gives an empty result, while
    // "-3" is kept.
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeParam(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << "text '" << c.text << "'";
}

TEST(TrimText, RemovesBlanksAndControlCharactersOnly) {
    // Characters up to the space are cut from both ends, but DEL (0x7F) is not. Trimming therefore
    // stops there and keeps the inner 0x1F as well.
    EXPECT_EQ(TrimText(u" \t\r\n\x01inc 5\x1F\x7F "), u"inc 5\x1F\x7F");
    // The no-break space is not treated as blank, so this text comes back unchanged.
    EXPECT_EQ(TrimText(u"\u00A0x\u00A0"), u"\u00A0x\u00A0");
    EXPECT_TRUE(TrimText(u" \t ").isEmpty());
    // A list is blank when every line trims to nothing; an empty list counts as blank too.
    EXPECT_TRUE(IsBlankText({" ", "\t", "", "\r"}));
    // The single "." makes the second line non-blank, so the whole list fails.
    EXPECT_FALSE(IsBlankText({" ", " .", ""}));
    EXPECT_TRUE(IsBlankText({}));
}

} // namespace

namespace {

// File names as bytes: valid UTF-8 reads as text, every other byte is kept
// and comes back unchanged, shown as U+FFFD.
struct NameCase {
    // `raw` says whether the name holds bytes that do not form valid UTF-8.
    const char* name;
    QByteArray bytes;
    QString shown;
    bool raw;
};
TOLVAR_PRINT_CASE_NAME(NameCase)

class FileNameBytesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameBytesTest, KeepsTheExactBytes) {
    const NameCase& c = GetParam();
    // The name is built from the bytes and must hand back those exact bytes, whatever they are.
    const QString name = FileNameFromBytes(c.bytes);
    EXPECT_EQ(FileNameBytes(name), c.bytes);
    EXPECT_EQ(HasRawBytes(name), c.raw);
    // Only the displayed form replaces invalid bytes, with one U+FFFD per byte in these cases.
    EXPECT_EQ(DisplayFileName(name), c.shown);
}

// Overlong forms and encoded surrogates count as invalid UTF-8 just like a cut sequence. That is
// why the three surrogate bytes show as three U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileNameBytesTest,
    ::testing::Values(
        NameCase{"ASCII", "abgabe/a01.tlp", "abgabe/a01.tlp", false},
        NameCase{"UTF-8 umlaut and emoji", "M\xC3\xBCller \xF0\x9F\x98\x80.tlp",
                 QString::fromUtf8("Müller \xF0\x9F\x98\x80.tlp"), false},
        NameCase{"Latin-1 umlaut", "M\xFCller.tlp", QString::fromUtf8("M\uFFFDller.tlp"), true},
        NameCase{"cut sequence at the end", "a\xC3", QString::fromUtf8("a\uFFFD"), true},
        NameCase{"overlong slash", "a\xC0\xAF.tlp", QString::fromUtf8("a\uFFFD\uFFFD.tlp"), true},
        NameCase{"encoded surrogate", "\xED\xA0\x80x", QString::fromUtf8("\uFFFD\uFFFD\uFFFDx"),
                 true}),
    CaseName());

// Creates a file whose name is not valid UTF-8 and reads it through a name built from those bytes.
TEST_F(TempDirTest, ReadsAFileNamedByBytesThatAreNotUtf8) {
    const QByteArray folder = QFile::encodeName(fDir.path());
    const QByteArray bytes = folder + "/M\xFCller.tlp";
    // The file is opened with POSIX calls on the raw bytes, so no Qt name conversion can alter the
    // name on disk.
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // The count 9 is the exact length of "inc | 1\r\n", so a short write fails the test.
    ASSERT_EQ(::write(fd, "inc | 1\r\n", 9), 9);
    ::close(fd);
    const QString name = FileNameFromBytes(bytes);
    // ReadTextFile returns the content with its CR LF intact, so no line splitting happens at this
    // level.
    EXPECT_EQ(ReadTextFile(name), "inc | 1\r\n");

    // A missing one is named with U+FFFD in the message.
    try {
        // The name holds two raw bytes and no such file exists, so the read must throw.
        ReadTextFile(FileNameFromBytes(folder + "/Gr\xF6\xDF"
                                                "e.tlp"));
        // This line is reached only if ReadTextFile returned without throwing.
        FAIL() << "no error";
    } catch (const TFileError& e) {
        // The message shows each raw byte of the name as U+FFFD, after the real folder path.
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8("Datei %1/Gr\uFFFD\uFFFDe.tlp kann nicht geöffnet werden. Die "
                                    "Datei gibt es nicht.")
                      .arg(fDir.path()));
    }
}

} // namespace
