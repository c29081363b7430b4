/*
 * Times the batches between event rounds. NextEventStep stamps the start, and EventsDue doubles or
 * halves the interval count from the elapsed time.
 */
#include "uEventPacer.h"

#include <algorithm>

TEventPacer::TEventPacer(qint64 targetNs, std::function<qint64()> clockNs)
    : fTargetNs(std::max<qint64>(targetNs, 1)), fClockNs(std::move(clockNs)) {
    fClock.start();
}

qint64 TEventPacer::Now() const {
    return fClockNs ? fClockNs() : fClock.nsecsElapsed();
}

qint64 TEventPacer::NextEventStep(qint64 steps) {
    fBatchStartNs = Now();
    // The first multiple of the interval at least a batch away.
    const qint64 due = steps + BatchSteps();
    // Rounds up to a multiple of kEventInterval; a due step already on one stays.
    return (due + kEventInterval - 1) / kEventInterval * kEventInterval;
}

void TEventPacer::EventsDue() {
    // No batch is timed, so a repeated call changes nothing.
    if (fBatchStartNs < 0) return;
    const qint64 took = Now() - fBatchStartNs;
    fBatchStartNs = -1;
    if (took < fTargetNs / 2)
        fIntervals = std::min(fIntervals * 2, MaxBatchSteps / kEventInterval);
    else if (took > fTargetNs)
        fIntervals = std::max<qint64>(fIntervals / 2, 1);
}
