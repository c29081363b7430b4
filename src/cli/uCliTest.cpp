/*
 * Carries out the `test` command: the options are parsed, the report path is checked, the case
 * file is read, and each program is then checked against every case on a thread pool. Anything
 * that stops the command before checking starts is thrown as TTestStopped and reported by
 * ReportStopped, with exit code 2. After the workers finish, CountTotals computes the figures
 * once, and the text or JSON output and the optional JUnit report all read them, so they agree.
 * The `checks` vector is indexed like `o.programs`, written by the workers and read only after
 * they are done. The exit code is 0 when every program passes every case and 4 otherwise.
 */
#include "uCliTest.h"

#include "uCliArgs.h"
#include "uCliRunner.h"
#include "uTestCases.h"
#include "uTestCheck.h"
#include "uTextFile.h"
#include "uUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QThreadPool>
#include <QXmlStreamWriter>

namespace {
// `cases` is the first positional argument and `programs` all the later ones, in command-line
// order.
struct TTestOptions {
    QString cases;
    QStringList programs;
    bool json = false;
    bool summary = false;
    QString junit;
    int threads = 0; // 0: every core
};

// Does not check that a case file or a program was given; Test does that, so the problem can also
// reach the JSON output and the JUnit report. Errors thrown from here (unknown option, bad
// --threads, missing value) go straight to RunCli instead.
TTestOptions ParseTest(const QStringList& args) {
    TTestOptions o;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--json") {
            o.json = true;
        } else if (arg == "--summary") {
            o.summary = true;
        } else if (IsOption(arg, "--junit")) {
            // "--junit=" gives an empty name, which means no report: CheckReportPath skips it and
            // Test writes nothing.
            o.junit = OptionValue(args, i, "--junit");
        } else if (IsOption(arg, "--threads")) {
            const QString value = OptionValue(args, i, "--threads");
            qint32 n = 0;
            // Only 1 and above are accepted; the default 0 means that Test uses the ideal thread
            // count.
            if (!TryStrToInt(value, n) || n < 1)
                throw TUsageError{
                    QStringLiteral("Ungültige Anzahl --threads \"%1\" (erlaubt: ab 1).")
                        .arg(value)};
            o.threads = n;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            RejectUnknown(arg);
        } else if (o.cases.isEmpty()) {
            // The first positional argument is taken as the case file whatever its extension.
            o.cases = arg;
        } else {
            o.programs << arg;
        }
    }
    return o;
}

// Why "test" stopped before checking anything (exit 2): the message, the
// bad lines of the case file, and whether the JUnit report may record it
// (not when its own path was refused).
struct TTestStopped {
    QString message;
    QStringList lines;
    // When true, ReportStopped adds the line pointing to --help.
    bool usage = false;
    // When false, no JUnit report is written even if --junit was given.
    bool reportAllowed = true;
};

// The report must never replace what it reports on: a name with the
// extension of a program or case file, or one that names an input file,
// is refused before anything is read or written.
void CheckReportPath(const TTestOptions& o) {
    // Without --junit there is nothing to check.
    if (o.junit.isEmpty()) return;
    const QString shown = DisplayFileName(o.junit);
    const QString suffix = QFileInfo(shown).suffix().toLower();
    if (suffix == "tlp" || suffix == "tlc" || suffix == "tlt")
        throw TTestStopped{
            QStringLiteral("Der JUnit-Bericht \"%1\" hätte die Endung einer "
                           "Programm- oder Testfalldatei (.tlp, .tlc, .tlt); es "
                           "wurde nichts geprüft und nichts geschrieben. Bitte einen "
                           "Namen wie bericht.xml angeben.")
                .arg(shown),
            {},
            true,
            false};
    if (HasRawBytes(o.junit))
        throw TTestStopped{QStringLiteral("Der Name des JUnit-Berichts \"%1\" ist kein gültiges "
                                          "UTF-8; es wurde nichts geprüft und nichts geschrieben. "
                                          "Bitte einen Namen wie bericht.xml angeben.")
                               .arg(shown),
                           {},
                           true,
                           false};
    // The case file is compared too, ahead of the programs. An empty name (no case file given) is
    // skipped in the loop below.
    QStringList inputs = o.programs;
    inputs.prepend(o.cases);
    for (const QString& input : inputs)
        if (!input.isEmpty() && SameFile(o.junit, input))
            throw TTestStopped{QStringLiteral("Der JUnit-Bericht \"%1\" würde die Eingabedatei "
                                              "\"%2\" überschreiben; es wurde nichts geprüft und "
                                              "nichts geschrieben. Bitte einen Namen wie "
                                              "bericht.xml angeben.")
                                   .arg(shown, DisplayFileName(input)),
                               {},
                               true,
                               false};
}

// One program's check: the file error that kept it from running, or the
// results of its cases.
struct TProgramCheck {
    // An empty `error` means the file was read; in that case `results` holds one entry per case,
    // in the case file's order.
    QString error;
    std::vector<TCaseResult> results;
    int passed = 0;
};

// Runs on a pool thread. A TFileError becomes the check's error text instead of leaving the
// worker, so one unreadable program does not stop the others.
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
        // Results from before the error are dropped, so a program with an error always has none;
        // CountTotals and all three outputs rely on this.
        check.results.clear();
    }
    return check;
}

// What the three outputs count, computed once so that they agree: every
// program given is checked with every case; the cases of a program that
// could not be read count as not checked.
struct TTotals {
    int programs = 0;
    int programsAllPassed = 0;
    int programsUnreadable = 0;
    int cases = 0; // programs x cases of the file
    int casesPassed = 0;
    int casesFailed = 0;
    int casesNotRun = 0;
    std::vector<int> passedPerCase; // per case of the file: programs that passed it
};

// Example with 3 programs and 4 cases, one program unreadable, one passing 4 and one passing 2:
// programs 3, programsAllPassed 1, programsUnreadable 1, cases 12, casesPassed 6, casesFailed 2,
// casesNotRun 4. The sum casesPassed + casesFailed + casesNotRun always equals cases.
TTotals CountTotals(const TTestCaseFile& cases, const std::vector<TProgramCheck>& checks) {
    TTotals t;
    const int perProgram = int(cases.cases.size());
    t.programs = int(checks.size());
    t.cases = perProgram * t.programs;
    t.passedPerCase.assign(cases.cases.size(), 0);
    for (const TProgramCheck& check : checks) {
        if (!check.error.isEmpty()) {
            ++t.programsUnreadable;
            t.casesNotRun += perProgram;
            continue;
        }
        // If the case file had no cases, passed and perProgram are both 0, so every readable
        // program counts as passing all of them.
        if (check.passed == perProgram) ++t.programsAllPassed;
        t.casesPassed += check.passed;
        t.casesFailed += perProgram - check.passed;
        // Only readable programs reach this point, and each of them has exactly one result per
        // case.
        for (size_t i = 0; i < check.results.size(); ++i)
            t.passedPerCase[i] += check.results[i].passed;
    }
    return t;
}

QString CaseName(const TTestCase& testCase, size_t index) {
    return QStringLiteral("Fall %1 (Zeile %2)").arg(index + 1).arg(testCase.line);
}

// Picks the singular only for exactly 1: Counted(1, "Fall", "Fällen") gives "1 Fall", Counted(3,
// …) gives "3 Fällen". The words are passed as UTF-8 bytes.
QString Counted(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

// "Fall 1 (Zeile 3): 1 von 3 bestanden"
QString CaseSummaryText(const TTestCaseFile& cases, const TTotals& t, size_t i) {
    return QStringLiteral("%1: %2 von %3 bestanden")
        .arg(CaseName(cases.cases[i], i))
        .arg(t.passedPerCase[i])
        .arg(t.programs);
}

// The two total lines, saying what they count.
QStringList TotalsText(const TTestCaseFile& cases, const TTotals& t) {
    // With the figures from CountTotals' example this gives "Programme, die alle Fälle bestehen: 1
    // von 3 (1 nicht lesbar)" and "Fälle: 6 von 12 bestanden, 2 nicht bestanden, 4 nicht geprüft
    // (3 Programme mit je 4 Fällen)".
    QString programs = QStringLiteral("Programme, die alle Fälle bestehen: %1 von %2")
                           .arg(t.programsAllPassed)
                           .arg(t.programs);
    if (t.programsUnreadable > 0)
        programs += QStringLiteral(" (%1 nicht lesbar)").arg(t.programsUnreadable);
    const int perProgram = int(cases.cases.size());
    // A single program reads "1 Programm mit …", without the "je" used for several.
    QString counted =
        t.programs == 1
            ? QStringLiteral("1 Programm mit %1").arg(Counted(perProgram, "Fall", "Fällen"))
            : QStringLiteral("%1 Programme mit je %2")
                  .arg(t.programs)
                  .arg(Counted(perProgram, "Fall", "Fällen"));
    QString caseLine = QStringLiteral("Fälle: %1 von %2 bestanden, %3 nicht bestanden")
                           .arg(t.casesPassed)
                           .arg(t.cases)
                           .arg(t.casesFailed);
    if (t.casesNotRun > 0) caseLine += QStringLiteral(", %1 nicht geprüft").arg(t.casesNotRun);
    caseLine += QStringLiteral(" (%1)").arg(counted);
    // JUnitReport splits each of these lines at its first ": " into a property name and value, so
    // both lines must keep that separator.
    return {programs, caseLine};
}

QJsonArray StringsJson(const QStringList& list) {
    QJsonArray array;
    for (const QString& s : list)
        array.append(s);
    return array;
}

// One object per program. For an unreadable program, "cases" is empty and "error" holds the
// message; for a readable one, "error" is an empty string. Case numbers start at 1.
QJsonObject ProgramJson(const QString& program, const TTestCaseFile& cases,
                        const TProgramCheck& check) {
    QJsonArray caseArray;
    for (size_t i = 0; i < check.results.size(); ++i) {
        const TTestCase& testCase = cases.cases[i];
        const TCaseResult& result = check.results[i];
        QJsonArray registers;
        for (qint32 value : result.registers)
            registers.append(value);
        QJsonArray differences;
        for (int reg : result.differences)
            differences.append(reg);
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
                                     {"differences", differences},
                                     {"failure", FailureText(cases, testCase, result)}});
    }
    // The program appears under its shown name, as on the text output.
    return QJsonObject{{"program", DisplayFileName(program)},
                       {"error", check.error},
                       {"total", int(cases.cases.size())},
                       {"passed", check.passed},
                       {"cases", caseArray}};
}

QJsonObject TotalsJson(const TTotals& t) {
    return QJsonObject{{"programs", t.programs},
                       {"programsAllPassed", t.programsAllPassed},
                       {"programsUnreadable", t.programsUnreadable},
                       {"cases", t.cases},
                       {"casesPassed", t.casesPassed},
                       {"casesFailed", t.casesFailed},
                       {"casesNotRun", t.casesNotRun}};
}

// The per-case summary and the totals are always included; the per-program list is left out with
// --summary. `checks` is indexed like `o.programs`.
QJsonObject TestJson(const TTestOptions& o, const TTestCaseFile& cases,
                     const std::vector<TProgramCheck>& checks, const TTotals& t) {
    QJsonArray perCase;
    for (size_t i = 0; i < cases.cases.size(); ++i)
        perCase.append(QJsonObject{{"case", int(i) + 1},
                                   {"line", cases.cases[i].line},
                                   {"inputs", RegisterValuesText(cases.cases[i].inputs)},
                                   {"expected", ExpectedText(cases.cases[i])},
                                   {"passed", t.passedPerCase[i]},
                                   {"programs", t.programs}});
    QJsonObject result{{"caseFile", DisplayFileName(o.cases)},
                       {"warnings", StringsJson(cases.warnings)},
                       {"caseSummary", perCase},
                       {"totals", TotalsJson(t)}};
    if (!o.summary) {
        QJsonArray programs;
        for (qsizetype p = 0; p < o.programs.size(); ++p)
            programs.append(ProgramJson(o.programs[p], cases, checks[size_t(p)]));
        result.insert("programs", programs);
    }
    return result;
}

// A JUnit class name: the program's path without its extension, folders
// joined by "." and every other dot made "_", so that CI servers do not
// split a file's extension off as its class ("abgabe/a01_anna.tlp" ->
// "abgabe.a01_anna").
QString JUnitClassName(const QString& program) {
    // The path is split on '/' after native separators are converted, so Windows-style paths split
    // the same way.
    QStringList parts = QDir::fromNativeSeparators(DisplayFileName(program)).split(u'/');
    QString& last = parts.last();
    const qsizetype dot = last.lastIndexOf(u'.');
    // Only a dot after the first character ends the extension: ".x" keeps its dot here and then
    // becomes "_x". For example, "./abgabe/.x" gives "abgabe._x".
    if (dot > 0) last.truncate(dot);
    QStringList kept;
    for (QString part : parts) {
        // Empty parts (from a leading or doubled '/') and "." are dropped, so "/home/a.tlp" gives
        // "home.a"; ".." stays and becomes "__".
        if (part.isEmpty() || part == QStringLiteral(".")) continue;
        kept << part.replace(u'.', u'_');
    }
    return kept.join(u'.');
}

void WriteProperty(QXmlStreamWriter& xml, const QString& name, const QString& value) {
    xml.writeStartElement("property");
    xml.writeAttribute("name", name);
    xml.writeAttribute("value", value);
    xml.writeEndElement();
}

// Writes attributes on the element that is open, so it must follow writeStartElement before any
// child or text is written.
void WriteCounts(QXmlStreamWriter& xml, int tests, int failures, int errors) {
    xml.writeAttribute("tests", QString::number(tests));
    xml.writeAttribute("failures", QString::number(failures));
    xml.writeAttribute("errors", QString::number(errors));
}

// Starts a report on `bytes`: the document and its <testsuites> element,
// named by the case file.
void StartReport(QXmlStreamWriter& xml, const TTestOptions& o, int tests, int failures,
                 int errors) {
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    // The <testsuites> element is left open; the caller writes the suites, then closes it and ends
    // the document.
    xml.writeStartElement("testsuites");
    xml.writeAttribute("name", DisplayFileName(o.cases));
    WriteCounts(xml, tests, failures, errors);
}

// <failure> or <error> with its message and text.
void WriteProblem(QXmlStreamWriter& xml, const char* element, const QString& message,
                  const QString& text) {
    xml.writeStartElement(element);
    xml.writeAttribute("message", message);
    // The text goes in as escaped character data, so '<' or '&' in a failure message stays valid
    // XML.
    xml.writeCharacters(text);
    xml.writeEndElement();
}

// The JUnit report: the totals and the per-case summary as properties, one
// test suite per program and one test case per case; every case of a
// program that could not be read is an error. No times or dates, so the
// same check gives the same bytes.
QByteArray JUnitReport(const TTestOptions& o, const TTestCaseFile& cases,
                       const std::vector<TProgramCheck>& checks, const TTotals& t) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // The top-level counts come from the totals: tests is programs × cases, failures is failed
    // cases, and errors is cases not run.
    StartReport(xml, o, t.cases, t.casesFailed, t.casesNotRun);
    xml.writeStartElement("properties");
    const QStringList totals = TotalsText(cases, t);
    for (const QString& line : totals) {
        // Both lines from TotalsText contain ": ", so each becomes a property named by the text
        // before it.
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        WriteProperty(xml, line.left(colon), line.mid(colon + 2));
    }
    // One property per case, such as "Fall 1 (Zeile 3)" with "2 von 3 bestanden".
    for (size_t i = 0; i < cases.cases.size(); ++i)
        WriteProperty(
            xml, CaseName(cases.cases[i], i),
            QStringLiteral("%1 von %2 bestanden").arg(t.passedPerCase[i]).arg(t.programs));
    xml.writeEndElement();
    for (qsizetype p = 0; p < o.programs.size(); ++p) {
        const TProgramCheck& check = checks[size_t(p)];
        const QString className = JUnitClassName(o.programs[p]);
        const bool unreadable = !check.error.isEmpty();
        const int count = int(cases.cases.size());
        xml.writeStartElement("testsuite");
        xml.writeAttribute("name", DisplayFileName(o.programs[p]));
        // An unreadable program with 4 cases gives tests 4, failures 0, errors 4; a readable one
        // that passed 2 of them gives tests 4, failures 2, errors 0.
        WriteCounts(xml, count, unreadable ? 0 : count - check.passed, unreadable ? count : 0);
        for (size_t i = 0; i < cases.cases.size(); ++i) {
            const TTestCase& testCase = cases.cases[i];
            xml.writeStartElement("testcase");
            xml.writeAttribute("classname", className);
            xml.writeAttribute("name", CaseName(testCase, i));
            // Every case of an unreadable program gets the same error, so it is counted the way
            // errors were counted above.
            if (unreadable) {
                WriteProblem(xml, "error", check.error, check.error);
            } else if (!check.results[i].passed) {
                const QString failure = FailureText(cases, testCase, check.results[i]);
                WriteProblem(
                    xml, "failure", failure,
                    QStringLiteral("%1 => %2\n%3")
                        .arg(RegisterValuesText(testCase.inputs), ExpectedText(testCase), failure));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// The report of a check that could not start: one suite, one error with
// the message and, as its text, the bad lines.
QByteArray JUnitErrorReport(const TTestOptions& o, const TTestStopped& stopped) {
    // Fixed counts of one test and one error, named by the case file. The test case is called
    // "Testfalldatei", and its class name is derived from the case file's path.
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    StartReport(xml, o, 1, 0, 1);
    xml.writeStartElement("testsuite");
    xml.writeAttribute("name", DisplayFileName(o.cases));
    WriteCounts(xml, 1, 0, 1);
    xml.writeStartElement("testcase");
    xml.writeAttribute("classname", JUnitClassName(o.cases));
    xml.writeAttribute("name", QStringLiteral("Testfalldatei"));
    WriteProblem(xml, "error", stopped.message,
                 stopped.lines.isEmpty() ? stopped.message : stopped.lines.join(u'\n'));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Reports a check that could not start: a JSON object on standard output
// (with --json), the error in the JUnit report (with --junit, unless its
// path was refused), the messages on standard error.
int ReportStopped(const TTestOptions& o, const TTestStopped& stopped, QTextStream& out,
                  QTextStream& err) {
    // The JSON object goes to standard output and is flushed at once, ahead of the messages on
    // standard error.
    if (o.json) {
        const QJsonObject result{{"caseFile", DisplayFileName(o.cases)},
                                 {"error", stopped.message},
                                 {"errors", StringsJson(stopped.lines)}};
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        out.flush();
    }
    const QString caseFile = DisplayFileName(o.cases);
    // Each bad line is prefixed with the case file's shown name, and the overall message follows
    // after them.
    for (const QString& line : stopped.lines)
        err << "tolvar-cli: " << caseFile << ": " << line << '\n';
    err << "tolvar-cli: " << stopped.message << '\n';
    if (stopped.usage) err << "Hilfe: tolvar-cli --help\n";
    // A failure to write the report is printed, but the exit code stays exitUsage.
    if (stopped.reportAllowed && !o.junit.isEmpty()) {
        try {
            WriteFileBytes(o.junit, JUnitErrorReport(o, stopped));
        } catch (const TFileError& e) {
            err << "tolvar-cli: " << e.Message() << '\n';
        }
    }
    return exitUsage;
}
} // namespace

// Parse errors from ParseTest reach RunCli directly. Every stop after that is reported through
// ReportStopped, so --json and --junit still produce their output. A failure to write the final
// report also reaches RunCli as a TFileError, after the results have been printed.
int Test(const QStringList& args, QTextStream& out, QTextStream& err) {
    const TTestOptions o = ParseTest(args);
    TTestCaseFile cases;
    try {
        // The report path first: even the report of a usage error must not
        // replace an input.
        CheckReportPath(o);
        // The report is allowed only when a case file was named: "test --junit r.xml" writes none,
        // while "test c.tlt --junit r.xml" writes an error report named after c.tlt.
        if (o.cases.isEmpty() || o.programs.isEmpty())
            throw TTestStopped{QStringLiteral("test braucht eine Testfalldatei und mindestens ein "
                                              "Programm: test FAELLE.tlt PROGRAMM..."),
                               {},
                               true,
                               !o.cases.isEmpty()};
        try {
            cases = ReadTestCaseFile(o.cases);
        } catch (const TTestCaseError& e) {
            // The individual errors become the TTestStopped lines, printed one by one and used as
            // the text of the error report.
            throw TTestStopped{QStringLiteral("Die Testfalldatei %1 hat Fehler; es wurde nichts "
                                              "geprüft.")
                                   .arg(DisplayFileName(o.cases)),
                               e.Errors()};
        } catch (const TFileError& e) {
            // A case file that cannot be read is not a usage error, so no pointer to --help
            // follows.
            throw TTestStopped{e.Message() + QStringLiteral(" Es wurde nichts geprüft."), {}};
        }
    } catch (const TTestStopped& stopped) {
        return ReportStopped(o, stopped, out, err);
    }
    // Warnings do not stop the check. They are written and flushed before the workers start.
    for (const QString& warning : cases.warnings)
        err << "tolvar-cli: " << DisplayFileName(o.cases) << ": Warnung: " << warning << '\n';
    err.flush();

    // Every program on its own worker with its own table, bank and engine;
    // the results keep the command line's order.
    std::vector<TProgramCheck> checks(size_t(o.programs.size()));
    {
        // The tasks hold references to `o`, `cases` and `checks`. These stay valid because
        // waitForDone returns only after every task has ended, before the block and the pool
        // close. Each task writes only its own element of the pre-sized vector, so no task resizes
        // it while others run.
        QThreadPool pool;
        // Without --threads the pool uses the ideal thread count, never fewer than 1.
        pool.setMaxThreadCount(o.threads > 0 ? o.threads
                                             : std::max(1, QThread::idealThreadCount()));
        for (qsizetype p = 0; p < o.programs.size(); ++p)
            pool.start([&, p] { checks[size_t(p)] = CheckProgramFile(o.programs[p], cases); });
        pool.waitForDone();
    }
    const TTotals totals = CountTotals(cases, checks);
    // An unreadable program never counts as passing all cases, so it alone is enough to make the
    // exit code 4.
    const int code = totals.programsAllPassed == totals.programs ? exitHalted : exitTestsFailed;

    // With --json, the text output is skipped entirely; --summary then only leaves the per-program
    // list out of the JSON.
    if (o.json) {
        out << QJsonDocument(TestJson(o, cases, checks, totals)).toJson(QJsonDocument::Indented);
    } else {
        const int total = int(cases.cases.size());
        if (!o.summary) {
            for (qsizetype p = 0; p < o.programs.size(); ++p) {
                const TProgramCheck& check = checks[size_t(p)];
                const QString program = DisplayFileName(o.programs[p]);
                // An unreadable program gets a single line with the error, and none for its cases.
                if (!check.error.isEmpty()) {
                    out << program << ": nicht geprüft: " << check.error << '\n';
                    continue;
                }
                // For example "a.tlp: 2 von 4 Fällen bestanden", followed by one indented line per
                // failed case.
                out << program << ": " << check.passed << " von "
                    << Counted(total, "Fall", "Fällen") << " bestanden\n";
                for (size_t i = 0; i < check.results.size(); ++i)
                    if (!check.results[i].passed)
                        out << "  " << CaseName(cases.cases[i], i) << ": "
                            << FailureText(cases, cases.cases[i], check.results[i]) << '\n';
            }
            // A blank line separates the per-program part from the per-case summary.
            out << '\n';
        }
        out << "Je Fall:\n";
        for (size_t i = 0; i < cases.cases.size(); ++i)
            out << "  " << CaseSummaryText(cases, totals, i) << '\n';
        for (const QString& line : TotalsText(cases, totals))
            out << line << '\n';
    }
    out.flush();
    // The report is written after all output; if that write fails, RunCli returns 2 even though
    // the results were already printed.
    if (!o.junit.isEmpty()) WriteFileBytes(o.junit, JUnitReport(o, cases, checks, totals));
    return code;
}
