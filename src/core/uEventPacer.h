#pragma once

#include "uInstruction.h"

#include <QElapsedTimer>
#include <functional>

// Paces the rounds of event processing in a run at a pause of 0 by time
// rather than by a fixed number of steps. A host that shows the run at
// display rate (the window) hands NextEventStep to the engine and calls
// EventsDue before it processes events. The batch between two rounds grows
// while it is shorter than half the target and shrinks while it is longer,
// always by whole event intervals, so that the run spends its time on steps
// while the window still repaints and reacts to Stop within a few
// milliseconds. A batch is always an odd number of intervals: a loop that
// changes a register by a power of two per interval would otherwise show
// the same value at every round, and the register would seem to stand
// still while the run races.
class TEventPacer {
public:
    static constexpr qint64 DefaultTargetNs = 1'000'000;
    // A batch is never longer than this, whatever the clock says.
    static constexpr qint64 MaxBatchSteps = kEventInterval * ((qint64(1) << 24) + 1);

    // `clockNs` reads a monotonic clock in nanoseconds; a steady one when
    // none is given.
    explicit TEventPacer(qint64 targetNs = DefaultTargetNs, std::function<qint64()> clockNs = {});

    // Where the next round of events is due for a run standing at `steps`:
    // a multiple of kEventInterval beyond it. Starts timing the batch.
    qint64 NextEventStep(qint64 steps);
    // The batch is over and events are about to be processed: sizes the
    // next batch from how long this one took.
    void EventsDue();
    // Steps in the next batch.
    qint64 BatchSteps() const { return (fIntervals | 1) * kEventInterval; }

private:
    qint64 Now() const;

    qint64 fTargetNs;
    std::function<qint64()> fClockNs;
    QElapsedTimer fClock;
    qint64 fIntervals = 1; // the batch is (fIntervals | 1) intervals
    qint64 fBatchStartNs = -1;
};
