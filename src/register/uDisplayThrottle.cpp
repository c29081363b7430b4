#include "uDisplayThrottle.h"

#include <algorithm>

TDisplayThrottle::TDisplayThrottle(std::function<void()> flush, QObject* parent)
    : QObject(parent), fFlush(std::move(flush)) {
    fTimer.setSingleShot(true);
    connect(&fTimer, &QTimer::timeout, this, &TDisplayThrottle::Fire);
}

void TDisplayThrottle::Arm() {
    fPending = true;
    // The first change after a quiet spell shows at the next turn of the
    // event loop; changes that follow closely wait for the next frame.
    int wait = 0;
    if (fSinceFlush.isValid()) wait = int(std::max<qint64>(0, IntervalMs - fSinceFlush.elapsed()));
    fTimer.start(wait);
}

void TDisplayThrottle::Fire() {
    fTimer.stop();
    fPending = false;
    fSinceFlush.start();
    fFlush();
}

void TDisplayThrottle::FlushNow() {
    if (fPending) Fire();
}
