#include "Conversation/ConversationViewModel.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"
#include "Session/UserFacingMessage.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using Quorvel::ConversationMessagesWindow;
using Quorvel::InboxAPI;
using Quorvel::Message;
using Quorvel::QuorvelError;

// Coroutine arguments are named locals, never temporaries of the co_await expression: g++ 12
// destroys some of those twice.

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

ConversationViewModel::~ConversationViewModel() = default;

void ConversationViewModel::setDraft(const QString &draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    emit draftChanged();
}

void ConversationViewModel::setInternalNote(bool internal)
{
    if (internal == m_isInternalNote)
        return;
    m_isInternalNote = internal;
    emit isInternalNoteChanged();
}

void ConversationViewModel::setReplyTarget(const std::optional<Message> &message)
{
    if (message == m_replyTarget)
        return;
    m_replyTarget = message;
    emit replyTargetChanged();
}

QString ConversationViewModel::runningActionName() const
{
    return m_runningAction ? conversationActionName(*m_runningAction) : QString();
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

std::optional<Quorvel::ConversationStatus> ConversationViewModel::effectiveStatus() const
{
    if (m_statusOverride)
        return m_statusOverride;
    if (m_detail)
        return m_detail->status;
    return std::nullopt;
}

std::optional<QString> ConversationViewModel::effectiveAssignee() const
{
    if (m_assigneeOverride)
        return *m_assigneeOverride;
    if (m_detail)
        return m_detail->assignedAgentId;
    return std::nullopt;
}

bool ConversationViewModel::effectiveAIHandling() const
{
    if (m_aiHandlingOverride)
        return *m_aiHandlingOverride;
    return m_detail && m_detail->aiHandling;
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

std::optional<Quorvel::ConversationHandler>
ConversationViewModel::handler(const std::optional<QString> &fallbackUserId) const
{
    if (!m_detail)
        return std::nullopt;
    std::optional<QString> currentUserId = fallbackUserId;
    const auto current = std::find_if(m_teamMembers.cbegin(), m_teamMembers.cend(),
                                      [](const Quorvel::TeamMember &member) { return member.isCurrentUser; });
    if (current != m_teamMembers.cend())
        currentUserId = current->id;
    return Quorvel::ConversationHandler::resolve(effectiveAIHandling(), effectiveAssignee(), currentUserId);
}

QStringList ConversationViewModel::flaggedMessageIdList() const
{
    QStringList ids(m_flaggedIds.cbegin(), m_flaggedIds.cend());
    ids.sort();
    return ids;
}

QString ConversationViewModel::flagNote(const QString &messageId) const
{
    const auto flag = m_flags.constFind(messageId);
    if (flag == m_flags.cend() || !flag->note)
        return {};
    return nonEmptyTrimmed(*flag->note).value_or(QString());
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

    std::optional<ConversationMessagesWindow> window;
    std::exception_ptr failure;
    try {
        window = co_await fetchLatestWindow(api, conversationId);
    } catch (...) {
        failure = std::current_exception();
    }
    // A reload started meanwhile owns the outcome; this one just ends.
    if (!self || generation != m_refreshGeneration)
        co_return;

    if (window) {
        takeLatestWindow(conversationId, *window, session);
        m_detail = window->conversation;
        m_live.reconcile(m_detail->messages);
        applyMessages();
        m_statusOverride.reset();
        m_assigneeOverride.reset();
        m_aiHandlingOverride.reset();
        emit detailChanged();
        setErrorMessage(std::nullopt);
        setLoading(false);
        if (firstLoad && std::exchange(m_reloadAfterFirstLoad, false))
            scheduleDetailRefresh(conversationId, api, session);
        co_return;
    }

    m_reloadAfterFirstLoad = false;
    const std::optional<QString> text = screenFailureMessage(session, failure);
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
    setMessages(m_live.apply(historyMessages()));
}

QCoro::Task<> ConversationViewModel::loadTeamMembers(InboxAPI api)
{
    if (m_didLoadTeam || m_isLoadingTeam)
        co_return;
    const QPointer<ConversationViewModel> self(this);
    m_isLoadingTeam = true;
    std::optional<QList<Quorvel::TeamMember>> members;
    try {
        members = co_await api.teamMembers();
    } catch (...) {
        // The team is background work: a failure shows nothing, and the next appearance asks again.
    }
    if (!self)
        co_return;
    m_isLoadingTeam = false;
    m_didLoadTeam = members.has_value();
    if (!members || *members == m_teamMembers)
        co_return;
    m_teamMembers = *std::move(members);
    emit teamMembersChanged();
    // The signed-in agent's place in the team decides who the handler is.
    emit detailChanged();
}

void ConversationViewModel::handleActionFailure(const std::exception_ptr &error, AppSession &session)
{
    const std::optional<QuorvelError> quorvelError = Quorvel::errorAs<QuorvelError>(error);
    if (quorvelError && quorvelError->is<QuorvelError::AIHandlingUnavailable>()) {
        // Retrying cannot help, and it says nothing about the sign-in.
        setAlert(ConversationAlert::unavailable(aiUnavailableText()));
        return;
    }
    alertFailure(error, session);
}

void ConversationViewModel::alertFailure(const std::exception_ptr &error, AppSession &session)
{
    if (const std::optional<QString> text = screenFailureMessage(session, error))
        setAlert(ConversationAlert::failure(*text));
}

bool ConversationViewModel::beginAction(ConversationActionKind kind)
{
    if (m_runningAction)
        return false;
    setRunningAction(kind);
    return true;
}

void ConversationViewModel::endAction()
{
    setRunningAction(std::nullopt);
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

void ConversationViewModel::setSending(bool sending)
{
    if (sending == m_isSending)
        return;
    m_isSending = sending;
    emit isSendingChanged();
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

void ConversationViewModel::setRunningAction(const std::optional<ConversationActionKind> &action)
{
    if (action == m_runningAction)
        return;
    m_runningAction = action;
    emit runningActionChanged();
}

void ConversationViewModel::setPagination(const Quorvel::MessagePaginationState &pagination)
{
    if (pagination == m_pagination)
        return;
    m_pagination = pagination;
    emit paginationChanged();
}

void ConversationViewModel::setFlags(QHash<QString, Quorvel::SavedMessage> flags, QSet<QString> flaggedIds)
{
    if (flags == m_flags && flaggedIds == m_flaggedIds)
        return;
    m_flags = std::move(flags);
    m_flaggedIds = std::move(flaggedIds);
    emit flagsChanged();
}

} // namespace Kestrio
