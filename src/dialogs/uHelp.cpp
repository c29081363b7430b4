#include "uHelp.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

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

QString HelpDocumentName() {
    return QStringLiteral("Tolvar Computer XP - Kurzreferenz.pdf");
}

QString HelpOpenFailedText() {
    return QStringLiteral("Fehler: Die Hilfe-Datei konnte nicht geöffnet werden.");
}

QString FindHelpDocument(const QString& programFolder) {
    const QDir folder(programFolder);
    for (const QString& candidate :
         {folder.filePath(HelpDocumentName()),
          folder.filePath(QStringLiteral("../share/tolvar/") + HelpDocumentName())}) {
        const QFileInfo info(candidate);
        if (info.isFile()) return QDir::cleanPath(info.absoluteFilePath());
    }
    return QString();
}

bool OpenHelpDocument(const QString& programFolder) {
    const QString path = FindHelpDocument(programFolder);
    return !path.isEmpty() && OpenWithDesktop(QUrl::fromLocalFile(path));
}
