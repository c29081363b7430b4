#include "uRecoveryKeeper.h"

#include "ProgramTable.h"
#include "uDocument.h"
#include "uProgramFile.h"
#include "uTextFile.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <memory>

TRecoveryKeeper::TRecoveryKeeper(const QString& folder, ProgramTable& table,
                                 const TDocument& document, std::function<QStringList()> comment,
                                 QObject* parent)
    : QObject(parent), fTable(table), fDocument(document), fComment(std::move(comment)),
      fStore(folder) {
    fTimer.setSingleShot(true);
    fTimer.setInterval(DefaultDelayMs);
    connect(&fTimer, &QTimer::timeout, this, &TRecoveryKeeper::WriteNow);
    fPool.setMaxThreadCount(1);
    // Every change of the program reaches the model's signals.
    connect(&table, &QAbstractItemModel::dataChanged, this, &TRecoveryKeeper::Schedule);
    connect(&table, &QAbstractItemModel::rowsInserted, this, &TRecoveryKeeper::Schedule);
    connect(&table, &QAbstractItemModel::rowsRemoved, this, &TRecoveryKeeper::Schedule);
    connect(&table, &QAbstractItemModel::modelReset, this, &TRecoveryKeeper::Schedule);
    connect(&table, &QAbstractItemModel::layoutChanged, this, &TRecoveryKeeper::Schedule);
}

TRecoveryKeeper::~TRecoveryKeeper() {
    fTimer.stop();
    fPool.waitForDone();
    fStore.Remove();
}

QString TRecoveryKeeper::DefaultFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/recovery");
}

QString TRecoveryKeeper::QuestionText() {
    return QCoreApplication::translate(
        "TRecoveryKeeper",
        "Es gibt ungesicherte Änderungen aus einer früheren Sitzung. Wiederherstellen?");
}

void TRecoveryKeeper::Schedule() {
    fTimer.start();
}

void TRecoveryKeeper::DocumentSettled() {
    if (fDocument.FileChanged())
        Schedule();
    else {
        fTimer.stop();
        fStore.Remove();
    }
}

void TRecoveryKeeper::WriteNow() {
    fTimer.stop();
    if (!fDocument.FileChanged()) {
        fStore.Remove();
        return;
    }
    // Only the snapshot is taken here: the rows are shared copies, so this
    // costs a copy of the row array, not of the texts. It belongs to no
    // thread, so that the worker frees it too.
    auto snapshot = std::make_shared<ProgramTable>();
    snapshot->Assign(fTable);
    snapshot->moveToThread(nullptr);
    const QString& name = fDocument.Filename();
    const bool isPath = !name.isEmpty() && name != kUntitledName && name != kImportedName;
    const QString originalName = isPath ? name : QString();
    const quint64 generation = fStore.Generation();
    fPool.start([this, snapshot = std::move(snapshot), comment = fComment(), originalName,
                 generation]() mutable {
        QString error;
        const bool ok = fStore.Write(EncodeText(ProgramFileText(*snapshot, comment)), originalName,
                                     generation, &error);
        snapshot.reset();
        QMetaObject::invokeMethod(
            this, [this, ok, error] { WriteFinished(ok, error); }, Qt::QueuedConnection);
    });
}

void TRecoveryKeeper::WaitForWrites() {
    fPool.waitForDone();
}

void TRecoveryKeeper::WriteFinished(bool ok, const QString& error) {
    if (ok) {
        fFailureReported = false;
        emit CopyWritten();
        return;
    }
    if (fFailureReported) return;
    fFailureReported = true;
    emit WriteFailed(error);
}

bool TRecoveryKeeper::OfferStaleCopies(
    const std::function<TRecoveryAnswer(const QString&)>& ask,
    const std::function<bool(const QString&, const QString&)>& restore) {
    auto copies = TRecoveryStore::TakeStaleCopies(fStore.Folder());
    for (auto& copy : copies) {
        switch (ask(QuestionText())) {
        case TRecoveryAnswer::Restore:
            // A copy that cannot be read stays for a later start.
            if (!restore(copy->CopyFile(), copy->OriginalName())) break;
            // The restored work is this instance's unsaved work now; if it
            // cannot take the copy over, it writes one of its own.
            if (!fStore.Adopt(*copy)) WriteNow();
            return true;
        case TRecoveryAnswer::Keep:
            break;
        case TRecoveryAnswer::Discard:
            copy->Discard();
            break;
        }
    }
    return false;
}
