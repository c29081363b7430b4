/*
 * Reads and edits the [Default Applications] section of a mimeapps.list file, held as a list of
 * lines. Find locates the first such section and the first line for the MIME type inside it. IdsOf
 * turns that line into ids and LineOf turns ids back into a line. Each edit reads the whole file,
 * changes or adds at most one line, and rewrites the file.
 */
#include "uMimeAppsList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString kDefaultSection = QStringLiteral("[Default Applications]");

QStringList ReadLines(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as no lines, so an edit then writes a new file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

bool WriteLines(const QString& path, QStringList lines) {
    // Trailing empty lines are dropped and exactly one newline is appended, so repeated edits
    // don't make the file's end grow.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old list in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return file.commit();
}

// Where the section and the line of `mime` are; -1 for missing ones.
struct TPlace {
    qsizetype section = -1;
    qsizetype line = -1;
};

TPlace Find(const QStringList& lines, const QString& mime) {
    TPlace place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == kDefaultSection) {
            place.section = i;
            break;
        }
    }
    if (place.section < 0) return place;
    // The search stops at the next group header. The test equals > 0 skips lines that begin with
    // '='.
    for (qsizetype i = place.section + 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QLatin1Char('['))) break;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == mime) {
            place.line = i;
            break;
        }
    }
    return place;
}

QStringList IdsOf(const QString& line) {
    const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1);
    QStringList ids;
    // Empty entries and the blanks around each id are dropped. Example: "x/y=a.desktop;
    // b.desktop;;" gives a.desktop and b.desktop.
    for (const QString& id : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty()) ids << id.trimmed();
    return ids;
}

QString LineOf(const QString& mime, const QStringList& ids) {
    // The line always ends with ';'. Example: x/y with ids a and b gives "x/y=a;b;".
    return mime + QLatin1Char('=') + ids.join(QLatin1Char(';')) + QLatin1Char(';');
}
} // namespace

QStringList DefaultApplications(const QString& path, const QString& mime) {
    const QStringList lines = ReadLines(path);
    const TPlace place = Find(lines, mime);
    return place.line < 0 ? QStringList() : IdsOf(lines[place.line]);
}

bool PutDefaultApplicationFirst(const QString& path, const QString& mime, const QString& id) {
    QStringList lines = ReadLines(path);
    const TPlace place = Find(lines, mime);
    if (place.line >= 0) {
        QStringList ids = IdsOf(lines[place.line]);
        // If id is already first, nothing is written. Otherwise every copy of id moves to the
        // front. Example: [b, a] with id a becomes [a, b].
        if (ids.value(0) == id) return true;
        ids.removeAll(id);
        ids.prepend(id);
        lines[place.line] = LineOf(mime, ids);
    } else if (place.section >= 0) {
        // The new line goes directly after the section header.
        lines.insert(place.section + 1, LineOf(mime, {id}));
    } else {
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        // A blank line separates the new section from the text before it.
        if (!lines.isEmpty()) lines << QString();
        lines << kDefaultSection << LineOf(mime, {id});
    }
    return WriteLines(path, lines);
}

bool RemoveDefaultApplications(const QString& path, const QString& mime, const QStringList& ids) {
    QStringList lines = ReadLines(path);
    const TPlace place = Find(lines, mime);
    if (place.line < 0) return true;
    QStringList listed = IdsOf(lines[place.line]);
    qsizetype removed = 0;
    for (const QString& id : ids)
        removed += listed.removeAll(id);
    // If none of the ids was listed, the file is not rewritten.
    if (removed == 0) return true;
    if (listed.isEmpty())
        lines.removeAt(place.line);
    else
        lines[place.line] = LineOf(mime, listed);
    return WriteLines(path, lines);
}
