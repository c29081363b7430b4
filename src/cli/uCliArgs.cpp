#include "uCliArgs.h"

#include "uTextFile.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <sys/stat.h>

namespace {
// Where a file really lies, for comparing two names: the canonical path
// when the file or its folder exists, else the cleaned absolute path.
QByteArray CanonicalBytes(const QString& fileName) {
    const QByteArray bytes = FileNameBytes(fileName);
    if (char* real = ::realpath(bytes.constData(), nullptr)) {
        const QByteArray result(real);
        std::free(real);
        return result;
    }
    const QFileInfo info(DisplayFileName(fileName));
    const QByteArray folder = FileNameBytes(info.absolutePath());
    if (char* real = ::realpath(folder.constData(), nullptr)) {
        const QByteArray result = QByteArray(real) + '/' + FileNameBytes(info.fileName());
        std::free(real);
        return result;
    }
    return FileNameBytes(QDir::cleanPath(info.absoluteFilePath()));
}

} // namespace

bool SameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    if (::stat(FileNameBytes(a).constData(), &sa) == 0 &&
        ::stat(FileNameBytes(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino; // hard links too
    return CanonicalBytes(a) == CanonicalBytes(b);
}

// Reads FILE as the window's Open does for a file named on its command
// line: ".tlc" (in any case) is imported, anything else read as native.
TCliDocument ReadDocument(const QString& fileName) {
    TCliDocument doc;
    doc.state = ReadProgramOrImport(fileName, *doc.table, doc.comment);
    return doc;
}

// Takes the value behind an option, either "--opt=value" or "--opt value".
QString OptionValue(const QStringList& args, int& i, const QString& option) {
    const QString& arg = args[i];
    if (arg.size() > option.size() && arg[option.size()] == u'=') return arg.mid(option.size() + 1);
    if (i + 1 >= args.size())
        throw TUsageError{QStringLiteral("Option %1 braucht einen Wert.").arg(option)};
    return args[++i];
}

bool IsOption(const QString& arg, const QString& option) {
    return arg == option || arg.startsWith(option + u'=');
}

void RejectUnknown(const QString& arg) {
    if (arg.startsWith(u'-') && arg.size() > 1)
        throw TUsageError{QStringLiteral("Unbekannte Option \"%1\".").arg(arg)};
    throw TUsageError{QStringLiteral("Überzähliges Argument \"%1\".").arg(arg)};
}
