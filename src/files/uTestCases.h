#pragma once

// Test-case files (".tlt", "Tolvar - Testfälle"): a teacher's cases for a
// program, one per line, read by the text-file conventions of every format.
//
//   # Multiplikation: R3 := R1 * R2
//   Typ: byte
//   Register: 8
//   Schrittgrenze: 100000
//   R1=6 R2=7 => R3=42 R1=6 R2=7
//   R1=0 R2=5 => R3=0
//   R1=1 => Fehler
//
// "#" starts a comment (a whole line or the rest of one). The header lines
// Typ, Register and Schrittgrenze are optional and stand before the first
// case. A case names registers "Rn=Wert" left of "=>" (the inputs; all
// others start at 0) and right of it (the expected values), and at most
// one expected end: stp (the default), Fehler (any program error) or
// Schrittgrenze.

#include "uRegister.h"
#include "uUserError.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <stdexcept>
#include <vector>

// How a run ended, as a case expects it or as it happened.
enum TCaseEnd : quint8 { endStp, endError, endLimit, endCancelled };

// A register number (from 1) and a value already reduced to the file's type.
struct TRegisterValue {
    int reg = 0;
    qint32 value = 0;
    bool operator==(const TRegisterValue&) const = default;
};

struct TTestCase {
    int line = 0; // line in the file, from 1
    std::vector<TRegisterValue> inputs;
    std::vector<TRegisterValue> expected; // in the order written
    TCaseEnd end = endStp;
};

struct TTestCaseFile {
    static constexpr qint32 DefaultMaxSteps = 1'000'000;
    // Limits that keep a broken or foreign file from taking the machine's
    // memory: larger files are refused unread, more cases are an error, and
    // the messages stop after MaxMessages, each quoting at most
    // MaxQuoteLength characters of the line.
    static constexpr qint64 MaxFileSize = qint64(16) << 20;
    static constexpr int MaxCases = 10'000;
    static constexpr int MaxMessages = 50;
    static constexpr int MaxQuoteLength = 80;

    TDataType type = dtByte;
    int registers = 8;
    qint32 maxSteps = DefaultMaxSteps;
    std::vector<TTestCase> cases;
    // Lines that are fine but probably not meant so, such as a value beyond
    // the register type ("Zeile 4: R1=300 liegt ..."), each beginning with
    // "Zeile n: ".
    QStringList warnings;
};

// A file whose text has errors: one message per bad line, each beginning
// with "Zeile n: ".
class TTestCaseError : public TUserError {
public:
    explicit TTestCaseError(const QStringList& errors)
        : TUserError(errors.join(u'\n')), fErrors(errors) {}
    const QStringList& Errors() const { return fErrors; }

private:
    QStringList fErrors;
};

// The cases of a test-case text. Every bad line adds a message to `errors`
// (with its line number and what was expected), up to MaxMessages and a
// last line that counts the rest; a text without any case is an error too.
// The file is usable only when `errors` stays empty.
TTestCaseFile ParseTestCases(QStringView text, QStringList& errors);

// Reads and parses the file. Throws TFileError when it cannot be read or is
// larger than MaxFileSize, and TTestCaseError when its text has errors.
TTestCaseFile ReadTestCaseFile(const QString& fileName);

// The register names of the file's type: "byte", "shortint", "word",
// "smallint".
QString TestTypeName(TDataType type);

// "R1=6 R2=7"; empty for no registers.
QString RegisterValuesText(const std::vector<TRegisterValue>& values);
// The expected side of a case as written: "R3=42 R1=6", with the end
// ("Fehler", "Schrittgrenze") behind the registers unless it is stp.
QString ExpectedText(const TTestCase& testCase);
// The same for the screen, the end in words of the chosen language:
// "R3=42 error" in English.
QString ExpectedDisplayText(const TTestCase& testCase);
// The end as the case file writes it: "stp", "Fehler", "Schrittgrenze";
// "abgebrochen" (in the chosen language) for a cancelled run.
QString CaseEndName(TCaseEnd end);
// The end in words of the chosen language: "stp", "Fehler", ...
QString CaseEndText(TCaseEnd end);
