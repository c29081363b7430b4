/*
 * Lists the compiled translations embedded under ":/i18n" whose names end in "_language.qm", as
 * absolute resource paths sorted by name.
 */
#include "uTranslationFiles.h"

#include <QDir>

QStringList TranslationFiles(const QString& language) {
    const QDir folder(QStringLiteral(":/i18n"));
    QStringList files;
    const QString pattern = QStringLiteral("*_%1.qm").arg(language);
    for (const QString& name : folder.entryList({pattern}, QDir::Files, QDir::Name))
        files.append(folder.absoluteFilePath(name));
    return files;
}
