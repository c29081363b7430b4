/*
 * Maps a system error number to a translated German reason for a failed file read or create,
 * returning the caller's fallback for numbers it does not know. FileCreateReason first tests
 * whether the name is a folder, since that case gets its own text whatever the number.
 */
#include "uFileErrors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>

QString FileErrorReason(int error, bool creating, const QString& fileName,
                        const QString& fallback) {
    switch (error) {
    case EISDIR:
        return QCoreApplication::translate("TFileErrors", "Das ist ein Ordner, keine Datei.");
    case ENOENT:
        if (!creating)
            return QCoreApplication::translate("TFileErrors", "Die Datei gibt es nicht.");
        // For a create, the parent path is tested: one that is no directory means a missing
        // folder; otherwise the folder exists but takes no new file.
        if (!QFileInfo(QFileInfo(fileName).absolutePath()).isDir())
            return QCoreApplication::translate("TFileErrors", "Den Ordner gibt es nicht.");
        return QCoreApplication::translate("TFileErrors",
                                           "In diesem Ordner kann keine Datei angelegt werden.");
    case ENOTDIR:
        return QCoreApplication::translate("TFileErrors", "Ein Teil des Pfades ist kein Ordner.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("TFileErrors", "Keine Berechtigung.");
    case EROFS:
        return QCoreApplication::translate("TFileErrors", "Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
#ifdef EDQUOT
    // Tested only where the platform defines it; shares the disk-full text.
    case EDQUOT:
#endif
        return QCoreApplication::translate("TFileErrors", "Der Datenträger ist voll.");
    case EFBIG:
        return QCoreApplication::translate("TFileErrors", "Die Datei wird zu groß.");
    case EIO:
        return QCoreApplication::translate("TFileErrors",
                                           "Ein-/Ausgabefehler beim Zugriff auf die Datei.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("TFileErrors", "Der Name ist zu lang.");
    default:
        return fallback;
    }
}

QString FileCreateReason(const QString& fileName, int error, const QString& fallback) {
    // The empty fallback is never returned, since EISDIR has its own text.
    if (QFileInfo(fileName).isDir()) return FileErrorReason(EISDIR, true, fileName, QString());
    return FileErrorReason(error, true, fileName, fallback);
}
