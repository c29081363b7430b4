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

namespace {
// `name` beside the executable, then in the installation's share folder.
QStringList ShippedCandidates(const QString& applicationDir, const QString& name) {
    const QDir dir(applicationDir);
    return {QDir::cleanPath(dir.filePath(name)),
            QDir::cleanPath(dir.filePath(QStringLiteral(TOLVAR_DATA_FROM_BIN) + u'/' + name))};
}

// The first of `candidates` that `exists` accepts, as an absolute path.
QString FirstExisting(const QStringList& candidates, bool (QFileInfo::*exists)() const) {
    for (const QString& path : candidates)
        if ((QFileInfo(path).*exists)()) return QFileInfo(path).absoluteFilePath();
    return QString();
}
} // namespace

QStringList HelpDocumentCandidates(const QString& applicationDir) {
    return ShippedCandidates(applicationDir, HelpDocumentName());
}

QString FindHelpDocument(const QString& applicationDir) {
    return FirstExisting(HelpDocumentCandidates(applicationDir), &QFileInfo::isFile);
}

QString ExampleFolderName() {
    return QStringLiteral("examples");
}

QStringList ExampleFolderCandidates(const QString& applicationDir) {
    return ShippedCandidates(applicationDir, ExampleFolderName());
}

QString FindExampleFolder(const QString& applicationDir) {
    return FirstExisting(ExampleFolderCandidates(applicationDir), &QFileInfo::isDir);
}
