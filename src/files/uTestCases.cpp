/*
 * Parses test-case text into a TTestCaseFile, reporting bad lines by line number, and formats
 * cases and their ends back into text. TParser walks the text one line at a time and strips "#"
 * comments. It sends each line to ParseCase when it holds "=>", or to ParseHeader when it holds
 * ":". ParseCase cuts each side of a case into items with TItemReader and checks them against the
 * headers read so far. TMessages caps the error and warning lists at MaxMessages and appends a
 * count of what it dropped. ReadTestCaseFile reads with a size cap and throws TTestCaseError when
 * any error was reported.
 */
#include "uTestCases.h"

#include "RegisterBank.h"
#include "uTextFile.h"
#include "uUtils.h"

#include <QCoreApplication>
#include <limits>

namespace {

// The sample case that the messages quote.
const QString kExample = QStringLiteral("R1=6 R2=7 => R3=42");

bool IsSeparator(QChar c) {
    // Blank, tab, comma, semicolon and every control character below 0x20 part items, so
    // "R1=6,R2=7" and "R1=6 R2=7" give the same two items.
    return c == u' ' || c == u'\t' || c == u',' || c == u';' || c.unicode() < 0x20;
}

// A piece of a line for a message: at most MaxQuoteLength characters, a
// longer one cut with "…" (never inside a surrogate pair).
QString Quote(QStringView text) {
    if (text.size() <= TTestCaseFile::MaxQuoteLength) return text.toString();
    qsizetype cut = TTestCaseFile::MaxQuoteLength;
    // A 100-character text keeps 80 characters. If the 80th character is a high surrogate, only 79
    // are kept, so the pair is not split before the "…".
    if (text[cut - 1].isHighSurrogate()) --cut;
    return text.left(cut).toString() + QStringLiteral("…");
}

// One item of a case side: "R3=42" (name "R3", value "42", hasValue) or a
// bare word such as "Fehler".
struct TItem {
    // The views point into the parsed text and are only valid while it lives.
    QStringView name;
    QStringView value;
    bool hasValue = false;
    QStringView text; // the item as written, for messages
};

// Cuts a case side into items, one at a time, so that a huge line costs no
// more than its first bad item. Blanks around "=" are allowed ("R1 = 6").
class TItemReader {
public:
    explicit TItemReader(QStringView side) : fSide(side) {}

    // Example "R1 = 6 stp": separators are skipped, the name "R1" runs up to the blank, the blanks
    // are skipped, "=" is found and the value "6" is read, so the text is "R1 = 6". The next call
    // then yields the bare "stp".
    bool Next(TItem& item) {
        Skip(false);
        if (fPos >= fSide.size()) return false;
        item = TItem();
        const qsizetype start = fPos;
        while (fPos < fSide.size() && !IsSeparator(fSide[fPos]) && fSide[fPos] != u'=')
            ++fPos;
        item.name = fSide.mid(start, fPos - start);
        const qsizetype afterName = fPos;
        Skip(true);
        // "R1=" still sets hasValue with an empty value, which Side then reports as no whole
        // number.
        if (fPos < fSide.size() && fSide[fPos] == u'=') {
            ++fPos;
            Skip(true);
            const qsizetype valueStart = fPos;
            while (fPos < fSide.size() && !IsSeparator(fSide[fPos]) && fSide[fPos] != u'=')
                ++fPos;
            item.value = fSide.mid(valueStart, fPos - valueStart);
            item.hasValue = true;
        } else {
            // Without "=", the blanks skipped after the name are given back. They are passed over
            // by the next Skip(false).
            fPos = afterName;
        }
        item.text = fSide.mid(start, fPos - start);
        // A lone "=" leaves both name and text empty. Taking one character and advancing keeps
        // Next from returning the same empty item forever.
        if (item.text.isEmpty()) { // a lone "=": take it as the item
            item.text = fSide.mid(start, 1);
            ++fPos;
        }
        return true;
    }

private:
    void Skip(bool blanksOnly) {
        // Around "=" only blanks and tabs are passed, so in "R1 ,= 6" the comma ends "R1" as a
        // bare word.
        while (fPos < fSide.size() && (blanksOnly ? (fSide[fPos] == u' ' || fSide[fPos] == u'\t')
                                                  : IsSeparator(fSide[fPos])))
            ++fPos;
    }

    QStringView fSide;
    qsizetype fPos = 0;
};

// "R12" -> 12; 0 when the name is no register name.
int RegisterNumber(QStringView name) {
    // "r5" counts as "R5". Both "R" and "R0" give 0, which Side reports as no register name.
    if (name.size() < 2 || (name[0] != u'R' && name[0] != u'r')) return 0;
    int number = 0;
    for (QChar c : name.mid(1)) {
        if (c < u'0' || c > u'9') return 0;
        number = number * 10 + (c.unicode() - u'0');
        // Capping the number keeps a long digit run such as "R99999999999" from overflowing int.
        // The cap is still rejected later, when Side compares it with the register count.
        if (number > 1000) return 1000; // far outside the bank, kept small
    }
    return number;
}

// A list of messages that keeps the first MaxMessages and counts the rest.
class TMessages {
public:
    explicit TMessages(QStringList& list) : fList(list) {}
    void Add(const QString& message) {
        // Messages past MaxMessages are only counted, so the list holds at most MaxMessages plus
        // the line that Close appends.
        if (fList.size() < TTestCaseFile::MaxMessages)
            fList << message;
        else
            ++fMore;
    }
    bool IsEmpty() const { return fList.isEmpty(); }
    // Appends "... und N weitere ..." when messages were left out; `one`
    // and `many` are the texts for one and for more, with %1 for N.
    void Close(const char* one, const char* many) {
        // With 3 messages dropped, appends the "many" text with 3. Parse calls it once, after the
        // last line.
        if (fMore > 0)
            fList << QCoreApplication::translate("TTestCases", fMore == 1 ? one : many).arg(fMore);
    }

private:
    QStringList& fList;
    qsizetype fMore = 0;
};

class TParser {
public:
    // fWarnings writes into fFile.warnings, so warnings travel in the returned file while errors
    // go to the caller's list. fFile is declared before fWarnings, so it already exists when the
    // reference binds.
    explicit TParser(QStringList& errors) : fErrors(errors), fWarnings(fFile.warnings) {}

    TTestCaseFile Parse(QStringView text) {
        // Line by line without a list of all lines: a file of millions of
        // empty lines stays as small as its text.
        const qsizetype n = text.size();
        for (qsizetype start = 0; start < n;) {
            qsizetype end = start;
            while (end < n && text[end] != u'\n' && text[end] != u'\r')
                ++end;
            QStringView line = text.sliced(start, end - start);
            start = end + (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
            // Counts every physical line, empty and comment lines included, so messages match the
            // line numbers in an editor.
            ++fLine;
            const qsizetype hash = line.indexOf(u'#');
            // "#" cuts the rest of any line, a case line included.
            if (hash >= 0) line = line.left(hash);
            line = TrimText(line);
            if (line.isEmpty()) continue;
            // "=>" is tested first, so a case that also holds ":" is still read as a case.
            if (line.contains(QStringLiteral("=>")))
                ParseCase(line);
            else if (line.contains(u':'))
                ParseHeader(line);
            else
                Error(QCoreApplication::translate(
                          "TTestCases", "erwartet wird ein Fall wie %1 oder eine Kopfzeile wie "
                                        "\"Typ: word\", gefunden \"%2\".")
                          .arg(kExample, Quote(line)));
        }
        // Reported only when no other error was, so a file whose case lines are all bad lists
        // those lines instead.
        if (fFile.cases.empty() && fErrors.IsEmpty())
            fErrors.Add(QCoreApplication::translate(
                            "TTestCases", "Die Datei enthält keinen Fall; erwartet wird mindestens "
                                          "eine Zeile wie %1.")
                            .arg(kExample));
        fErrors.Close(QT_TRANSLATE_NOOP("TTestCases", "... und %1 weitere fehlerhafte Zeile"),
                      QT_TRANSLATE_NOOP("TTestCases", "... und %1 weitere fehlerhafte Zeilen"));
        fWarnings.Close(QT_TRANSLATE_NOOP("TTestCases", "... und %1 weitere Warnung"),
                        QT_TRANSLATE_NOOP("TTestCases", "... und %1 weitere Warnungen"));
        return std::move(fFile);
    }

private:
    void Error(const QString& message) {
        fErrors.Add(
            QCoreApplication::translate("TTestCases", "Zeile %1: %2").arg(fLine).arg(message));
    }
    void Warn(const QString& message) {
        fWarnings.Add(
            QCoreApplication::translate("TTestCases", "Zeile %1: %2").arg(fLine).arg(message));
    }

    void ParseHeader(QStringView line) {
        const qsizetype colon = line.indexOf(u':');
        // The key is what stands before the first colon. "register : 8" gives key "register" and
        // value "8", and the key is matched without regard to case.
        const QStringView key = TrimText(line.left(colon));
        const QStringView value = TrimText(line.mid(colon + 1));
        int which;
        if (key.compare(u"Typ", Qt::CaseInsensitive) == 0)
            which = 0;
        else if (key.compare(u"Register", Qt::CaseInsensitive) == 0)
            which = 1;
        else if (key.compare(u"Schrittgrenze", Qt::CaseInsensitive) == 0)
            which = 2;
        else {
            Error(QCoreApplication::translate(
                      "TTestCases", "unbekannte Kopfzeile \"%1\" (erlaubt: Typ, Register, "
                                    "Schrittgrenze).")
                      .arg(Quote(key)));
            return;
        }
        // fSeenCase is set by any "=>" line, even a broken one, so a header after it is refused as
        // well.
        if (fSeenCase) {
            Error(QCoreApplication::translate(
                      "TTestCases", "die Kopfzeile \"%1\" muss vor dem ersten Fall stehen.")
                      .arg(key));
            return;
        }
        if (fSeenHeader[which]) {
            Error(QCoreApplication::translate("TTestCases",
                                              "die Kopfzeile \"%1\" steht schon weiter oben.")
                      .arg(key));
            return;
        }
        // Marked before the value is checked, so a second "Typ:" after a bad first one is reported
        // as a repeat.
        fSeenHeader[which] = true;
        qint32 number = 0;
        switch (which) {
        case 0:
            if (const auto type = DataTypeFromKey(value)) {
                fFile.type = *type;
                return;
            }
            Error(QCoreApplication::translate("TTestCases",
                                              "unbekannter Registertyp \"%1\" (erlaubt: %2).")
                      .arg(Quote(value), DataTypeKeyList()));
            return;
        case 1:
            // A bad count leaves the default of 8 registers, but the file is unusable anyway
            // because an error was added.
            if (TryStrToInt(value, number) && number >= 1 && number <= RegisterBank::MaxRegisters)
                fFile.registers = number;
            else
                Error(QCoreApplication::translate(
                          "TTestCases", "ungültige Registeranzahl \"%1\" (erlaubt: 1 bis 64).")
                          .arg(Quote(value)));
            return;
        default:
            // Any positive qint32 is accepted as a step limit.
            if (TryStrToInt(value, number) && number >= 1)
                fFile.maxSteps = number;
            else
                Error(QCoreApplication::translate(
                          "TTestCases", "ungültige Schrittgrenze \"%1\" (erlaubt: 1 bis %2).")
                          .arg(Quote(value))
                          .arg(std::numeric_limits<qint32>::max()));
            return;
        }
    }

    void ParseCase(QStringView line) {
        fSeenCase = true;
        // Splits at the first "=>". A second one would leave "=>" in the right side and is
        // refused.
        const qsizetype arrow = line.indexOf(QStringLiteral("=>"));
        const QStringView left = line.left(arrow);
        const QStringView right = line.mid(arrow + 2);
        if (right.contains(QStringLiteral("=>"))) {
            Error(QCoreApplication::translate("TTestCases",
                                              "\"=>\" darf nur einmal in einem Fall stehen."));
            return;
        }
        TTestCase testCase;
        testCase.line = fLine;
        bool endSeen = false;
        // One message per bad line: the right side is read only when the
        // left one was fine.
        if (!Side(left, false, testCase.inputs, testCase.end) ||
            !Side(right, true, testCase.expected, testCase.end, &endSeen))
            return;
        // Only the first case past MaxCases is reported. Later ones are dropped without further
        // messages.
        if (int(fFile.cases.size()) >= TTestCaseFile::MaxCases) {
            if (!fTooManyCases)
                Error(QCoreApplication::translate(
                          "TTestCases", "mehr als %1 Fälle; eine Testfalldatei hat höchstens %1.")
                          .arg(TTestCaseFile::MaxCases));
            fTooManyCases = true;
            return;
        }
        fFile.cases.push_back(std::move(testCase));
    }

    // Reads one side of a case; false after an error (reported).
    bool Side(QStringView side, bool expected, std::vector<TRegisterValue>& values, TCaseEnd& end,
              bool* endSeen = nullptr) {
        TItemReader reader(side);
        TItem item;
        while (reader.Next(item)) {
            if (!item.hasValue) {
                // The three end words are matched without regard to case, and "stp" sets the same
                // end that a case has by default.
                TCaseEnd named;
                if (item.name.compare(u"stp", Qt::CaseInsensitive) == 0)
                    named = endStp;
                else if (item.name.compare(u"Fehler", Qt::CaseInsensitive) == 0)
                    named = endError;
                else if (item.name.compare(u"Schrittgrenze", Qt::CaseInsensitive) == 0)
                    named = endLimit;
                else {
                    Error(QCoreApplication::translate(
                              "TTestCases",
                              "erwartet wird Register=Wert wie R1=6%1, gefunden \"%2\".")
                              .arg(expected ? QCoreApplication::translate(
                                                  "TTestCases", " oder ein Ende (stp, Fehler, "
                                                                "Schrittgrenze)")
                                            : QString(),
                                   Quote(item.text)));
                    return false;
                }
                if (!expected) {
                    Error(QCoreApplication::translate(
                              "TTestCases", "\"%1\" gehört rechts von \"=>\"; links stehen nur die "
                                            "Eingaben wie R1=6.")
                              .arg(Quote(item.text)));
                    return false;
                }
                if (*endSeen) {
                    Error(QCoreApplication::translate(
                              "TTestCases", "das Ende ist mehr als einmal angegeben (\"%1\").")
                              .arg(Quote(item.text)));
                    return false;
                }
                *endSeen = true;
                end = named;
                continue;
            }
            // The checks run in this order: register name, register range, number, repeat, type
            // range. Each line stops at its first failure.
            const int reg = RegisterNumber(item.name);
            if (reg == 0) {
                Error(QCoreApplication::translate(
                          "TTestCases", "erwartet wird ein Register wie R1 vor \"=\", gefunden "
                                        "\"%1\".")
                          .arg(Quote(item.text)));
                return false;
            }
            // The count is the one from a "Register:" header above, or 8, which is why headers
            // must precede cases.
            if (reg > fFile.registers) {
                Error(QCoreApplication::translate(
                          "TTestCases",
                          "Register %1 gibt es nicht (erlaubt: R1 bis R%2; die Anzahl "
                          "setzt die Kopfzeile \"Register:\").")
                          .arg(reg)
                          .arg(fFile.registers));
                return false;
            }
            qint32 value = 0;
            if (item.value.isEmpty() || !TryStrToInt(item.value, value)) {
                Error(QCoreApplication::translate(
                          "TTestCases", "\"%1\" ist keine ganze Zahl (erwartet z. B. R%2=6).")
                          .arg(Quote(item.value))
                          .arg(reg));
                return false;
            }
            // The repeat check covers one side only. "R1=6 => R1=6" is allowed, since inputs and
            // expected values are separate lists.
            for (const TRegisterValue& seen : values)
                if (seen.reg == reg) {
                    Error(QCoreApplication::translate("TTestCases",
                                                      "R%1 steht auf einer Seite mehr als einmal.")
                              .arg(reg));
                    return false;
                }
            const qint32 reduced = ReduceToType(value, fFile.type);
            // A value outside the type is only a warning: the case is kept with the reduced value.
            if (reduced != value) {
                const TDataTypeInfo& t = DataTypeInfo(fFile.type);
                Warn(QCoreApplication::translate(
                         "TTestCases", "R%1=%2 liegt außerhalb des Registertyps %3 (%4 bis %5) und "
                                       "wird als %6 gelesen.")
                         .arg(reg)
                         .arg(value)
                         .arg(QString::fromLatin1(t.key))
                         .arg(t.min)
                         .arg(t.max)
                         .arg(reduced));
            }
            values.push_back({reg, reduced});
        }
        return true;
    }

    TTestCaseFile fFile;
    TMessages fErrors;
    TMessages fWarnings;
    int fLine = 0;
    bool fSeenCase = false;
    bool fTooManyCases = false;
    // Indexed by `which` in ParseHeader: 0 Typ, 1 Register, 2 Schrittgrenze.
    bool fSeenHeader[3] = {false, false, false};
};

} // namespace

TTestCaseFile ParseTestCases(QStringView text, QStringList& errors) {
    return TParser(errors).Parse(text);
}

TTestCaseFile ReadTestCaseFile(const QString& fileName) {
    const QString text = ReadTextFile(fileName, TTestCaseFile::MaxFileSize);
    QStringList errors;
    TTestCaseFile file = ParseTestCases(text, errors);
    // Every error is thrown together, and warnings stay in the returned file.
    if (!errors.isEmpty()) throw TTestCaseError(errors);
    return file;
}

QString TestTypeName(TDataType type) {
    return DataTypeKey(type);
}

QString RegisterValuesText(const std::vector<TRegisterValue>& values) {
    QString text;
    for (const TRegisterValue& v : values) {
        if (!text.isEmpty()) text += u' ';
        // {3,42},{1,6} gives "R3=42 R1=6".
        text += u'R' + QString::number(v.reg) + u'=' + QString::number(v.value);
    }
    return text;
}

namespace {
// `endName` picks the form of the end: CaseEndName for the file's words, CaseEndText for the
// screen. An stp end is left out, and a case with no expected registers yields the end word alone,
// such as "Fehler".
QString ExpectedText(const TTestCase& testCase, QString (*endName)(TCaseEnd)) {
    QString text = RegisterValuesText(testCase.expected);
    if (testCase.end != endStp) {
        if (!text.isEmpty()) text += u' ';
        text += endName(testCase.end);
    }
    return text;
}
} // namespace

QString ExpectedText(const TTestCase& testCase) {
    return ExpectedText(testCase, CaseEndName);
}

QString ExpectedDisplayText(const TTestCase& testCase) {
    return ExpectedText(testCase, CaseEndText);
}

QString CaseEndName(TCaseEnd end) {
    switch (end) {
    case endStp:
        return QStringLiteral("stp");
    case endError:
        return QStringLiteral("Fehler");
    case endLimit:
        return QStringLiteral("Schrittgrenze");
    case endCancelled:
        // The parser never yields endCancelled, so it has no file word and uses the translated
        // text.
        return CaseEndText(end);
    }
    return QString();
}

QString CaseEndText(TCaseEnd end) {
    switch (end) {
    case endStp:
        return QStringLiteral("stp");
    case endError:
        return QCoreApplication::translate("TTestCases", "Fehler", "end of a run");
    case endLimit:
        return QCoreApplication::translate("TTestCases", "Schrittgrenze", "end of a run");
    case endCancelled:
        return QCoreApplication::translate("TTestCases", "abgebrochen", "end of a run");
    }
    return QString();
}
