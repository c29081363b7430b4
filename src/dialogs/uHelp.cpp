/*
 * Opens documents, above all the short reference, through the desktop. A settable opener can
 * replace the desktop. Otherwise OpenDocumentWithDesktop asks xdg-mime in the background for the
 * default program's desktop entry. It then finds that entry, expands its Exec line and starts the
 * program detached, so `done` learns whether a program really started. Where xdg-mime is missing
 * or cannot start, QDesktopServices decides instead.
 */
#include "uHelp.h"

#include "uDesktopEntry.h"
#include "uXdgFileTypeRegistrar.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {
// A function-local static, created on first use. An empty std::function here means the desktop's
// own opener is used.
TDesktopOpener& Opener() {
    static TDesktopOpener opener;
    return opener;
}

// How long the desktop may take to name a program before we give up.
constexpr int kQueryTimeoutMs = 15000;

// The arguments of an Exec line for one document, as a desktop launcher
// builds them; the program comes first.
QStringList ExpandFieldCodes(const QStringList& exec, const QString& entryPath,
                             const QString& document) {
    const QString url = QUrl::fromLocalFile(document).toString();
    const QString icon = DesktopEntryValue(entryPath, QStringLiteral("Icon"));
    QStringList result;
    bool documentGiven = false;
    // Example: exec {"viewer", "%i", "%F"} with no Icon value gives {"viewer", document}. %i is
    // dropped when the icon is empty.
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QString& arg = exec[i];
        if (i == 0) {
            result << arg;
        } else if (arg == QLatin1String("%f") || arg == QLatin1String("%F")) {
            result << document;
            documentGiven = true;
        } else if (arg == QLatin1String("%u") || arg == QLatin1String("%U")) {
            result << url;
            documentGiven = true;
        } else if (arg == QLatin1String("%i")) {
            if (!icon.isEmpty()) result << QStringLiteral("--icon") << icon;
        } else if (arg == QLatin1String("%c")) {
            result << DesktopEntryValue(entryPath, QStringLiteral("Name"));
        } else if (arg == QLatin1String("%k")) {
            result << entryPath;
        } else if (arg.size() == 2 && arg[0] == QLatin1Char('%')) {
            // Deprecated or unknown field codes are dropped.
        } else {
            // Codes inside a longer argument are replaced as text, so "--file=%f" becomes
            // "--file=" plus the path. Only %f and %u are handled this way.
            QString filled = arg;
            if (filled.contains(QLatin1String("%f")) || filled.contains(QLatin1String("%u")))
                documentGiven = true;
            filled.replace(QLatin1String("%f"), document).replace(QLatin1String("%u"), url);
            result << filled;
        }
    }
    // An Exec line that names no document still gets it, as the last argument.
    if (!documentGiven) result << document;
    return result;
}
} // namespace

void SetDesktopOpener(TDesktopOpener opener) {
    Opener() = std::move(opener);
}

bool OpenWithDesktop(const QUrl& url) {
    if (Opener()) return Opener()(url);
    return QDesktopServices::openUrl(url);
}

bool StartDesktopEntry(const QString& entryPath, const QString& document,
                       const QString& workingFolder) {
    QStringList exec;
    if (!SplitExecValue(DesktopEntryValue(entryPath, QStringLiteral("Exec")), exec)) return false;
    QStringList arguments = ExpandFieldCodes(exec, entryPath, document);
    // The first expanded argument is the program; the rest are passed to it.
    const QString program = arguments.takeFirst();
    // Detached, so the program outlives this process; the result only tells whether it started.
    return QProcess::startDetached(program, arguments, workingFolder);
}

void OpenDocumentWithDesktop(const QString& path, const QString& mimeType,
                             const QString& workingFolder, QObject* context, TOpenDone done) {
    const QUrl url = QUrl::fromLocalFile(path);
    if (Opener()) {
        done(Opener()(url));
        return;
    }
    // The desktop's own opener reports success as soon as it starts, also
    // when no program takes the document; so we ask for the default
    // program and start it ourselves, which tells whether it started.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty()) {
        done(QDesktopServices::openUrl(url));
        return;
    }
    // Parented to `context`, and the connections use `context` too, so no handler runs once
    // `context` is gone.
    auto* query = new QProcess(context);
    // The guard lets the timeout lambda see whether the query has already been deleted.
    const QPointer<QProcess> guard(query);
    QObject::connect(query, &QProcess::finished, context,
                     [query, path, workingFolder, done](int code, QProcess::ExitStatus status) {
                         query->deleteLater();
                         // Only the first output line is taken as the entry id. A non-zero exit or
                         // a crash gives an empty id, and so `done` hears false.
                         const QString id =
                             status == QProcess::NormalExit && code == 0
                                 ? QString::fromUtf8(query->readAllStandardOutput())
                                       .section(QLatin1Char('\n'), 0, 0)
                                       .trimmed()
                                 : QString();
                         const QString entry =
                             id.isEmpty() ? QString()
                                          : FindDesktopEntry(XdgDirsFromEnvironment(), id);
                         done(!entry.isEmpty() && StartDesktopEntry(entry, path, workingFolder));
                     });
    QObject::connect(query, &QProcess::errorOccurred, context,
                     [query, url, done](QProcess::ProcessError error) {
                         // After other errors, such as a crash or the kill below, finished still
                         // comes and reports. Only a failed start, after which finished does not
                         // come, falls back to the desktop opener.
                         if (error != QProcess::FailedToStart) return;
                         query->deleteLater();
                         done(QDesktopServices::openUrl(url));
                     });
    query->setStandardErrorFile(QProcess::nullDevice());
    query->start(tool, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // After 15 seconds a still-running query is killed. finished then arrives with a crash status,
    // so `done` hears false.
    QTimer::singleShot(kQueryTimeoutMs, query, [guard] {
        if (guard && guard->state() != QProcess::NotRunning) guard->kill();
    });
}

QString HelpOpenFailedText() {
    return QCoreApplication::translate("THelp",
                                       "Fehler: Die Hilfe-Datei konnte nicht geöffnet werden.");
}

QString HelpDocumentNameInLanguage() {
    return QCoreApplication::translate("THelp", "Tolvar Computer XP - Kurzreferenz.pdf");
}

QString FindHelpDocumentInLanguage(const QString& programFolder) {
    const QString name = HelpDocumentNameInLanguage();
    // The language's own file is looked for only when its name differs from the German one, next
    // to each German candidate in turn.
    if (name != HelpDocumentName())
        for (const QString& german : HelpDocumentCandidates(programFolder)) {
            const QFileInfo own(QFileInfo(german).dir(), name);
            if (own.isFile()) return own.absoluteFilePath();
        }
    return FindHelpDocument(programFolder);
}

void OpenHelpDocument(const QString& programFolder, QObject* context, TOpenDone done) {
    const QString path = FindHelpDocumentInLanguage(programFolder);
    if (path.isEmpty()) {
        done(false);
        return;
    }
    // The document's own folder becomes the working folder of the started program.
    OpenDocumentWithDesktop(path, QStringLiteral("application/pdf"), QFileInfo(path).absolutePath(),
                            context, std::move(done));
}
