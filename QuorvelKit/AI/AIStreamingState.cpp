/*
 * Turns a stream of AI reply events into the text to show for each message id. `apply` drives it:
 * a start opens a stream, deltas grow it through `mergeDelta`, and an end finishes or removes it.
 * An ended, removed or pruned reply leaves its id in a bounded list of tombstones, which `apply`
 * checks first so that late events change nothing while the id is remembered. The list keeps the
 * order for dropping the oldest and the set makes the lookup fast, so both must change together.
 */
#include "QuorvelKit/AI/AIStreamingState.h"

#include <algorithm>

namespace Quorvel {

AIStreamingState::AIStreamingState(qsizetype tombstoneLimit) : m_tombstoneLimit(std::max<qsizetype>(tombstoneLimit, 1))
{
}

bool AIStreamingState::apply(const AIStreamEvent &event, Clock::time_point now)
{
    const QString &id = event.messageId;
    if (m_tombstoneSet.contains(id))
        return false;
    const auto existing = m_streams.find(id);
    const Stream fresh{.messageId = id, .conversationId = event.conversationId, .startedAt = now, .updatedAt = now};

    if (std::holds_alternative<AIStreamEvent::Start>(event.value)) {
        if (existing != m_streams.end())
            return false;
        m_streams.insert(id, fresh);
        return true;
    }
    if (const auto *delta = std::get_if<AIStreamEvent::Delta>(&event.value)) {
        // A reply whose start was lost still shows.
        if (existing == m_streams.end()) {
            Stream stream = fresh;
            stream.text = delta->text;
            m_streams.insert(id, stream);
            return true;
        }
        // Reached once the tombstone of a finished reply has been pushed out. With a limit of 1,
        // finishing A and then B forgets A, and this check stops a late delta from growing A
        // again.
        if (existing->phase == Stream::Phase::finished)
            return false;
        // Set before the texts are compared, so a repeated delta still counts as a sign of life
        // for `prune` although nothing visible changed.
        existing->updatedAt = now;
        QString merged = mergeDelta(existing->text, delta->text);
        if (merged == existing->text)
            return false;
        existing->text = std::move(merged);
        return true;
    }
    const auto &end = std::get<AIStreamEvent::End>(event.value);
    if (end.aborted) {
        const bool removed = m_streams.remove(id) > 0;
        tombstone(id);
        return removed;
    }
    // A finished stream stays in the hash beside its tombstone, so its text can still be read; an
    // end for an unknown id still blocks that id.
    tombstone(id);
    if (existing == m_streams.end())
        return false;
    if (end.content && !end.content->isEmpty())
        existing->text = *end.content;
    existing->phase = Stream::Phase::finished;
    existing->updatedAt = now;
    return true;
}

bool AIStreamingState::remove(const QString &messageId)
{
    const bool removed = m_streams.remove(messageId) > 0;
    tombstone(messageId);
    return removed;
}

bool AIStreamingState::prune(Clock::time_point now, Seconds streamingTimeout, Seconds finishedTimeout)
{
    // Ids are gathered first because removing from the hash inside the loop would upset its
    // iteration.
    QList<QString> stale;
    for (const Stream &stream : std::as_const(m_streams)) {
        const Seconds timeout = stream.phase == Stream::Phase::streaming ? streamingTimeout : finishedTimeout;
        if (Seconds(now - stream.updatedAt) >= timeout)
            stale.append(stream.messageId);
    }
    for (const QString &id : std::as_const(stale)) {
        m_streams.remove(id);
        tombstone(id);
    }
    return !stale.isEmpty();
}

QList<AIStreamingState::Stream> AIStreamingState::streamsInConversation(const QString &conversationId) const
{
    QList<Stream> streams;
    for (const Stream &stream : m_streams) {
        if (stream.conversationId == conversationId)
            streams.append(stream);
    }
    std::sort(streams.begin(), streams.end(), [](const Stream &left, const Stream &right) {
        if (left.startedAt != right.startedAt)
            return left.startedAt < right.startedAt;
        return left.messageId < right.messageId;
    });
    return streams;
}

std::optional<AIStreamingState::Stream> AIStreamingState::stream(const QString &messageId) const
{
    const auto found = m_streams.constFind(messageId);
    return found == m_streams.cend() ? std::nullopt : std::optional(*found);
}

QString AIStreamingState::mergeDelta(const QString &text, const QString &delta)
{
    // With "Hel" so far, "lo" is appended to give "Hello", "Hello" replaces the text, and a second
    // "Hel" changes nothing.
    if (delta.isEmpty() || delta == text)
        return text;
    if (text.isEmpty() || (delta.size() > text.size() && delta.startsWith(text)))
        return delta;
    return text + delta;
}

void AIStreamingState::tombstone(const QString &messageId)
{
    if (m_tombstoneSet.contains(messageId))
        return;
    m_tombstoneSet.insert(messageId);
    m_tombstones.append(messageId);
    if (m_tombstones.size() > m_tombstoneLimit)
        m_tombstoneSet.remove(m_tombstones.takeFirst());
}

} // namespace Quorvel
