/*
 * Carries out one tolvar-cli command line. RunCli takes the first argument as the command and
 * hands the rest to Run, Show, Convert or Test. Each of these parses its own options, throws
 * TUsageError on a bad argument, reads the program with ReadDocument and writes its result to
 * `out`. RunCli catches TUsageError and TFileError, writes the message to `err` and returns
 * exitUsage (2). Run goes through ParseRun, ReadDocument and RunHeadless, writes the optional CSV
 * trace, and then prints the result as text or JSON.
 */
#include "uCliRunner.h"

#include "uCliArgs.h"
#include "uCliTest.h"

#include "ProgramTable.h"
#include "RegisterBank.h"
#include "uDocument.h"
#include "uExchangeFile.h"
#include "uHeadlessRun.h"
#include "uProgramFile.h"
#include "uTextExport.h"
#include "uTextFile.h"
#include "uTrace.h"
#include "uTraceCsv.h"
#include "uUtils.h"
#include "uVersion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <optional>

namespace {
// Printed unchanged by --help. The exit codes it lists are the values of TCliExit in uCliRunner.h.
const char* const kUsage =
    "Aufruf:\n"
    "  tolvar-cli run DATEI [--type byte|shortint|word|smallint] [--registers N]\n"
    "                 [--set R=W]... [--max-steps N] [--json]\n"
    "                 [--trace DATEI.csv [--trace-limit N]]\n"
    "  tolvar-cli show DATEI [--json]\n"
    "  tolvar-cli convert EIN AUS\n"
    "  tolvar-cli test FAELLE.tlt PROGRAMM... [--json] [--summary] [--junit DATEI]\n"
    "                 [--threads N]\n"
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
    "           --trace      schreibt das Ablaufprotokoll (Schritt, Zeile, Befehl,\n"
    "                        Register, Vorher, Nachher) als CSV für eine\n"
    "                        Tabellenkalkulation nach DATEI.csv\n"
    "           --trace-limit N\n"
    "                        nur die letzten N Schritte ins Protokoll, 1 bis\n"
    "                        1048575 (Vorgabe: 1048575)\n"
    "show     zeigt die Programmtabelle und den Kommentar.\n"
    "convert  liest EIN und schreibt AUS nach dessen Endung: .tlp, .tlc oder .txt.\n"
    "test     prüft jedes PROGRAMM mit den Testfällen der Datei FAELLE.tlt und zeigt\n"
    "         je Programm die bestandenen Fälle und jeden nicht bestandenen Fall mit\n"
    "         allen falschen Registern, dann je Fall, wie viele Programme ihn\n"
    "         bestehen, und die Summen.\n"
    "           --json       Ausgabe als JSON-Objekt: Programme mit ihren Fällen,\n"
    "                        Zusammenfassung je Fall und Summen\n"
    "           --summary    nur die Zusammenfassung je Fall und die Summen\n"
    "           --junit      schreibt zusätzlich einen JUnit-Bericht (XML) nach DATEI;\n"
    "                        ein Name mit .tlp, .tlc oder .tlt oder eine der\n"
    "                        Eingabedateien wird abgelehnt\n"
    "           --threads    höchstens N Programme gleichzeitig (Vorgabe: alle Kerne)\n"
    "\n"
    "Eine Datei mit der Endung .tlc wird importiert, jede andere als Programmdatei\n"
    "gelesen.\n"
    "\n"
    "Rückgabewert: 0 Programm hielt bei \"stp\" (oder Befehl erfolgreich),\n"
    "1 Programmfehler, 2 Aufruf- oder Dateifehler, 3 Schrittgrenze erreicht;\n"
    "bei test: 0 alle Fälle bestanden, 4 ein Fall nicht bestanden, 2 Aufruf- oder\n"
    "Fehler in der Testfalldatei.\n";

// The step limit used when --max-steps is not given. ParseRun also accepts 0, which the help text
// describes as no limit.
constexpr qint64 kDefaultMaxSteps = 100'000'000;

// The kind of file convert writes. fmtUnknown makes Convert refuse the target before reading
// anything.
enum TOutputFormat { fmtUnknown, fmtNative, fmtExchange, fmtText };

// Only the text after the last dot counts, in any case: "Liste.TXT" and "a.b.txt" give fmtText,
// while "prog" (no suffix) gives fmtUnknown.
TOutputFormat OutputFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "tlp") return fmtNative;
    if (suffix == "tlc") return fmtExchange;
    if (suffix == "txt") return fmtText;
    return fmtUnknown;
}

// Everything `run` needs from its command line. `sets` keeps the --set pairs in the order given,
// duplicates included.
struct TRunOptions {
    QString file;
    TDataType type = dtByte;
    int registers = 8;
    QList<QPair<int, qint32>> sets;
    qint64 maxSteps = kDefaultMaxSteps;
    bool json = false;
    QString trace;         // the CSV file of the trace; empty: none
    qint64 traceLimit = 0; // 0: every step the history keeps
    // The --trace-limit text as given. It is non-empty only when the option appeared, which lets
    // ParseRun refuse --trace-limit without --trace even though traceLimit defaults to 0.
    QString traceLimitText;
};

// The trace file must never replace what the run reads, and its name must
// be one the window could show.
void CheckTracePath(const TRunOptions& o) {
    // The suffix is taken from the shown name and lowered, so "RUN.TLP" is refused just like
    // "run.tlp".
    const QString shown = DisplayFileName(o.trace);
    const QString suffix = QFileInfo(shown).suffix().toLower();
    if (suffix == "tlp" || suffix == "tlc" || suffix == "tlt")
        throw TUsageError{QCoreApplication::translate(
                              "TCliRunner",
                              "Das Ablaufprotokoll \"%1\" hätte die Endung einer Programm- oder "
                              "Testfalldatei (.tlp, .tlc, .tlt); bitte einen Namen wie "
                              "ablauf.csv angeben.")
                              .arg(shown)};
    // A name for which HasRawBytes holds is refused even when its extension is harmless.
    if (HasRawBytes(o.trace))
        throw TUsageError{QCoreApplication::translate(
                              "TCliRunner",
                              "Der Name des Ablaufprotokolls \"%1\" ist kein gültiges UTF-8; "
                              "bitte einen Namen wie ablauf.csv angeben.")
                              .arg(shown)};
    // SameFile compares device and inode when both files exist, so "run prog.dat --trace
    // ./prog.dat" is refused, as is a hard link to the program.
    if (SameFile(o.trace, o.file))
        throw TUsageError{QCoreApplication::translate(
                              "TCliRunner",
                              "Das Ablaufprotokoll \"%1\" würde die Programmdatei überschreiben; "
                              "bitte einen Namen wie ablauf.csv angeben.")
                              .arg(shown)};
}

// Reads the options in one pass, in any order. The first argument that is not an option becomes
// the file; a lone "-" counts as a file name because only dash arguments longer than one character
// are options. A second file, or an unknown option, goes to RejectUnknown. The --set texts are
// checked only after the loop.
TRunOptions ParseRun(const QStringList& args) {
    TRunOptions o;
    QStringList setTexts;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // IsOption matches both "--type" and "--type=…"; OptionValue then takes the value from
        // either form and advances `i` past a separate value.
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
            // The count must lie between 1 and RegisterBank::MaxRegisters; text that TryStrToInt
            // rejects fails the same way.
            if (!TryStrToInt(value, n) || n < 1 || n > RegisterBank::MaxRegisters)
                throw TUsageError{
                    QStringLiteral("Ungültige Registeranzahl \"%1\" (erlaubt: 1 bis 64).")
                        .arg(value)};
            o.registers = n;
        } else if (IsOption(arg, "--set")) {
            // Kept as text for now, so "--set 10=1 --registers 16" passes: register 10 is checked
            // against 16, not against the default 8.
            setTexts << OptionValue(args, i, "--set");
        } else if (IsOption(arg, "--max-steps")) {
            const QString value = OptionValue(args, i, "--max-steps");
            bool ok = false;
            // toLongLong fails on empty or non-numeric text. "-5" parses but is refused by n < 0,
            // and 0 is accepted.
            const qint64 n = value.toLongLong(&ok);
            if (!ok || n < 0)
                throw TUsageError{
                    QStringLiteral("Ungültige Schrittgrenze \"%1\" "
                                   "(erlaubt: 0 für keine Grenze oder eine positive Zahl).")
                        .arg(value)};
            o.maxSteps = n;
        } else if (arg == "--json") {
            o.json = true;
        } else if (IsOption(arg, "--trace-limit")) {
            o.traceLimitText = OptionValue(args, i, "--trace-limit");
            bool ok = false;
            const qint64 n = o.traceLimitText.toLongLong(&ok);
            // The upper bound is the run history's default capacity, so a limit can never ask for
            // more steps than the history keeps.
            const qint64 most = TRunHistory::kDefaultCapacity;
            if (!ok || n < 1 || n > most)
                throw TUsageError{
                    QCoreApplication::translate(
                        "TCliRunner", "Ungültige Protokolllänge \"%1\" (erlaubt: 1 bis %2).")
                        .arg(o.traceLimitText)
                        .arg(most)};
            o.traceLimit = n;
        } else if (IsOption(arg, "--trace")) {
            o.trace = OptionValue(args, i, "--trace");
            // "--trace=" yields an empty name. Without this check it would silently mean "no
            // trace".
            if (o.trace.isEmpty())
                throw TUsageError{QCoreApplication::translate(
                    "TCliRunner", "Option --trace braucht einen Dateinamen.")};
        } else if (o.file.isEmpty() && !(arg.startsWith(u'-') && arg.size() > 1)) {
            // The first positional argument is the program file.
            o.file = arg;
        } else {
            // Reached by an unknown option, or by a second positional argument once `o.file` is
            // set.
            RejectUnknown(arg);
        }
    }
    if (o.file.isEmpty()) throw TUsageError{QStringLiteral("run braucht eine Programmdatei.")};
    // Checked after the loop so that the order of --trace and --trace-limit on the line does not
    // matter.
    if (!o.traceLimitText.isEmpty() && o.trace.isEmpty())
        throw TUsageError{QCoreApplication::translate(
            "TCliRunner", "Option --trace-limit gilt nur zusammen mit --trace DATEI.csv.")};
    // Runs here rather than inside the loop because it needs both `o.trace` and `o.file`,
    // whichever of them came first.
    if (!o.trace.isEmpty()) CheckTracePath(o);
    // Registers are checked against the final count, whatever the order.
    for (const QString& text : setTexts) {
        // Splits at the first '='. "3=-7" gives register 3 and value -7, while "35" has no '=' and
        // is refused.
        const qsizetype eq = text.indexOf(u'=');
        qint32 reg = 0, value = 0;
        if (eq < 0 || !TryStrToInt(QStringView(text).left(eq), reg) ||
            !TryStrToInt(QStringView(text).mid(eq + 1), value))
            throw TUsageError{QStringLiteral("Ungültige Angabe --set \"%1\" "
                                             "(erwartet: Register=Wert, z. B. 1=5).")
                                  .arg(text)};
        // Register numbers start at 1. With --registers 4, "5=1" is refused and "4=1" is accepted.
        if (reg < 1 || reg > o.registers)
            throw TUsageError{QStringLiteral("Register %1 gibt es nicht (erlaubt: 1 bis %2).")
                                  .arg(reg)
                                  .arg(o.registers)};
        o.sets.append({reg, value});
    }
    return o;
}

// A TFileError from ReadDocument or WriteTraceCsv is not caught here; RunCli turns it into exit
// code 2.
int Run(const QStringList& args, QTextStream& out) {
    const TRunOptions o = ParseRun(args);
    TCliDocument doc = ReadDocument(o.file);

    // Register numbers are passed on 1-based, exactly as given with --set.
    std::vector<THeadlessInput> inputs;
    for (const auto& [reg, value] : o.sets)
        inputs.push_back({reg, value});
    std::unique_ptr<TRunHistory> history;
    // The history is created only when a trace file was asked for; otherwise RunHeadless gets a
    // null history.
    if (!o.trace.isEmpty()) history = std::make_unique<TRunHistory>();
    const THeadlessResult run =
        RunHeadless(*doc.table, o.type, o.registers, inputs, o.maxSteps, nullptr, history.get());
    // Written before anything is shown: a trace that cannot be written
    // fails the command as a whole.
    if (history) WriteTraceCsv(o.trace, TraceLines(*history, *doc.table, o.traceLimit));

    QString end;
    int code;
    // Maps how the run ended to a name and an exit code: Error gives "error" and 1, Halted gives
    // "stp" and 0, and any other end gives "limit" and 3.
    if (run.end == THeadlessEnd::Error) {
        end = QStringLiteral("error");
        code = exitProgramError;
    } else if (run.end == THeadlessEnd::Halted) {
        end = QStringLiteral("stp");
        code = exitHalted;
    } else {
        end = QStringLiteral("limit");
        code = exitStepLimit;
    }

    // JSON output carries the same facts as the text form, under fixed keys.
    if (o.json) {
        QJsonArray values;
        for (const qint32 value : run.registers)
            values.append(value);
        const QJsonObject result{{"steps", double(run.steps)},
                                 {"end", end},
                                 {"message", run.message},
                                 {"type", DataTypeKey(o.type)},
                                 {"registers", values}};
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        // The JSON form returns the same exit code as the text form.
        return code;
    }

    out << "Schritte: " << run.steps << '\n';
    if (code == exitProgramError)
        out << "Ende: Fehler: " << run.message << '\n';
    else if (code == exitHalted)
        out << "Ende: stp\n";
    else
        out << "Ende: Schrittgrenze erreicht\n";
    out << "Registertyp: " << DataTypeKey(o.type) << '\n';
    // run.registers[0] is printed as "Register 1", so the numbers match those used by --set.
    for (size_t i = 0; i < run.registers.size(); ++i)
        out << "Register " << (i + 1) << ": " << run.registers[i] << '\n';
    return code;
}

// Show takes one file and an optional --json, prints the table rows and the comment, and returns
// exitHalted (0) on success.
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
        // Starts at row 1, so table row 0 is never output, and each JSON "row" equals the table's
        // row index.
        for (int r = 1; r < table.RowCount(); ++r)
            rows.append(QJsonObject{{"row", r},
                                    {"label", table.GetCell(ProgramTable::ColLabel, r)},
                                    {"cmd", table.GetCell(ProgramTable::ColCmd, r)},
                                    {"param", table.GetCell(ProgramTable::ColParam, r)}});
        // The comment lines are joined with '\n' into a single JSON string.
        const QJsonObject result{{"rows", rows}, {"comment", doc.comment.join(u'\n')}};
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        return exitHalted;
    }

    // One tab-separated line per row: label, command, parameter; empty cells still produce their
    // tabs.
    for (int r = 1; r < table.RowCount(); ++r)
        out << table.GetCell(ProgramTable::ColLabel, r) << '\t'
            << table.GetCell(ProgramTable::ColCmd, r) << '\t'
            << table.GetCell(ProgramTable::ColParam, r) << '\n';
    // The comment block, with its blank line and heading, appears only when the comment has lines.
    if (!doc.comment.isEmpty()) {
        out << "\nKommentar:\n";
        for (const QString& line : doc.comment)
            out << line << '\n';
    }
    return exitHalted;
}

// Convert takes exactly two file names. The target's extension and name are checked before the
// source is read, so a bad target fails without touching the source.
int Convert(const QStringList& args) {
    QStringList files;
    for (const QString& arg : args) {
        // A lone "-" is taken as a file name, not as an option.
        if (arg.startsWith(u'-') && arg.size() > 1) RejectUnknown(arg);
        files << arg;
    }
    if (files.size() != 2)
        throw TUsageError{QStringLiteral("convert braucht genau zwei Dateien: EIN AUS.")};
    const TOutputFormat format = OutputFormatOf(files[1]);
    if (format == fmtUnknown)
        throw TUsageError{QStringLiteral("Unbekannte Zielendung bei \"%1\" "
                                         "(erlaubt: .tlp, .tlc, .txt).")
                              .arg(DisplayFileName(files[1]))};
    if (HasRawBytes(files[1]))
        throw TUsageError{QStringLiteral("Der Name der Zieldatei \"%1\" ist kein gültiges UTF-8; "
                                         "bitte einen anderen Namen angeben.")
                              .arg(DisplayFileName(files[1]))};
    const TCliDocument doc = ReadDocument(files[0]);
    switch (format) {
    case fmtNative:
        SaveProgram(files[1], *doc.table, doc.comment);
        break;
    case fmtExchange:
        // The exchange format receives only the table, so the comment is not passed on to a .tlc
        // target.
        ExportExchange(files[1], *doc.table);
        break;
    case fmtText:
        // The listing names the document as the window does: the file's
        // name, or "(importiert)" after an import.
        ExportText(files[1], DisplayFileName(doc.state.Filename), *doc.table, doc.comment);
        break;
    // Cannot be reached, because fmtUnknown was refused above; it only makes the switch complete.
    case fmtUnknown:
        break;
    }
    return exitHalted;
}

} // namespace

// --help, -h and --version are recognised only as the first argument. "run --help" goes to
// ParseRun, which reports "Unbekannte Option".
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
        if (command == "test") return Test(rest, out, err);
        throw TUsageError{QStringLiteral("Unbekannter Befehl \"%1\".").arg(command)};
    } catch (const TUsageError& e) {
        // Usage errors get the pointer to --help; file errors do not. Both return exitUsage (2).
        err << "tolvar-cli: " << DisplayFileName(e.Message()) << '\n'
            << "Hilfe: tolvar-cli --help\n";
    } catch (const TFileError& e) {
        err << "tolvar-cli: " << e.Message() << '\n';
    }
    return exitUsage;
}
