/*
 * Turns dates and presence flags from the list's rows into texts, measured against a moment the
 * caller passes in. The texts are static functions of their arguments; the object itself only
 * holds the minute clock and passes its ticks on.
 */
#include "Inbox/ConversationRowClock.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/ConversationListTime.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"
#include "QuorvelKit/Visitor/VisitorPresenceLabelText.h"

#include <QTimeZone>

#include <optional>

namespace Kestrio {

namespace {

// A null variant, or one that holds no date, converts to an invalid QDateTime, which becomes
// nothing here, so the callers need only one test for absence.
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

ConversationRowClock::ConversationRowClock(Clock clock, QObject *parent) : QObject(parent), m_minutes(std::move(clock))
{
    // Bindings that pass `now` are evaluated again on this signal.
    connect(&m_minutes, &MinuteClock::ticked, this, &ConversationRowClock::nowChanged);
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
    // A state text that is not recognised reads as offline.
    return Quorvel::VisitorPresenceLabelText::stateLabel(
        Quorvel::visitorPresenceState(state).value_or(Quorvel::VisitorPresenceState::offline));
}

} // namespace Kestrio
