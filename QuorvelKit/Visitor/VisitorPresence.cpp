/*
 * Works out a visitor's presence from a connected flag and an optional last-seen date.
 * Constructors filter that date through the floor, and update() changes both as events arrive. The
 * queries store nothing and derive state, age and refresh delay from the `now` they are given, so
 * callers should pass the same moment to calls whose answers must agree.
 */
#include "QuorvelKit/Visitor/VisitorPresence.h"

#include "QuorvelKit/Models/Contact.h"
#include "QuorvelKit/Models/Visitor.h"
#include "QuorvelKit/Networking/WireEnum.h"

#include <QTimeZone>

#include <algorithm>

namespace Quorvel {

namespace {

constexpr WireEnum<VisitorPresenceState, 3> stateTexts({
    {VisitorPresenceState::online, u"online"},
    {VisitorPresenceState::away, u"away"},
    {VisitorPresenceState::offline, u"offline"},
});

} // namespace

QString rawValue(VisitorPresenceState state)
{
    return stateTexts.toWire(state);
}

std::optional<VisitorPresenceState> visitorPresenceState(QStringView rawValue)
{
    return stateTexts.fromWire(rawValue);
}

const QDateTime &VisitorPresence::lastSeenFloor()
{
    // Built once on first use, which keeps the returned reference valid for later callers.
    static const QDateTime floor = QDateTime::fromSecsSinceEpoch(1420070400, QTimeZone::utc());
    return floor;
}

VisitorPresence::VisitorPresence(bool online, const std::optional<QDateTime> &lastSeenAt) : m_online(online)
{
    if (lastSeenAt && *lastSeenAt >= lastSeenFloor())
        m_lastSeenAt = lastSeenAt;
}

VisitorPresence::VisitorPresence(const Contact &contact) : VisitorPresence(contact.online, contact.lastSeenAt)
{
}

VisitorPresence::VisitorPresence(const Visitor &visitor) : VisitorPresence(visitor.online, visitor.lastSeenAt)
{
}

void VisitorPresence::update(bool online, const QDateTime &at)
{
    m_online = online;
    if (!online)
        m_lastSeenAt = at;
}

namespace {

double elapsedSeconds(const QDateTime &since, const QDateTime &now)
{
    // Negative when `since` lies after `now`; 90500 ms gives 90.5.
    return static_cast<double>(since.msecsTo(now)) / 1000.0;
}

} // namespace

VisitorPresenceState VisitorPresence::state(const QDateTime &now) const
{
    if (m_online)
        return VisitorPresenceState::online;
    if (!m_lastSeenAt)
        return VisitorPresenceState::offline;
    // The limit itself is offline: 899.9 s is away, 900 s is not. A negative age, from a date
    // ahead of `now`, also counts as away.
    return elapsedSeconds(*m_lastSeenAt, now) < awayThreshold ? VisitorPresenceState::away
                                                              : VisitorPresenceState::offline;
}

std::optional<double> VisitorPresence::secondsSinceLastSeen(const QDateTime &now) const
{
    if (m_online || !m_lastSeenAt)
        return std::nullopt;
    // Clamped so that a last-seen date slightly ahead of `now` reads as 0 and not as a negative
    // age.
    return std::max(elapsedSeconds(*m_lastSeenAt, now), 0.0);
}

std::optional<double> VisitorPresence::refreshInterval(const QDateTime &now) const
{
    if (m_online || !m_lastSeenAt)
        return std::nullopt;
    // Left unclamped, since a negative age simply lands in the first step. Each bound belongs to
    // the slower step: 60 s gives 30, 3600 s gives 300 and 86400 s gives none.
    const double elapsed = elapsedSeconds(*m_lastSeenAt, now);
    if (elapsed < 60)
        return 15;
    if (elapsed < 3600)
        return 30;
    if (elapsed < 86400)
        return 300;
    return std::nullopt;
}

} // namespace Quorvel
