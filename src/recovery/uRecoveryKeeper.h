#pragma once

// Keeps a recovery copy of the document while it has unsaved changes: a
// change schedules a write a few seconds later (one single-shot timer, so
// typing only pushes it on); the program table is taken as a snapshot on
// the calling thread, and building the file text, encoding it and writing
// it happen on a worker thread. When the document has no unsaved changes
// any more (saved, new, opened, closed), the copy goes.

#include "uRecoveryStore.h"

#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <functional>

class ProgramTable;
class TDocument;

// The answers to the question at start.
enum class TRecoveryAnswer {
    Restore, // Ja: the copy becomes the document
    Keep,    // Nein: the copy stays for the next start
    Discard, // Verwerfen: the copy is removed
};

class TRecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultDelayMs = 3000;

    // The copies live in `folder`; `comment` gives the comment's lines.
    TRecoveryKeeper(const QString& folder, ProgramTable& table, const TDocument& document,
                    std::function<QStringList()> comment, QObject* parent = nullptr);
    // Waits for a write under way, then removes the copy (a normal end).
    ~TRecoveryKeeper() override;

    // The user's data folder for the copies.
    static QString DefaultFolder();
    // The question asked at start.
    static QString QuestionText();

    void SetDelay(int ms) { fTimer.setInterval(ms); }
    int Delay() const { return fTimer.interval(); }
    TRecoveryStore& Store() { return fStore; }

    // Something in the program or the comment changed: write a copy after
    // the delay (each change starts the delay again).
    void Schedule();
    // A document command has finished (Save, New, Open, closing): without
    // unsaved changes the copy goes at once, otherwise one is scheduled.
    void DocumentSettled();
    // Writes the copy now (in the background) when there are unsaved
    // changes; removes it otherwise.
    void WriteNow();
    // Waits until no write is under way any more.
    void WaitForWrites();

    // Asks `ask` about each copy left by a run that did not end normally,
    // newest first, until one is restored: Ja hands it to `restore`
    // (file of the copy, original document name; true when it was read),
    // after which this instance keeps it as its own copy; Nein keeps it for
    // a later start; Verwerfen removes it. True when a copy was restored.
    bool OfferStaleCopies(
        const std::function<TRecoveryAnswer(const QString& question)>& ask,
        const std::function<bool(const QString& copyFile, const QString& originalName)>& restore);

signals:
    // A copy has been written.
    void CopyWritten();
    // A copy could not be written; sent once, and again only after a copy
    // has been written in between. `message` is German.
    void WriteFailed(const QString& message);

private:
    void WriteFinished(bool ok, const QString& error);

    ProgramTable& fTable;
    const TDocument& fDocument;
    std::function<QStringList()> fComment;
    TRecoveryStore fStore;
    QTimer fTimer;
    QThreadPool fPool; // one worker: writes happen in order
    bool fFailureReported = false;
};
