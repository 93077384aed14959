#include "Inbox/InboxViewModel.h"

#include "Inbox/InboxFirstPage.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Inbox/InboxLiveMerge.h"
#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"

#include <QHashFunctions>
#include <QPointer>

using Quorvel::ConversationListPage;
using Quorvel::ConversationStatus;
using Quorvel::InboxAPI;
using Quorvel::InboxRow;

namespace Kestrio {

using FetchOperation = Quorvel::InFlightTasks<InboxViewModel::Fetch>::Operation;

namespace {

//! One list page, or the failure that stopped it; nothing once the inbox is gone. The callers
//! decide what a failure means.
using PageAnswer = std::optional<Quorvel::Settled<ConversationListPage>>;

QCoro::Task<PageAnswer> fetchPage(QPointer<InboxViewModel> inbox, InboxAPI client, InboxAPI::ListQuery query)
{
    QCoro::Task<ConversationListPage> request = InboxViewModel::requestPage(std::move(client), std::move(query));
    PageAnswer answer = co_await Quorvel::settle(std::move(inbox), std::move(request));
    co_return answer;
}

//! The pin request the pin store sends through: the state the server confirms.
QCoro::Task<bool> requestPin(InboxAPI api, QString conversationId, bool pinned)
{
    const Quorvel::ConversationPinResult result = co_await api.setPinned(conversationId, pinned);
    co_return result.pinned;
}

} // namespace

size_t qHash(const InboxViewModel::Fetch &fetch, size_t seed)
{
    return qHashMulti(seed, static_cast<int>(fetch.kind), fetch.filter, fetch.cursor);
}

InboxViewModel::InboxViewModel(AppSession &session, QObject *parent)
    : QObject(parent), m_session(session), m_pins(session.service<ConversationPinStore>()),
      m_titles(session.service<ConversationTitleStore>()), m_list(m_pins, m_titles, this)
{
    // Rows take their place from the pins the store holds, which can be newer than a page's own list.
    for (const auto signal : {&ConversationPinStore::pinnedKeysChanged, &ConversationPinStore::isSupportedChanged})
        connect(&m_pins, signal, this, &InboxViewModel::arrangeForPins);
}

void InboxViewModel::setFilter(const InboxFilter &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit filterChanged();
}

void InboxViewModel::dismissErrorMessage(const QString &)
{
    setErrorMessage(std::nullopt);
}

void InboxViewModel::dismissLoadError(const QString &)
{
    setLoadError(std::nullopt);
}

QCoro::Task<> InboxViewModel::reload(bool restart)
{
    Fetch key{.kind = Fetch::Kind::firstPage, .filter = m_filter};
    FetchOperation load = [this, restart] { return loadFirstPage(restart); };
    co_await m_inFlight.run(std::move(key), !restart, std::move(load));
}

QCoro::Task<> InboxViewModel::loadFirstPage(bool restart)
{
    const QPointer<InboxViewModel> self(this);
    const quint64 generation = ++m_generation;
    m_nextCursor.reset();
    m_hasReachedEnd = false;
    if (restart)
        setServerRows({});
    setLoadingFirstPage(m_list.rowCount() == 0);
    // Runs beside the list request; its own failure is silent. At start the first screen shows its
    // rows without it, so it waits until they have been drawn.
    std::optional<Quorvel::SharedTask<void>> unreadTotal;
    if (m_session.firstScreen().isOpen())
        unreadTotal.emplace(refreshUnreadTotal());
    else
        m_session.firstScreen().detachWhenOpen(this, [this] { return refreshUnreadTotal(); });
    const ConversationPinStore::RequestStamp stamp = m_pins.requestStamp();

    // At start the page may be on its way already, asked for while the window was being made.
    const std::optional<Quorvel::SharedTask<ConversationListPage>> early = askedEarly();
    const InboxAPI client = api();
    const InboxAPI::ListQuery query = listQuery(m_filter, std::nullopt);
    // Each wait on a statement of its own: g++ 12 mishandles the temporaries of a co_await in a
    // conditional expression.
    PageAnswer fetched;
    if (early) {
        QCoro::Task<ConversationListPage> asked = early->result();
        fetched = co_await Quorvel::settle(self, std::move(asked));
    } else {
        fetched = co_await fetchPage(self, client, query);
    }
    if (!fetched)
        co_return;
    if (m_generation == generation) {
        if (fetched->succeeded()) {
            applyFirstPage(fetched->value(), stamp);
            setLoadError(std::nullopt);
        } else {
            applyLoadError(fetched->failure());
        }
        // A superseded load leaves the flag to the load that superseded it.
        setLoadingFirstPage(false);
    }
    if (unreadTotal)
        co_await unreadTotal->result();
}

void InboxViewModel::applyFirstPage(const ConversationListPage &page, const ConversationPinStore::RequestStamp &stamp)
{
    m_laterPagesMissedEvents = false;
    const QList<InboxRow> rows = page.orderedConversations();
    m_firstPageRowCount = rows.size();
    setServerRows(rows);
    m_pins.applyServerPins(page.pinnedConversations, page.pinnedIds, stamp, true);
    m_titles.clearOverrides(m_list.ids());
    m_list.clearLocalState();
    m_nextCursor = page.nextCursor;
    m_hasReachedEnd = !page.nextCursor;
}

void InboxViewModel::applyLoadError(const std::exception_ptr &error)
{
    if (const std::optional<QString> message = screenFailureMessage(m_session, error))
        setLoadError(message);
}

QCoro::Task<> InboxViewModel::loadMore(QString conversationId)
{
    if (m_hasReachedEnd || m_isFetchingPage || m_isLoadingFirstPage || !m_nextCursor)
        co_return;
    if (!m_list.isAmongLast(conversationId, pagingDistance))
        co_return;
    const QString cursor = *m_nextCursor;
    Fetch key{.kind = Fetch::Kind::nextPage, .cursor = cursor};
    FetchOperation load = [this, cursor] { return loadNextPage(cursor); };
    co_await m_inFlight.run(std::move(key), true, std::move(load));
}

QCoro::Task<> InboxViewModel::loadNextPage(QString cursor)
{
    if (m_nextCursor != cursor || m_isFetchingPage)
        co_return;
    const QPointer<InboxViewModel> self(this);
    const quint64 generation = m_generation;
    m_isFetchingPage = true;
    setLoadingMore(true);

    const InboxAPI client = api();
    const InboxAPI::ListQuery query = listQuery(m_filter, cursor);
    const PageAnswer fetched = co_await fetchPage(self, client, query);
    if (!fetched)
        co_return;
    if (m_generation == generation) {
        if (fetched->succeeded()) {
            const ConversationListPage &page = fetched->value();
            // The list still shows the rows loaded so far, from the same storage: appending copies
            // the pointers to them, once a page, never the rows (a pin copies nothing).
            m_serverRows.append(Quorvel::sharedValues(page.conversations));
            arrangeForPins();
            m_nextCursor = page.nextCursor;
            m_hasReachedEnd = !page.nextCursor;
        } else {
            // The cursor stays, so the next row that comes into view tries it again.
            applyLoadError(fetched->failure());
        }
    }
    m_isFetchingPage = false;
    setLoadingMore(false);
}

QCoro::Task<> InboxViewModel::refreshUnreadTotal()
{
    Fetch key{.kind = Fetch::Kind::unreadTotal};
    FetchOperation fetch = [this] { return fetchUnreadTotal(); };
    co_await m_inFlight.run(std::move(key), true, std::move(fetch));
}

QCoro::Task<> InboxViewModel::fetchUnreadTotal()
{
    const QPointer<InboxViewModel> self(this);
    // Whatever the filter: only unread rows, as many as the cap, in the server's default scope.
    const InboxAPI::ListQuery query{.unread = true, .limit = unreadCap};
    const InboxAPI client = api();
    // A failure here is silent: the previous total stays.
    const PageAnswer fetched = co_await fetchPage(self, client, query);
    if (fetched && fetched->succeeded())
        setUnreadTotal(static_cast<int>(fetched->value().conversations.size()),
                       fetched->value().nextCursor.has_value());
}

QCoro::Task<bool> InboxViewModel::refreshLive(QSet<QString> ids)
{
    if (ids.isEmpty() || m_isLoadingFirstPage)
        co_return false;
    const QPointer<InboxViewModel> self(this);
    const quint64 generation = m_generation;
    const ConversationPinStore::RequestStamp stamp = m_pins.requestStamp();

    const InboxAPI client = api();
    const InboxAPI::ListQuery query = listQuery(m_filter, std::nullopt);
    // A failure here is silent: the caller keeps its marks.
    const PageAnswer fetched = co_await fetchPage(self, client, query);
    if (!fetched || !fetched->succeeded() || m_generation != generation)
        co_return false;
    const ConversationListPage &page = fetched->value();
    if (m_laterPagesMissedEvents
        || m_pins.setChange().decision(page.pinnedIds) == Quorvel::PinnedSetChange::Decision::reload) {
        ++m_generation;
        applyFirstPage(page, stamp);
    } else {
        mergeFirstPage(page, stamp);
    }
    co_await refreshUnreadTotal();
    co_return true;
}

void InboxViewModel::mergeFirstPage(const ConversationListPage &page, const ConversationPinStore::RequestStamp &stamp)
{
    const QList<InboxRow> fresh = page.orderedConversations();
    // Laid over the rows in the server's order, where the last first page still holds its places:
    // the order shown puts rows of later pages among them.
    QList<InboxRow> merged = Quorvel::InboxLiveMerge::merge(m_serverRows.takeRows(), fresh, m_firstPageRowCount);
    m_firstPageRowCount = fresh.size();
    setServerRows(std::move(merged));
    m_pins.applyServerPins(page.pinnedConversations, page.pinnedIds, stamp, false);
    m_titles.clearOverrides(InboxConversationList::idsOf(fresh));
    m_list.forgetLocalState(fresh);
}

void InboxViewModel::setServerRows(QList<InboxRow> rows)
{
    m_serverRows = Quorvel::ConversationPinOrdering::RankedRows(std::move(rows));
    arrangeForPins();
}

void InboxViewModel::arrangeForPins()
{
    // The list shows the server rows themselves in the order arranged: a pin change over the same
    // rows only moves places.
    const auto arranged = m_pins.orderedFirstPage(m_serverRows);
    m_list.replaceRows(arranged.rows, arranged.order);
}

void InboxViewModel::markReadLocally(const QString &conversationId)
{
    if (m_list.locallyRead().contains(conversationId))
        return;
    const qsizetype position = m_list.indexOf(conversationId);
    const bool wasUnread = position >= 0 && m_list.at(position)->unreadCount > 0;
    m_list.markRead(conversationId);
    if (wasUnread && m_unreadCount >= 1)
        setUnreadTotal(m_unreadCount - 1, m_unreadCapped);
}

void InboxViewModel::setStatusOverride(const QString &conversationId, const ConversationStatus &status)
{
    m_list.setStatusOverride(conversationId, status);
}

void InboxViewModel::setStatusOverrideText(const QString &conversationId, const QString &status)
{
    setStatusOverride(conversationId, ConversationStatus(status));
}

QCoro::Task<> InboxViewModel::resolve(QString conversationId)
{
    if (m_resolving.contains(conversationId))
        co_return;
    m_resolving.insert(conversationId);
    const QPointer<InboxViewModel> self(this);
    const InboxAPI client = api();
    const ConversationStatus resolved(ConversationStatus::resolved);
    QCoro::Task<Quorvel::StatusUpdateResult> request = client.updateStatus(conversationId, resolved);
    const auto result = co_await Quorvel::settle(self, std::move(request));
    if (!result)
        co_return;
    m_resolving.remove(conversationId);
    if (result->succeeded()) {
        // The server's answer is shown, whatever it is.
        m_list.setStatusOverride(conversationId, result->value().status);
    } else if (const std::optional<QString> message = screenFailureMessage(m_session, result->failure())) {
        setErrorMessage(message);
    }
}

QCoro::Task<> InboxViewModel::togglePin(QString conversationId)
{
    const QPointer<InboxViewModel> self(this);
    const InboxAPI client = api();
    ConversationPinStore::PinRequest request
        = [client](QString id, bool pinned) { return requestPin(client, std::move(id), pinned); };
    const std::optional<QString> failure = co_await m_pins.togglePin(conversationId, std::move(request), &m_session);
    if (self && failure)
        setErrorMessage(failure);
}

QCoro::Task<ConversationListPage> InboxViewModel::requestPage(InboxAPI client, InboxAPI::ListQuery query)
{
    // The request refers to the client and the query: both live in this frame until it ends.
    ConversationListPage page = co_await client.listConversations(query);
    co_return page;
}

InboxAPI::ListQuery InboxViewModel::listQuery(const InboxFilter &filter, const std::optional<QString> &cursor)
{
    const InboxFilter::ListArguments arguments = filter.listArguments();
    return {.status = arguments.status,
            .assignment = arguments.assignment,
            .query = arguments.query,
            .unread = arguments.unread,
            .limit = pageSize,
            .cursor = cursor,
            .pinned = true};
}

std::optional<Quorvel::SharedTask<ConversationListPage>> InboxViewModel::askedEarly() const
{
    InboxFirstPage *firstPage = m_session.findService<InboxFirstPage>();
    const std::optional<Quorvel::AgentAccount> &account = m_session.activeAccount();
    if (!firstPage || !account)
        return std::nullopt;
    return firstPage->take(account->id, m_filter);
}

InboxAPI InboxViewModel::api() const
{
    // Each request takes the client of the account active when it starts.
    return m_session.clients().api;
}

void InboxViewModel::setLoadingFirstPage(bool loading)
{
    if (loading == m_isLoadingFirstPage)
        return;
    m_isLoadingFirstPage = loading;
    emit isLoadingFirstPageChanged();
}

void InboxViewModel::setLoadingMore(bool loading)
{
    if (loading == m_isLoadingMore)
        return;
    m_isLoadingMore = loading;
    emit isLoadingMoreChanged();
}

void InboxViewModel::setErrorMessage(const std::optional<QString> &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

void InboxViewModel::setLoadError(const std::optional<QString> &error)
{
    if (error == m_loadError)
        return;
    m_loadError = error;
    emit loadErrorChanged();
}

void InboxViewModel::setUnreadTotal(int count, bool capped)
{
    if (count == m_unreadCount && capped == m_unreadCapped)
        return;
    m_unreadCount = count;
    m_unreadCapped = capped;
    emit unreadTotalChanged();
}

} // namespace Kestrio
