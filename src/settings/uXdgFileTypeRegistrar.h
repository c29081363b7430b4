#pragma once

#include "uFileTypeRegistrar.h"

#include <QList>
#include <QString>
#include <QStringList>

// The folders of the XDG base-directory rules.
struct TXdgDirs {
    QString dataHome;     // $XDG_DATA_HOME, else ~/.local/share
    QString configHome;   // $XDG_CONFIG_HOME, else ~/.config
    QStringList dataDirs; // $XDG_DATA_DIRS, else /usr/local/share and /usr/share
};
// Unset, empty or relative variables give the defaults.
TXdgDirs XdgDirsFromEnvironment();

// The first file of desktop entry `id` along $XDG_DATA_HOME and then
// $XDG_DATA_DIRS ("a-b.desktop" may also lie in "applications/a/b.desktop");
// empty when there is none.
QString FindDesktopEntry(const TXdgDirs& dirs, const QString& id);

// Linking on a freedesktop system, all in the user's folders:
//   - a MIME package of ours ($XDG_DATA_HOME/mime/packages) gives the
//     extension's glob, the type's comment and its document icon, which is
//     also copied into the user's icon theme;
//   - the desktop entry that opens the files: the packaged one when it
//     starts the same program, else a user-level entry of its own id that
//     never hides the packaged one (and stays out of the menu);
//   - that entry goes first in the type's defaults in mimeapps.list, before
//     whatever stood there; unlinking takes it out, so the old default
//     comes back.
// An extension counts as linked when the MIME database (the user's or the
// system's) has a glob for it; only what this program wrote is unlinked.
// Announcing refreshes the user's MIME and desktop databases.
class TXdgFileTypeRegistrar : public IFileTypeRegistrar {
public:
    static const QString kPackagedId; // the packaged desktop entry
    static const QString kUserId;     // ours, for a program elsewhere
    static const QString kPackageName;

    explicit TXdgFileTypeRegistrar(TXdgDirs dirs = XdgDirsFromEnvironment());

    // The MIME type for a type name ("Tolvar - Program" and "TLC-Datei");
    // empty for other names.
    static QString MimeTypeOf(const QString& typeName);
    // The themed document icon of a MIME type, as the package installs it.
    static QString IconNameOf(const QString& mime);

    QString PackagePath() const;
    QString UserEntryPath() const;
    QString MimeAppsPath() const;
    QString IconPath(const QString& mime) const;
    // The desktop entry that opens files with `exePath`.
    QString EntryIdFor(const QString& exePath) const;

    bool IsLinked(const QString& ext) override;
    bool Link(const QString& ext, const QString& typeName, const QString& exePath) override;
    bool Unlink(const QString& ext) override;
    void Announce() override;

    // One MIME type of our package.
    struct TMimeEntry {
        QString type;
        QString comment;
        QString icon;
        QStringList globs;
    };

private:
    QList<TMimeEntry> ReadPackage() const;
    bool WritePackage(const QList<TMimeEntry>& entries) const;
    // The MIME type the database's globs give the extension; empty if none.
    QString DatabaseMimeOf(const QString& ext) const;
    bool InstallIcon(const QString& mime) const;
    bool WriteUserEntry(const QString& mime, const QString& exePath) const;
    bool RemoveFromUserEntry(const QString& mime) const;

    TXdgDirs fDirs;
};
