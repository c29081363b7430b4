#pragma once

// Checks of a print-server queue around a print job. The toolkit hands a
// job to the server without telling whether the server took it, so a job
// refused or lost there would go unnoticed; these checks ask the server
// directly. Built without the print server's client library they check
// nothing.

#include <QString>

// What a queue held before a job: the newest job known then, so that the
// job that follows can be told from the earlier ones.
struct TQueueMark {
    int lastJob = 0;
};

// Before a job on `printer` ("name" or "name/instance"): throws TPrintError
// when the print server cannot be reached, the queue does not exist or
// accepts no jobs.
TQueueMark QueueBeforeJob(const QString& printer);

// After the job titled `title` was handed over: throws TPrintError when the
// queue holds no job newer than `mark` (the job was refused or lost), when
// the job was cancelled or aborted, or when the printer is stopped, so that
// the job waits.
void QueueAfterJob(const QString& printer, const QString& title, const TQueueMark& mark);
