/*
 * Links file extensions to this program on a freedesktop desktop by editing only files under the
 * user's XDG folders, keeping no state between calls beyond the folder set fDirs. Link rewrites
 * the MIME package read by ReadPackage, installs the document icon, chooses an entry id with
 * EntryIdFor, then either writes the user entry or takes the type out of it, and last puts that id
 * first in mimeapps.list. Unlink takes the glob back out and, once a type has no glob left,
 * removes its package entry, icon, user-entry listing and defaults. Every method rereads the files
 * it edits, so calls may come in any order; Announce refreshes the databases afterwards.
 */
#include "uXdgFileTypeRegistrar.h"

#include "uDesktopEntry.h"
#include "uMimeAppsList.h"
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

const QString TXdgFileTypeRegistrar::kPackagedId = QStringLiteral("org.example.tolvar.desktop");
const QString TXdgFileTypeRegistrar::kUserId = QStringLiteral("org.example.tolvar.user.desktop");
const QString TXdgFileTypeRegistrar::kPackageName = QStringLiteral("org.example.tolvar.xml");

namespace {
const QString kMimeNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kAppIconName = QStringLiteral("org.example.tolvar");

// An unset variable reads as empty, and empty or relative values fail isAbsolutePath, so both fall
// back; XDG_DATA_HOME=share, for example, gives the fallback.
QString DirFromEnv(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : fallback;
}

// The package and database form of an extension: ".tlc" gives "*.tlc".
QString GlobOf(const QString& ext) {
    return QLatin1Char('*') + ext;
}

// Globs compare without case, so "*.TLC" and "*.tlc" count as one extension in every lookup and
// removal.
bool SameGlob(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Missing parent folders are created first; QSaveFile writes to a temporary file and replaces the
// target only in commit, so a failed write leaves the old file whole and commit returns false.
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

// Copies a picture of the program's resources into an icon theme folder.
// Without the picture (a program built without it) the name alone counts.
bool CopyPicture(const QString& resource, const QString& target) {
    // A missing resource returns true, so the caller goes on with the icon name alone; a found one
    // fails only when the copy fails.
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly)) return true;
    return WriteWholeFile(target, source.readAll());
}

// A tool that is not installed is skipped; output and errors are discarded, a run past 60 seconds
// is killed, and one more wait of up to a second follows, so the call never reports failure.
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

// The program an Exec value starts, as a canonical file path; empty when it
// cannot be found.
QString ProgramOfExec(const QString& exec) {
    // Splits the value by the desktop-entry quoting rules and takes the first word as the program;
    // a bare name is looked up on PATH. canonicalFilePath resolves links and gives empty for a
    // path to no file, so a link to "/usr/bin/x" compares equal to "/usr/bin/x".
    QStringList arguments;
    if (!SplitExecValue(exec, arguments)) return {};
    QString program = arguments.first();
    if (!QDir::isAbsolutePath(program)) program = QStandardPaths::findExecutable(program);
    return program.isEmpty() ? QString() : QFileInfo(program).canonicalFilePath();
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

namespace {
// Checks each folder's applications subfolder in order and returns the first match. Only the first
// dash becomes a slash: "a-b-c.desktop" is also looked for as "a/b-c.desktop"; a dash at the very
// start is never tried, since dash must be above zero.
QString FindEntryIn(const QStringList& dataDirs, const QString& id) {
    for (const QString& dir : dataDirs) {
        const QString apps = dir + QStringLiteral("/applications/");
        if (QFileInfo(apps + id).isFile()) return apps + id;
        // "vendor-name.desktop" may lie in "vendor/name.desktop".
        const qsizetype dash = id.indexOf(QLatin1Char('-'));
        if (dash > 0) {
            QString nested = id;
            nested[dash] = QLatin1Char('/');
            if (QFileInfo(apps + nested).isFile()) return apps + nested;
        }
    }
    return {};
}
} // namespace

// The user's folder is searched before the system folders, so a user copy of an entry wins.
QString FindDesktopEntry(const TXdgDirs& dirs, const QString& id) {
    return FindEntryIn(QStringList{dirs.dataHome} + dirs.dataDirs, id);
}

TXdgFileTypeRegistrar::TXdgFileTypeRegistrar(TXdgDirs dirs) : fDirs(std::move(dirs)) {}

// Exact, case-sensitive match on the two type names; the results are the MIME types the package is
// written with.
QString TXdgFileTypeRegistrar::MimeTypeOf(const QString& typeName) {
    if (typeName == QLatin1String("Tolvar - Program"))
        return QStringLiteral("application/x-tolvar-program");
    if (typeName == QLatin1String("TLC-Datei")) return QStringLiteral("application/x-tolvar-tlc");
    return {};
}

// Every slash becomes a dash: "application/x-tolvar-tlc" gives "application-x-tolvar-tlc", the
// name both the package's icon element and IconPath use.
QString TXdgFileTypeRegistrar::IconNameOf(const QString& mime) {
    QString name = mime;
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString TXdgFileTypeRegistrar::PackagePath() const {
    return fDirs.dataHome + QStringLiteral("/mime/packages/") + kPackageName;
}
QString TXdgFileTypeRegistrar::UserEntryPath() const {
    return fDirs.dataHome + QStringLiteral("/applications/") + kUserId;
}
QString TXdgFileTypeRegistrar::MimeAppsPath() const {
    return fDirs.configHome + QStringLiteral("/mimeapps.list");
}
// The picture lies in the hicolor theme's scalable mimetypes folder under the same name the
// package's icon element carries, which is what lets the theme lookup find it.
QString TXdgFileTypeRegistrar::IconPath(const QString& mime) const {
    return fDirs.dataHome + QStringLiteral("/icons/hicolor/scalable/mimetypes/") + IconNameOf(mime) +
           QStringLiteral(".svg");
}

QString TXdgFileTypeRegistrar::EntryIdFor(const QString& exePath) const {
    // Only the system's folders hold the packaged entry.
    const QString packaged = FindEntryIn(fDirs.dataDirs, kPackagedId);
    // No packaged entry in the system folders means our user entry has to open the files.
    if (packaged.isEmpty()) return kUserId;
    // The packaged entry counts only when its Exec starts the same file; both sides are canonical
    // paths, and an empty program is rejected so two unresolvable paths never match.
    const QString program = ProgramOfExec(DesktopEntryValue(packaged, QStringLiteral("Exec")));
    const QString ours = QFileInfo(exePath).canonicalFilePath();
    return !program.isEmpty() && program == ours ? kPackagedId : kUserId;
}

// Walks mime-info, then each mime-type, then its children; only an untranslated comment is taken
// (one with xml:lang falls to the last branch and is skipped), and an entry without a type is
// dropped. A missing file gives an empty list, from which Link builds a new package.
QList<TXdgFileTypeRegistrar::TMimeEntry> TXdgFileTypeRegistrar::ReadPackage() const {
    QList<TMimeEntry> entries;
    QFile file(PackagePath());
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        // Any other root element ends the read with nothing gathered.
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

bool TXdgFileTypeRegistrar::WritePackage(const QList<TMimeEntry>& entries) const {
    // With no entries left the file is removed rather than written empty.
    if (entries.isEmpty()) return RemoveFileIfThere(PackagePath());
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Making the namespace the default and writing every element in it gives unprefixed tags such
    // as mime-type, as the shared MIME info format uses.
    xml.writeDefaultNamespace(kMimeNamespace);
    xml.writeStartElement(kMimeNamespace, QStringLiteral("mime-info"));
    for (const TMimeEntry& entry : entries) {
        xml.writeStartElement(kMimeNamespace, QStringLiteral("mime-type"));
        xml.writeAttribute(QStringLiteral("type"), entry.type);
        if (!entry.comment.isEmpty())
            xml.writeTextElement(kMimeNamespace, QStringLiteral("comment"), entry.comment);
        // Each entry is written as comment, icon, then one glob per extension; ReadPackage accepts
        // the children in any order.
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

// Searches the user's database first, then the system folders, and returns the type of the first
// matching glob. For ".foo", the globs2 line "50:text/x-foo:*.foo" splits into three fields, first
// is 1, fields[2] matches "*.foo" and fields[1], "text/x-foo", is returned; a fourth flags field
// changes nothing.
QString TXdgFileTypeRegistrar::DatabaseMimeOf(const QString& ext) const {
    const QString glob = GlobOf(ext);
    for (const QString& dir : QStringList{fDirs.dataHome} + fDirs.dataDirs) {
        // globs2: "weight:type:glob[:flags]"; the older globs: "type:glob".
        const QString base = dir + QStringLiteral("/mime/");
        // A folder that has globs2 is read only from that file; otherwise from the older globs
        // file.
        const bool v2 = QFileInfo::exists(base + QStringLiteral("globs2"));
        for (const QString& line :
             ReadLines(base + (v2 ? QStringLiteral("globs2") : QStringLiteral("globs")))) {
            if (line.startsWith(QLatin1Char('#'))) continue;
            const QStringList fields = line.split(QLatin1Char(':'));
            const qsizetype first = v2 ? 1 : 0;
            // Lines too short to hold a glob, such as the empty last line, are skipped.
            if (fields.size() < first + 2) continue;
            if (SameGlob(fields[first + 1], glob)) return fields[first];
        }
    }
    return {};
}

// Our package's globs are checked before the databases, so an extension counts as linked even
// before Announce has rebuilt the database; a glob of another program's type also counts.
bool TXdgFileTypeRegistrar::IsLinked(const QString& extension) {
    QString ext = extension;
    if (!NormaliseExtension(ext)) return false;
    for (const TMimeEntry& entry : ReadPackage())
        for (const QString& glob : entry.globs)
            if (SameGlob(glob, GlobOf(ext))) return true;
    return !DatabaseMimeOf(ext).isEmpty();
}

// The picture is looked up in the program's resources by the icon name, so each MIME type can
// carry its own document picture.
bool TXdgFileTypeRegistrar::InstallIcon(const QString& mime) const {
    return CopyPicture(QStringLiteral(":/filetypes/") + IconNameOf(mime) + QStringLiteral(".svg"),
                       IconPath(mime));
}

bool TXdgFileTypeRegistrar::WriteUserEntry(const QString& mime, const QString& exePath) const {
    // The type is added to those the existing user entry lists, so linking a second type keeps the
    // first; a missing entry reads as no types.
    QStringList mimeTypes =
        DesktopEntryValue(UserEntryPath(), QStringLiteral("MimeType"))
            .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (!mimeTypes.contains(mime)) mimeTypes << mime;
    // Only for opening files: the menu shows the packaged entry, if any.
    const QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.0"),
        QStringLiteral("Name=") + EscapeDesktopValue(QStringLiteral(TOLVAR_PRODUCT_NAME)),
        QStringLiteral("Comment=Simulator einer einfachen Registermaschine"),
        QStringLiteral("Exec=") +
            EscapeDesktopValue(QuoteExecArgument(exePath) + QStringLiteral(" %f")),
        QStringLiteral("Icon=") + kAppIconName,
        QStringLiteral("Terminal=false"),
        QStringLiteral("NoDisplay=true"),
        QStringLiteral("Categories=Education;"),
        QStringLiteral("MimeType=") + mimeTypes.join(QLatin1Char(';')) + QLatin1Char(';'),
    };
    // The application icon named by Icon= is copied into the user's hicolor apps folder first; if
    // that copy fails, the entry is not written.
    const QString appIcon = fDirs.dataHome + QStringLiteral("/icons/hicolor/scalable/apps/") +
                            kAppIconName + QStringLiteral(".svg");
    return CopyPicture(QStringLiteral(":/filetypes/app.svg"), appIcon) &&
           WriteWholeFile(UserEntryPath(),
                          (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

bool TXdgFileTypeRegistrar::RemoveFromUserEntry(const QString& mime) const {
    // No entry file, or an entry that does not list the type, is success with nothing written.
    if (!QFileInfo::exists(UserEntryPath())) return true;
    QStringList mimeTypes = DesktopEntryValue(UserEntryPath(), QStringLiteral("MimeType"))
                                .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (!mimeTypes.removeAll(mime)) return true;
    // The last type leaving removes the entry and its application icon; only the entry's removal
    // decides the result.
    if (mimeTypes.isEmpty()) {
        RemoveFileIfThere(fDirs.dataHome + QStringLiteral("/icons/hicolor/scalable/apps/") +
                          kAppIconName + QStringLiteral(".svg"));
        return RemoveFileIfThere(UserEntryPath());
    }
    // Otherwise only the MimeType line is replaced and every other line kept: "MimeType=a/x;b/y;"
    // without a/x becomes "MimeType=b/y;".
    QStringList lines = ReadLines(UserEntryPath());
    for (QString& line : lines)
        if (line.startsWith(QLatin1String("MimeType=")))
            line = QStringLiteral("MimeType=") + mimeTypes.join(QLatin1Char(';')) +
                   QLatin1Char(';');
    // Dropping trailing empty lines before adding one newline keeps the file from gaining a blank
    // line on each rewrite, since splitting text that ends in a newline leaves an empty last item.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return WriteWholeFile(UserEntryPath(),
                          (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

bool TXdgFileTypeRegistrar::Link(const QString& extension, const QString& typeName,
                                 const QString& exePath) {
    QString ext = extension;
    const QString mime = MimeTypeOf(typeName);
    // An extension NormaliseExtension rejects, an unknown type name or an empty program path fails
    // before any file is touched.
    if (!NormaliseExtension(ext) || mime.isEmpty() || exePath.isEmpty()) return false;

    // An extension names one type: its glob leaves any other of ours.
    QList<TMimeEntry> entries = ReadPackage();
    for (TMimeEntry& entry : entries)
        entry.globs.removeIf([&](const QString& g) { return SameGlob(g, GlobOf(ext)); });
    // The type's entry is reused when present, else appended; comment and icon are set on every
    // link, so the entry always carries the current type name and icon.
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const TMimeEntry& e) { return e.type == mime; });
    if (it == entries.end()) {
        entries << TMimeEntry{mime, QString(), QString(), {}};
        it = entries.end() - 1;
    }
    it->comment = typeName;
    it->icon = IconNameOf(mime);
    it->globs << GlobOf(ext);
    // Package and icon come first; if either fails, neither desktop entry nor defaults change.
    if (!WritePackage(entries) || !InstallIcon(mime)) return false;

    const QString id = EntryIdFor(exePath);
    // With the packaged entry in use, our type is taken out of the user entry so two entries do
    // not both claim it; otherwise the user entry gains it.
    if (id == kUserId) {
        if (!WriteUserEntry(mime, exePath)) return false;
    } else if (!RemoveFromUserEntry(mime)) {
        return false;
    }
    // Done last, so mimeapps.list only names an entry already in place.
    return PutDefaultApplicationFirst(MimeAppsPath(), mime, id);
}

bool TXdgFileTypeRegistrar::Unlink(const QString& extension) {
    QString ext = extension;
    if (!NormaliseExtension(ext)) return false;
    QList<TMimeEntry> entries = ReadPackage();
    QString mime;
    // The glob leaves every entry; mime ends as the last type that held it, and stays empty when
    // only another program's database knew the extension.
    for (TMimeEntry& entry : entries)
        if (entry.globs.removeIf([&](const QString& g) { return SameGlob(g, GlobOf(ext)); }) > 0)
            mime = entry.type;
    // Another program's glob in the system's database is not ours to take.
    if (mime.isEmpty()) return false;
    // The type goes with its last extension, and with it what opens it.
    const bool typeGone =
        std::any_of(entries.begin(), entries.end(), [&](const TMimeEntry& e) {
            return e.type == mime && e.globs.isEmpty();
        });
    // The type goes only when it has no glob left: a type with "*.a" and "*.b" stays after
    // unlinking ".a".
    if (typeGone) entries.removeIf([&](const TMimeEntry& e) { return e.type == mime; });
    // The package is written even when the type stays, since one of its globs left.
    if (!WritePackage(entries)) return false;
    if (!typeGone) return true;
    // A removed type also loses its document icon, its place in the user entry and both of our ids
    // in mimeapps.list, so the default that stood before comes back; the chain stops at the first
    // failure.
    return RemoveFileIfThere(IconPath(mime)) && RemoveFromUserEntry(mime) &&
           RemoveDefaultApplications(MimeAppsPath(), mime, {kUserId, kPackagedId});
}

// Each tool runs only on a folder that exists; a missing tool is skipped and failures are ignored.
void TXdgFileTypeRegistrar::Announce() {
    const QString mimeDir = fDirs.dataHome + QStringLiteral("/mime");
    if (QFileInfo::exists(mimeDir + QStringLiteral("/packages")))
        RunTool(QStringLiteral("update-mime-database"), {mimeDir});
    const QString appsDir = fDirs.dataHome + QStringLiteral("/applications");
    if (QFileInfo::exists(appsDir)) RunTool(QStringLiteral("update-desktop-database"), {appsDir});
}
