#include "Inbox/ConversationRowClock.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/ConversationListTime.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"
#include "QuorvelKit/Visitor/VisitorPresenceLabelText.h"

#include <QTimeZone>

#include <optional>

namespace Kestrio {

namespace {

constexpr qint64 minute = 60'000; // ms

std::optional<QDateTime> dateOf(const QVariant &value)
{
    const QDateTime date = value.toDateTime();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

ConversationRowClock *ConversationRowClock::create(QQmlEngine *, QJSEngine *)
{
    return new ConversationRowClock([] { return QDateTime::currentDateTimeUtc(); }); // the engine owns it
}

ConversationRowClock::ConversationRowClock(Clock clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_now(m_clock())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ConversationRowClock::tick);
    m_timer.start(static_cast<int>(minute - m_now.toMSecsSinceEpoch() % minute));
}

void ConversationRowClock::tick()
{
    m_now = m_clock();
    emit nowChanged();
    // Aimed at the next boundary each time, so a late timer never drifts.
    m_timer.start(static_cast<int>(minute - m_now.toMSecsSinceEpoch() % minute));
}

QString ConversationRowClock::timeLabel(const QVariant &date, const QDateTime &now)
{
    return Quorvel::ConversationListTime::label(dateOf(date), now, QTimeZone::systemTimeZone(),
                                                Quorvel::AppLocalization::locale());
}

QString ConversationRowClock::presenceState(bool online, const QVariant &lastSeenAt, const QDateTime &now)
{
    return Quorvel::rawValue(Quorvel::VisitorPresence(online, dateOf(lastSeenAt)).state(now));
}

QString ConversationRowClock::presenceLabel(const QString &state)
{
    return Quorvel::VisitorPresenceLabelText::stateLabel(
        Quorvel::visitorPresenceState(state).value_or(Quorvel::VisitorPresenceState::offline));
}

} // namespace Kestrio
