#pragma once

#include "QuorvelKit/Visitor/MessageReportReason.h"
#include "QuorvelKit/Visitor/VisitorBlockConfirmation.h"
#include "QuorvelKit/Visitor/VisitorModerationAPI.h"
#include "QuorvelKit/Visitor/VisitorModerationPolicy.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

namespace Kestrio {

class AppSession;
class ConversationActions;
class ConversationContext;
class ConversationViewModel;

//! Moderation from the open conversation: blocking or unblocking its visitor after the agent
//! confirmed it (one of the conversation's actions, so never beside another), and reporting a
//! visitor's message. Outcomes show through the view model. The invokable actions run with the
//! conversation's context; the coroutines beneath them are handed the clients they need. Main thread only.
class ConversationModeration : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The conversation screen makes its moderation.")
    //! The menu's block item: "hidden", "block" or "unblock".
    Q_PROPERTY(QString blockMenuItem READ blockMenuItemName NOTIFY blockMenuItemChanged)
    //! The action waiting for the agent's confirmation: "block", "unblock", or empty for none.
    Q_PROPERTY(QString pendingBlock READ pendingBlockName NOTIFY pendingBlockChanged)

public:
    //! All three outlive the moderation: the screen owns them all.
    ConversationModeration(const ConversationContext &context, ConversationViewModel &model,
                           ConversationActions &actions, QObject *parent = nullptr);

    //! Hidden without a loaded conversation; otherwise what the last answer or the loaded visitor says.
    [[nodiscard]] Quorvel::VisitorModerationPolicy::BlockMenuItem blockMenuItem() const;
    [[nodiscard]] QString blockMenuItemName() const;
    [[nodiscard]] const Quorvel::VisitorBlockConfirmation &blockConfirmation() const { return m_confirmation; }
    [[nodiscard]] QString pendingBlockName() const;

    //! The block item was chosen: asks for the agent's confirmation of what it offers.
    Q_INVOKABLE void requestBlock();
    //! The confirmation closed without acting.
    Q_INVOKABLE void cancelBlock();
    //! The confirmation's confirm button: blocks or unblocks as it asked.
    Q_INVOKABLE void confirmBlock();
    //! The row's report item; `reason` is the raw value of a report reason, any other text reports nothing.
    Q_INVOKABLE void reportMessage(const QString &messageId, const QString &reason);
    //! The confirmed action, once; the confirmation closes with it.
    [[nodiscard]] std::optional<Quorvel::VisitorBlockAction> takeConfirmedBlock();

    //! Blocks (or unblocks) the visitor; the answer's state is shown until the next reload. Nothing
    //! happens without a loaded conversation or while another action runs. Never throws.
    [[nodiscard]] QCoro::Task<> setVisitorBlocked(bool blocked, Quorvel::VisitorModerationAPI moderation,
                                                  AppSession &session);
    //! Reports a visitor's message with no note; the notice follows the server's acceptance. Never throws.
    [[nodiscard]] QCoro::Task<> reportMessage(QString messageId, Quorvel::MessageReportReason reason,
                                              Quorvel::VisitorModerationAPI moderation, AppSession &session);
    //! A failed block, unblock or report as an alert; a cancellation shows nothing.
    void handleModerationFailure(const std::exception_ptr &error, AppSession &session);

signals:
    void blockMenuItemChanged();
    void pendingBlockChanged();

private:
    void setConfirmation(const Quorvel::VisitorBlockConfirmation &confirmation);

    const ConversationContext &m_context;
    ConversationViewModel &m_model;
    ConversationActions &m_actions;
    Quorvel::VisitorBlockConfirmation m_confirmation;
};

} // namespace Kestrio
