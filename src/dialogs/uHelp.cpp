#include "uHelp.h"

#include <QDesktopServices>

namespace {
TDesktopOpener& Opener() {
    static TDesktopOpener opener;
    return opener;
}
} // namespace

void SetDesktopOpener(TDesktopOpener opener) {
    Opener() = std::move(opener);
}

bool OpenWithDesktop(const QUrl& url) {
    if (Opener()) return Opener()(url);
    return QDesktopServices::openUrl(url);
}

QString HelpOpenFailedText() {
    return QStringLiteral("Fehler: Die Hilfe-Datei konnte nicht geöffnet werden.");
}

bool OpenHelpDocument(const QString& programFolder) {
    const QString path = FindHelpDocument(programFolder);
    return !path.isEmpty() && OpenWithDesktop(QUrl::fromLocalFile(path));
}
