#pragma once

// The recovery copies of unsaved work in one folder. Each running instance
// that has unsaved work keeps one copy there: "<id>.tlp" (the document in
// the native format), "<id>.json" (the name of the file the document came
// from, when it had one) and "<id>.lock", a QLockFile that the instance
// holds as long as it lives. A copy whose lock nobody holds belongs to a
// run that did not end normally; only such copies are offered at start.

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QString>
#include <memory>
#include <vector>

#include <QLockFile>

// A copy left by a run that ended without removing it. While this object
// lives it holds the copy's lock, so that no other instance offers it at
// the same time; destroying it keeps the copy for a later start.
class TStaleCopy {
public:
    TStaleCopy(const QString& folder, const QString& id, std::unique_ptr<QLockFile> lock);
    ~TStaleCopy();

    const QString& Id() const { return fId; }
    // The native file of the copy.
    QString CopyFile() const;
    // The document name it had ("" when it had no file of its own).
    const QString& OriginalName() const { return fOriginalName; }
    const QDateTime& Written() const { return fWritten; }

    // Removes the copy, its side file and its lock.
    void Discard();

private:
    friend class TRecoveryStore;
    QString FilePath(const char* suffix) const;

    QString fFolder;
    QString fId;
    QString fOriginalName;
    QDateTime fWritten;
    std::unique_ptr<QLockFile> fLock;
};

class TRecoveryStore {
public:
    // `folder` is created when the first copy is written.
    explicit TRecoveryStore(const QString& folder);
    // A normal end: the copy goes, the lock is released.
    ~TRecoveryStore();

    const QString& Folder() const { return fFolder; }
    // The name this instance's files carry, unique to it.
    const QString& Id() const { return fId; }
    // This instance's copy (it need not exist).
    QString CopyFile() const;
    bool HasCopy() const;

    // Every removal starts a new generation; a write prepared in an older
    // one is dropped, so a slow write never brings back a removed copy.
    quint64 Generation() const;

    // Writes `bytes` as the copy and `originalName` into the side file,
    // each atomically (QSaveFile), unless the generation has moved on since
    // `generation`. False with a German `error` when the folder, the lock
    // or a file cannot be written; the earlier copy then stays as it was.
    // May run on any thread.
    bool Write(const QByteArray& bytes, const QString& originalName, quint64 generation,
               QString* error = nullptr);
    bool Write(const QByteArray& bytes, const QString& originalName, QString* error = nullptr) {
        return Write(bytes, originalName, Generation(), error);
    }
    // Removes the copy and its side file (the lock stays held).
    void Remove();

    // Makes a stale copy this instance's own (it is renamed under this
    // instance's lock, its old lock removed), so that a restored document
    // is not lost if this run ends abnormally too. False when that fails;
    // the stale copy then stays where it was.
    bool Adopt(TStaleCopy& stale, QString* error = nullptr);

    // The copies in `folder` whose lock is free, newest first, each with
    // its lock now held by the caller. Copies of running instances are
    // left out.
    static std::vector<std::unique_ptr<TStaleCopy>> TakeStaleCopies(const QString& folder);

private:
    bool LockLocked(QString* error);
    QString FilePath(const char* suffix) const;

    const QString fFolder;
    const QString fId;
    mutable QMutex fMutex;
    std::unique_ptr<QLockFile> fLock;
    quint64 fGeneration = 0;
    bool fHasCopy = false;
};
