#include "QuorvelKit/Inbox/ConversationPinOrdering.h"

#include <algorithm>

namespace Quorvel {

namespace {

// Newest first, undated last; std::stable_sort keeps the input order among equals.
bool isMoreRecent(const ConversationSummary &a, const ConversationSummary &b)
{
    if (a.lastMessageAt && b.lastMessageAt)
        return *a.lastMessageAt > *b.lastMessageAt;
    return a.lastMessageAt.has_value() && !b.lastMessageAt.has_value();
}

} // namespace

ConversationPinOrdering::Arranged ConversationPinOrdering::arrange(const QList<ConversationSummary> &rows,
                                                                   const QSet<QString> &pinnedIds)
{
    Arranged arranged;
    // Most of the time nothing is pinned, no id repeats and the rows come newest first: the list is
    // kept as it is, shared rather than copied row by row.
    if (std::none_of(rows.cbegin(), rows.cend(),
                     [&pinnedIds](const ConversationSummary &row) { return pinnedIds.contains(row.id); })
        && std::is_sorted(rows.cbegin(), rows.cend(), isMoreRecent)) {
        QSet<QString> ids;
        ids.reserve(rows.size());
        for (const ConversationSummary &row : rows)
            ids.insert(row.id);
        if (ids.size() == rows.size()) {
            arranged.rest = rows;
            return arranged;
        }
    }
    QSet<QString> seen;
    for (const ConversationSummary &row : rows) {
        if (seen.contains(row.id))
            continue;
        seen.insert(row.id);
        (pinnedIds.contains(row.id) ? arranged.pinned : arranged.rest).append(row);
    }
    std::stable_sort(arranged.pinned.begin(), arranged.pinned.end(), isMoreRecent);
    std::stable_sort(arranged.rest.begin(), arranged.rest.end(), isMoreRecent);
    return arranged;
}

} // namespace Quorvel
