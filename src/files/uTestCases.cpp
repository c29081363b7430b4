#include "uTestCases.h"

#include "RegisterBank.h"
#include "uTextFile.h"
#include "uUtils.h"

#include <limits>

namespace {

const QString kExample = QStringLiteral("R1=6 R2=7 => R3=42");

bool IsSeparator(QChar c) {
    return c == u' ' || c == u'\t' || c == u',' || c == u';' || c.unicode() < 0x20;
}

// One item of a case side: "R3=42" (name "R3", value "42", hasValue) or a
// bare word such as "Fehler".
struct TItem {
    QStringView name;
    QStringView value;
    bool hasValue = false;
    QStringView text; // the item as written, for messages
};

// Cuts a case side into items. Blanks around "=" are allowed ("R1 = 6").
std::vector<TItem> Items(QStringView side) {
    std::vector<TItem> items;
    qsizetype i = 0;
    const qsizetype n = side.size();
    auto skip = [&](bool blanksOnly) {
        while (i < n && (blanksOnly ? (side[i] == u' ' || side[i] == u'\t') : IsSeparator(side[i])))
            ++i;
    };
    for (;;) {
        skip(false);
        if (i >= n) break;
        TItem item;
        const qsizetype start = i;
        while (i < n && !IsSeparator(side[i]) && side[i] != u'=')
            ++i;
        item.name = side.mid(start, i - start);
        const qsizetype afterName = i;
        skip(true);
        if (i < n && side[i] == u'=') {
            ++i;
            skip(true);
            const qsizetype valueStart = i;
            while (i < n && !IsSeparator(side[i]) && side[i] != u'=')
                ++i;
            item.value = side.mid(valueStart, i - valueStart);
            item.hasValue = true;
        } else {
            i = afterName;
        }
        item.text = side.mid(start, i - start);
        if (item.text.isEmpty()) { // a lone "=": take it as the item
            item.text = side.mid(start, 1);
            ++i;
        }
        items.push_back(item);
    }
    return items;
}

// "R12" -> 12; 0 when the name is no register name.
int RegisterNumber(QStringView name) {
    if (name.size() < 2 || (name[0] != u'R' && name[0] != u'r')) return 0;
    int number = 0;
    for (QChar c : name.mid(1)) {
        if (c < u'0' || c > u'9') return 0;
        number = number * 10 + (c.unicode() - u'0');
        if (number > 1000) return 1000; // far outside the bank, kept small
    }
    return number;
}

class TParser {
public:
    explicit TParser(QStringList& errors) : fErrors(errors) {}

    TTestCaseFile Parse(QStringView text) {
        const QList<QStringView> lines = SplitLines(text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            fLine = int(i) + 1;
            QStringView line = lines[i];
            const qsizetype hash = line.indexOf(u'#');
            if (hash >= 0) line = line.left(hash);
            line = TrimText(line);
            if (line.isEmpty()) continue;
            if (line.contains(QStringLiteral("=>")))
                ParseCase(line);
            else if (line.contains(u':'))
                ParseHeader(line);
            else
                Error(QStringLiteral("erwartet wird ein Fall wie %1 oder eine Kopfzeile wie "
                                     "\"Typ: word\", gefunden \"%2\".")
                          .arg(kExample, line));
        }
        if (fFile.cases.empty() && fErrors.isEmpty())
            fErrors << QStringLiteral("Die Datei enthält keinen Fall; erwartet wird mindestens "
                                      "eine Zeile wie %1.")
                           .arg(kExample);
        return std::move(fFile);
    }

private:
    void Error(const QString& message) {
        fErrors << QStringLiteral("Zeile %1: %2").arg(fLine).arg(message);
    }

    void ParseHeader(QStringView line) {
        const qsizetype colon = line.indexOf(u':');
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
            Error(QStringLiteral("unbekannte Kopfzeile \"%1\" (erlaubt: Typ, Register, "
                                 "Schrittgrenze).")
                      .arg(key));
            return;
        }
        if (fSeenCase) {
            Error(QStringLiteral("die Kopfzeile \"%1\" muss vor dem ersten Fall stehen.").arg(key));
            return;
        }
        if (fSeenHeader[which]) {
            Error(QStringLiteral("die Kopfzeile \"%1\" steht schon weiter oben.").arg(key));
            return;
        }
        fSeenHeader[which] = true;
        qint32 number = 0;
        switch (which) {
        case 0:
            if (const auto type = DataTypeFromKey(value)) {
                fFile.type = *type;
                return;
            }
            Error(QStringLiteral("unbekannter Registertyp \"%1\" (erlaubt: %2).")
                      .arg(value, DataTypeKeyList()));
            return;
        case 1:
            if (TryStrToInt(value, number) && number >= 1 && number <= RegisterBank::MaxRegisters)
                fFile.registers = number;
            else
                Error(QStringLiteral("ungültige Registeranzahl \"%1\" (erlaubt: 1 bis 64).")
                          .arg(value));
            return;
        default:
            if (TryStrToInt(value, number) && number >= 1)
                fFile.maxSteps = number;
            else
                Error(QStringLiteral("ungültige Schrittgrenze \"%1\" (erlaubt: 1 bis %2).")
                          .arg(value)
                          .arg(std::numeric_limits<qint32>::max()));
            return;
        }
    }

    void ParseCase(QStringView line) {
        fSeenCase = true;
        const qsizetype arrow = line.indexOf(QStringLiteral("=>"));
        const QStringView left = line.left(arrow);
        const QStringView right = line.mid(arrow + 2);
        if (right.contains(QStringLiteral("=>"))) {
            Error(QStringLiteral("\"=>\" darf nur einmal in einem Fall stehen."));
            return;
        }
        TTestCase testCase;
        testCase.line = fLine;
        bool endSeen = false;
        // One message per bad line: the right side is read only when the
        // left one was fine.
        if (Side(left, false, testCase.inputs, testCase.end) &&
            Side(right, true, testCase.expected, testCase.end, &endSeen))
            fFile.cases.push_back(std::move(testCase));
    }

    // Reads one side of a case; false after an error (reported).
    bool Side(QStringView side, bool expected, std::vector<TRegisterValue>& values, TCaseEnd& end,
              bool* endSeen = nullptr) {
        for (const TItem& item : Items(side)) {
            if (!item.hasValue) {
                TCaseEnd named;
                if (item.name.compare(u"stp", Qt::CaseInsensitive) == 0)
                    named = endStp;
                else if (item.name.compare(u"Fehler", Qt::CaseInsensitive) == 0)
                    named = endError;
                else if (item.name.compare(u"Schrittgrenze", Qt::CaseInsensitive) == 0)
                    named = endLimit;
                else {
                    Error(QStringLiteral("erwartet wird Register=Wert wie R1=6%1, gefunden \"%2\".")
                              .arg(expected ? QStringLiteral(" oder ein Ende (stp, Fehler, "
                                                             "Schrittgrenze)")
                                            : QString(),
                                   item.text));
                    return false;
                }
                if (!expected) {
                    Error(QStringLiteral("\"%1\" gehört rechts von \"=>\"; links stehen nur die "
                                         "Eingaben wie R1=6.")
                              .arg(item.text));
                    return false;
                }
                if (*endSeen) {
                    Error(QStringLiteral("das Ende ist mehr als einmal angegeben (\"%1\").")
                              .arg(item.text));
                    return false;
                }
                *endSeen = true;
                end = named;
                continue;
            }
            const int reg = RegisterNumber(item.name);
            if (reg == 0) {
                Error(QStringLiteral("erwartet wird ein Register wie R1 vor \"=\", gefunden "
                                     "\"%1\".")
                          .arg(item.text));
                return false;
            }
            if (reg > fFile.registers) {
                Error(QStringLiteral("Register %1 gibt es nicht (erlaubt: R1 bis R%2; die Anzahl "
                                     "setzt die Kopfzeile \"Register:\").")
                          .arg(reg)
                          .arg(fFile.registers));
                return false;
            }
            qint32 value = 0;
            if (item.value.isEmpty() || !TryStrToInt(item.value, value)) {
                Error(QStringLiteral("\"%1\" ist keine ganze Zahl (erwartet z. B. R%2=6).")
                          .arg(item.value)
                          .arg(reg));
                return false;
            }
            for (const TRegisterValue& seen : values)
                if (seen.reg == reg) {
                    Error(QStringLiteral("R%1 steht auf einer Seite mehr als einmal.").arg(reg));
                    return false;
                }
            values.push_back({reg, ReduceToType(value, fFile.type)});
        }
        return true;
    }

    QStringList& fErrors;
    TTestCaseFile fFile;
    int fLine = 0;
    bool fSeenCase = false;
    bool fSeenHeader[3] = {false, false, false};
};

} // namespace

TTestCaseFile ParseTestCases(QStringView text, QStringList& errors) {
    return TParser(errors).Parse(text);
}

TTestCaseFile ReadTestCaseFile(const QString& fileName) {
    const QString text = ReadTextFile(fileName);
    QStringList errors;
    TTestCaseFile file = ParseTestCases(text, errors);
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
        text += u'R' + QString::number(v.reg) + u'=' + QString::number(v.value);
    }
    return text;
}

QString ExpectedText(const TTestCase& testCase) {
    QString text = RegisterValuesText(testCase.expected);
    if (testCase.end != endStp) {
        if (!text.isEmpty()) text += u' ';
        text += CaseEndName(testCase.end);
    }
    return text;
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
        return QStringLiteral("abgebrochen");
    }
    return QString();
}
