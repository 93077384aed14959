/*
 * Answers what trace an AI message has, from a bounded cache or by fetching pages from the newest
 * backwards. A lookup runs as a coroutine that feeds each page it gets into the cache shared by
 * all copies, so even a search that fails spares later ones some requests. The cache map and the
 * list of ids in insertion order change together, which keeps eviction simple.
 */
#include "QuorvelKit/AI/AIReplyTraceLookup.h"

#include <algorithm>

namespace Quorvel {

AIReplyTraceLookup::AIReplyTraceLookup(qint64 capacity, qint64 maxPages)
    : m_state(std::make_shared<State>(
        State{.capacity = std::max<qint64>(capacity, 1), .maxPages = std::max<qint64>(maxPages, 1)}))
{
}

QCoro::Task<AIReplyTraceLookup::Outcome> AIReplyTraceLookup::lookup(const QString &messageId,
                                                                    const std::optional<QDateTime> &createdAt,
                                                                    FetchPage fetchPage) const
{
    return run(m_state, messageId, createdAt, std::move(fetchPage));
}

// Static, with everything taken by value: the coroutine's frame owns its arguments and a share of
// the state, so it can resume after the lookup object and the caller's references are gone.
QCoro::Task<AIReplyTraceLookup::Outcome> AIReplyTraceLookup::run(std::shared_ptr<State> state, QString messageId,
                                                                 std::optional<QDateTime> createdAt,
                                                                 FetchPage fetchPage)
{
    // An entry without a trace is a known "no trace" and ends the lookup as surely as a found one.
    if (const auto entry = state->cache.constFind(messageId); entry != state->cache.cend()) {
        if (*entry)
            co_return Outcome{.kind = Outcome::Kind::found, .trace = *entry};
        co_return Outcome{.kind = Outcome::Kind::noTrace};
    }
    std::optional<QString> cursor;
    // With `maxPages` 3, pages 0, 1 and 2 are fetched; the check after the last ends the loop.
    for (qint64 page = 0;; ++page) {
        const ConversationMessagesWindow window = co_await fetchPage(cursor);
        const QList<Message> &messages = window.conversation.messages;
        remember(*state, messages);
        if (messages.isEmpty())
            break;
        const auto match = std::find_if(messages.cbegin(), messages.cend(),
                                        [&messageId](const Message &message) { return message.id == messageId; });
        if (match != messages.cend()) {
            // Without metadata a missing trace proves nothing, so the answer is `notFound`, not
            // `noTrace`.
            if (!match->metadataIncluded)
                break;
            if (!match->aiTrace)
                co_return Outcome{.kind = Outcome::Kind::noTrace};
            // Taken from the page, not the cache, where a small capacity may already have evicted
            // it.
            co_return Outcome{.kind = Outcome::Kind::found, .trace = match->aiTrace};
        }
        // Older pages cannot hold a message newer than the oldest one seen.
        if (!window.hasOlderMessages() || (createdAt && messages.first().createdAt < *createdAt)
            || page + 1 == state->maxPages)
            break;
        cursor = messages.first().id;
    }
    co_return Outcome{.kind = Outcome::Kind::notFound};
}

void AIReplyTraceLookup::remember(const QList<Message> &messages) const
{
    remember(*m_state, messages);
}

void AIReplyTraceLookup::remember(State &state, const QList<Message> &messages)
{
    for (const Message &message : messages) {
        if (message.senderType != MessageSenderType::ai || !message.metadataIncluded)
            continue;
        // A message seen again keeps its place in the order but gets the newer trace.
        if (!state.cache.contains(message.id))
            state.order.append(message.id);
        state.cache.insert(message.id, message.aiTrace);
    }
    // With capacity 3 and 5 ids, the excess is 2 and the first two ids go.
    const qsizetype excess = state.order.size() - state.capacity;
    if (excess <= 0)
        return;
    for (qsizetype index = 0; index < excess; ++index)
        state.cache.remove(state.order.at(index));
    state.order.remove(0, excess);
}

std::optional<std::optional<AIReplyTrace>> AIReplyTraceLookup::remembered(const QString &messageId) const
{
    const auto entry = m_state->cache.constFind(messageId);
    if (entry == m_state->cache.cend())
        return std::nullopt;
    // The outer optional is set even when the entry holds no trace.
    return *entry;
}

} // namespace Quorvel
