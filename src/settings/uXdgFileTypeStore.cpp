/*
 * Presents the XDG files as a registry-style key tree: ParseKey turns a backslash path into an
 * extension key, a type key, or a type's DefaultIcon or Shell\Open\Command subkey. CreateKey,
 * CreateSubKey and OpenKey set fCurrent, which WriteDefault and ReadDefault then act on, so one of
 * them must come first; CloseKey clears it. Extensions and type names live in the user's MIME
 * package, a command lives in our own desktop entry plus a default in mimeapps.list, and an icon
 * copies the program picture into the user's theme. Every call rereads the files, and
 * AnnounceChange refreshes the databases afterwards.
 */
#include "uXdgFileTypeStore.h"

#include "uDesktopEntry.h"
#include "uVersion.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

const QString TXdgFileTypeStore::kDesktopId = QStringLiteral("org.example.tolvar.desktop");
const QString TXdgFileTypeStore::kIconName = QStringLiteral("org.example.tolvar");
const QString TXdgFileTypeStore::kPackageName = QStringLiteral("org.example.tolvar.xml");

namespace {
const QString kMimeNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
// The mimeapps.list section whose lines give each type's default applications.
const QString kDefaultSection = QStringLiteral("[Default Applications]");

// Empty or relative values fail isAbsolutePath and fall back; XDG_CONFIG_HOME=conf, for example,
// gives the home folder's .config.
QString DirFromEnv(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : fallback;
}

// The package and database form of an extension: ".tlc" gives "*.tlc".
QString GlobOf(const QString& ext) {
    return QLatin1Char('*') + ext;
}

// Missing parent folders are created first; QSaveFile replaces the target only in commit, so a
// failed write leaves the old file whole and commit returns false.
bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

// True when the file is already gone, so removing twice succeeds.
bool RemoveFileIfThere(const QString& path) {
    return !QFileInfo::exists(path) || QFile::remove(path);
}

// A missing or unreadable file gives no lines; text ending in a newline gives a last empty string.
QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// Drops trailing empty lines and ends with exactly one newline: a file "a\nb\n" read as ["a", "b",
// ""] is written back as "a\nb\n" instead of gaining a blank line each time.
QByteArray JoinLines(QStringList lines) {
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Our desktop entry: the Exec value as stored and the MIME types listed.
struct TDesktopEntry {
    // Kept as stored, still escaped, so it is written back unchanged.
    QString execRaw;
    QStringList mimeTypes;
};

// Takes the Exec and MimeType lines wherever they stand, untrimmed and unescaped; a later line
// overwrites an earlier one, and mid skips the key with its equals sign (5 and 9 characters). A
// missing file gives an empty entry.
TDesktopEntry ReadDesktopEntry(const QString& path) {
    TDesktopEntry entry;
    for (const QString& line : ReadLines(path)) {
        if (line.startsWith(QLatin1String("Exec=")))
            entry.execRaw = line.mid(5);
        else if (line.startsWith(QLatin1String("MimeType=")))
            entry.mimeTypes = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return entry;
}

bool WriteDesktopEntry(const QString& path, const TDesktopEntry& entry) {
    // An entry with no types or no command is removed rather than written, which is how DeleteType
    // drops the file once its last type goes.
    if (entry.mimeTypes.isEmpty() || entry.execRaw.isEmpty()) return RemoveFileIfThere(path);
    QStringList mimeTypes;
    // Each type is escaped here, while Exec goes out as stored since it is held already escaped.
    for (const QString& mime : entry.mimeTypes)
        mimeTypes << EscapeDesktopValue(mime);
    const QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.0"),
        QStringLiteral("Name=") + EscapeDesktopValue(QStringLiteral(TOLVAR_PRODUCT_NAME)),
        QStringLiteral("Comment=") +
            EscapeDesktopValue(QStringLiteral("Simulator einer einfachen Registermaschine")),
        QStringLiteral("Exec=") + entry.execRaw,
        QStringLiteral("Icon=") + EscapeDesktopValue(TXdgFileTypeStore::kIconName),
        QStringLiteral("Terminal=false"),
        QStringLiteral("Categories=Education;"),
        QStringLiteral("MimeType=") + mimeTypes.join(QLatin1Char(';')) + QLatin1Char(';'),
    };
    return WriteWholeFile(path, JoinLines(lines));
}

// Sets (or, with set false, takes out) our desktop entry as the default
// application for `mime`; every other line of the list stays as it was.
bool UpdateMimeApps(const QString& path, const QString& mime, bool set) {
    // The list is edited line by line; the section is the first line equal to the header once
    // surrounding spaces are trimmed.
    QStringList lines = ReadLines(path);
    const QString prefix = mime + QLatin1Char('=');
    const QString ours = TXdgFileTypeStore::kDesktopId + QLatin1Char(';');
    qsizetype section = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == kDefaultSection) {
            section = i;
            break;
        }
    }
    qsizetype found = -1;
    if (section >= 0) {
        // The type's line is sought only up to the next section header; the prefix match is on the
        // untrimmed line, so only a line starting with "type=" at its first character is found.
        for (qsizetype i = section + 1; i < lines.size(); ++i) {
            if (lines[i].trimmed().startsWith(QLatin1Char('['))) break;
            if (lines[i].startsWith(prefix)) {
                found = i;
                break;
            }
        }
    }
    if (set) {
        if (found >= 0) {
            // An existing line is replaced whole, so our entry becomes the only default listed for
            // the type.
            lines[found] = prefix + ours;
        } else if (section >= 0) {
            // A missing line goes right under the section header.
            lines.insert(section + 1, prefix + ours);
        } else {
            // With no section, trailing blank lines are dropped, one blank line separates any old
            // content, and the section is added at the end with the type's line.
            while (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            if (!lines.isEmpty()) lines << QString();
            lines << kDefaultSection << prefix + ours;
        }
    } else {
        // Taking out a default that is not there writes nothing and succeeds.
        if (found < 0) return true;
        QStringList apps =
            lines[found].mid(prefix.size()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Only our id leaves: "t/x=a.desktop;ours;" becomes "t/x=a.desktop;", and a line left with
        // no application is removed whole; a line without our id writes nothing.
        if (!apps.removeAll(TXdgFileTypeStore::kDesktopId)) return true;
        if (apps.isEmpty())
            lines.removeAt(found);
        else
            lines[found] = prefix + apps.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    return WriteWholeFile(path, JoinLines(lines));
}

// The program path out of an open command "\"path\" \"%1\"".
bool SplitCommand(const QString& command, QString& exePath, QString& param) {
    // For the command "/a/b" "%1" with its quotes, the last quote-space-quote stands at 5, so
    // exePath is the 4 characters from 1, /a/b, and param is %1 plus the closing quote, which chop
    // removes. A command not wrapped in quotes, or with the separator at 0, fails.
    const QString separator = QStringLiteral("\" \"");
    const qsizetype split = command.lastIndexOf(separator);
    if (!command.startsWith(QLatin1Char('"')) || !command.endsWith(QLatin1Char('"')) || split < 1)
        return false;
    exePath = command.mid(1, split - 1);
    param = command.mid(split + separator.size());
    param.chop(1);
    return !exePath.isEmpty();
}

// A tool that is not installed is skipped; output is discarded, a run past 60 seconds is killed,
// and one more wait of up to a second follows.
void RunTool(const QString& name, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) process.kill();
    process.waitForFinished(1000);
}
} // namespace

// Each XDG_DATA_DIRS entry is kept, in order, only when absolute; if none is left, the two default
// folders are used.
TXdgDirs XdgDirsFromEnvironment() {
    const QString home = QDir::homePath();
    TXdgDirs dirs;
    dirs.dataHome = DirFromEnv("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    dirs.configHome = DirFromEnv("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    for (const QString& dir :
         qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) dirs.dataDirs << dir;
    if (dirs.dataDirs.isEmpty())
        dirs.dataDirs =
            QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return dirs;
}

TXdgFileTypeStore::TXdgFileTypeStore(TXdgDirs dirs) : fDirs(std::move(dirs)) {}

// Exact, case-sensitive match on the two type names; ParseKey and ReadDefault both rely on this
// mapping in each direction.
QString TXdgFileTypeStore::MimeTypeOf(const QString& typeName) {
    if (typeName == QLatin1String("Tolvar - Program"))
        return QStringLiteral("application/x-tolvar-program");
    if (typeName == QLatin1String("TLC-Datei")) return QStringLiteral("application/x-tolvar-tlc");
    return {};
}

QString TXdgFileTypeStore::PackagePath() const {
    return fDirs.dataHome + QStringLiteral("/mime/packages/") + kPackageName;
}
// The entry's file name is kDesktopId, the same id UpdateMimeApps writes into mimeapps.list.
QString TXdgFileTypeStore::DesktopEntryPath() const {
    return fDirs.dataHome + QStringLiteral("/applications/") + kDesktopId;
}
QString TXdgFileTypeStore::MimeAppsPath() const {
    return fDirs.configHome + QStringLiteral("/mimeapps.list");
}
// The one application picture WriteType names for every type.
QString TXdgFileTypeStore::IconPath() const {
    return fDirs.dataHome + QStringLiteral("/icons/hicolor/scalable/apps/") + kIconName +
           QStringLiteral(".svg");
}

// Splits on backslashes, ignoring empty parts, so "\.tlc\" reads like ".tlc". A single part
// starting with a dot and longer than the dot is an extension key; "." alone is not.
TXdgFileTypeStore::TKey TXdgFileTypeStore::ParseKey(const QString& path) const {
    TKey key;
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return key;
    if (parts.size() == 1 && parts[0].startsWith(QLatin1Char('.')) && parts[0].size() > 1) {
        key.kind = kkExt;
        key.ext = parts[0];
        return key;
    }
    // A type key is one of our type names, or a MIME type that another
    // program's glob named.
    key.mime = MimeTypeOf(parts[0]);
    if (key.mime.isEmpty() && parts[0].contains(QLatin1Char('/'))) key.mime = parts[0];
    if (key.mime.isEmpty()) return key;
    // The rest picks the kind without case: nothing is the type itself, DefaultIcon and
    // Shell\Open\Command the two subkeys; any other rest leaves the kind as TKey() made it.
    // "TLC-Datei\DefaultIcon" gives application/x-tolvar-tlc with kkIcon.
    const QString rest = parts.mid(1).join(QLatin1Char('\\'));
    if (rest.isEmpty())
        key.kind = kkType;
    else if (rest.compare(QLatin1String("DefaultIcon"), Qt::CaseInsensitive) == 0)
        key.kind = kkIcon;
    else if (rest.compare(QLatin1String("Shell\\Open\\Command"), Qt::CaseInsensitive) == 0)
        key.kind = kkCommand;
    return key;
}

// Walks mime-info, then each mime-type, then its children; only an untranslated comment is taken,
// an entry without a type is dropped, and a missing file gives an empty list.
QList<TXdgFileTypeStore::TMimeEntry> TXdgFileTypeStore::ReadPackage() const {
    QList<TMimeEntry> entries;
    QFile file(PackagePath());
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("mime-info")) break;
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("mime-type")) {
                xml.skipCurrentElement();
                continue;
            }
            TMimeEntry entry;
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("comment") &&
                    !xml.attributes().hasAttribute(QLatin1String("xml:lang")))
                    entry.comment = xml.readElementText();
                else if (xml.name() == QLatin1String("glob")) {
                    entry.globs << xml.attributes().value(QLatin1String("pattern")).toString();
                    xml.skipCurrentElement();
                } else if (xml.name() == QLatin1String("icon")) {
                    entry.icon = xml.attributes().value(QLatin1String("name")).toString();
                    xml.skipCurrentElement();
                } else
                    xml.skipCurrentElement();
            }
            if (!entry.type.isEmpty()) entries << entry;
        }
    }
    return entries;
}

bool TXdgFileTypeStore::WritePackage(const QList<TMimeEntry>& entries) const {
    // With no entries left the file is removed rather than written empty.
    if (entries.isEmpty()) return RemoveFileIfThere(PackagePath());
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Making the namespace the default and writing every element in it gives unprefixed tags, as
    // the shared MIME info format uses.
    xml.writeDefaultNamespace(kMimeNamespace);
    xml.writeStartElement(kMimeNamespace, QStringLiteral("mime-info"));
    for (const TMimeEntry& entry : entries) {
        xml.writeStartElement(kMimeNamespace, QStringLiteral("mime-type"));
        xml.writeAttribute(QStringLiteral("type"), entry.type);
        if (!entry.comment.isEmpty())
            xml.writeTextElement(kMimeNamespace, QStringLiteral("comment"), entry.comment);
        if (!entry.icon.isEmpty()) {
            xml.writeEmptyElement(kMimeNamespace, QStringLiteral("icon"));
            xml.writeAttribute(QStringLiteral("name"), entry.icon);
        }
        for (const QString& glob : entry.globs) {
            xml.writeEmptyElement(kMimeNamespace, QStringLiteral("glob"));
            xml.writeAttribute(QStringLiteral("pattern"), glob);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return WriteWholeFile(PackagePath(), bytes);
}

// User folder first, then the system folders; the first matching glob wins. For ".foo", the globs2
// line "50:text/x-foo:*.foo" has first 1, fields[2] matches and fields[1] is returned; in the
// older globs file first is 0.
QString TXdgFileTypeStore::DatabaseMimeOf(const QString& ext) const {
    const QString glob = GlobOf(ext);
    for (const QString& dir : QStringList{fDirs.dataHome} + fDirs.dataDirs) {
        // globs2: "weight:type:glob[:flags]"; the older globs: "type:glob".
        const QString base = dir + QStringLiteral("/mime/");
        const bool v2 = QFileInfo::exists(base + QStringLiteral("globs2"));
        for (const QString& line :
             ReadLines(base + (v2 ? QStringLiteral("globs2") : QStringLiteral("globs")))) {
            if (line.startsWith(QLatin1Char('#'))) continue;
            const QStringList fields = line.split(QLatin1Char(':'));
            const qsizetype first = v2 ? 1 : 0;
            if (fields.size() < first + 2) continue;
            if (fields[first + 1].compare(glob, Qt::CaseInsensitive) == 0) return fields[first];
        }
    }
    return {};
}

// A type is known when it stands as a whole line of a folder's mime/types list; the match is exact
// and case-sensitive.
bool TXdgFileTypeStore::DatabaseKnowsType(const QString& mime) const {
    for (const QString& dir : QStringList{fDirs.dataHome} + fDirs.dataDirs)
        if (ReadLines(dir + QStringLiteral("/mime/types")).contains(mime)) return true;
    return false;
}

bool TXdgFileTypeStore::KeyExists(const QString& path) {
    const TKey key = ParseKey(path);
    const QList<TMimeEntry> package = ReadPackage();
    // An extension exists when our package or any database has its glob; a type when our package
    // or a database lists it; an icon only when our package entry names one; a command only when
    // our desktop entry lists the type.
    switch (key.kind) {
    case kkExt:
        for (const TMimeEntry& entry : package)
            if (entry.globs.contains(GlobOf(key.ext), Qt::CaseInsensitive)) return true;
        return !DatabaseMimeOf(key.ext).isEmpty();
    case kkType:
        for (const TMimeEntry& entry : package)
            if (entry.type == key.mime) return true;
        return DatabaseKnowsType(key.mime);
    case kkIcon:
        for (const TMimeEntry& entry : package)
            if (entry.type == key.mime) return !entry.icon.isEmpty();
        return false;
    case kkCommand:
        return ReadDesktopEntry(DesktopEntryPath()).mimeTypes.contains(key.mime);
    case kkNone:
        break;
    }
    return false;
}

bool TXdgFileTypeStore::CreateKey(const QString& path) {
    // Nothing is written here: the key only becomes current, and WriteDefault brings it into
    // being, so any path ParseKey can place succeeds even when KeyExists denies it.
    fCurrent = ParseKey(path);
    return fCurrent.kind != kkNone;
}

bool TXdgFileTypeStore::CreateSubKey(const QString& name) {
    // Only a type key holds subkeys: with current type application/x-tolvar-tlc, "DefaultIcon"
    // gives the path "application/x-tolvar-tlc\DefaultIcon", whose slash makes ParseKey take the
    // MIME type as it stands and return kkIcon. Any other current key is reset and the call fails.
    if (fCurrent.kind != kkType) {
        fCurrent = TKey();
        return false;
    }
    return CreateKey(fCurrent.mime + QLatin1Char('\\') + name);
}

bool TXdgFileTypeStore::OpenKey(const QString& path) {
    // Reset first, so a failed open leaves no key of the earlier call open.
    fCurrent = TKey();
    if (!KeyExists(path)) return false;
    fCurrent = ParseKey(path);
    return true;
}

bool TXdgFileTypeStore::WriteDefault(const QString& value) {
    switch (fCurrent.kind) {
    case kkExt:
        return WriteExtension(fCurrent.ext, value);
    case kkType:
        return WriteType(fCurrent.mime, value, false);
    case kkIcon:
        // The value is ignored; the type always gets the program's themed icon.
        return WriteType(fCurrent.mime, QString(), true);
    case kkCommand:
        return WriteCommand(fCurrent.mime, value);
    case kkNone:
        break;
    }
    return false;
}

QString TXdgFileTypeStore::ReadDefault() {
    if (fCurrent.kind == kkExt) {
        // Our package decides first, the last entry holding the glob winning, then the databases.
        QString mime;
        for (const TMimeEntry& entry : ReadPackage())
            if (entry.globs.contains(GlobOf(fCurrent.ext), Qt::CaseInsensitive)) mime = entry.type;
        if (mime.isEmpty()) mime = DatabaseMimeOf(fCurrent.ext);
        // Our own types answer with their type names, as they were written.
        for (const char* name : {"Tolvar - Program", "TLC-Datei"})
            if (MimeTypeOf(QLatin1String(name)) == mime) return QLatin1String(name);
        // Other programs' types answer with the MIME type itself, which ParseKey accepts back as a
        // type key.
        return mime;
    }
    // A type answers with its package comment; types known only to a database, and icon and
    // command keys, answer empty.
    if (fCurrent.kind == kkType)
        for (const TMimeEntry& entry : ReadPackage())
            if (entry.type == fCurrent.mime) return entry.comment;
    return {};
}

bool TXdgFileTypeStore::WriteExtension(const QString& ext, const QString& typeName) {
    const QString mime = MimeTypeOf(typeName);
    // Only our two type names can be written; any other value fails without touching the package.
    if (mime.isEmpty()) return false;
    QList<TMimeEntry> entries = ReadPackage();
    // An extension names one type: take its glob out of any other.
    for (TMimeEntry& entry : entries)
        entry.globs.removeIf(
            [&](const QString& g) { return g.compare(GlobOf(ext), Qt::CaseInsensitive) == 0; });
    // A new entry takes the type name as its comment; an existing entry keeps its comment and only
    // gains the glob.
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const TMimeEntry& e) { return e.type == mime; });
    if (it == entries.end()) {
        entries << TMimeEntry{mime, typeName, QString(), {}};
        it = entries.end() - 1;
    }
    it->globs << GlobOf(ext);
    return WritePackage(entries);
}

bool TXdgFileTypeStore::WriteType(const QString& mime, const QString& comment, bool icon) {
    QList<TMimeEntry> entries = ReadPackage();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const TMimeEntry& e) { return e.type == mime; });
    // A missing entry is created, so a type's name or icon can be written before any extension
    // names it.
    if (it == entries.end()) {
        entries << TMimeEntry{mime, QString(), QString(), {}};
        it = entries.end() - 1;
    }
    if (icon) {
        // The desktop has no icons inside program files: the type gets the
        // program's themed icon.
        it->icon = kIconName;
        // A failed copy fails the call before the package is written, so the package does not name
        // an icon whose copy failed.
        if (!InstallIcon()) return false;
    } else {
        it->comment = comment;
    }
    return WritePackage(entries);
}

bool TXdgFileTypeStore::WriteCommand(const QString& mime, const QString& command) {
    QString exePath, param;
    // Only the quoted form "path" "%1" is accepted; anything else fails with nothing written.
    if (!SplitCommand(command, exePath, param)) return false;
    // "%1" is the document; the desktop passes it as one local file.
    if (param != QLatin1String("%1")) return false;
    TDesktopEntry entry = ReadDesktopEntry(DesktopEntryPath());
    // Exec is rebuilt as the quoted program followed by %f, then escaped; the type joins the
    // entry's list once. The entry is written before mimeapps.list, and the list is left alone
    // when the entry fails.
    entry.execRaw = EscapeDesktopValue(QuoteExecArgument(exePath) + QStringLiteral(" %f"));
    if (!entry.mimeTypes.contains(mime)) entry.mimeTypes << mime;
    return WriteDesktopEntry(DesktopEntryPath(), entry) &&
           UpdateMimeApps(MimeAppsPath(), mime, true);
}

bool TXdgFileTypeStore::DeleteExtension(const QString& ext) {
    // The glob leaves every entry of our package, while an entry left with no glob stays; found
    // records whether any entry held it, and without one nothing is written and false returned.
    QList<TMimeEntry> entries = ReadPackage();
    bool found = false;
    for (TMimeEntry& entry : entries)
        found |= entry.globs.removeIf([&](const QString& g) {
            return g.compare(GlobOf(ext), Qt::CaseInsensitive) == 0;
        }) > 0;
    // Another program's glob in the system's database is not ours to delete.
    return found && WritePackage(entries);
}

bool TXdgFileTypeStore::DeleteType(const QString& mime) {
    QList<TMimeEntry> entries = ReadPackage();
    // A type missing from our package fails. Otherwise the steps run in order and stop at the
    // first failure: package, desktop entry (removed once its last type goes), then mimeapps.list.
    const qsizetype removed = entries.removeIf([&](const TMimeEntry& e) { return e.type == mime; });
    if (removed == 0) return false;
    if (!WritePackage(entries)) return false;
    TDesktopEntry entry = ReadDesktopEntry(DesktopEntryPath());
    entry.mimeTypes.removeAll(mime);
    if (!WriteDesktopEntry(DesktopEntryPath(), entry)) return false;
    if (!UpdateMimeApps(MimeAppsPath(), mime, false)) return false;
    // The themed icon goes with the last registration.
    if (entries.isEmpty() && entry.mimeTypes.isEmpty()) return RemoveFileIfThere(IconPath());
    return true;
}

bool TXdgFileTypeStore::InstallIcon() const {
    QFile source(QStringLiteral(":/icons/app.svg"));
    // Without the picture (a library test), the icon name alone is written.
    if (!source.open(QIODevice::ReadOnly)) return true;
    return WriteWholeFile(IconPath(), source.readAll());
}

bool TXdgFileTypeStore::DeleteKeyTree(const QString& path) {
    const TKey key = ParseKey(path);
    // Only extension and type keys can be deleted; a type's icon and command leave with
    // DeleteType, and any other key fails.
    if (key.kind == kkExt) return DeleteExtension(key.ext);
    if (key.kind == kkType) return DeleteType(key.mime);
    return false;
}

void TXdgFileTypeStore::CloseKey() {
    fCurrent = TKey();
}

// Each tool runs only on a folder that exists; a missing tool is skipped and failures are ignored,
// so the call cannot fail.
void TXdgFileTypeStore::AnnounceChange() {
    const QString mimeDir = fDirs.dataHome + QStringLiteral("/mime");
    if (QFileInfo::exists(mimeDir + QStringLiteral("/packages")))
        RunTool(QStringLiteral("update-mime-database"), {mimeDir});
    const QString appsDir = fDirs.dataHome + QStringLiteral("/applications");
    if (QFileInfo::exists(appsDir)) RunTool(QStringLiteral("update-desktop-database"), {appsDir});
}
