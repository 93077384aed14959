#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

//! The longest stretch the GUI thread went without turning its event loop while measuring, seen
//! by a timer that should fire every millisecond; also the time since `start`.
class StallMeter {
public:
    StallMeter()
    {
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_lastTick);
            m_lastTick = now;
        });
    }

    //! Starts the clock again; the longest stall seen so far is kept.
    void start()
    {
        m_clock.start();
        m_lastTick = 0;
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    [[nodiscard]] qint64 longestStallMs() const { return m_longest; }
    [[nodiscard]] qint64 elapsedMs() const { return m_clock.elapsed(); }
    [[nodiscard]] double elapsedPreciseMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_longest = 0;
    qint64 m_lastTick = 0;
};
