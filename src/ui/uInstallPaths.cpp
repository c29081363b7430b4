#include "uInstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The share folder of the installation seen from its bin folder; set by
// CMake from GNUInstallDirs ("../share/tolvar" for the usual layout).
#ifndef TOLVAR_DATA_FROM_BIN
#define TOLVAR_DATA_FROM_BIN "../share/tolvar"
#endif

QString HelpDocumentName() {
    return QStringLiteral("Tolvar Computer XP - Kurzreferenz.pdf");
}

QStringList HelpDocumentCandidates(const QString& applicationDir) {
    const QDir dir(applicationDir);
    return {QDir::cleanPath(dir.filePath(HelpDocumentName())),
            QDir::cleanPath(
                dir.filePath(QStringLiteral(TOLVAR_DATA_FROM_BIN) + u'/' + HelpDocumentName()))};
}

QString FindHelpDocument(const QString& applicationDir) {
    const QStringList candidates = HelpDocumentCandidates(applicationDir);
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile()) return path;
    return candidates.first();
}

QString HelpDocumentPath() {
    return FindHelpDocument(QCoreApplication::applicationDirPath());
}
