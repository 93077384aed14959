/*
 * Blocks or unblocks the visitor of the open conversation and reports single messages. Blocking
 * takes two steps: requestBlock records the action the menu offers as pending, then confirmBlock
 * takes it and starts the request, or cancelBlock drops it. Reporting needs no confirmation here,
 * only a reason that is recognised. Both requests end in a notice on success and share one failure
 * handler, which chooses between silence, the general failure alert and a moderation alert.
 */
#include "Conversation/ConversationModeration.h"

#include "Conversation/ConversationActions.h"
#include "Conversation/ConversationViewModel.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/AppSession.h"
#include "Session/ConversationContext.h"

#include <QPointer>

#include <utility>

using namespace Qt::Literals::StringLiterals;
using Quorvel::VisitorBlockAction;
using Quorvel::VisitorModerationError;
using BlockMenuItem = Quorvel::VisitorModerationPolicy::BlockMenuItem;

namespace Kestrio {

namespace {

// Shares its spelling with blockMenuItemName, so the pending action and the menu item can be
// compared as strings.
QString blockActionName(VisitorBlockAction action)
{
    return action == VisitorBlockAction::block ? u"block"_s : u"unblock"_s;
}

} // namespace

ConversationModeration::ConversationModeration(const ConversationContext &context, ConversationViewModel &model,
                                               ConversationActions &actions, QObject *parent)
    : QObject(parent), m_context(context), m_model(model), m_actions(actions)
{
    // The menu item is computed from the model's detail and overrides, so the model's change
    // signal is passed on as its own.
    connect(&m_model, &ConversationViewModel::detailChanged, this, &ConversationModeration::blockMenuItemChanged);
}

void ConversationModeration::confirmBlock()
{
    // The updated confirmation is stored before the request starts; with nothing confirmed, no
    // request is made.
    const std::optional<VisitorBlockAction> action = takeConfirmedBlock();
    if (!action)
        return;
    const bool blocked = *action == VisitorBlockAction::block;
    // The conversation id is not needed: setVisitorBlocked finds the visitor through the loaded
    // detail.
    m_context.startNow(this, [this, blocked](AppSession &session, const QString & /*conversationId*/) {
        return setVisitorBlocked(blocked, session.clients().moderation, session);
    });
}

void ConversationModeration::reportMessage(const QString &messageId, const QString &reason)
{
    // The reason arrives as text; one that is not recognised ends here without a request or a
    // message to the user.
    const std::optional<Quorvel::MessageReportReason> known = Quorvel::messageReportReason(reason);
    if (!known)
        return;
    m_context.startNow(this,
                       [this, messageId, reason = *known](AppSession &session, const QString & /*conversationId*/) {
                           return reportMessage(messageId, reason, session.clients().moderation, session);
                       });
}

BlockMenuItem ConversationModeration::blockMenuItem() const
{
    const std::optional<Quorvel::ConversationDetail> &detail = m_model.detail();
    // Until the conversation is loaded there is no contact to act on, so nothing is offered.
    if (!detail)
        return BlockMenuItem::hidden;
    // Both the loaded flag and the local override go in, so an answer stored by setVisitorBlocked
    // counts before the detail is loaded again.
    return Quorvel::VisitorModerationPolicy::blockMenuItem(detail->contact.blocked, m_model.overrides().contactBlocked);
}

QString ConversationModeration::blockMenuItemName() const
{
    // There is no default case, so a compiler that checks enum switches can point out a new
    // enumerator that is not handled here.
    switch (blockMenuItem()) {
    case BlockMenuItem::hidden:
        return u"hidden"_s;
    case BlockMenuItem::block:
        return u"block"_s;
    case BlockMenuItem::unblock:
        return u"unblock"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString ConversationModeration::pendingBlockName() const
{
    // An empty string means that nothing is pending.
    return m_confirmation.pending ? blockActionName(*m_confirmation.pending) : QString();
}

void ConversationModeration::requestBlock()
{
    // The change is made on a copy so that setConfirmation can compare old and new and signal only
    // a real difference.
    Quorvel::VisitorBlockConfirmation confirmation = m_confirmation;
    // The item is worked out again at this moment, so the request follows the current block state.
    confirmation.request(blockMenuItem());
    setConfirmation(confirmation);
}

void ConversationModeration::cancelBlock()
{
    Quorvel::VisitorBlockConfirmation confirmation = m_confirmation;
    confirmation.cancel();
    setConfirmation(confirmation);
}

std::optional<VisitorBlockAction> ConversationModeration::takeConfirmedBlock()
{
    Quorvel::VisitorBlockConfirmation confirmation = m_confirmation;
    // Kept in a local before the confirmation is stored, so handlers of pendingBlockChanged cannot
    // alter what is returned.
    const std::optional<VisitorBlockAction> confirmed = confirmation.confirm();
    setConfirmation(confirmation);
    return confirmed;
}

QCoro::Task<> ConversationModeration::setVisitorBlocked(bool blocked, Quorvel::VisitorModerationAPI moderation,
                                                        AppSession &session)
{
    const std::optional<Quorvel::ConversationDetail> &detail = m_model.detail();
    // Checked before beginAction, so this early exit leaves no action open.
    if (!detail)
        co_return;
    // Copied because detail refers to the model's own data, which can change while the request is
    // awaited.
    const QString visitorId = detail->contact.id;
    // When the actions object refuses the start, nothing is sent; once it agrees, the action has
    // to be closed with endAction.
    if (!m_actions.beginAction(ConversationActionKind::block))
        co_return;
    const QPointer<ConversationModeration> self(this);
    // Both calls yield the same result type, so blocking and unblocking share everything from here
    // on.
    QCoro::Task<Quorvel::ContactBlockResult> request
        = blocked ? moderation.block(visitorId, std::nullopt) : moderation.unblock(visitorId);
    std::optional<Quorvel::Settled<Quorvel::ContactBlockResult>> answer
        = co_await Quorvel::settle(self, std::move(request));
    if (!answer)
        co_return;
    if (answer->succeeded()) {
        // The server's state, which may not be the one asked for.
        const bool nowBlocked = answer->value().blocked;
        // The whole set is read, one field changed and the set written back, which keeps the other
        // overrides as they were.
        ConversationOverrides overrides = m_model.overrides();
        overrides.contactBlocked = nowBlocked;
        m_model.setOverrides(overrides);
        if (nowBlocked) {
            //: Toast after blocking a visitor
            //% "Visitor blocked. They can’t send new messages to this workspace."
            m_model.raiseNotice(qtTrId("moderation.notice.blocked"));
        } else {
            //: Toast after unblocking a visitor
            //% "Visitor unblocked."
            m_model.raiseNotice(qtTrId("moderation.notice.unblocked"));
        }
    } else {
        handleModerationFailure(answer->failure(), session);
    }
    // Reached after success and failure alike, including a cancellation, for which the failure
    // handler shows nothing.
    m_actions.endAction();
}

QCoro::Task<> ConversationModeration::reportMessage(QString messageId, Quorvel::MessageReportReason reason,
                                                    Quorvel::VisitorModerationAPI moderation, AppSession &session)
{
    // Unlike blocking, a report does not go through beginAction, so an action in progress does not
    // hold it back.
    const QPointer<ConversationModeration> self(this);
    std::optional<Quorvel::Settled<Quorvel::MessageReportResult>> answer
        = co_await Quorvel::settle(self, moderation.reportMessage(messageId, reason, std::nullopt));
    if (!answer)
        co_return;
    if (!answer->succeeded()) {
        handleModerationFailure(answer->failure(), session);
        co_return;
    }
    //: Toast after reporting a visitor message
    //% "Report received. Our team will review it."
    m_model.raiseNotice(qtTrId("moderation.notice.reported"));
}

void ConversationModeration::handleModerationFailure(const std::exception_ptr &error, AppSession &session)
{
    // Tested first, because a cancellation would otherwise count as an unknown error below and
    // raise an alert.
    if (Quorvel::isCancellationError(error))
        return;
    const std::optional<VisitorModerationError> refusal = Quorvel::errorAs<VisitorModerationError>(error);
    if (!refusal) {
        m_model.alertFailure(error, session);
        return;
    }
    // A wrapped error is handed on as the inner type, so it gets the same treatment as one that
    // was thrown directly.
    if (const std::optional<Quorvel::QuorvelError> wrapped = refusal->wrappedError()) {
        m_model.alertFailure(std::make_exception_ptr(*wrapped), session);
        return;
    }
    // The three refusals say nothing about the sign-in: the session is not asked.
    if (refusal->is<VisitorModerationError::NotFound>()) {
        //: Alert when the visitor or message to block/report no longer exists
        //% "That visitor or message is no longer in this workspace."
        m_model.showAlert(ConversationAlert::failure(qtTrId("moderation.gone")));
        // Every refusal that is neither wrapped nor NotFound goes on to the "unavailable" alert.
        return;
    }
    //: Alert when the backend is too old to block visitors or report messages
    //% "This server doesn’t support blocking or reporting yet."
    m_model.showAlert(ConversationAlert::unavailable(qtTrId("moderation.unavailable")));
}

void ConversationModeration::setConfirmation(const Quorvel::VisitorBlockConfirmation &confirmation)
{
    if (confirmation == m_confirmation)
        return;
    // Stored before the signal, so a handler that reads pendingBlockName sees the new state.
    m_confirmation = confirmation;
    emit pendingBlockChanged();
}

} // namespace Kestrio
