/*
 * Keeps one conversation's loaded state and rebuilds the shown message list from it whenever a
 * load, a live event or a deletion changes something. Server answers arrive in coroutines that may
 * outlive this object or be overtaken, so each checks that it still counts before it writes. The
 * list is derived: the sources (detail, older pages, live changes, hidden ids) change first, then
 * applyMessages runs. State is written through setters that signal only real changes, while the
 * detail and its overrides signal detailChanged directly.
 */
#include "Conversation/ConversationViewModel.h"

#include "Controls/DisplayTexts.h"
#include "Controls/LanguageChange.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/AppSession.h"
#include "Session/ConversationContext.h"
#include "Session/ScreenFailure.h"
#include "Session/UserFacingMessage.h"

#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using Quorvel::ConversationMessagesWindow;
using Quorvel::InboxAPI;
using Quorvel::Message;
using Quorvel::MessagePaginationState;

namespace Kestrio {

namespace {

QCoro::Task<ConversationMessagesWindow> fetchLatestWindow(InboxAPI api, QString conversationId)
{
    // No cursor asks for the newest messages. The named local and the by-value parameters live in
    // the coroutine frame, so they last as long as the request.
    const std::optional<QString> newest;
    co_return co_await api.messagesWindow(conversationId, ConversationViewModel::windowSize, newest);
}

} // namespace

ConversationViewModel::ConversationViewModel(const ConversationContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
    // The label is derived from the status, so it changes with the detail, and also with the
    // language because it is translated text.
    connect(this, &ConversationViewModel::detailChanged, this, &ConversationViewModel::statusLabelChanged);
    LanguageChange::notify(this, &ConversationViewModel::statusLabelChanged);
}

void ConversationViewModel::refresh()
{
    m_context.start(this, [this](AppSession &session, const QString &conversationId) {
        return refresh(conversationId, session.clients().api, session);
    });
}

void ConversationViewModel::loadOlderMessages(bool retry)
{
    m_context.start(this, [this, retry](AppSession &session, const QString &conversationId) {
        return loadOlderMessages(conversationId, session.clients().api, session, retry);
    });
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
    // Each kind returns above. A new kind needs its own case, since running into this line is
    // undefined behaviour in release builds.
    Q_UNREACHABLE();
    return {};
}

QString ConversationViewModel::takePendingScrollAnchor()
{
    // Taking the anchor changes the state, so it is done on a copy: setPagination can then see the
    // difference and signal it. A second call returns an empty string.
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
    // Replaces the whole set, so a caller that wants to keep an earlier override must pass it
    // again.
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

void ConversationViewModel::takeSavedTitle(const std::optional<QString> &title)
{
    if (!m_detail || m_detail->title == title)
        return;
    m_detail->title = title;
    emit detailChanged();
}

QCoro::Task<> ConversationViewModel::refresh(QString conversationId, InboxAPI api, AppSession &session)
{
    co_await reload(std::move(conversationId), std::move(api), session, FailureDisplay::shown);
}

QCoro::Task<> ConversationViewModel::reload(QString conversationId, InboxAPI api, AppSession &session,
                                            FailureDisplay display)
{
    // The view model can be destroyed while the request runs. The settled result is then empty,
    // and no member may be touched after the await.
    const QPointer<ConversationViewModel> self(this);
    // With two overlapping reloads numbered 1 and 2, the answer to 1 finds the counter at 2 and
    // ends without touching the loading flag, which now belongs to 2.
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
        // Must run before the detail and the list are replaced: pagination is given the messages
        // still shown along with the new window.
        takeLatestWindow(conversationId, window, session);
        m_detail = window.conversation;
        emit messagesLoaded(m_detail->messages);
        m_live.reconcile(m_detail->messages);
        applyMessages();
        // The fresh detail supersedes what was known ahead of it. Clearing comes before
        // detailChanged, so listeners read the loaded values.
        m_overrides = {};
        emit detailChanged();
        setErrorMessage(std::nullopt);
        setLoading(false);
        // Comes last, when the detail is in place and loading is off. The exchange resets the
        // request, so several live events during the first load lead to one follow-up reload.
        if (firstLoad && std::exchange(m_reloadAfterFirstLoad, false))
            emit reloadDueAfterFirstLoad(conversationId, api, &session);
        co_return;
    }

    // A failed load drops the follow-up request; otherwise it would linger and fire after a later,
    // fresher first load.
    m_reloadAfterFirstLoad = false;
    // Called for quiet reloads too, so the session still gets to route the failure; only the
    // display below depends on the mode.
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

QSet<QString> ConversationViewModel::shownMessageIds() const
{
    QSet<QString> ids;
    ids.reserve(m_messages.size());
    for (const Message &message : m_messages)
        ids.insert(message.id);
    return ids;
}

std::optional<Message> ConversationViewModel::shownMessage(const QString &messageId) const
{
    const auto found = std::find_if(m_messages.cbegin(), m_messages.cend(),
                                    [&messageId](const Message &message) { return message.id == messageId; });
    if (found == m_messages.cend())
        return std::nullopt;
    return *found;
}

QList<Message> ConversationViewModel::historyMessages() const
{
    return m_pagination.combinedMessages(m_detail ? m_detail->messages : QList<Message>());
}

void ConversationViewModel::applyMessages()
{
    // The order matters: live changes go on top of the history, and hiding comes last so that it
    // also covers messages that arrived live.
    QList<Message> messages = m_live.apply(historyMessages());
    if (!m_hiddenMessageIds.isEmpty())
        messages.removeIf([this](const Message &message) { return m_hiddenMessageIds.contains(message.id); });
    setMessages(std::move(messages));
}

QCoro::Task<> ConversationViewModel::loadOlderMessages(QString conversationId, InboxAPI api, AppSession &session,
                                                       bool retry)
{
    // The oldest message shown is the cursor; an empty list has none.
    const std::optional<QString> cursor
        = m_messages.isEmpty() ? std::nullopt : std::optional(m_messages.constFirst().id);
    MessagePaginationState pagination = m_pagination;
    const std::optional<MessagePaginationState::Ticket> ticket = pagination.beginOlderPage(cursor, retry);
    if (!ticket)
        co_return;
    // Published before the await, so the list shows the page loading and a further call starts
    // from this state.
    setPagination(pagination);

    const QPointer<ConversationViewModel> self(this);
    const std::optional<QString> before = ticket->before;
    std::optional<Quorvel::Settled<ConversationMessagesWindow>> fetched
        = co_await Quorvel::settle(self, api.messagesWindow(conversationId, windowSize, before));
    if (!fetched)
        co_return;

    // Other work may have changed the pagination during the await, so the answer is applied to the
    // current state and not to the copy from before.
    pagination = m_pagination;
    const std::exception_ptr failure = fetched->failure();
    if (fetched->succeeded()) {
        const ConversationMessagesWindow &page = fetched->value();
        emit messagesLoaded(page.conversation.messages);
        const qsizetype added
            = pagination.applyOlderPage(*ticket, page.conversation.messages, page.messagesPage, shownMessageIds());
        // Has to precede applyMessages, which reads the older pages from the stored pagination.
        setPagination(pagination);
        if (added > 0) {
            // For example, with 50 messages shown and a page adding two that are both hidden, the
            // list stays at 50 and the scroll anchor is discarded.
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
        // Stored before the refresh, because the reload builds on the stored pagination.
        setPagination(pagination);
        if (recovery == MessagePaginationState::StaleCursorRecovery::reloadLatest)
            co_await refresh(conversationId, api, session);
        co_return;
    }
    // Without a text to show, as for a cancelled request, the page is withdrawn and not marked
    // failed.
    if (const std::optional<QString> text = screenFailureMessage(session, failure))
        pagination.failOlderPage(*ticket, *text);
    else
        pagination.cancelOlderPage(*ticket);
    setPagination(pagination);
}

bool ConversationViewModel::receiveLiveMessage(const Quorvel::RealtimeMessage &message)
{
    if (!m_live.receive(message, m_detail ? m_detail->messages : QList<Message>()))
        return false;
    applyMessages();
    return true;
}

bool ConversationViewModel::removeLiveMessage(const QString &messageId)
{
    // Sent before the check, so listeners hear of the deletion even when the message was never
    // loaded here.
    emit messageDeleted(messageId);
    // Checked against older pages too, since a deletion can concern a message of any age.
    if (!m_live.remove(messageId, historyMessages()))
        return false;
    applyMessages();
    return true;
}

Quorvel::ConversationBackfillResult ConversationViewModel::mergeBackfill(const QList<Message> &fetched)
{
    emit messagesLoaded(fetched);
    const Quorvel::ConversationBackfillResult merged
        = Quorvel::ConversationBackfill::merge(fetched, m_live, m_detail->messages);
    if (merged.inserted > 0)
        applyMessages();
    return merged;
}

void ConversationViewModel::reloadOnceFirstLoadEnds()
{
    // Does nothing once a detail exists or when no load is running, so the caller has to reload by
    // itself then.
    if (!m_detail && m_isLoading)
        m_reloadAfterFirstLoad = true;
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

void ConversationViewModel::withdrawNotice(const QObject *source)
{
    // The null check matters: notices raised without a source store null, and a null argument
    // would otherwise match them.
    if (m_notice && source != nullptr && source == m_noticeSource)
        setNotice(std::nullopt);
}

void ConversationViewModel::setNotice(const std::optional<QString> &notice, const QObject *source)
{
    // Updated even when the text is unchanged, so the latest to raise it owns it. If A and then B
    // raise the same text, A can no longer withdraw it.
    m_noticeSource = notice ? source : nullptr;
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

void ConversationViewModel::setPagination(const Quorvel::MessagePaginationState &pagination)
{
    // Callers edit a copy and pass it here; changing the member directly would make this
    // comparison equal and lose the signal.
    if (pagination == m_pagination)
        return;
    m_pagination = pagination;
    emit paginationChanged();
}

} // namespace Kestrio
