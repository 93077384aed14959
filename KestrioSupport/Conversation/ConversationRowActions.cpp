/*
 * Carries a message row's reply and delete requests to the composer, the view model and the
 * server. Deleting takes two steps: requestDelete() stores a pending deletion, then
 * confirmDeletion() takes it out, looks the message up again and hands it to deleteMessage().
 * While a request runs, its id sits in m_deletingMessageIds, which is passed to the model as the
 * set to hide; a change to the set has to be passed on again to show.
 */
#include "Conversation/ConversationRowActions.h"
#include "Controls/LanguageChange.h"

#include "Composer/ComposerModel.h"
#include "Conversation/ConversationViewModel.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/AppSession.h"
#include "Session/ConversationContext.h"

#include <QPointer>

#include <utility>

using Quorvel::Message;

namespace Kestrio {

ConversationRowActions::ConversationRowActions(const ConversationContext &context, ConversationViewModel &model,
                                               ComposerModel &composer, QObject *parent)
    : QObject(parent), m_context(context), m_model(model), m_composer(composer)
{
    // The confirmation's text is built on each read, so this signal has QML read it again after a
    // language change.
    LanguageChange::notify(this, &ConversationRowActions::pendingDeletionChanged);
}

void ConversationRowActions::confirmDeletion()
{
    // Taking the deletion out first means a second confirm finds none and sends nothing.
    const std::optional<PendingMessageDeletion> deletion = takePendingDeletion();
    if (!deletion)
        return;
    m_context.startNow(this, [this, deletion = *deletion](AppSession &session, const QString & /*conversationId*/) {
        return confirmDeletion(deletion, session.clients().messageDelete, session);
    });
}

void ConversationRowActions::replyTo(const QString &messageId)
{
    if (const std::optional<Message> message = m_model.shownMessage(messageId))
        m_composer.setReplyTarget(*message);
}

QString ConversationRowActions::pendingDeletionMessage() const
{
    return m_pendingDeletion ? m_pendingDeletion->confirmationMessage() : QString();
}

void ConversationRowActions::requestDelete(const QString &messageId)
{
    if (const std::optional<Message> message = m_model.shownMessage(messageId))
        setPendingDeletion(PendingMessageDeletion::from(*message));
}

std::optional<PendingMessageDeletion> ConversationRowActions::takePendingDeletion()
{
    // Emptied before the signal goes out, so a slot reading hasPendingDeletion() already sees
    // false.
    std::optional<PendingMessageDeletion> taken = std::exchange(m_pendingDeletion, std::nullopt);
    if (taken)
        emit pendingDeletionChanged();
    return taken;
}

QCoro::Task<> ConversationRowActions::confirmDeletion(PendingMessageDeletion deletion, Quorvel::MessageDeleteAPI api,
                                                      AppSession &session)
{
    // The deletion dates from when the agent was asked and the list may have changed since, so the
    // message is looked up afresh by its id.
    const std::optional<Message> message = m_model.shownMessage(deletion.id);
    if (!message) {
        //: The message to delete disappeared before confirming
        //% "That message is no longer here."
        m_model.raiseNotice(qtTrId("message.delete.gone"));
        co_return;
    }
    co_await deleteMessage(*message, std::move(api), session);
}

QCoro::Task<> ConversationRowActions::deleteMessage(Message message, Quorvel::MessageDeleteAPI api, AppSession &session)
{
    const QString id = message.id;
    // Nothing is awaited between this test and the insert, so two calls on the main thread cannot
    // both pass for one id.
    if (m_deletingMessageIds.contains(id))
        co_return;
    // Hidden at once; it shows again when the server refuses.
    m_deletingMessageIds.insert(id);
    m_model.setHiddenMessageIds(m_deletingMessageIds);
    const QPointer<ConversationRowActions> self(this);
    std::optional<Quorvel::Settled<Quorvel::MessageDeleteResult>> deleted
        = co_await Quorvel::settle(self, api.deleteMessage(id));
    // An empty result leaves before any member is touched: the answer can come after this object
    // is gone.
    if (!deleted)
        co_return;
    m_deletingMessageIds.remove(id);
    if (deleted->succeeded()) {
        // Removed while still hidden, and only then is the smaller hidden set passed on; the other
        // order could bring the row back for a moment.
        m_model.removeDeletedMessage(id);
        m_model.setHiddenMessageIds(m_deletingMessageIds);
        //: Toast after deleting a message
        //% "Message deleted."
        m_model.raiseNotice(qtTrId("message.delete.done"));
        co_return;
    }
    const std::exception_ptr failure = deleted->failure();
    const std::optional<Quorvel::QuorvelError> error = Quorvel::errorAs<Quorvel::QuorvelError>(failure);
    // Points into `error`, which therefore has to stay a named local for as long as this is read.
    const auto *notFound = error ? error->as<Quorvel::QuorvelError::NotFound>() : nullptr;
    // A server without the route deleted nothing: that failure is shown like any other.
    if (notFound != nullptr && !notFound->routeMissing) {
        // Gone already: what the agent wanted, and nothing about the sign-in.
        m_model.removeDeletedMessage(id);
        m_model.setHiddenMessageIds(m_deletingMessageIds);
        //: Toast: the message had already been deleted (404)
        //% "That message was already deleted."
        m_model.raiseNotice(qtTrId("message.delete.alreadyDeleted"));
        co_return;
    }
    // The id has already left the set, so passing the set on brings the message back while other
    // running deletions stay hidden: with "a" and "b" in flight and "a" refused, {a, b} becomes
    // {b}.
    m_model.setHiddenMessageIds(m_deletingMessageIds);
    // A cancellation shows nothing more than the message back in its place.
    m_model.alertFailure(failure, session);
}

void ConversationRowActions::setPendingDeletion(const std::optional<PendingMessageDeletion> &deletion)
{
    // An equal value emits nothing, so cancelling when no deletion waits is silent.
    if (deletion == m_pendingDeletion)
        return;
    m_pendingDeletion = deletion;
    emit pendingDeletionChanged();
}

} // namespace Kestrio
