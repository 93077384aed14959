/*
 * Keeps one time per conversation, written when a visitor types and removed by a stop, a clear or
 * an expiry. Queries judge age against the moment passed in, so an outdated entry stops counting
 * before it is removed.
 */
#include "QuorvelKit/Realtime/TypingTracker.h"

#include "QuorvelKit/Realtime/TypingEventData.h"

namespace Quorvel {

bool TypingTracker::record(const TypingEventData &event, const QDateTime &at)
{
    if (!event.isFromVisitor())
        return false;
    m_lastHeard.insert(event.conversationId, at);
    return true;
}

bool TypingTracker::stop(const TypingEventData &event)
{
    return event.isFromVisitor() && clear(event.conversationId);
}

bool TypingTracker::clear(const QString &conversationId)
{
    return m_lastHeard.remove(conversationId) > 0;
}

bool TypingTracker::isLive(const QDateTime &heard, const QDateTime &now) const
{
    // With a timeout of 6.0, 5999 ms is live and 6000 ms is not; a time after now gives a negative
    // age and stays live.
    const double age = static_cast<double>(heard.msecsTo(now)) / 1000.0;
    return age < m_timeout;
}

bool TypingTracker::isTyping(const QString &conversationId, const QDateTime &now) const
{
    const auto entry = m_lastHeard.constFind(conversationId);
    return entry != m_lastHeard.constEnd() && isLive(*entry, now);
}

QSet<QString> TypingTracker::typingConversationIds(const QDateTime &now) const
{
    QSet<QString> ids;
    for (auto entry = m_lastHeard.constBegin(); entry != m_lastHeard.constEnd(); ++entry) {
        if (isLive(entry.value(), now))
            ids.insert(entry.key());
    }
    return ids;
}

QStringList TypingTracker::expire(const QDateTime &now)
{
    QStringList removed;
    for (auto entry = m_lastHeard.begin(); entry != m_lastHeard.end();) {
        if (isLive(entry.value(), now)) {
            ++entry;
        } else {
            // The key is copied out before the erase, which invalidates this iterator and returns
            // the next one to go on from.
            removed.append(entry.key());
            entry = m_lastHeard.erase(entry);
        }
    }
    return removed;
}

} // namespace Quorvel
