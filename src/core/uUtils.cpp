/*
 * Provides the integer parsing shared by cell and edit texts, a process-wide terminating flag, a
 * pause that keeps serving events, and step-count formatting. DelayAndServeEvents reads the flag
 * after each batch of events, so setting it ends a running pause early.
 */
#include "uUtils.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {
bool gTerminating = false;

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}
} // namespace

bool TryStrToInt(QStringView text, qint32& value) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    if (i >= n) return false;
    // The magnitude may reach 2^31 for the most negative value; anything
    // larger is out of range however many digits follow.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const int digit = base == 16
                              ? HexDigit(text[i])
                              : (text[i] >= u'0' && text[i] <= u'9' ? text[i].unicode() - '0' : -1);
        if (digit < 0) return false;
        magnitude = magnitude * base + digit;
        // Checking after every digit keeps the magnitude within qint64 however long the text is.
        // "-2147483648" passes with a magnitude of 2^31, while "2147483648" passes here but fails
        // the maximum check below.
        if (magnitude > limit) return false;
    }
    const qint64 result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<qint32>::max()) return false;
    value = qint32(result);
    return true;
}

qint32 StrToIntDef(QStringView text, qint32 failValue) {
    qint32 value;
    return TryStrToInt(text, value) ? value : failValue;
}

bool ApplicationTerminating() {
    return gTerminating;
}

void SetApplicationTerminating(bool terminating) {
    gTerminating = terminating;
}

void DelayAndServeEvents(int ms) {
    const QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) {
        // No event loop to serve: just sleep the time away.
        QDeadlineTimer wait = deadline;
        // Sleeps in chunks of the remaining time, at least 1 ms each, until the deadline has
        // passed.
        while (!wait.hasExpired())
            QThread::msleep(quint64(std::max<qint64>(1, wait.remainingTime())));
        return;
    }
    // A precise single-shot timer wakes the wait at the deadline; any other
    // event wakes it earlier, gets processed, and the wait goes on.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        const qint64 remaining = deadline.remainingTimeNSecs();
        if (remaining <= 0) return;
        // The remaining nanoseconds are rounded up to whole milliseconds, so the timer never fires
        // before the deadline: 1,500,000 ns gives 2 ms.
        wake.start(int((remaining + 999999) / 1000000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Without this check a closing window would still wait out the whole pause.
        if (ApplicationTerminating()) return;
    }
}

QString FormatStepCount(qint64 steps) {
    // QLocale() is the current default locale, so the separators follow whatever default the
    // program has set.
    return QLocale().toString(steps);
}
