// The agent's actions on the open conversation: reply, status, assignment and AI hand-back.

#include "Conversation/ComposerAfterSend.h"
#include "Conversation/ConversationViewModel.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Composer/ReplySendRule.h"
#include "QuorvelKit/Models/ReplyQuote.h"
#include "Session/AppSession.h"
#include "Session/UserFacingMessage.h"

#include <QPointer>

#include <algorithm>

using Quorvel::InboxAPI;
using Quorvel::Message;

// Coroutine arguments are named locals, never temporaries of the co_await expression: g++ 12
// destroys some of those twice.

namespace Kestrio {

namespace {

QString statusChangedNotice(const Quorvel::ConversationStatus &status)
{
    //: Toast after changing status. %1 = status name (Open, Pending, Resolved, Snoozed)
    //% "Marked as %1."
    return qtTrId("conversation.notice.statusChanged").arg(DisplayTexts::conversationStatusLabel(status));
}

} // namespace

QCoro::Task<> ConversationViewModel::sendReply(QString conversationId, QList<Quorvel::Attachment> attachments,
                                               InboxAPI api, AppSession &session, ComposerAfterSend *composer)
{
    const QString sentDraft = m_draft;
    const QString text = sentDraft.trimmed();
    if (text.isEmpty() && attachments.isEmpty())
        co_return;
    if (m_isSending)
        co_return;
    const QPointer<ConversationViewModel> self(this);
    setSending(true);

    const std::optional<Message> sentTarget = m_replyTarget;
    Quorvel::ReplyRequest request{
        .content = text.isEmpty() ? std::nullopt : std::optional(text),
        .attachments = attachments.isEmpty() ? std::nullopt : std::optional(attachments),
        .isInternal = m_isInternalNote,
        .quotedMessageId = sentTarget ? std::optional(sentTarget->id) : std::nullopt,
    };
    std::optional<Quorvel::ReplyResult> result;
    std::exception_ptr failure;
    try {
        result = co_await api.reply(conversationId, std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!result) {
        // The draft, the quote (unless refused), the note switch and the tray stay for another try.
        if (!Quorvel::isCancellationError(failure)) {
            setAlert(ConversationAlert::failure(replyFailureMessage(failure)));
            session.handleAPIError(failure);
        }
        setSending(false);
        co_return;
    }

    // Only what went out is cleared: text typed and attachments added while sending stay.
    clearSentText(sentDraft);
    const bool trayEmptied = composer == nullptr || composer->removeSentAttachments(attachments);
    if (composer != nullptr && trayEmptied && m_draft.trimmed().isEmpty())
        composer->clearStoredDraft(conversationId);
    if (m_replyTarget == sentTarget)
        setReplyTarget(std::nullopt);
    if (result->aiHandlingFlipped) {
        //: Toast after the agent's reply took the conversation over from the AI
        //% "AI auto-handling is now off for this conversation."
        setNotice(qtTrId("conversation.notice.aiOff"));
    }
    // The reply went out: a failing reload after it must not read as a failed send.
    co_await reload(conversationId, api, session, FailureDisplay::quiet);
    if (self)
        setSending(false);
}

void ConversationViewModel::clearSentText(const QString &sent)
{
    if (m_draft == sent) {
        setDraft(QString());
    } else if (m_draft.startsWith(sent)) {
        // Typed after the sent text: that stays, without the break that separated it.
        const QString rest = m_draft.mid(sent.size());
        const auto start = std::find_if(rest.cbegin(), rest.cend(), [](QChar c) { return !c.isSpace(); });
        setDraft(rest.mid(start - rest.cbegin()));
    }
    // Otherwise the sent text itself was edited meanwhile: nothing is taken away.
}

bool ConversationViewModel::canSend(bool hasReadyAttachments, bool hasUnreadyItems) const
{
    return Quorvel::canSendReply(m_draft, m_isSending, hasReadyAttachments, hasUnreadyItems);
}

QCoro::Task<> ConversationViewModel::updateStatus(Quorvel::ConversationStatus status, QString conversationId,
                                                  InboxAPI api, AppSession &session)
{
    if (!beginAction(ConversationActionKind::status))
        co_return;
    const QPointer<ConversationViewModel> self(this);
    std::optional<Quorvel::StatusUpdateResult> result;
    std::exception_ptr failure;
    try {
        result = co_await api.updateStatus(conversationId, status);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (result) {
        // The server's status, which may not be the one asked for.
        m_statusOverride = result->status;
        emit detailChanged();
        setNotice(statusChangedNotice(result->status));
    } else {
        handleActionFailure(failure, session);
    }
    endAction();
}

QCoro::Task<> ConversationViewModel::assign(std::optional<QString> agentId, QString conversationId, InboxAPI api,
                                            AppSession &session)
{
    if (!beginAction(ConversationActionKind::assign))
        co_return;
    const QPointer<ConversationViewModel> self(this);
    std::optional<Quorvel::AssignResult> result;
    std::exception_ptr failure;
    try {
        result = co_await api.assign(conversationId, agentId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (result) {
        m_assigneeOverride = result->assignedAgentId;
        emit detailChanged();
        if (result->assignedAgentId) {
            //: Toast after assigning. %1 = teammate name
            //% "Assigned to %1."
            setNotice(qtTrId("conversation.notice.assigned").arg(memberName(*result->assignedAgentId)));
        } else {
            //: Toast after removing the assignee
            //% "Unassigned."
            setNotice(qtTrId("conversation.notice.unassigned"));
        }
    } else {
        handleActionFailure(failure, session);
    }
    endAction();
}

QCoro::Task<> ConversationViewModel::resumeAI(QString conversationId, InboxAPI api, AppSession &session)
{
    if (!beginAction(ConversationActionKind::resumeAI))
        co_return;
    const QPointer<ConversationViewModel> self(this);
    std::optional<Quorvel::ResumeAIResult> result;
    std::exception_ptr failure;
    try {
        result = co_await api.resumeAI(conversationId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (result) {
        m_aiHandlingOverride = result->aiHandling;
        emit detailChanged();
        //: Toast after resuming AI handling
        //% "AI is handling this conversation again. New messages get an AI reply first."
        setNotice(qtTrId("conversation.notice.aiResumed"));
    } else {
        handleActionFailure(failure, session);
    }
    endAction();
}

QString ConversationViewModel::memberName(const QString &agentId) const
{
    const auto member
        = std::find_if(m_teamMembers.cbegin(), m_teamMembers.cend(),
                       [&agentId](const Quorvel::TeamMember &candidate) { return candidate.id == agentId; });
    if (member == m_teamMembers.cend() || !member->name)
        return agentId;
    return nonEmptyTrimmed(*member->name).value_or(agentId);
}

QString ConversationViewModel::replyFailureMessage(const std::exception_ptr &error)
{
    const std::optional<Quorvel::ReplyQuoteError> quoteError = Quorvel::errorAs<Quorvel::ReplyQuoteError>(error);
    if (!quoteError)
        return userFacingMessage(error);
    // The quote goes, so the next Send goes out without it.
    setReplyTarget(std::nullopt);
    switch (quoteError->kind()) {
    case Quorvel::ReplyQuoteError::Kind::quotedMessageNotFound:
        //: Server rejected the reply because the quoted message no longer exists
        //% "The message you quoted was deleted or isn’t part of this conversation. "
        //% "The quote was removed — tap Send again."
        return qtTrId("composer.reply.quoteRejectedNotFound");
    case Quorvel::ReplyQuoteError::Kind::quotedMessageInternal:
        //: Server rejected a public reply quoting an internal note
        //% "Internal notes can only be quoted in another internal note. The quote was removed — tap Send again."
        return qtTrId("composer.reply.quoteRejectedInternal");
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace Kestrio
