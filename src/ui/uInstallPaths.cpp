#include "uInstallPaths.h"

#include "uVersion.h"

#include <QDir>
#include <QFileInfo>

// The share folder of the installation seen from its bin folder; set by
// CMake from GNUInstallDirs ("../share/tolvar" for the usual layout).
#ifndef TOLVAR_DATA_FROM_BIN
#define TOLVAR_DATA_FROM_BIN "../share/tolvar"
#endif

QString HelpDocumentName() {
    return QStringLiteral(TOLVAR_PRODUCT_NAME " - Kurzreferenz.pdf");
}

QStringList HelpDocumentCandidates(const QString& applicationDir) {
    const QDir dir(applicationDir);
    return {QDir::cleanPath(dir.filePath(HelpDocumentName())),
            QDir::cleanPath(
                dir.filePath(QStringLiteral(TOLVAR_DATA_FROM_BIN) + u'/' + HelpDocumentName()))};
}

QString FindHelpDocument(const QString& applicationDir) {
    for (const QString& path : HelpDocumentCandidates(applicationDir))
        if (QFileInfo(path).isFile()) return QFileInfo(path).absoluteFilePath();
    return QString();
}
