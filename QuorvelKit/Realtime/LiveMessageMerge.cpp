/*
 * Keeps live messages in arrival order, with a set of their ids for quick lookup, and a separate
 * set of deleted ids. Arrivals and deletions update these, a reload prunes the live messages, and
 * the shown list is computed on demand without changing the loaded one. The list and its id set
 * must always change together.
 */
#include "QuorvelKit/Realtime/LiveMessageMerge.h"

#include <algorithm>

namespace Quorvel {

namespace {

bool holds(const QList<Message> &messages, const QString &id)
{
    return std::any_of(messages.begin(), messages.end(), [&id](const Message &message) { return message.id == id; });
}

} // namespace

bool LiveMessageMerge::appendIfNew(const Message &message, const QList<Message> &loaded)
{
    if (m_deletedIds.contains(message.id) || m_appendedIds.contains(message.id) || holds(loaded, message.id))
        return false;
    m_appended.append(message);
    m_appendedIds.insert(message.id);
    return true;
}

bool LiveMessageMerge::remove(const QString &id, const QList<Message> &loaded)
{
    // Both answers are taken before the id is recorded below; afterwards no deletion would look
    // new.
    const bool visible = m_appendedIds.contains(id) || holds(loaded, id);
    const bool isNew = !m_deletedIds.contains(id);
    // Recorded even for an id not seen yet, so a message that arrives after its own deletion is
    // refused.
    m_deletedIds.insert(id);
    if (m_appendedIds.remove(id))
        m_appended.removeIf([&id](const Message &message) { return message.id == id; });
    return visible && isNew;
}

void LiveMessageMerge::reconcile(const QList<Message> &fresh)
{
    if (m_appended.isEmpty())
        return;
    QSet<QString> freshIds;
    for (const Message &message : fresh)
        freshIds.insert(message.id);
    m_appended.removeIf([&freshIds](const Message &message) { return freshIds.contains(message.id); });
    // Rebuilt from what is left, so that the set matches the list again.
    m_appendedIds.clear();
    for (const Message &message : std::as_const(m_appended))
        m_appendedIds.insert(message.id);
}

QList<Message> LiveMessageMerge::apply(const QList<Message> &loaded) const
{
    return merged(loaded, m_appended, m_deletedIds);
}

QList<Message> LiveMessageMerge::merged(const QList<Message> &base, const QList<Message> &extra,
                                        const QSet<QString> &deletedIds)
{
    // This shortcut returns the base untouched, including any repeats within it.
    if (extra.isEmpty() && deletedIds.isEmpty())
        return base;
    QList<Message> result;
    result.reserve(base.size() + extra.size());
    QSet<QString> taken;
    for (const QList<Message> *list : {&base, &extra}) {
        for (const Message &message : *list) {
            // The first copy wins: base A, B with extra B, C and A deleted gives the base's B,
            // then C.
            if (deletedIds.contains(message.id) || taken.contains(message.id))
                continue;
            taken.insert(message.id);
            result.append(message);
        }
    }
    return result;
}

} // namespace Quorvel
