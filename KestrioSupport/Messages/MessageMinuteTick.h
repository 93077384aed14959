#pragma once

#include "Controls/MinuteClock.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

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
    using Clock = MinuteClock::Clock;

    //! The process's tick, on the system clock; made on first use.
    [[nodiscard]] static MessageMinuteTick &shared();
    //! The shared tick for QML; the engine does not own it.
    [[nodiscard]] static MessageMinuteTick *create(QQmlEngine *, QJSEngine *);

    explicit MessageMinuteTick(Clock clock, QObject *parent = nullptr);

    [[nodiscard]] const QDateTime &now() const { return m_minutes.now(); }
    //! Reads the clock and tells every bound text; the timer calls it at each minute boundary.
    void tick() { m_minutes.tick(); }
    //! Reads another clock from the next tick on (tests and benchmarks move time themselves).
    void setClock(Clock clock) { m_minutes.setClock(std::move(clock)); }

signals:
    void ticked();

private:
    MinuteClock m_minutes;
};

} // namespace Kestrio
