#include "Conversation/ConversationActions.h"

#include "Attachments/AttachmentTray.h"
#include "Composer/ComposerModel.h"
#include "Conversation/ComposerAfterSend.h"
#include "Conversation/ConversationViewModel.h"
#include "Conversation/RatingCardErrorMessage.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Models/ReplyQuote.h"
#include "Session/AppSession.h"
#include "Session/ConversationContext.h"
#include "Session/UserFacingMessage.h"

#include <QPointer>

#include <algorithm>
#include <utility>

using Quorvel::InboxAPI;
using Quorvel::Message;
using Quorvel::RatingCardError;

namespace Kestrio {

namespace {

QString mayHaveBeenSentMessage()
{
    //: Alert when the connection dropped after a reply went out, so the server may have it
    //% "The connection was lost while your reply was being sent, so it may have gone out. Your text stays "
    //% "here until it shows up in the conversation; check before you send it again."
    return qtTrId("composer.reply.mayHaveBeenSent");
}

QString statusChangedNotice(const Quorvel::ConversationStatus &status)
{
    //: Toast after changing status. %1 = status name (Open, Pending, Resolved, Snoozed)
    //% "Marked as %1."
    return qtTrId("conversation.notice.statusChanged").arg(DisplayTexts::conversationStatusLabel(status));
}

} // namespace

ConversationActions::ConversationActions(const ConversationContext &context, ConversationViewModel &model,
                                         ComposerModel &composer, AttachmentTray &tray, QObject *parent)
    : QObject(parent), m_context(context), m_model(model), m_composer(composer), m_tray(tray), m_afterSend(&tray)
{
    connect(&m_composer, &ComposerModel::sendRequested, this, [this] { sendReply(); });
    connect(&m_model, &ConversationViewModel::messagesChanged, this, &ConversationActions::confirmWhenArrived);
}

void ConversationActions::sendReply()
{
    m_context.start(this, [this](AppSession &session, const QString &conversationId) {
        return sendReply(conversationId, m_tray.readyAttachments(), session.clients().api, session, &m_afterSend);
    });
}

void ConversationActions::updateStatus(const QString &status)
{
    m_context.start(
        this, [this, status = Quorvel::ConversationStatus(status)](AppSession &session, const QString &conversationId) {
            return updateStatus(status, conversationId, session.clients().api, session);
        });
}

void ConversationActions::assign(const QString &agentId)
{
    const std::optional<QString> assignee = agentId.isEmpty() ? std::nullopt : std::optional(agentId);
    m_context.start(this, [this, assignee](AppSession &session, const QString &conversationId) {
        return assign(assignee, conversationId, session.clients().api, session);
    });
}

void ConversationActions::resumeAI()
{
    m_context.start(this, [this](AppSession &session, const QString &conversationId) {
        return resumeAI(conversationId, session.clients().api, session);
    });
}

void ConversationActions::sendRatingCard()
{
    m_context.start(this, [this](AppSession &session, const QString &conversationId) {
        return sendRatingCard(conversationId, session.clients().ratingCard, session.clients().api, session);
    });
}

QString ConversationActions::runningActionName() const
{
    return m_runningAction ? conversationActionName(*m_runningAction) : QString();
}

QString ConversationActions::memberName(const QString &agentId) const
{
    const auto member
        = std::find_if(m_teamMembers.cbegin(), m_teamMembers.cend(),
                       [&agentId](const Quorvel::TeamMember &candidate) { return candidate.id == agentId; });
    if (member == m_teamMembers.cend() || !member->name)
        return agentId;
    return nonEmptyTrimmed(*member->name).value_or(agentId);
}

std::optional<Quorvel::ConversationHandler>
ConversationActions::handler(const std::optional<QString> &fallbackUserId) const
{
    if (!m_model.hasDetail())
        return std::nullopt;
    std::optional<QString> currentUserId = fallbackUserId;
    const auto current = std::find_if(m_teamMembers.cbegin(), m_teamMembers.cend(),
                                      [](const Quorvel::TeamMember &member) { return member.isCurrentUser; });
    if (current != m_teamMembers.cend())
        currentUserId = current->id;
    return Quorvel::ConversationHandler::resolve(m_model.effectiveAIHandling(), m_model.effectiveAssignee(),
                                                 currentUserId);
}

bool ConversationActions::canSendRatingCard() const
{
    const std::optional<Quorvel::ConversationStatus> status = m_model.effectiveStatus();
    if (!status || status->rawValue() == u"RESOLVED")
        return false;
    // The server refuses a second card once the visitor has rated.
    const std::optional<Quorvel::ConversationDetail> &detail = m_model.detail();
    return !detail || !detail->rating || detail->rating->status != Quorvel::ConversationRatingStatusValues::rated;
}

QCoro::Task<> ConversationActions::loadTeamMembers(InboxAPI api)
{
    if (m_didLoadTeam || m_isLoadingTeam)
        co_return;
    const QPointer<ConversationActions> self(this);
    m_isLoadingTeam = true;
    std::optional<Quorvel::Settled<QList<Quorvel::TeamMember>>> members
        = co_await Quorvel::settle(self, api.teamMembers());
    if (!members)
        co_return;
    m_isLoadingTeam = false;
    // The team is background work: a failure shows nothing, and the next appearance asks again.
    m_didLoadTeam = members->succeeded();
    if (!m_didLoadTeam || members->value() == m_teamMembers)
        co_return;
    m_teamMembers = std::move(members->value());
    emit teamMembersChanged();
}

QCoro::Task<> ConversationActions::sendReply(QString conversationId, QList<Quorvel::Attachment> attachments,
                                             InboxAPI api, AppSession &session, ComposerAfterSend *tray)
{
    ComposerModel &composer = m_composer;
    const QString sentDraft = composer.draft();
    const QString text = sentDraft.trimmed();
    if (text.isEmpty() && attachments.isEmpty())
        co_return;
    if (composer.isSending())
        co_return;
    const QPointer<ConversationActions> self(this);
    composer.setSending(true);
    // Sending again settles nothing about the earlier reply: the agent has chosen.
    m_unconfirmed.reset();

    // Taken now: the screen, the composer with it, may be gone by the time the reply went out.
    const std::optional<StoredDraft> stored = composer.storedDraft();
    const std::optional<Message> sentTarget = composer.replyTarget();
    Quorvel::ReplyRequest request{
        .content = text.isEmpty() ? std::nullopt : std::optional(text),
        .attachments = attachments.isEmpty() ? std::nullopt : std::optional(attachments),
        .isInternal = composer.isInternalNote(),
        .quotedMessageId = sentTarget ? std::optional(sentTarget->id) : std::nullopt,
    };
    UnconfirmedReply outgoing{.conversationId = conversationId,
                              .sentDraft = sentDraft,
                              .content = request.content,
                              .isInternal = composer.isInternalNote(),
                              .attachments = attachments,
                              .quotedMessageId = request.quotedMessageId,
                              .earlierCopies = {}};
    outgoing.earlierCopies = outgoing.copiesIn(m_model.messages());
    Quorvel::Settled<Quorvel::ReplyResult> sent
        = co_await Quorvel::settle(api.reply(conversationId, std::move(request)));
    // What went out must not come back as a draft, whether or not anyone still shows it.
    if (sent.succeeded() && stored)
        stored->removeSent(sentDraft);
    if (!self)
        co_return;
    if (!sent.succeeded()) {
        // The draft, the quote (unless refused), the note switch and the tray stay for another try.
        const std::exception_ptr failure = sent.failure();
        if (!Quorvel::isCancellationError(failure)) {
            if (UnconfirmedReply::mayHaveReachedServer(failure)) {
                // It may be stored: the text stays, and goes once the conversation shows it.
                m_unconfirmed = PendingConfirmation{std::move(outgoing), sentTarget, tray};
                m_model.showAlert(ConversationAlert::failure(mayHaveBeenSentMessage()));
                confirmWhenArrived();
            } else {
                m_model.showAlert(ConversationAlert::failure(replyFailureMessage(failure)));
            }
            session.handleAPIError(failure);
        }
        composer.setSending(false);
        co_return;
    }

    takeBackSent(sentDraft, attachments, sentTarget, tray);
    if (sent.value().aiHandlingFlipped) {
        //: Toast after the agent's reply took the conversation over from the AI
        //% "AI auto-handling is now off for this conversation."
        m_model.raiseNotice(qtTrId("conversation.notice.aiOff"));
    }
    // The reply went out: a failing reload after it must not read as a failed send.
    co_await m_model.reload(conversationId, api, session, ConversationViewModel::FailureDisplay::quiet);
    if (self)
        composer.setSending(false);
}

QCoro::Task<> ConversationActions::updateStatus(Quorvel::ConversationStatus status, QString conversationId,
                                                InboxAPI api, AppSession &session)
{
    if (!beginAction(ConversationActionKind::status))
        co_return;
    const QPointer<ConversationActions> self(this);
    std::optional<Quorvel::Settled<Quorvel::StatusUpdateResult>> result
        = co_await Quorvel::settle(self, api.updateStatus(conversationId, status));
    if (!result)
        co_return;
    if (result->succeeded()) {
        // The server's status, which may not be the one asked for.
        ConversationOverrides overrides = m_model.overrides();
        overrides.status = result->value().status;
        m_model.setOverrides(overrides);
        m_model.raiseNotice(statusChangedNotice(result->value().status));
    } else {
        handleActionFailure(result->failure(), session);
    }
    endAction();
}

QCoro::Task<> ConversationActions::assign(std::optional<QString> agentId, QString conversationId, InboxAPI api,
                                          AppSession &session)
{
    if (!beginAction(ConversationActionKind::assign))
        co_return;
    const QPointer<ConversationActions> self(this);
    std::optional<Quorvel::Settled<Quorvel::AssignResult>> result
        = co_await Quorvel::settle(self, api.assign(conversationId, agentId));
    if (!result)
        co_return;
    if (result->succeeded()) {
        const std::optional<QString> &assignee = result->value().assignedAgentId;
        ConversationOverrides overrides = m_model.overrides();
        overrides.assignee = assignee;
        m_model.setOverrides(overrides);
        if (assignee) {
            //: Toast after assigning. %1 = teammate name
            //% "Assigned to %1."
            m_model.raiseNotice(qtTrId("conversation.notice.assigned").arg(memberName(*assignee)));
        } else {
            //: Toast after removing the assignee
            //% "Unassigned."
            m_model.raiseNotice(qtTrId("conversation.notice.unassigned"));
        }
    } else {
        handleActionFailure(result->failure(), session);
    }
    endAction();
}

QCoro::Task<> ConversationActions::resumeAI(QString conversationId, InboxAPI api, AppSession &session)
{
    if (!beginAction(ConversationActionKind::resumeAI))
        co_return;
    const QPointer<ConversationActions> self(this);
    std::optional<Quorvel::Settled<Quorvel::ResumeAIResult>> result
        = co_await Quorvel::settle(self, api.resumeAI(conversationId));
    if (!result)
        co_return;
    if (result->succeeded()) {
        ConversationOverrides overrides = m_model.overrides();
        overrides.aiHandling = result->value().aiHandling;
        m_model.setOverrides(overrides);
        //: Toast after resuming AI handling
        //% "AI is handling this conversation again. New messages get an AI reply first."
        m_model.raiseNotice(qtTrId("conversation.notice.aiResumed"));
    } else {
        handleActionFailure(result->failure(), session);
    }
    endAction();
}

QCoro::Task<> ConversationActions::sendRatingCard(QString conversationId, Quorvel::RatingCardAPI ratingCards,
                                                  InboxAPI api, AppSession &session)
{
    if (!beginAction(ConversationActionKind::ratingCard))
        co_return;
    const QPointer<ConversationActions> self(this);
    std::optional<Quorvel::Settled<Quorvel::RatingCardResult>> sent
        = co_await Quorvel::settle(self, ratingCards.requestRatingCard(conversationId));
    if (!sent)
        co_return;
    const std::exception_ptr failure = sent->failure();
    if (sent->succeeded()) {
        //: Toast after sending a rating card
        //% "Rating card sent."
        m_model.raiseNotice(qtTrId("rating.card.sent"));
        // The card went out: a failing reload after it must not read as a failed card.
        co_await m_model.reload(conversationId, api, session, ConversationViewModel::FailureDisplay::quiet);
    } else if (!Quorvel::isCancellationError(failure)) {
        const std::optional<RatingCardError> refusal = Quorvel::errorAs<RatingCardError>(failure);
        if (!refusal) {
            m_model.alertFailure(failure, session);
        } else if (const std::optional<Quorvel::QuorvelError> wrapped = refusal->wrappedError()) {
            m_model.alertFailure(std::make_exception_ptr(*wrapped), session);
        } else if (isRatingCardUnavailable(*refusal)) {
            m_model.showAlert(ConversationAlert::unavailable(ratingCardErrorMessage(*refusal)));
        } else {
            // The conversation's state changed under the agent: show the current one. The refusal's
            // reason is what the agent needs; a failing reload must not replace it.
            m_model.showAlert(ConversationAlert::failure(ratingCardErrorMessage(*refusal)));
            co_await m_model.reload(conversationId, api, session, ConversationViewModel::FailureDisplay::quiet);
        }
    }
    if (self)
        endAction();
}

bool ConversationActions::beginAction(ConversationActionKind kind)
{
    if (m_runningAction)
        return false;
    setRunningAction(kind);
    return true;
}

void ConversationActions::endAction()
{
    setRunningAction(std::nullopt);
}

void ConversationActions::setRunningAction(const std::optional<ConversationActionKind> &action)
{
    if (action == m_runningAction)
        return;
    m_runningAction = action;
    emit runningActionChanged();
}

void ConversationActions::takeBackSent(const QString &sentDraft, const QList<Quorvel::Attachment> &attachments,
                                       const std::optional<Quorvel::Message> &quote, ComposerAfterSend *tray)
{
    // Only what went out is cleared: text typed and attachments added while sending stay.
    m_composer.removeSentText(sentDraft);
    if (tray != nullptr)
        tray->removeSentAttachments(attachments);
    if (m_composer.replyTarget() == quote)
        m_composer.setReplyTarget(std::nullopt);
    // What the composer said about the reply it held is done with now.
    m_model.withdrawNotice(&m_composer);
}

void ConversationActions::confirmWhenArrived()
{
    if (!m_unconfirmed)
        return;
    // The screen shows another conversation now: its draft is no longer the one in the composer.
    const std::optional<Quorvel::ConversationDetail> &shown = m_model.detail();
    if (!shown || shown->id != m_unconfirmed->reply.conversationId) {
        m_unconfirmed.reset();
        return;
    }
    if (!m_unconfirmed->reply.arrivedIn(m_model.messages()))
        return;
    const PendingConfirmation confirmed = *std::exchange(m_unconfirmed, std::nullopt);
    takeBackSent(confirmed.reply.sentDraft, confirmed.reply.attachments, confirmed.quote, confirmed.tray);
    if (m_model.alert() == ConversationAlert::failure(mayHaveBeenSentMessage()))
        m_model.dismissAlert();
    //: Toast when a reply whose answer was lost shows up in the conversation after all
    //% "Your reply was sent."
    m_model.raiseNotice(qtTrId("composer.reply.confirmedSent"));
}

QString ConversationActions::replyFailureMessage(const std::exception_ptr &error)
{
    const std::optional<Quorvel::ReplyQuoteError> quoteError = Quorvel::errorAs<Quorvel::ReplyQuoteError>(error);
    if (!quoteError)
        return userFacingMessage(error);
    // The quote goes, so the next Send goes out without it.
    m_composer.setReplyTarget(std::nullopt);
    switch (quoteError->kind()) {
    case Quorvel::ReplyQuoteError::Kind::quotedMessageNotFound:
        //: Server rejected the reply because the quoted message no longer exists
        //% "The message you quoted was deleted or isn’t part of this conversation. "
        //% "The quote was removed — click Send again."
        return qtTrId("composer.reply.quoteRejectedNotFound");
    case Quorvel::ReplyQuoteError::Kind::quotedMessageInternal:
        //: Server rejected a public reply quoting an internal note
        //% "Internal notes can only be quoted in another internal note. The quote was removed — click Send again."
        return qtTrId("composer.reply.quoteRejectedInternal");
    }
    Q_UNREACHABLE();
    return {};
}

void ConversationActions::handleActionFailure(const std::exception_ptr &error, AppSession &session)
{
    const std::optional<Quorvel::QuorvelError> quorvelError = Quorvel::errorAs<Quorvel::QuorvelError>(error);
    if (quorvelError && quorvelError->is<Quorvel::QuorvelError::AIHandlingUnavailable>()) {
        // Retrying cannot help, and it says nothing about the sign-in.
        m_model.showAlert(ConversationAlert::unavailable(aiUnavailableText()));
        return;
    }
    m_model.alertFailure(error, session);
}

} // namespace Kestrio
