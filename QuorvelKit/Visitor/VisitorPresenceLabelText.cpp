#include "QuorvelKit/Visitor/VisitorPresenceLabelText.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/LocalizedDateText.h"

#include <cmath>

namespace Quorvel {

QString VisitorPresenceLabelText::stateLabel(VisitorPresenceState state)
{
    switch (state) {
    case VisitorPresenceState::online:
        //: Visitor presence: connected right now
        //% "Online"
        return localizedKitString("presence.online");
    case VisitorPresenceState::away:
        //: Visitor presence: disconnected within the last 15 minutes
        //% "Away"
        return localizedKitString("presence.away");
    case VisitorPresenceState::offline:
        break;
    }
    //: Visitor presence: offline, last activity unknown
    //% "Offline"
    return localizedKitString("presence.offline");
}

QString VisitorPresenceLabelText::relativeAge(double seconds, const AppLocale &locale)
{
    // std::round rounds halves away from zero; the comparisons come before any integer conversion.
    const double rounded = std::round(seconds);
    if (!(rounded >= 60)) {
        //: Relative time under a minute (lowercase, follows Away · / Last seen)
        //% "just now"
        return localizedKitString("presence.ago.justNow");
    }
    if (rounded >= 2592000) {
        //: Relative time over 30 days (lowercase, follows Last seen)
        //% "a long time ago"
        return localizedKitString("presence.ago.longAgo");
    }
    const auto whole = static_cast<qint64>(rounded);
    if (whole < 3600) {
        //: Compact relative time. %1 = minutes. Keep it short (navigation bar subtitle)
        //% "%1m ago"
        return localizedKitString("presence.ago.minutes").arg(locale.locale.toString(whole / 60));
    }
    if (whole < 86400) {
        //: Compact relative time. %1 = hours. Keep it short
        //% "%1h ago"
        return localizedKitString("presence.ago.hours").arg(locale.locale.toString(whole / 3600));
    }
    //: Compact relative time. %1 = days. Keep it short
    //% "%1d ago"
    return localizedKitString("presence.ago.days").arg(locale.locale.toString(whole / 86400));
}

QString VisitorPresenceLabelText::fullLabel(const VisitorPresence &presence, const QDateTime &now,
                                            const AppLocale &locale)
{
    const std::optional<double> seconds = presence.secondsSinceLastSeen(now);
    switch (presence.state(now)) {
    case VisitorPresenceState::online:
        return stateLabel(VisitorPresenceState::online);
    case VisitorPresenceState::away:
        if (!seconds)
            return stateLabel(VisitorPresenceState::away);
        //: Visitor presence: disconnected within 15 minutes. %1 = how long ago, e.g. 5m ago
        //% "Away · %1"
        return localizedKitString("presence.awayAgo").arg(relativeAge(*seconds, locale));
    case VisitorPresenceState::offline:
        break;
    }
    if (!seconds)
        return stateLabel(VisitorPresenceState::offline);
    //: Visitor presence: offline. %1 = how long ago, e.g. 2h ago
    //% "Last seen %1"
    return localizedKitString("presence.lastSeen").arg(relativeAge(*seconds, locale));
}

QString VisitorPresenceLabelText::lastSeenStamp(const QDateTime &lastSeen, const QDateTime &now,
                                                const QTimeZone &timeZone, const AppLocale &locale)
{
    const QDate day = lastSeen.toTimeZone(timeZone).date();
    const QDate today = now.toTimeZone(timeZone).date();
    if (day == today)
        return LocalizedDateText::clockTime(lastSeen, timeZone, locale);
    if (day == today.addDays(-1)) {
        //: Follows "Last seen ", so lower-case in English. %1 = the clock time
        //% "yesterday, %1"
        return localizedKitString("presence.stamp.yesterday")
            .arg(LocalizedDateText::clockTime(lastSeen, timeZone, locale));
    }
    if (day.year() == today.year())
        return LocalizedDateText::abbreviatedMonthDay(lastSeen, timeZone, locale);
    return LocalizedDateText::numericDate(lastSeen, timeZone, locale);
}

VisitorPresenceLabelText::HeaderLabel VisitorPresenceLabelText::headerLabel(const VisitorPresence &presence,
                                                                            const QDateTime &now,
                                                                            const QTimeZone &timeZone,
                                                                            const AppLocale &locale)
{
    const VisitorPresenceState state = presence.state(now);
    HeaderLabel label{.full = {}, .shortText = stateLabel(state)};
    const std::optional<double> seconds = presence.secondsSinceLastSeen(now);
    if (state == VisitorPresenceState::offline && presence.lastSeenAt() && seconds
        && *seconds >= headerStampThreshold) {
        //: Visitor presence in the conversation header. %1 = when: a clock time, "yesterday, " and a time, or a date
        //% "Last seen %1"
        label.full = localizedKitString("presence.lastSeenAt")
                         .arg(lastSeenStamp(*presence.lastSeenAt(), now, timeZone, locale));
    } else {
        label.full = fullLabel(presence, now, locale);
    }
    return label;
}

} // namespace Quorvel
