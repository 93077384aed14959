#pragma once

#include "Conversation/ConversationActionKind.h"
#include "Conversation/SentReplyCleanup.h"
#include "Conversation/UnconfirmedReply.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Inbox/RatingCardAPI.h"
#include "QuorvelKit/Models/Attachment.h"
#include "QuorvelKit/Models/ConversationHandler.h"
#include "QuorvelKit/Models/TeamMember.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

namespace Kestrio {

class AppSession;
class AttachmentTray;
class ComposerAfterSend;
class ComposerModel;
class ConversationContext;
class ConversationViewModel;

//! The agent's actions on the open conversation: the reply, status, assignment, the AI hand-back
//! and the rating card, one at a time (the reply aside), with the team offered for assignment. It
//! shows their outcome through the view model and takes the reply from the composer and the
//! attachment tray. The invokable actions run with the conversation's context; the coroutines
//! beneath them are handed the session and clients they need. Main thread only.
class ConversationActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The conversation screen makes its actions.")
    //! The action in flight (see conversationActionName); empty when none runs.
    Q_PROPERTY(QString runningAction READ runningActionName NOTIFY runningActionChanged)

public:
    //! All four outlive the actions: the screen owns them all. The composer's send request sends the reply.
    ConversationActions(const ConversationContext &context, ConversationViewModel &model, ComposerModel &composer,
                        AttachmentTray &tray, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<ConversationActionKind> &runningAction() const { return m_runningAction; }
    [[nodiscard]] QString runningActionName() const;
    [[nodiscard]] const QList<Quorvel::TeamMember> &teamMembers() const { return m_teamMembers; }
    //! The member's trimmed name; the id itself for an unknown or unnamed member.
    [[nodiscard]] QString memberName(const QString &agentId) const;
    //! Who handles the conversation; the signed-in agent is the team's current member, else `fallbackUserId`.
    [[nodiscard]] std::optional<Quorvel::ConversationHandler>
    handler(const std::optional<QString> &fallbackUserId) const;
    //! A rating card is offered unless the conversation is resolved, rated already, or not loaded.
    Q_INVOKABLE bool canSendRatingCard() const;

    // What the screen, the composer and the ⋯ menu ask for.
    //! Posts the composer's draft with the tray's ready attachments as a reply or an internal note.
    Q_INVOKABLE void sendReply();
    //! `status` is the raw value of a status.
    Q_INVOKABLE void updateStatus(const QString &status);
    //! An empty id unassigns.
    Q_INVOKABLE void assign(const QString &agentId);
    Q_INVOKABLE void resumeAI();
    Q_INVOKABLE void sendRatingCard();

    //! The team offered for assignment; asked once, again after a failed or cancelled load.
    [[nodiscard]] QCoro::Task<> loadTeamMembers(Quorvel::InboxAPI api);
    //! Posts the composer's draft (trimmed) with the ready attachments as a reply or internal note.
    //! Once it went out, only what was sent leaves the draft (text typed meanwhile stays), in the
    //! composer and in the stored draft, which is cleaned up even when the screen went meanwhile.
    [[nodiscard]] QCoro::Task<> sendReply(QString conversationId, QList<Quorvel::Attachment> attachments,
                                          Quorvel::InboxAPI api, AppSession &session, ComposerAfterSend *tray);
    [[nodiscard]] QCoro::Task<> updateStatus(Quorvel::ConversationStatus status, QString conversationId,
                                             Quorvel::InboxAPI api, AppSession &session);
    //! No agent unassigns.
    [[nodiscard]] QCoro::Task<> assign(std::optional<QString> agentId, QString conversationId, Quorvel::InboxAPI api,
                                       AppSession &session);
    [[nodiscard]] QCoro::Task<> resumeAI(QString conversationId, Quorvel::InboxAPI api, AppSession &session);
    //! Asks the visitor for a satisfaction rating. Never throws.
    [[nodiscard]] QCoro::Task<> sendRatingCard(QString conversationId, Quorvel::RatingCardAPI ratingCards,
                                               Quorvel::InboxAPI api, AppSession &session);

    //! A reply's answer was lost and the conversation does not show it yet.
    [[nodiscard]] bool awaitsConfirmation() const { return m_unconfirmed.has_value(); }

    //! Claims the one action slot, for this part's actions and the screen's other parts; false
    //! when another action runs.
    [[nodiscard]] bool beginAction(ConversationActionKind kind);
    void endAction();

signals:
    void runningActionChanged();
    void teamMembersChanged();

private:
    void setRunningAction(const std::optional<ConversationActionKind> &action);
    //! A reply whose answer was lost, until it shows up in the conversation or another goes out.
    struct PendingConfirmation {
        UnconfirmedReply reply;
        std::optional<Quorvel::Message> quote;
        //! The tray of the send; it outlives the actions.
        ComposerAfterSend *tray = nullptr;
    };

    //! Takes what went out off the composer and the tray, and the quote if it is still the one sent.
    void takeBackSent(const QString &sentDraft, const QList<Quorvel::Attachment> &attachments,
                      const std::optional<Quorvel::Message> &quote, ComposerAfterSend *tray);
    //! Settles the unconfirmed reply once the conversation holds it: as if its answer had come.
    void confirmWhenArrived();
    //! The text for a failed reply; a refused quote also drops the quote.
    [[nodiscard]] QString replyFailureMessage(const std::exception_ptr &error);
    //! A failed conversation action as an alert, through the session's error routing.
    void handleActionFailure(const std::exception_ptr &error, AppSession &session);

    const ConversationContext &m_context;
    ConversationViewModel &m_model;
    ComposerModel &m_composer;
    AttachmentTray &m_tray;
    //! Clears the sent attachments from the tray.
    SentReplyCleanup m_afterSend;
    std::optional<ConversationActionKind> m_runningAction;
    std::optional<PendingConfirmation> m_unconfirmed;
    QList<Quorvel::TeamMember> m_teamMembers;
    bool m_didLoadTeam = false;
    bool m_isLoadingTeam = false;
};

} // namespace Kestrio
