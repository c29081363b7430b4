/*
 * Reads Qt translation files (.ts) and finds texts in use that have no finished translation.
 * ReadTsFile walks the XML with one QXmlStreamReader, passing it down through ReadContext to
 * ReadMessage, and each message is appended to the TTsFile being built. UntranslatedMessages then
 * checks each message with HasTranslation. ReadTranslationMap parses a line-based map of .ts files
 * and their folders. MissingTranslations copies a .ts file into a work folder, runs lupdate over
 * the folders into that copy, and checks the updated copy.
 */
#include "uTsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>

namespace {

// Expects the reader to stand on a <message> start element and leaves it at that element's end, so
// the numerus attribute must be read before the loop moves on. A message without a <translation>
// child is still appended, with an empty translation.
void ReadMessage(QXmlStreamReader& xml, const QString& context, TTsFile& file) {
    TTsMessage message;
    message.context = context;
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // A translation element without a type attribute counts as finished and still in use.
            message.unfinished = type == u"unfinished";
            message.retired = type == u"vanished" || type == u"obsolete";
            if (message.numerus) {
                // Only <numerusform> children are collected, and any other child is skipped, so
                // this inner loop ends at </translation>.
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"numerusform")
                        message.numerusForms.append(xml.readElementText());
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.translation = xml.readElementText();
            }
        } else {
            // Skipping unknown children such as comments keeps readNextStartElement at the
            // message's own nesting level.
            xml.skipCurrentElement();
        }
    }
    file.messages.append(message);
}

// A message that comes before the context's <name> element gets an empty context.
void ReadContext(QXmlStreamReader& xml, TTsFile& file) {
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"name")
            name = xml.readElementText();
        else if (xml.name() == u"message")
            ReadMessage(xml, name, file);
        else
            xml.skipCurrentElement();
    }
}

}  // namespace

TTsFile ReadTsFile(const QString& path) {
    TTsFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("%1: lässt sich nicht öffnen (%2)").arg(path, in.errorString());
        return file;
    }
    QXmlStreamReader xml(&in);
    // readNextStartElement passes over the XML declaration and DOCTYPE, so the first element it
    // finds must be the TS root.
    if (!xml.readNextStartElement() || xml.name() != u"TS") {
        file.error = QStringLiteral("%1: ist keine Übersetzungsdatei (.ts)").arg(path);
        return file;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == u"context")
            ReadContext(xml, file);
        else
            xml.skipCurrentElement();
    }
    // A parse error ends the loops early. The messages read up to that point stay in the file, but
    // because the error is set, callers report the error instead of checking them.
    if (xml.hasError()) {
        file.error = QStringLiteral("%1:%2: %3")
                         .arg(path)
                         .arg(xml.lineNumber())
                         .arg(xml.errorString());
    }
    return file;
}

// For example, plural forms ["Datei", ""] give false, and a plural message with no forms at all
// also gives false.
bool HasTranslation(const TTsMessage& message) {
    if (message.unfinished) return false;
    if (!message.numerus) return !message.translation.isEmpty();
    if (message.numerusForms.isEmpty()) return false;
    for (const QString& form : message.numerusForms)
        if (form.isEmpty()) return false;
    return true;
}

QStringList UntranslatedMessages(const TTsFile& file) {
    QStringList lines;
    for (const TTsMessage& message : file.messages) {
        // Retired messages are skipped even when they have no translation.
        if (message.retired || HasTranslation(message)) continue;
        lines.append(QStringLiteral("%1: „%2“").arg(message.context, message.source));
    }
    return lines;
}

TTranslationMap ReadTranslationMap(const QString& path, const QString& root) {
    TTranslationMap map;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        map.error = QStringLiteral("%1: lässt sich nicht öffnen (%2)").arg(path, in.errorString());
        return map;
    }
    const QDir mapFolder = QFileInfo(path).absoluteDir();
    const QDir rootFolder(root);
    int lineNumber = 0;
    while (!in.atEnd()) {
        ++lineNumber;
        QString line = QString::fromUtf8(in.readLine());
        // When there is no '#', indexOf returns -1 and left(-1) keeps the whole line.
        line = line.left(line.indexOf(u'#')).trimmed();
        if (line.isEmpty()) continue;
        const qsizetype colon = line.indexOf(u':');
        const QStringList folders =
            line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts);
        // A colon index of -1 (no colon) or 0 (empty file name) rejects the line. For example,
        // "de.ts: src ui" gives mapFolder/de.ts with the folders root/src and root/ui.
        if (colon <= 0 || folders.isEmpty()) {
            map.error = QStringLiteral("%1:%2: erwartet „datei.ts: ordner ...“")
                            .arg(path)
                            .arg(lineNumber);
            return map;
        }
        TTranslationUnit unit;
        unit.tsFile = mapFolder.absoluteFilePath(line.left(colon).trimmed());
        for (const QString& folder : folders)
            unit.folders.append(QDir::cleanPath(rootFolder.absoluteFilePath(folder)));
        map.units.append(unit);
    }
    return map;
}

TMissingTranslations MissingTranslations(const QString& lupdate, const QStringList& folders,
                                         const QString& tsFile, const QString& workFolder) {
    TMissingTranslations result;
    const QString copy = QDir(workFolder).absoluteFilePath(QFileInfo(tsFile).fileName());
    // The old copy is removed so that a stale file from an earlier run is neither read when tsFile
    // does not exist nor blocks QFile::copy, which does not overwrite.
    QFile::remove(copy);
    if (QFileInfo::exists(tsFile) && !QFile::copy(tsFile, copy)) {
        result.error = QStringLiteral("%1: lässt sich nicht nach %2 kopieren").arg(tsFile, copy);
        return result;
    }
    // A copy from a read-only source tree stays read-only; lupdate writes it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("-silent"),          QStringLiteral("-locations"),
                          QStringLiteral("none"),             QStringLiteral("-source-language"),
                          QStringLiteral("de"),               QStringLiteral("-target-language"),
                          QStringLiteral("en")};
    arguments << folders << QStringLiteral("-ts") << copy;
    process.start(lupdate, arguments);
    // The tool is given up to 120 seconds. A timeout, a crash or a non-zero exit code becomes an
    // error that includes lupdate's merged output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        result.error = QStringLiteral("%1 ist gescheitert: %2 %3")
                           .arg(lupdate, process.errorString(),
                                QString::fromLocal8Bit(process.readAll()));
        return result;
    }
    if (!QFileInfo::exists(copy)) return result;  // no text in the folders
    const TTsFile updated = ReadTsFile(copy);
    if (!updated.error.isEmpty()) {
        result.error = updated.error;
        return result;
    }
    // The list is computed from the updated copy, so it reflects the current sources rather than
    // tsFile itself.
    result.missing = UntranslatedMessages(updated);
    return result;
}
