#pragma once

#include "Conversation/PendingMessageDeletion.h"
#include "QuorvelKit/Inbox/MessageDeleteAPI.h"
#include "QuorvelKit/Models/Message.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

class AppSession;
class ComposerModel;
class ConversationContext;
class ConversationViewModel;

//! What a message row's menu asks of the open conversation: replying to a message and deleting one
//! after the agent confirmed it. The invokable
//! actions run with the conversation's context; the coroutines beneath them are handed the clients
//! they need. Main thread only.
class ConversationRowActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The conversation screen makes its row actions.")
    //! A deletion waits for the agent's confirmation.
    Q_PROPERTY(bool hasPendingDeletion READ hasPendingDeletion NOTIFY pendingDeletionChanged)
    //! The confirmation's text for the waiting deletion; empty when none waits.
    Q_PROPERTY(QString pendingDeletionMessage READ pendingDeletionMessage NOTIFY pendingDeletionChanged)

public:
    //! All three outlive the row actions: the screen owns them all.
    ConversationRowActions(const ConversationContext &context, ConversationViewModel &model, ComposerModel &composer,
                           QObject *parent = nullptr);

    [[nodiscard]] const std::optional<PendingMessageDeletion> &pendingDeletion() const { return m_pendingDeletion; }
    [[nodiscard]] bool hasPendingDeletion() const { return m_pendingDeletion.has_value(); }
    [[nodiscard]] QString pendingDeletionMessage() const;

    //! The row's delete item: asks for the agent's confirmation; nothing is sent yet. A message
    //! no longer shown asks nothing.
    Q_INVOKABLE void requestDelete(const QString &messageId);
    //! The confirmation closed without deleting.
    Q_INVOKABLE void cancelDeletion() { setPendingDeletion(std::nullopt); }
    //! The confirmation's Delete button: deletes the message it asked about.
    Q_INVOKABLE void confirmDeletion();
    //! The row's Reply: the message becomes the composer's quote, replacing any other; a message
    //! no longer shown is left alone.
    Q_INVOKABLE void replyTo(const QString &messageId);
    //! The confirmed deletion, once; the confirmation closes with it.
    [[nodiscard]] std::optional<PendingMessageDeletion> takePendingDeletion();

    //! Deletes the confirmed message, or says it is no longer here when it left the list
    //! meanwhile (nothing is sent then). Never throws.
    [[nodiscard]] QCoro::Task<> confirmDeletion(PendingMessageDeletion deletion, Quorvel::MessageDeleteAPI api,
                                                AppSession &session);
    //! Hides the message at once and deletes it; it shows again when the server refuses. A message
    //! whose deletion is in flight is not sent again. Never throws.
    [[nodiscard]] QCoro::Task<> deleteMessage(Quorvel::Message message, Quorvel::MessageDeleteAPI api,
                                              AppSession &session);

signals:
    void pendingDeletionChanged();

private:
    void setPendingDeletion(const std::optional<PendingMessageDeletion> &deletion);

    const ConversationContext &m_context;
    ConversationViewModel &m_model;
    ComposerModel &m_composer;
    std::optional<PendingMessageDeletion> m_pendingDeletion;
    //! Messages whose deletion is in flight, hidden from the list until the answer.
    QSet<QString> m_deletingMessageIds;
};

} // namespace Kestrio
