#include "Conversation/ConversationViewModel.h"

#include "Controls/DisplayTexts.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Inbox/ConversationBackfill.h"
#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"
#include "Session/UserFacingMessage.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

using namespace Qt::Literals::StringLiterals;
using Quorvel::ConversationMessagesWindow;
using Quorvel::InboxAPI;
using Quorvel::Message;
using Quorvel::MessagePaginationState;
using Quorvel::RealtimeEvent;

namespace Kestrio {

namespace {

QCoro::Task<ConversationMessagesWindow> fetchLatestWindow(InboxAPI api, QString conversationId)
{
    const std::optional<QString> newest;
    co_return co_await api.messagesWindow(conversationId, ConversationViewModel::windowSize, newest);
}

} // namespace

ConversationViewModel::ConversationViewModel(QObject *parent) : ConversationViewModel(RefreshClock::system(), parent)
{
}

ConversationViewModel::ConversationViewModel(std::shared_ptr<RefreshClock> clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock))
{
}

ConversationViewModel::~ConversationViewModel()
{
    m_lifetime.request_stop();
}

QString ConversationViewModel::olderMessagesState() const
{
    using Kind = Quorvel::MessagePaginationState::Header::Kind;
    switch (m_pagination.header().kind) {
    case Kind::hidden:
        return u"hidden"_s;
    case Kind::more:
        return u"more"_s;
    case Kind::loading:
        return u"loading"_s;
    case Kind::beginning:
        return u"beginning"_s;
    case Kind::failed:
        return u"failed"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString ConversationViewModel::takePendingScrollAnchor()
{
    Quorvel::MessagePaginationState pagination = m_pagination;
    const std::optional<QString> anchor = pagination.takePendingScrollAnchor();
    setPagination(pagination);
    return anchor.value_or(QString());
}

QString ConversationViewModel::statusText() const
{
    const std::optional<Quorvel::ConversationStatus> status = effectiveStatus();
    return status ? status->rawValue() : QString();
}

QString ConversationViewModel::statusLabel() const
{
    const std::optional<Quorvel::ConversationStatus> status = effectiveStatus();
    return status ? DisplayTexts::conversationStatusLabel(*status) : QString();
}

void ConversationViewModel::setOverrides(const ConversationOverrides &overrides)
{
    m_overrides = overrides;
    emit detailChanged();
}

void ConversationViewModel::setHiddenMessageIds(const QSet<QString> &messageIds)
{
    m_hiddenMessageIds = messageIds;
    applyMessages();
}

void ConversationViewModel::removeDeletedMessage(const QString &messageId)
{
    m_live.remove(messageId, m_detail ? m_detail->messages : QList<Message>());
    applyMessages();
    emit messageDeleted(messageId);
}

QCoro::Task<> ConversationViewModel::refresh(QString conversationId, InboxAPI api, AppSession &session)
{
    co_await reload(std::move(conversationId), std::move(api), session, FailureDisplay::shown);
}

QCoro::Task<> ConversationViewModel::reload(QString conversationId, InboxAPI api, AppSession &session,
                                            FailureDisplay display)
{
    const QPointer<ConversationViewModel> self(this);
    const quint64 generation = ++m_refreshGeneration;
    const bool firstLoad = !m_detail;
    setLoading(firstLoad);

    std::optional<Quorvel::Settled<ConversationMessagesWindow>> fetched
        = co_await Quorvel::settle(self, fetchLatestWindow(api, conversationId));
    // A reload started meanwhile owns the outcome; this one just ends.
    if (!fetched || generation != m_refreshGeneration)
        co_return;

    if (fetched->succeeded()) {
        const ConversationMessagesWindow &window = fetched->value();
        takeLatestWindow(conversationId, window, session);
        m_detail = window.conversation;
        emit messagesLoaded(m_detail->messages);
        m_live.reconcile(m_detail->messages);
        applyMessages();
        m_overrides = {};
        emit detailChanged();
        setErrorMessage(std::nullopt);
        setLoading(false);
        if (firstLoad && std::exchange(m_reloadAfterFirstLoad, false))
            scheduleDetailRefresh(conversationId, api, session);
        co_return;
    }

    m_reloadAfterFirstLoad = false;
    const std::optional<QString> text = screenFailureMessage(session, fetched->failure());
    if (text && display == FailureDisplay::shown) {
        setErrorMessage(*text);
        // The first load's failure has its own screen state; only a loaded conversation gets an alert.
        if (m_detail)
            setAlert(ConversationAlert::failure(*text));
    }
    setLoading(false);
}

void ConversationViewModel::takeLatestWindow(const QString &conversationId, const ConversationMessagesWindow &window,
                                             AppSession &session)
{
    Quorvel::MessagePaginationState pagination = m_pagination;
    pagination.applyLatestWindow(m_messages, window.conversation.messages, window.messagesPage);
    setPagination(pagination);
    // The loaded conversation carries its current title.
    session.service<ConversationTitleStore>().clearOverrides({conversationId});
}

QList<Message> ConversationViewModel::historyMessages() const
{
    return m_pagination.combinedMessages(m_detail ? m_detail->messages : QList<Message>());
}

void ConversationViewModel::applyMessages()
{
    QList<Message> messages = m_live.apply(historyMessages());
    if (!m_hiddenMessageIds.isEmpty())
        messages.removeIf([this](const Message &message) { return m_hiddenMessageIds.contains(message.id); });
    setMessages(std::move(messages));
}

QCoro::Task<> ConversationViewModel::loadOlderMessages(QString conversationId, InboxAPI api, AppSession &session,
                                                       bool retry)
{
    const std::optional<QString> cursor
        = m_messages.isEmpty() ? std::nullopt : std::optional(m_messages.constFirst().id);
    MessagePaginationState pagination = m_pagination;
    const std::optional<MessagePaginationState::Ticket> ticket = pagination.beginOlderPage(cursor, retry);
    if (!ticket)
        co_return;
    setPagination(pagination);

    const QPointer<ConversationViewModel> self(this);
    const std::optional<QString> before = ticket->before;
    std::optional<Quorvel::Settled<ConversationMessagesWindow>> fetched
        = co_await Quorvel::settle(self, api.messagesWindow(conversationId, windowSize, before));
    if (!fetched)
        co_return;

    pagination = m_pagination;
    const std::exception_ptr failure = fetched->failure();
    if (fetched->succeeded()) {
        const ConversationMessagesWindow &page = fetched->value();
        emit messagesLoaded(page.conversation.messages);
        QSet<QString> shownIds;
        for (const Message &message : std::as_const(m_messages))
            shownIds.insert(message.id);
        const qsizetype added
            = pagination.applyOlderPage(*ticket, page.conversation.messages, page.messagesPage, shownIds);
        setPagination(pagination);
        if (added > 0) {
            const qsizetype shownBefore = m_messages.size();
            applyMessages();
            // Nothing was put above the list, so there is no place to hold.
            if (m_messages.size() <= shownBefore)
                takePendingScrollAnchor();
        }
        co_return;
    }
    if (MessagePaginationState::isStaleCursorError(failure)) {
        // The server no longer knows the cursor: once per cursor, start over from a fresh window.
        const MessagePaginationState::StaleCursorRecovery recovery
            = pagination.recoverFromStaleCursor(*ticket, userFacingMessage(failure));
        setPagination(pagination);
        if (recovery == MessagePaginationState::StaleCursorRecovery::reloadLatest)
            co_await refresh(conversationId, api, session);
        co_return;
    }
    if (const std::optional<QString> text = screenFailureMessage(session, failure))
        pagination.failOlderPage(*ticket, *text);
    else
        pagination.cancelOlderPage(*ticket);
    setPagination(pagination);
}

ConversationLiveUpdate ConversationViewModel::applyLiveUpdate(const RealtimeEvent &event, const QString &conversationId)
{
    using Kind = ConversationLiveUpdate::Kind;
    const std::optional<QString> eventConversation = event.conversationId();
    if (!eventConversation || *eventConversation != conversationId)
        return {};
    if (const auto *created = event.as<RealtimeEvent::MessageNew>()) {
        // Checked against the latest window only; an older page never holds a new message.
        const QList<Message> loaded = m_detail ? m_detail->messages : QList<Message>();
        if (!m_live.receive(created->message, loaded))
            return {};
        applyMessages();
        return {Kind::appended, created->message};
    }
    if (const auto *deleted = event.as<RealtimeEvent::MessageDeleted>()) {
        // Known deleted, whether or not it is among the loaded messages.
        emit messageDeleted(deleted->id);
        if (!m_live.remove(deleted->id, historyMessages()))
            return {};
        applyMessages();
        return {Kind::removed};
    }
    if (const auto *updated = event.as<RealtimeEvent::ConversationUpdated>()) {
        const Quorvel::ConversationUpdatedData &data = updated->data;
        const bool changed = applyConversationUpdate(data);
        // An unassignment does not say who did it or what else changed with it.
        if (data.assignedAgentId && !*data.assignedAgentId)
            return {Kind::needsDetailRefresh};
        if (changed)
            return {Kind::metadata};
        if (data.carriesNoChange())
            return {Kind::needsDetailRefresh};
    }
    return {};
}

bool ConversationViewModel::applyConversationUpdate(const Quorvel::ConversationUpdatedData &update)
{
    const bool changed = m_overrides.apply(update, m_detail);
    if (changed) {
        // The first load's answer replaces what the update set, and may predate it.
        if (!m_detail && m_isLoading)
            m_reloadAfterFirstLoad = true;
        emit detailChanged();
    }
    return changed;
}

void ConversationViewModel::scheduleDetailRefresh(const QString &conversationId, const InboxAPI &api,
                                                  AppSession &session)
{
    const RefreshClock::TimePoint now = m_clock->now();
    const Quorvel::RefreshThrottle::Decision decision = m_throttle.decide(now);
    // The wake-up time is fixed now: the wait starts a turn of the event loop later.
    std::optional<RefreshClock::TimePoint> wakeAt;
    if (const auto *after = std::get_if<Quorvel::RefreshThrottle::After>(&decision))
        wakeAt = now + std::chrono::duration_cast<RefreshClock::TimePoint::duration>(after->delay);
    else if (std::holds_alternative<Quorvel::RefreshThrottle::Coalesced>(decision))
        return;
    const QPointer<AppSession> sessionGuard(&session);
    Quorvel::detach(this, [this, wakeAt, conversationId, api, sessionGuard] {
        return runDelayedRefresh(wakeAt, conversationId, api, sessionGuard);
    });
}

QCoro::Task<> ConversationViewModel::runDelayedRefresh(std::optional<RefreshClock::TimePoint> wakeAt,
                                                       QString conversationId, InboxAPI api,
                                                       QPointer<AppSession> session)
{
    const QPointer<ConversationViewModel> self(this);
    if (wakeAt) {
        const std::shared_ptr<RefreshClock> clock = m_clock;
        const RefreshClock::Seconds delay = *wakeAt - clock->now();
        co_await clock->sleep(delay, m_lifetime.get_token());
        if (!self)
            co_return;
        m_throttle.markRan(clock->now());
    }
    if (session)
        co_await runThrottledRefresh(conversationId, api, *session);
}

QCoro::Task<> ConversationViewModel::runThrottledRefresh(QString conversationId, InboxAPI api, AppSession &session)
{
    if (!m_detail) {
        // The first load may not hold what the event announced: reload once it has ended.
        if (m_isLoading)
            m_reloadAfterFirstLoad = true;
        co_return;
    }
    if (m_isLoading)
        co_return;
    co_await reload(conversationId, api, session, FailureDisplay::quiet);
}

QCoro::Task<GapFillOutcome> ConversationViewModel::fillGap(QString conversationId, InboxAPI api)
{
    if (!m_detail)
        co_return GapFillOutcome{};
    const QPointer<ConversationViewModel> self(this);
    const Quorvel::ConversationBackfill backfill(api);
    const std::optional<Quorvel::ConversationDetail> fetched = co_await backfill.loadDetail(conversationId, windowSize);
    if (!self || !fetched || !m_detail)
        co_return GapFillOutcome{};
    emit messagesLoaded(fetched->messages);

    QSet<QString> shownIds;
    for (const Message &message : std::as_const(m_messages))
        shownIds.insert(message.id);
    const Quorvel::ConversationBackfillResult merged
        = Quorvel::ConversationBackfill::merge(fetched->messages, m_live, m_detail->messages);
    if (merged.inserted < 1)
        co_return GapFillOutcome{.kind = GapFillOutcome::Kind::upToDate};
    applyMessages();
    if (merged.hasOlderGap) {
        //: Notice after returning from background when too many messages arrived to backfill
        //% "This conversation got busy while the app was in the background — "
        //% "some messages in between aren't shown here."
        setNotice(qtTrId("conversation.gapFill.gap"));
    }
    const bool fromVisitor = std::any_of(m_messages.cbegin(), m_messages.cend(), [&shownIds](const Message &message) {
        return !shownIds.contains(message.id) && message.senderType.rawValue() == u"CONTACT"_s;
    });
    co_return GapFillOutcome{
        .kind = GapFillOutcome::Kind::filled, .inserted = merged.inserted, .hasVisitorMessage = fromVisitor};
}

void ConversationViewModel::alertFailure(const std::exception_ptr &error, AppSession &session)
{
    if (const std::optional<QString> text = screenFailureMessage(session, error))
        setAlert(ConversationAlert::failure(*text));
}

void ConversationViewModel::setMessages(QList<Message> messages)
{
    if (messages == m_messages)
        return;
    m_messages = std::move(messages);
    emit messagesChanged();
}

void ConversationViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void ConversationViewModel::setErrorMessage(const std::optional<QString> &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

void ConversationViewModel::setAlert(const std::optional<ConversationAlert> &alert)
{
    if (alert == m_alert)
        return;
    m_alert = alert;
    emit alertChanged();
}

void ConversationViewModel::setNotice(const std::optional<QString> &notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

void ConversationViewModel::setPagination(const Quorvel::MessagePaginationState &pagination)
{
    if (pagination == m_pagination)
        return;
    m_pagination = pagination;
    emit paginationChanged();
}

} // namespace Kestrio
