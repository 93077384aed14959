/*
 * Judges one message from the arguments alone, with the current time passed in by the caller.
 * allows returns false at the first preference that holds the message back, and consults
 * isQuietTime last, only when do-not-disturb is on.
 */
#include "DesktopNotifications/NotificationQuietRules.h"

#include <QTime>
#include <QTimeZone>

namespace Kestrio {

bool NotificationQuietRules::allows(const Quorvel::NotificationPreferences &preferences,
                                    const Conversation &conversation, const std::optional<QString> &agentId,
                                    const QDateTime &now)
{
    if (!preferences.pushEnabled)
        return false;
    if (preferences.muteUntil && now < *preferences.muteUntil)
        return false;
    if (preferences.muteAiHandled && conversation.aiHandling)
        return false;
    // An unassigned conversation passes. When agentId is none, an assigned one is held back, since
    // an empty optional differs from any value.
    if (preferences.assignedOnly && conversation.assignedAgentId && conversation.assignedAgentId != agentId)
        return false;
    return !(preferences.dndEnabled
             && isQuietTime(preferences.dndStart, preferences.dndEnd, preferences.dndTimezone, now));
}

bool NotificationQuietRules::isQuietTime(const QString &start, const QString &end, const QString &timeZone,
                                         const QDateTime &now)
{
    const QTime from = QTime::fromString(start, QStringLiteral("HH:mm"));
    const QTime to = QTime::fromString(end, QStringLiteral("HH:mm"));
    if (!from.isValid() || !to.isValid() || from == to)
        return false;
    // A zone the desktop does not know is read as UTC, the preferences' own default.
    QTimeZone zone(timeZone.toUtf8());
    if (!zone.isValid())
        zone = QTimeZone::utc();
    const QTime local = now.toTimeZone(zone).time();
    if (from < to)
        return from <= local && local < to;
    // For 22:00 to 07:00, 23:30 meets the first test and 03:00 the second; 07:00 meets neither, as
    // the end is exclusive.
    return local >= from || local < to;
}

} // namespace Kestrio
