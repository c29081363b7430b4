#pragma once

#include "uFileTypeStore.h"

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

// The registry tree of the file-type registration mapped onto the
// freedesktop stores of the user:
//   extension key  -> a glob in our MIME package ($XDG_DATA_HOME/mime/packages)
//   type key       -> the MIME type of that package with its comment
//   DefaultIcon    -> the MIME type's icon
//   open command   -> our desktop entry ($XDG_DATA_HOME/applications) listing
//                     the MIME type, and the default for it in
//                     $XDG_CONFIG_HOME/mimeapps.list
// An extension counts as registered when the MIME database (the user's or
// the system's) has a glob for it. Only what this program wrote can be
// deleted. The change announcement refreshes the MIME and desktop databases.
class TXdgFileTypeStore : public IFileTypeStore {
public:
    static const QString kDesktopId;   // org.example.tolvar.desktop
    static const QString kIconName;    // org.example.tolvar
    static const QString kPackageName; // org.example.tolvar.xml

    explicit TXdgFileTypeStore(TXdgDirs dirs = XdgDirsFromEnvironment());

    // The MIME type for a type name ("Tolvar - Program" and "TLC-Datei");
    // empty for other names.
    static QString MimeTypeOf(const QString& typeName);

    QString PackagePath() const;
    QString DesktopEntryPath() const;
    QString MimeAppsPath() const;
    QString IconPath() const;

    bool KeyExists(const QString& path) override;
    bool CreateKey(const QString& path) override;
    bool CreateSubKey(const QString& name) override;
    bool OpenKey(const QString& path) override;
    bool WriteDefault(const QString& value) override;
    QString ReadDefault() override;
    bool DeleteKeyTree(const QString& path) override;
    void CloseKey() override;
    void AnnounceChange() override;

    // One MIME type of our package.
    struct TMimeEntry {
        QString type;
        QString comment;
        QString icon;
        QStringList globs;
    };

private:
    enum TKeyKind { kkNone, kkExt, kkType, kkIcon, kkCommand };
    struct TKey {
        TKeyKind kind = kkNone;
        QString ext;  // kkExt: with its dot
        QString mime; // the others: the MIME type
    };
    TKey ParseKey(const QString& path) const;

    QList<TMimeEntry> ReadPackage() const;
    bool WritePackage(const QList<TMimeEntry>& entries) const;
    // The MIME type the database's globs give the extension; empty if none.
    QString DatabaseMimeOf(const QString& ext) const;
    bool DatabaseKnowsType(const QString& mime) const;

    bool WriteExtension(const QString& ext, const QString& typeName);
    bool WriteType(const QString& mime, const QString& comment, bool icon);
    bool WriteCommand(const QString& mime, const QString& command);
    bool DeleteExtension(const QString& ext);
    bool DeleteType(const QString& mime);
    bool InstallIcon() const;

    TXdgDirs fDirs;
    TKey fCurrent;
};
