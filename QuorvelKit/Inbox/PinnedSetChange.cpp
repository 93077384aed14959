/*
 * Compares pinned ids as sets, so a, b matches b, a, a, while an absent list stays distinct from
 * an empty one.
 */
#include "QuorvelKit/Inbox/PinnedSetChange.h"

namespace Quorvel {

namespace {

std::optional<QSet<QString>> idSet(const std::optional<QList<QString>> &ids)
{
    if (!ids)
        return std::nullopt;
    return QSet<QString>(ids->cbegin(), ids->cend());
}

} // namespace

void PinnedSetChange::recordFullLoad(const std::optional<QList<QString>> &pinnedIds, qint64 revisionAtRequest)
{
    hasFullLoad = true;
    cursorPinnedIds = idSet(pinnedIds);
    // Uses the request's revision: if it was 3 and a pin change made it 4 meanwhile, the next
    // decision is reload.
    cursorLocalRevision = revisionAtRequest;
}

PinnedSetChange::Decision PinnedSetChange::decision(const std::optional<QList<QString>> &pinnedIds) const
{
    if (!hasFullLoad || hasLocalChangesSinceFullLoad())
        return Decision::reload;
    return idSet(pinnedIds) == cursorPinnedIds ? Decision::merge : Decision::reload;
}

} // namespace Quorvel
