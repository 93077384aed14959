#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! The one clock that keeps the time texts under messages current: `now` moves on at each minute
//! boundary. Only the texts of rows on screen that are less than a week old bind to it, so a tick
//! costs the same however long the conversation is.
class MessageMinuteTick : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QDateTime now READ now NOTIFY ticked)

public:
    using Clock = std::function<QDateTime()>;

    //! The process's tick, on the system clock; made on first use.
    [[nodiscard]] static MessageMinuteTick &shared();
    //! The shared tick for QML; the engine does not own it.
    [[nodiscard]] static MessageMinuteTick *create(QQmlEngine *, QJSEngine *);

    explicit MessageMinuteTick(Clock clock, QObject *parent = nullptr);

    [[nodiscard]] const QDateTime &now() const { return m_now; }
    //! Reads the clock and tells every bound text; the timer calls it at each minute boundary.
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
