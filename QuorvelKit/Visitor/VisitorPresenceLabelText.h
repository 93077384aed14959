#pragma once

#include "QuorvelKit/Localization/AppLocale.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace Quorvel {

//! The presence texts of a visitor in the kit's texts: the state word, the general line with a
//! compact relative age, and the conversation header's line with its "last seen" stamp. Numbers and
//! dates follow the given locale; dates are shown in the given time zone.
namespace VisitorPresenceLabelText {

//! From this many seconds offline the header shows the last-seen stamp instead of the relative age.
inline constexpr double headerStampThreshold = 3600;

//! The header's two texts: the long line and the state word.
struct HeaderLabel {
    QString full;
    QString shortText;

    bool operator==(const HeaderLabel &) const = default;
};

//! "Online", "Away" or "Offline".
[[nodiscard]] QString stateLabel(VisitorPresenceState state);

//! The compact age of a number of seconds (rounded, halves away from zero): "just now", "5m ago",
//! "3h ago", "2d ago", and "a long time ago" from 30 days on.
[[nodiscard]] QString relativeAge(double seconds, const AppLocale &locale);

//! "Online"; "Away · 5m ago"; "Last seen 2h ago"; "Offline" without a last-seen date.
[[nodiscard]] QString fullLabel(const VisitorPresence &presence, const QDateTime &now, const AppLocale &locale);

//! When a visitor was last seen: the clock time today, "yesterday, " and the clock time, the
//! abbreviated month and day within the year, else the numeric date.
[[nodiscard]] QString lastSeenStamp(const QDateTime &lastSeen, const QDateTime &now, const QTimeZone &timeZone,
                                    const AppLocale &locale);

//! The state word and, offline for an hour or more with a last-seen date, "Last seen " with the
//! stamp; otherwise the general line.
[[nodiscard]] HeaderLabel headerLabel(const VisitorPresence &presence, const QDateTime &now, const QTimeZone &timeZone,
                                      const AppLocale &locale);

} // namespace VisitorPresenceLabelText

} // namespace Quorvel
