/*
 * Re-reads a conversation's newest messages and folds the missed ones into its live merge. Loading
 * turns any exception into no value, and merging changes only the live merge it is given.
 */
#include "QuorvelKit/Inbox/ConversationBackfill.h"

#include <QSet>

namespace Quorvel {

QCoro::Task<std::optional<ConversationDetail>> ConversationBackfill::loadDetail(QString id, int messages,
                                                                                std::stop_token stop) const
{
    // The coroutine works on its own copy, so this object need not outlive the wait.
    const InboxAPI api = m_api;
    try {
        co_return co_await api.conversationDetail(id, messages, std::move(stop));
    } catch (...) {
        // A back-fill is a courtesy: whatever went wrong, the screen keeps what it shows.
        co_return std::nullopt;
    }
}

ConversationBackfillResult ConversationBackfill::merge(const QList<Message> &fetched, LiveMessageMerge &live,
                                                       const QList<Message> &loaded)
{
    if (fetched.isEmpty())
        return {};
    // Collected before the loop, because appendIfNew changes live and a message just added must
    // not count as an overlap.
    QSet<QString> shown;
    for (const Message &message : LiveMessageMerge::merged(loaded, live.appended(), live.deletedIds()))
        shown.insert(message.id);
    bool overlapped = false;
    ConversationBackfillResult result;
    for (const Message &message : fetched) {
        overlapped = overlapped || shown.contains(message.id);
        if (live.appendIfNew(message, loaded))
            ++result.inserted;
    }
    // With a and b shown, fetching b and c overlaps at b; fetching c and d reports a gap.
    result.hasOlderGap = !shown.isEmpty() && !overlapped;
    return result;
}

} // namespace Quorvel
