#include "uCliRunner.h"

#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uDocument.h"
#include "uEngine.h"
#include "uExchangeFile.h"
#include "uProgramFile.h"
#include "uTestCases.h"
#include "uTestCheck.h"
#include "uTextExport.h"
#include "uTextFile.h"
#include "uUtils.h"
#include "uVersion.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>
#include <QXmlStreamWriter>
#include <memory>
#include <optional>

namespace {
const char* const kUsage =
    "Aufruf:\n"
    "  tolvar-cli run DATEI [--type byte|shortint|word|smallint] [--registers N]\n"
    "                 [--set R=W]... [--max-steps N] [--json]\n"
    "  tolvar-cli show DATEI [--json]\n"
    "  tolvar-cli convert EIN AUS\n"
    "  tolvar-cli test FAELLE.tlt PROGRAMM... [--json] [--junit DATEI] [--threads N]\n"
    "  tolvar-cli --help | --version\n"
    "\n"
    "run      führt das Programm ab Zeile 1 aus wie der Start-Knopf, bis \"stp\",\n"
    "         ein Fehler oder die Schrittgrenze es beendet, und zeigt Schritte,\n"
    "         Ende und alle Register.\n"
    "           --type       Registertyp (Vorgabe: byte)\n"
    "           --registers  Anzahl der Register, 1 bis 64 (Vorgabe: 8)\n"
    "           --set R=W    setzt Register R (ab 1) vor dem Start auf W\n"
    "           --max-steps  höchstens N Schritte (Vorgabe: 100000000, 0: keine Grenze)\n"
    "           --json       Ausgabe als JSON-Objekt\n"
    "show     zeigt die Programmtabelle und den Kommentar.\n"
    "convert  liest EIN und schreibt AUS nach dessen Endung: .tlp, .tlc oder .txt.\n"
    "test     prüft jedes PROGRAMM mit den Testfällen der Datei FAELLE.tlt und zeigt\n"
    "         je Programm die bestandenen Fälle und jeden fehlgeschlagenen Fall.\n"
    "           --json       Ausgabe als JSON: ein Objekt je Programm mit seinen Fällen\n"
    "           --junit      schreibt zusätzlich einen JUnit-Bericht (XML) nach DATEI\n"
    "           --threads    höchstens N Programme gleichzeitig (Vorgabe: alle Kerne)\n"
    "\n"
    "Eine Datei mit der Endung .tlc wird importiert, jede andere als Programmdatei\n"
    "gelesen.\n"
    "\n"
    "Rückgabewert: 0 Programm hielt bei \"stp\" (oder Befehl erfolgreich),\n"
    "1 Programmfehler, 2 Aufruf- oder Dateifehler, 3 Schrittgrenze erreicht;\n"
    "bei test: 0 alle Fälle bestanden, 4 ein Fall nicht bestanden, 2 Aufruf- oder\n"
    "Fehler in der Testfalldatei.\n";

constexpr qint64 kDefaultMaxSteps = 100'000'000;

// A bad command line or file: the message for standard error.
struct TUsageError : TUserError {
    using TUserError::TUserError;
};

// A program file as read: its table, comment and the document name the
// window would give it.
struct TCliDocument {
    std::unique_ptr<ProgramTable> table = std::make_unique<ProgramTable>();
    QStringList comment;
    TDocumentState state;
};

// Reads FILE as the window's Open does for a file named on its command
// line: ".tlc" (in any case) is imported, anything else read as native.
TCliDocument ReadDocument(const QString& fileName) {
    TCliDocument doc;
    doc.state = ReadProgramOrImport(fileName, *doc.table, doc.comment);
    return doc;
}

enum TOutputFormat { fmtUnknown, fmtNative, fmtExchange, fmtText };

TOutputFormat OutputFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "tlp") return fmtNative;
    if (suffix == "tlc") return fmtExchange;
    if (suffix == "txt") return fmtText;
    return fmtUnknown;
}

// Takes the value behind an option, either "--opt=value" or "--opt value".
QString OptionValue(const QStringList& args, int& i, const QString& option) {
    const QString& arg = args[i];
    if (arg.size() > option.size() && arg[option.size()] == u'=') return arg.mid(option.size() + 1);
    if (i + 1 >= args.size())
        throw TUsageError{QStringLiteral("Option %1 braucht einen Wert.").arg(option)};
    return args[++i];
}

bool IsOption(const QString& arg, const QString& option) {
    return arg == option || arg.startsWith(option + u'=');
}

void RejectUnknown(const QString& arg) {
    if (arg.startsWith(u'-') && arg.size() > 1)
        throw TUsageError{QStringLiteral("Unbekannte Option \"%1\".").arg(arg)};
    throw TUsageError{QStringLiteral("Überzähliges Argument \"%1\".").arg(arg)};
}

struct TRunOptions {
    QString file;
    TDataType type = dtByte;
    int registers = 8;
    QList<QPair<int, qint32>> sets;
    qint64 maxSteps = kDefaultMaxSteps;
    bool json = false;
};

TRunOptions ParseRun(const QStringList& args) {
    TRunOptions o;
    QStringList setTexts;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (IsOption(arg, "--type")) {
            const QString value = OptionValue(args, i, "--type");
            const auto type = DataTypeFromKey(value);
            if (!type)
                throw TUsageError{QStringLiteral("Unbekannter Registertyp \"%1\" (erlaubt: %2).")
                                      .arg(value, DataTypeKeyList())};
            o.type = *type;
        } else if (IsOption(arg, "--registers")) {
            const QString value = OptionValue(args, i, "--registers");
            qint32 n = 0;
            if (!TryStrToInt(value, n) || n < 1 || n > RegisterBank::MaxRegisters)
                throw TUsageError{
                    QStringLiteral("Ungültige Registeranzahl \"%1\" (erlaubt: 1 bis 64).")
                        .arg(value)};
            o.registers = n;
        } else if (IsOption(arg, "--set")) {
            setTexts << OptionValue(args, i, "--set");
        } else if (IsOption(arg, "--max-steps")) {
            const QString value = OptionValue(args, i, "--max-steps");
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            if (!ok || n < 0)
                throw TUsageError{
                    QStringLiteral("Ungültige Schrittgrenze \"%1\" "
                                   "(erlaubt: 0 für keine Grenze oder eine positive Zahl).")
                        .arg(value)};
            o.maxSteps = n;
        } else if (arg == "--json") {
            o.json = true;
        } else if (o.file.isEmpty() && !(arg.startsWith(u'-') && arg.size() > 1)) {
            o.file = arg;
        } else {
            RejectUnknown(arg);
        }
    }
    if (o.file.isEmpty()) throw TUsageError{QStringLiteral("run braucht eine Programmdatei.")};
    // Registers are checked against the final count, whatever the order.
    for (const QString& text : setTexts) {
        const qsizetype eq = text.indexOf(u'=');
        qint32 reg = 0, value = 0;
        if (eq < 0 || !TryStrToInt(QStringView(text).left(eq), reg) ||
            !TryStrToInt(QStringView(text).mid(eq + 1), value))
            throw TUsageError{QStringLiteral("Ungültige Angabe --set \"%1\" "
                                             "(erwartet: Register=Wert, z. B. 1=5).")
                                  .arg(text)};
        if (reg < 1 || reg > o.registers)
            throw TUsageError{QStringLiteral("Register %1 gibt es nicht (erlaubt: 1 bis %2).")
                                  .arg(reg)
                                  .arg(o.registers)};
        o.sets.append({reg, value});
    }
    return o;
}

int Run(const QStringList& args, QTextStream& out) {
    const TRunOptions o = ParseRun(args);
    TCliDocument doc = ReadDocument(o.file);

    RegisterBank bank;
    bank.SetDataType(o.type);
    bank.SetRegisterCount(o.registers);
    for (const auto& [reg, value] : o.sets)
        bank.SetRegister(reg - 1, value);

    TLimitedEngineHost host(o.maxSteps);
    TEngine engine(*doc.table, bank, host);
    host.Attach(&engine);
    engine.Start();

    // An error ends the run at once; a run cut at the limit may still have
    // executed "stp" as its very last step.
    QString end;
    int code;
    if (!host.error.isEmpty()) {
        end = QStringLiteral("error");
        code = exitProgramError;
    } else if (doc.table->DecodeRow(host.lastRow).command == cmdStp) {
        end = QStringLiteral("stp");
        code = exitHalted;
    } else {
        end = QStringLiteral("limit");
        code = exitStepLimit;
    }

    if (o.json) {
        QJsonArray values;
        for (int i = 0; i < bank.Count(); ++i)
            values.append(bank.Register(i)->Value());
        const QJsonObject result{{"steps", double(engine.Steps())},
                                 {"end", end},
                                 {"message", host.error},
                                 {"type", DataTypeKey(o.type)},
                                 {"registers", values}};
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        return code;
    }

    out << "Schritte: " << engine.Steps() << '\n';
    if (code == exitProgramError)
        out << "Ende: Fehler: " << host.error << '\n';
    else if (code == exitHalted)
        out << "Ende: stp\n";
    else
        out << "Ende: Schrittgrenze erreicht\n";
    out << "Registertyp: " << DataTypeKey(o.type) << '\n';
    for (int i = 0; i < bank.Count(); ++i)
        out << "Register " << (i + 1) << ": " << bank.Register(i)->Value() << '\n';
    return code;
}

int Show(const QStringList& args, QTextStream& out) {
    QString file;
    bool json = false;
    for (const QString& arg : args) {
        if (arg == "--json")
            json = true;
        else if (file.isEmpty() && !(arg.startsWith(u'-') && arg.size() > 1))
            file = arg;
        else
            RejectUnknown(arg);
    }
    if (file.isEmpty()) throw TUsageError{QStringLiteral("show braucht eine Programmdatei.")};
    const TCliDocument doc = ReadDocument(file);
    const ProgramTable& table = *doc.table;

    if (json) {
        QJsonArray rows;
        for (int r = 1; r < table.RowCount(); ++r)
            rows.append(QJsonObject{{"row", r},
                                    {"label", table.GetCell(ProgramTable::ColLabel, r)},
                                    {"cmd", table.GetCell(ProgramTable::ColCmd, r)},
                                    {"param", table.GetCell(ProgramTable::ColParam, r)}});
        const QJsonObject result{{"rows", rows}, {"comment", doc.comment.join(u'\n')}};
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        return exitHalted;
    }

    for (int r = 1; r < table.RowCount(); ++r)
        out << table.GetCell(ProgramTable::ColLabel, r) << '\t'
            << table.GetCell(ProgramTable::ColCmd, r) << '\t'
            << table.GetCell(ProgramTable::ColParam, r) << '\n';
    if (!doc.comment.isEmpty()) {
        out << "\nKommentar:\n";
        for (const QString& line : doc.comment)
            out << line << '\n';
    }
    return exitHalted;
}

int Convert(const QStringList& args) {
    QStringList files;
    for (const QString& arg : args) {
        if (arg.startsWith(u'-') && arg.size() > 1) RejectUnknown(arg);
        files << arg;
    }
    if (files.size() != 2)
        throw TUsageError{QStringLiteral("convert braucht genau zwei Dateien: EIN AUS.")};
    const TOutputFormat format = OutputFormatOf(files[1]);
    if (format == fmtUnknown)
        throw TUsageError{QStringLiteral("Unbekannte Zielendung bei \"%1\" "
                                         "(erlaubt: .tlp, .tlc, .txt).")
                              .arg(files[1])};
    const TCliDocument doc = ReadDocument(files[0]);
    switch (format) {
    case fmtNative:
        SaveProgram(files[1], *doc.table, doc.comment);
        break;
    case fmtExchange:
        ExportExchange(files[1], *doc.table);
        break;
    case fmtText:
        // The listing names the document as the window does: the file's
        // name, or "(importiert)" after an import.
        ExportText(files[1], doc.state.Filename, *doc.table, doc.comment);
        break;
    case fmtUnknown:
        break;
    }
    return exitHalted;
}

// The errors of a case file, with the file's name as given.
struct TTestCaseFileErrors {
    QString fileName;
    TTestCaseError errors;
};

struct TTestOptions {
    QString cases;
    QStringList programs;
    bool json = false;
    QString junit;
    int threads = 0; // 0: every core
};

TTestOptions ParseTest(const QStringList& args) {
    TTestOptions o;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--json") {
            o.json = true;
        } else if (IsOption(arg, "--junit")) {
            o.junit = OptionValue(args, i, "--junit");
        } else if (IsOption(arg, "--threads")) {
            const QString value = OptionValue(args, i, "--threads");
            qint32 n = 0;
            if (!TryStrToInt(value, n) || n < 1)
                throw TUsageError{
                    QStringLiteral("Ungültige Anzahl --threads \"%1\" (erlaubt: ab 1).")
                        .arg(value)};
            o.threads = n;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            RejectUnknown(arg);
        } else if (o.cases.isEmpty()) {
            o.cases = arg;
        } else {
            o.programs << arg;
        }
    }
    if (o.cases.isEmpty() || o.programs.isEmpty())
        throw TUsageError{QStringLiteral("test braucht eine Testfalldatei und mindestens ein "
                                         "Programm: test FAELLE.tlt PROGRAMM...")};
    return o;
}

// One program's check: the file error that kept it from running, or the
// results of its cases.
struct TProgramCheck {
    QString error;
    std::vector<TCaseResult> results;
    int passed = 0;
};

TProgramCheck CheckProgramFile(const QString& fileName, const TTestCaseFile& cases) {
    TProgramCheck check;
    try {
        TCliDocument doc = ReadDocument(fileName);
        check.results.reserve(cases.cases.size());
        for (const TTestCase& testCase : cases.cases) {
            check.results.push_back(CheckCase(*doc.table, cases, testCase));
            if (check.results.back().passed) ++check.passed;
        }
    } catch (const TFileError& e) {
        check.error = e.Message();
        check.results.clear();
    }
    return check;
}

QString CaseName(const TTestCase& testCase, size_t index) {
    return QStringLiteral("Fall %1 (Zeile %2)").arg(index + 1).arg(testCase.line);
}

QJsonObject ProgramJson(const QString& program, const TTestCaseFile& cases,
                        const TProgramCheck& check) {
    QJsonArray caseArray;
    for (size_t i = 0; i < check.results.size(); ++i) {
        const TTestCase& testCase = cases.cases[i];
        const TCaseResult& result = check.results[i];
        QJsonArray registers;
        for (qint32 value : result.registers)
            registers.append(value);
        caseArray.append(QJsonObject{{"case", int(i) + 1},
                                     {"line", testCase.line},
                                     {"inputs", RegisterValuesText(testCase.inputs)},
                                     {"expected", ExpectedText(testCase)},
                                     {"passed", result.passed},
                                     {"end", CaseEndName(result.end)},
                                     {"message", result.message},
                                     {"steps", double(result.steps)},
                                     {"registers", registers},
                                     {"firstDifference", result.firstDifference},
                                     {"failure", FailureText(cases, testCase, result)}});
    }
    return QJsonObject{{"program", program},
                       {"error", check.error},
                       {"total", int(cases.cases.size())},
                       {"passed", check.passed},
                       {"cases", caseArray}};
}

// The JUnit report: one test suite per program, one test case per case; a
// program that could not be read is one test case with an error. No times
// or dates, so the same check gives the same bytes.
QByteArray JUnitReport(const TTestOptions& o, const TTestCaseFile& cases,
                       const std::vector<TProgramCheck>& checks) {
    int tests = 0, failures = 0, errors = 0;
    for (const TProgramCheck& check : checks) {
        if (!check.error.isEmpty()) {
            ++tests;
            ++errors;
        } else {
            tests += int(check.results.size());
            failures += int(check.results.size()) - check.passed;
        }
    }
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement("testsuites");
    xml.writeAttribute("name", o.cases);
    xml.writeAttribute("tests", QString::number(tests));
    xml.writeAttribute("failures", QString::number(failures));
    xml.writeAttribute("errors", QString::number(errors));
    for (qsizetype p = 0; p < o.programs.size(); ++p) {
        const TProgramCheck& check = checks[size_t(p)];
        const QString& program = o.programs[p];
        const bool unreadable = !check.error.isEmpty();
        xml.writeStartElement("testsuite");
        xml.writeAttribute("name", program);
        xml.writeAttribute("tests", QString::number(unreadable ? 1 : check.results.size()));
        xml.writeAttribute("failures",
                           QString::number(unreadable ? 0 : check.results.size() - check.passed));
        xml.writeAttribute("errors", QString::number(unreadable ? 1 : 0));
        if (unreadable) {
            xml.writeStartElement("testcase");
            xml.writeAttribute("classname", program);
            xml.writeAttribute("name", QStringLiteral("Programmdatei"));
            xml.writeStartElement("error");
            xml.writeAttribute("message", check.error);
            xml.writeCharacters(check.error);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        for (size_t i = 0; i < check.results.size(); ++i) {
            const TTestCase& testCase = cases.cases[i];
            const TCaseResult& result = check.results[i];
            xml.writeStartElement("testcase");
            xml.writeAttribute("classname", program);
            xml.writeAttribute("name", CaseName(testCase, i));
            if (!result.passed) {
                const QString failure = FailureText(cases, testCase, result);
                xml.writeStartElement("failure");
                xml.writeAttribute("message", failure);
                xml.writeCharacters(
                    QStringLiteral("%1 => %2\n%3")
                        .arg(RegisterValuesText(testCase.inputs), ExpectedText(testCase), failure));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void WriteReport(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TFileError::Create(QFileInfo(fileName).absoluteFilePath(), file.errorString());
}

int Test(const QStringList& args, QTextStream& out) {
    const TTestOptions o = ParseTest(args);
    TTestCaseFile cases;
    try {
        cases = ReadTestCaseFile(o.cases);
    } catch (const TTestCaseError& e) {
        throw TTestCaseFileErrors{o.cases, e};
    }

    // Every program on its own worker with its own table, bank and engine;
    // the results keep the command line's order.
    std::vector<TProgramCheck> checks(size_t(o.programs.size()));
    {
        QThreadPool pool;
        pool.setMaxThreadCount(o.threads > 0 ? o.threads
                                             : std::max(1, QThread::idealThreadCount()));
        for (qsizetype p = 0; p < o.programs.size(); ++p)
            pool.start([&, p] { checks[size_t(p)] = CheckProgramFile(o.programs[p], cases); });
        pool.waitForDone();
    }

    const int total = int(cases.cases.size());
    int programsPassed = 0, casesPassed = 0;
    for (const TProgramCheck& check : checks) {
        casesPassed += check.passed;
        if (check.error.isEmpty() && check.passed == total) ++programsPassed;
    }
    const int code = programsPassed == int(checks.size()) ? exitHalted : exitTestsFailed;

    if (o.json) {
        QJsonArray programs;
        for (qsizetype p = 0; p < o.programs.size(); ++p)
            programs.append(ProgramJson(o.programs[p], cases, checks[size_t(p)]));
        out << QJsonDocument(programs).toJson(QJsonDocument::Indented);
    } else {
        for (qsizetype p = 0; p < o.programs.size(); ++p) {
            const TProgramCheck& check = checks[size_t(p)];
            if (!check.error.isEmpty()) {
                out << o.programs[p] << ": nicht geprüft: " << check.error << '\n';
                continue;
            }
            out << o.programs[p] << ": " << check.passed << " von " << total
                << (total == 1 ? " Fall" : " Fällen") << " bestanden\n";
            for (size_t i = 0; i < check.results.size(); ++i)
                if (!check.results[i].passed)
                    out << "  " << CaseName(cases.cases[i], i) << ": "
                        << FailureText(cases, cases.cases[i], check.results[i]) << '\n';
        }
        out << "Gesamt: " << programsPassed << " von " << checks.size()
            << (checks.size() == 1 ? " Programm" : " Programmen") << " ohne Fehler, " << casesPassed
            << " von " << total * int(checks.size()) << " Fällen bestanden\n";
    }
    out.flush();
    if (!o.junit.isEmpty()) WriteReport(o.junit, JUnitReport(o, cases, checks));
    return code;
}
} // namespace

int RunCli(const QStringList& args, QTextStream& out, QTextStream& err) {
    try {
        if (args.isEmpty()) throw TUsageError{QStringLiteral("Kein Befehl angegeben.")};
        const QString& command = args.first();
        const QStringList rest = args.mid(1);
        if (command == "--help" || command == "-h") {
            out << kUsage;
            return exitHalted;
        }
        if (command == "--version") {
            out << "tolvar-cli " TOLVAR_VERSION "\n";
            return exitHalted;
        }
        if (command == "run") return Run(rest, out);
        if (command == "show") return Show(rest, out);
        if (command == "convert") return Convert(rest);
        if (command == "test") return Test(rest, out);
        throw TUsageError{QStringLiteral("Unbekannter Befehl \"%1\".").arg(command)};
    } catch (const TUsageError& e) {
        err << "tolvar-cli: " << e.Message() << '\n' << "Hilfe: tolvar-cli --help\n";
    } catch (const TFileError& e) {
        err << "tolvar-cli: " << e.Message() << '\n';
    } catch (const TTestCaseFileErrors& e) {
        for (const QString& line : e.errors.Errors())
            err << "tolvar-cli: " << e.fileName << ": " << line << '\n';
        err << "tolvar-cli: Es wurde nichts geprüft.\n";
    }
    return exitUsage;
}
