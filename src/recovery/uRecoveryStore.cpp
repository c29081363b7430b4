/*
 * Keeps one recovery copy per running instance in a shared folder: a copy file and a JSON side
 * file named by a fresh random id, with a lock file beside them that the instance holds for its
 * whole life. TakeStaleCopies collects the copies whose lock it can take, because their process is
 * gone, as TStaleCopy objects that keep holding that lock, newest first. Adopt moves one of them
 * under this store's id. A generation counter, raised by every Remove and Adopt, lets a background
 * Write started earlier see that the copy was removed meanwhile and skip it. The mutex guards the
 * lock, the copy flag and the counter between the worker thread that writes and the thread that
 * removes.
 */
#include "uRecoveryStore.h"

#include "uTextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMutexLocker>
#include <QUuid>
#include <algorithm>

namespace {
constexpr char kCopySuffix[] = ".tlp";
constexpr char kSideSuffix[] = ".json";
constexpr char kLockSuffix[] = ".lock";

QString Tr(const char* text) {
    return QCoreApplication::translate("TRecoveryStore", text);
}

QString PathIn(const QString& folder, const QString& id, const char* suffix) {
    return folder + u'/' + id + QLatin1String(suffix);
}

// The side file: the document's name, kept as its exact bytes too, so that
// a name that is not valid UTF-8 comes back as the same file.
QByteArray SideFileBytes(const QString& originalName) {
    QJsonObject o;
    o.insert(QStringLiteral("original"), DisplayFileName(originalName));
    o.insert(QStringLiteral("originalBytes"),
             QString::fromLatin1(FileNameBytes(originalName).toBase64()));
    o.insert(QStringLiteral("written"),
             QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    return QJsonDocument(o).toJson();
}

// Leaves both outputs untouched when the file cannot be opened, and reads at most 1 MiB; a missing
// or malformed "written" field gives an invalid time.
void ReadSideFile(const QString& path, QString& originalName, QDateTime& written) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QJsonObject o = QJsonDocument::fromJson(file.read(1 << 20)).object();
    originalName = FileNameFromBytes(
        QByteArray::fromBase64(o.value(QStringLiteral("originalBytes")).toString().toLatin1()));
    written =
        QDateTime::fromString(o.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
}

void RemoveFile(const QString& path) {
    QFile::remove(path);
}
} // namespace

// ---------------------------------------------------------------------------

TStaleCopy::TStaleCopy(const QString& folder, const QString& id, std::unique_ptr<QLockFile> lock)
    : fFolder(folder), fId(id), fLock(std::move(lock)) {
    ReadSideFile(FilePath(kSideSuffix), fOriginalName, fWritten);
    // Without a readable time in the side file, the copy file's modification time, in UTC, decides
    // its place in the newest-first order.
    if (!fWritten.isValid()) fWritten = QFileInfo(CopyFile()).lastModified().toUTC();
}

TStaleCopy::~TStaleCopy() = default; // the lock goes, the copy stays

QString TStaleCopy::FilePath(const char* suffix) const {
    return PathIn(fFolder, fId, suffix);
}

QString TStaleCopy::CopyFile() const {
    return FilePath(kCopySuffix);
}

// The files go while the lock is still held, so that no other instance can take this copy as stale
// while it is half removed.
void TStaleCopy::Discard() {
    RemoveFile(FilePath(kCopySuffix));
    RemoveFile(FilePath(kSideSuffix));
    if (fLock) fLock->unlock(); // removes the lock file
    fLock.reset();
}

// ---------------------------------------------------------------------------

TRecoveryStore::TRecoveryStore(const QString& folder)
    : fFolder(QDir::cleanPath(folder)), fId(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

// Removing the files before unlocking means a normal end leaves nothing that another instance
// would offer as a stale copy.
TRecoveryStore::~TRecoveryStore() {
    Remove();
    QMutexLocker lock(&fMutex);
    if (fLock) fLock->unlock();
}

QString TRecoveryStore::FilePath(const char* suffix) const {
    return PathIn(fFolder, fId, suffix);
}

QString TRecoveryStore::CopyFile() const {
    return FilePath(kCopySuffix);
}

bool TRecoveryStore::HasCopy() const {
    QMutexLocker lock(&fMutex);
    return fHasCopy;
}

quint64 TRecoveryStore::Generation() const {
    QMutexLocker lock(&fMutex);
    return fGeneration;
}

bool TRecoveryStore::LockLocked(QString* error) {
    // A lock whose file has gone (the folder was removed meanwhile) is
    // taken anew, or another instance would take this copy for a left one.
    if (fLock && QFileInfo::exists(FilePath(kLockSuffix))) return true;
    fLock.reset();
    if (!QDir().mkpath(fFolder)) {
        if (error)
            *error = Tr("Der Ordner „%1“ für die Wiederherstellungskopie kann nicht angelegt "
                        "werden.")
                         .arg(QDir::toNativeSeparators(fFolder));
        return false;
    }
    // The lock file shares the copy's id, so TakeStaleCopies skips this copy while this instance
    // holds it.
    auto lock = std::make_unique<QLockFile>(FilePath(kLockSuffix));
    // The lock is held for the life of this instance: never stale by age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (error)
            *error = Tr("Die Sperrdatei „%1“ der Wiederherstellungskopie kann nicht angelegt "
                        "werden.")
                         .arg(QDir::toNativeSeparators(FilePath(kLockSuffix)));
        return false;
    }
    fLock = std::move(lock);
    return true;
}

bool TRecoveryStore::Write(const QByteArray& bytes, const QString& originalName, quint64 generation,
                           QString* error) {
    QMutexLocker lock(&fMutex);
    // For example, WriteNow read generation 4 and a save then called Remove, raising it to 5: this
    // write returns true without touching the disk.
    if (generation != fGeneration) return true; // removed meanwhile: nothing to keep
    if (!LockLocked(error)) return false;
    try {
        // The name first: a copy is never seen beside another document's name
        // for longer than this write takes.
        WriteFileBytes(FilePath(kSideSuffix), SideFileBytes(originalName));
        WriteFileBytes(FilePath(kCopySuffix), bytes);
    } catch (const TFileError& e) {
        if (error) *error = e.Message();
        return false;
    }
    fHasCopy = true;
    return true;
}

void TRecoveryStore::Remove() {
    QMutexLocker lock(&fMutex);
    ++fGeneration;
    // The flag alone is not relied on: a copy file present on disk is removed even when no Write
    // here succeeded.
    if (!fHasCopy && !QFile::exists(FilePath(kCopySuffix))) return;
    RemoveFile(FilePath(kCopySuffix));
    RemoveFile(FilePath(kSideSuffix));
    fHasCopy = false;
}

bool TRecoveryStore::Adopt(TStaleCopy& stale, QString* error) {
    QMutexLocker lock(&fMutex);
    if (!LockLocked(error)) return false;
    // Raising the generation first makes a write already queued with the old value skip, so it
    // cannot overwrite the adopted copy.
    ++fGeneration;
    RemoveFile(FilePath(kCopySuffix));
    RemoveFile(FilePath(kSideSuffix));
    // On failure the stale copy keeps its files, so once its object and lock go it is found again
    // at a later start.
    if (!QFile::rename(stale.FilePath(kCopySuffix), FilePath(kCopySuffix))) {
        if (error)
            *error = Tr("Die Wiederherstellungskopie „%1“ kann nicht übernommen werden.")
                         .arg(QDir::toNativeSeparators(stale.CopyFile()));
        return false;
    }
    // A side file that cannot be moved is written anew from the name already read, so the adopted
    // copy keeps its document name.
    if (!QFile::rename(stale.FilePath(kSideSuffix), FilePath(kSideSuffix)))
        WriteFileBytes(FilePath(kSideSuffix), SideFileBytes(stale.OriginalName()));
    fHasCopy = true;
    stale.Discard(); // only its lock is left to go
    return true;
}

std::vector<std::unique_ptr<TStaleCopy>> TRecoveryStore::TakeStaleCopies(const QString& folder) {
    std::vector<std::unique_ptr<TStaleCopy>> copies;
    const QString cleanFolder = QDir::cleanPath(folder);
    const QStringList files =
        QDir(cleanFolder)
            .entryList({QStringLiteral("*") + QLatin1String(kCopySuffix)}, QDir::Files);
    for (const QString& file : files) {
        // The id is the file name without ".tlp", e.g. "abc.tlp" gives "abc", and names the lock
        // and side file beside it.
        const QString id = file.chopped(int(qstrlen(kCopySuffix)));
        auto lock = std::make_unique<QLockFile>(PathIn(cleanFolder, id, kLockSuffix));
        // Only a lock whose process is gone counts as stale, however old it is.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue; // a running instance's copy
        copies.push_back(std::make_unique<TStaleCopy>(cleanFolder, id, std::move(lock)));
    }
    // Newest first, by the time in the side file or the file's modification time.
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return a->Written() > b->Written(); });
    return copies;
}
