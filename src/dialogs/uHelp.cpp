#include "uHelp.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {
TDesktopOpener& Opener() {
    static TDesktopOpener opener;
    return opener;
}
} // namespace

void SetDesktopOpener(TDesktopOpener opener) {
    Opener() = std::move(opener);
}

bool DesktopHasProgramFor(const QString& mimeType) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty()) return true; // nothing to ask: the opener decides
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(mimeType);
    return true;
#endif
}

bool OpenWithDesktop(const QUrl& url) {
    if (Opener()) return Opener()(url);
    // A Linux desktop's opener starts, and so reports success, even when no
    // program takes the document: ask for one first.
    if (url.isLocalFile() &&
        !DesktopHasProgramFor(QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()))
        return false;
    return QDesktopServices::openUrl(url);
}

QString HelpOpenFailedText() {
    return QStringLiteral("Fehler: Die Hilfe-Datei konnte nicht geöffnet werden.");
}

bool OpenHelpDocument(const QString& programFolder) {
    const QString path = FindHelpDocument(programFolder);
    return !path.isEmpty() && OpenWithDesktop(QUrl::fromLocalFile(path));
}
