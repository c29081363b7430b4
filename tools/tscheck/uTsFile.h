#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One message of a Qt translation file (.ts): the German source text of a
// context and its translation.
struct TTsMessage {
    QString context;
    QString source;
    QString translation;        // empty for a plural message
    QStringList numerusForms;   // the plural forms, for a plural message
    bool numerus = false;
    bool unfinished = false;    // type="unfinished"
    bool retired = false;       // type="vanished" or "obsolete": no longer in the sources
};

struct TTsFile {
    QList<TTsMessage> messages;
    QString error;  // empty when the file was read
};

// Reads a translation file; a file that cannot be opened or is no valid
// translation file gives a message in `error`.
TTsFile ReadTsFile(const QString& path);

// The messages still in use whose translation is unfinished or empty,
// one line each ("context: „source“").
QStringList UntranslatedMessages(const TTsFile& file);

// True when the message has a translation with text in every form.
bool HasTranslation(const TTsMessage& message);

// Which source folders a translation file covers.
struct TTranslationUnit {
    QString tsFile;        // absolute path
    QStringList folders;   // absolute paths
};

struct TTranslationMap {
    QList<TTranslationUnit> units;
    QString error;  // empty when the map was read
};

// Reads the map of translation files and their folders: one line per file,
// "name.ts: folder folder ...", paths relative to `root` (the .ts files
// relative to the map's own folder); '#' starts a comment.
TTranslationMap ReadTranslationMap(const QString& path, const QString& root);

struct TMissingTranslations {
    QStringList missing;  // "context: „source“", one per text
    QString error;        // empty when lupdate ran
};

// Runs `lupdate` over `folders` into a copy of `tsFile` (or a new file when
// it does not exist yet) in `workFolder`, leaving `tsFile` untouched, and
// lists the texts of the sources that have no finished translation there.
TMissingTranslations MissingTranslations(const QString& lupdate, const QStringList& folders,
                                         const QString& tsFile, const QString& workFolder);
