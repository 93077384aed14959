/*
 * Keeps the messages older than the latest window and the state of loading more of them.
 * applyLatestWindow comes first, since no older page can begin before it. beginOlderPage then
 * hands out a ticket, and the caller ends that load with applyOlderPage, failOlderPage,
 * cancelOlderPage or recoverFromStaleCursor; each ignores a ticket that is not the one loading.
 * Older messages and the window may overlap, and combinedMessages resolves that for display.
 */
#include "QuorvelKit/Inbox/MessagePaginationState.h"

#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Networking/QuorvelError.h"

namespace Quorvel {

namespace {

QSet<QString> idsOf(const QList<Message> &messages)
{
    QSet<QString> ids;
    ids.reserve(messages.size());
    for (const Message &message : messages)
        ids.insert(message.id);
    return ids;
}

} // namespace

MessagePaginationState::Header MessagePaginationState::header() const
{
    using Kind = Header::Kind;
    if (!m_isInitialized || !m_isSupported)
        return {Kind::hidden};
    if (isLoading())
        return {Kind::loading};
    if (const auto *failed = std::get_if<Failed>(&m_phase))
        return {Kind::failed, failed->message};
    return {m_hasMore ? Kind::more : Kind::beginning};
}

// The window's copy wins over the stored one, as it is the fresher: older 1, 2, 3 with latest 3, 4
// gives 1, 2, 3, 4, where 3 comes from latest.
QList<Message> MessagePaginationState::combinedMessages(const QList<Message> &latest) const
{
    if (m_older.isEmpty())
        return latest;
    const QSet<QString> latestIds = idsOf(latest);
    QList<Message> combined;
    combined.reserve(m_older.size() + latest.size());
    for (const Message &message : m_older) {
        if (!latestIds.contains(message.id))
            combined.append(message);
    }
    combined.append(latest);
    return combined;
}

// No page info means paging is unsupported: the header stays hidden, and with m_hasMore false
// beginOlderPage refuses.
void MessagePaginationState::resetOlder(const std::optional<MessagesPageInfo> &pageInfo)
{
    m_older.clear();
    m_isSupported = pageInfo.has_value();
    m_hasMore = pageInfo && pageInfo->hasMore;
    m_phase = Idle{};
}

void MessagePaginationState::applyLatestWindow(const QList<Message> &previous, const QList<Message> &latest,
                                               const std::optional<MessagesPageInfo> &pageInfo)
{
    if (!m_isInitialized) {
        m_isInitialized = true;
        resetOlder(pageInfo);
        return;
    }
    if (latest.isEmpty())
        return;
    const QString &firstLatestId = latest.first().id;
    qsizetype overlap = -1;
    for (qsizetype index = 0; index < previous.size(); ++index) {
        if (previous.at(index).id == firstLatestId) {
            overlap = index;
            break;
        }
    }
    if (overlap < 0) {
        // Nothing in common with what was shown: a request in flight belongs to the old timeline.
        resetOlder(pageInfo);
        ++m_serial;
        m_pendingScrollAnchorId.reset();
        return;
    }
    const QSet<QString> latestIds = idsOf(latest);
    QSet<QString> olderIds = idsOf(m_older);
    // Keeps what slid out of the window: previous 1 to 5 and latest 3 to 7 overlap at index 2, so
    // 1 and 2 move to m_older. The page info is not used here, because it describes the window's
    // start and not that of the older messages.
    for (qsizetype index = 0; index < overlap; ++index) {
        const Message &slid = previous.at(index);
        if (latestIds.contains(slid.id) || olderIds.contains(slid.id))
            continue;
        m_older.append(slid);
        olderIds.insert(slid.id);
    }
}

std::optional<MessagePaginationState::Ticket>
MessagePaginationState::beginOlderPage(const std::optional<QString> &cursor, bool retry)
{
    // A failed load starts again only on an explicit retry, and a running one blocks any other.
    const bool phaseAllows
        = std::holds_alternative<Idle>(m_phase) || (retry && std::holds_alternative<Failed>(m_phase));
    if (!m_isInitialized || !m_hasMore || !cursor || cursor->isEmpty() || !phaseAllows)
        return std::nullopt;
    // The serial tells two loads with the same cursor apart, so a late answer to a cancelled one
    // does not match.
    ++m_serial;
    Ticket ticket{m_serial, *cursor};
    m_phase = Loading{ticket};
    return ticket;
}

bool MessagePaginationState::isLoading(const Ticket &ticket) const
{
    const auto *loading = std::get_if<Loading>(&m_phase);
    return loading && loading->ticket == ticket;
}

qsizetype MessagePaginationState::applyOlderPage(const Ticket &ticket, const QList<Message> &messages,
                                                 const std::optional<MessagesPageInfo> &pageInfo,
                                                 const QSet<QString> &shownIds)
{
    if (!isLoading(ticket))
        return 0;
    m_phase = Idle{};
    // Grows with each message kept, so an id repeated within the page is dropped too.
    QSet<QString> known = shownIds;
    known.unite(idsOf(m_older));
    // Sized for the whole history up front: growing it would leave slack in the longest list the
    // conversation holds.
    QList<Message> kept;
    kept.reserve(messages.size() + m_older.size());
    for (const Message &message : messages) {
        if (known.contains(message.id))
            continue;
        known.insert(message.id);
        kept.append(message);
    }
    if (kept.isEmpty()) {
        // A page that adds nothing would be asked for again and again.
        m_hasMore = false;
        return 0;
    }
    const auto added = kept.size();
    // The page goes in front: 1, 2, 3 onto stored 3, 4 gives 1, 2, 3, 4 and returns 2.
    kept.append(m_older);
    m_older = std::move(kept);
    m_hasMore = pageInfo && pageInfo->hasMore;
    m_pendingScrollAnchorId = ticket.before;
    m_lastStaleCursor.reset();
    return added;
}

void MessagePaginationState::failOlderPage(const Ticket &ticket, const QString &message)
{
    if (isLoading(ticket))
        m_phase = Failed{message};
}

void MessagePaginationState::cancelOlderPage(const Ticket &ticket)
{
    if (isLoading(ticket))
        m_phase = Idle{};
}

// "before" is the query item that InboxAPI::messagesWindow sends the cursor in.
bool MessagePaginationState::isStaleCursorError(const std::exception_ptr &error)
{
    const auto failure = errorAs<QuorvelError>(error);
    const auto *validation = failure ? failure->as<QuorvelError::Validation>() : nullptr;
    return validation && validation->field == QStringLiteral("before");
}

MessagePaginationState::StaleCursorRecovery MessagePaginationState::recoverFromStaleCursor(const Ticket &ticket,
                                                                                           const QString &message)
{
    if (!isLoading(ticket))
        return StaleCursorRecovery::ignored;
    // The same cursor refused again, with no page applied in between, ends in Failed; otherwise
    // reload and refusal could alternate forever.
    if (m_lastStaleCursor == ticket.before) {
        m_phase = Failed{message};
        return StaleCursorRecovery::failed;
    }
    m_lastStaleCursor = ticket.before;
    m_older.clear();
    m_hasMore = false;
    // Makes the next applyLatestWindow count as the first, so it sets m_hasMore anew.
    m_isInitialized = false;
    ++m_serial;
    m_phase = Idle{};
    m_pendingScrollAnchorId.reset();
    return StaleCursorRecovery::reloadLatest;
}

// Empties the anchor as it is read, so one loaded page moves the scroll position once.
std::optional<QString> MessagePaginationState::takePendingScrollAnchor()
{
    return std::exchange(m_pendingScrollAnchorId, std::nullopt);
}

} // namespace Quorvel
