#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace Kestrio {

//! A moment read from a clock that moves on at each minute boundary, for texts that show a time
//! against the present ("5m", "now") and must follow the clock without an event of their own.
class MinuteClock : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit MinuteClock(Clock clock, QObject *parent = nullptr);

    [[nodiscard]] const QDateTime &now() const { return m_now; }
    //! Reads the clock and tells of it; the timer calls it at each minute boundary.
    void tick();
    //! Reads another clock from the next tick on (tests and benchmarks move time themselves).
    void setClock(Clock clock) { m_clock = std::move(clock); }

signals:
    void ticked();

private:
    void aimAtNextMinute();

    Clock m_clock;
    QDateTime m_now;
    QTimer m_timer;
};

} // namespace Kestrio
