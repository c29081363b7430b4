#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// Coalesces display work. A widget whose state changes calls Touch(); the
// flush function then runs once, at most about 30 times a second, from the
// event loop. A run at full speed changes state millions of times a second;
// after the first Touch() each further one costs a single test.
class TDisplayThrottle : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 33;

    explicit TDisplayThrottle(std::function<void()> flush, QObject* parent = nullptr);

    void Touch() {
        if (!fPending) Arm();
    }
    // Runs the pending flush now, if there is one.
    void FlushNow();
    bool Pending() const { return fPending; }

private:
    void Arm();
    void Fire();

    std::function<void()> fFlush;
    QTimer fTimer;
    QElapsedTimer fSinceFlush;
    bool fPending = false;
};
