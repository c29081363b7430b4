#include "uFileErrors.h"

#include <QFileInfo>
#include <cerrno>

QString FileErrorReason(int error, bool creating, const QString& fileName,
                        const QString& fallback) {
    switch (error) {
    case EISDIR:
        return QStringLiteral("Das ist ein Ordner, keine Datei.");
    case ENOENT:
        if (!creating) return QStringLiteral("Die Datei gibt es nicht.");
        if (!QFileInfo(QFileInfo(fileName).absolutePath()).isDir())
            return QStringLiteral("Den Ordner gibt es nicht.");
        return QStringLiteral("In diesem Ordner kann keine Datei angelegt werden.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("Der Datenträger ist voll.");
    case EFBIG:
        return QStringLiteral("Die Datei wird zu groß.");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler beim Zugriff auf die Datei.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    default:
        return fallback;
    }
}

QString FileCreateReason(const QString& fileName, int error, const QString& fallback) {
    if (QFileInfo(fileName).isDir()) return FileErrorReason(EISDIR, true, fileName, QString());
    return FileErrorReason(error, true, fileName, fallback);
}
