#include "QuorvelKit/Inbox/ConversationPinOrdering.h"

#include <algorithm>
#include <iterator>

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
    const auto isPinned = [&pinnedIds](const ConversationSummary &row) { return pinnedIds.contains(row.id); };
    const bool pinnedShown = !pinnedIds.isEmpty() && std::any_of(rows.cbegin(), rows.cend(), isPinned);
    // Most of the time no id repeats and the rows come newest first: with nothing pinned the list
    // is kept as it is, shared rather than copied row by row, and pinned rows only move ahead.
    if (std::is_sorted(rows.cbegin(), rows.cend(), isMoreRecent)) {
        QSet<QString> ids;
        ids.reserve(rows.size());
        for (const ConversationSummary &row : rows)
            ids.insert(row.id);
        if (ids.size() == rows.size() && !pinnedShown) {
            arranged.rows = rows;
            return arranged;
        }
        if (ids.size() == rows.size()) {
            arranged.rows.reserve(rows.size());
            std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(arranged.rows), isPinned);
            arranged.pinnedCount = arranged.rows.size();
            std::remove_copy_if(rows.cbegin(), rows.cend(), std::back_inserter(arranged.rows), isPinned);
            return arranged;
        }
    }
    QSet<QString> seen;
    QList<ConversationSummary> rest;
    for (const ConversationSummary &row : rows) {
        if (seen.contains(row.id))
            continue;
        seen.insert(row.id);
        (isPinned(row) ? arranged.rows : rest).append(row);
    }
    arranged.pinnedCount = arranged.rows.size();
    std::stable_sort(arranged.rows.begin(), arranged.rows.end(), isMoreRecent);
    std::stable_sort(rest.begin(), rest.end(), isMoreRecent);
    arranged.rows.append(std::move(rest));
    return arranged;
}

} // namespace Quorvel
