#pragma once

#include "Controls/MinuteClock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! The present moment as inbox rows read it: `now` moves on at each minute boundary, so every row's
//! time text and presence dot follow the clock without a live event; the texts that depend on it
//! are computed here from that same moment.
class ConversationRowClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)

public:
    using Clock = MinuteClock::Clock;

    //! Ticks on the real clock.
    [[nodiscard]] static ConversationRowClock *create(QQmlEngine *, QJSEngine *);

    explicit ConversationRowClock(Clock clock, QObject *parent = nullptr);

    [[nodiscard]] const QDateTime &now() const { return m_minutes.now(); }

    //! The short age of a message time at `now` ("now", "5m", "3h", …), the empty text without one.
    //! Views pass `now` so that their bindings follow the clock.
    Q_INVOKABLE [[nodiscard]] static QString timeLabel(const QVariant &date, const QDateTime &now);
    //! "online", "away" or "offline" for a visitor's online flag and last-seen time at `now`.
    Q_INVOKABLE [[nodiscard]] static QString presenceState(bool online, const QVariant &lastSeenAt,
                                                           const QDateTime &now);
    //! The presence word a screen reader says for a state.
    Q_INVOKABLE [[nodiscard]] static QString presenceLabel(const QString &state);

signals:
    void nowChanged();

private:
    MinuteClock m_minutes;
};

} // namespace Kestrio
