#pragma once

#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Models/TeamMember.h"

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

class AppSession;
class ConversationActions;
class ConversationContext;
class ConversationViewModel;

//! What the open conversation's ⋯ menu offers, read afresh from the view model, the actions, the
//! session's capabilities and the pin store of the conversation's context: the status and assign
//! choices, which optional items show, and pinning from the menu. Main thread only.
class ConversationMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The conversation screen makes its menu.")
    //! One entry per known status, in order: {status, label, checked}; the checked one is the status shown.
    Q_PROPERTY(QVariantList statusItems READ statusItems NOTIFY itemsChanged)
    //! One entry per team member, in the team's order: {id, label, checked, enabled}.
    Q_PROPERTY(QVariantList assignItems READ assignItems NOTIFY itemsChanged)
    Q_PROPERTY(bool hasAssignee READ hasAssignee NOTIFY itemsChanged)
    //! The assign submenu lists the team with "Unassign"; without a team (not loaded yet, or its
    //! load failed) it holds only the line that says so.
    Q_PROPERTY(bool showsTeam READ showsTeam NOTIFY itemsChanged)
    Q_PROPERTY(bool showsResumeAI READ showsResumeAI NOTIFY itemsChanged)
    Q_PROPERTY(bool showsRatingCard READ showsRatingCard NOTIFY itemsChanged)
    Q_PROPERTY(bool canSendRatingCard READ canSendRatingCard NOTIFY itemsChanged)
    Q_PROPERTY(bool pinSupported READ pinSupported NOTIFY itemsChanged)
    Q_PROPERTY(bool isPinned READ isPinned NOTIFY itemsChanged)

public:
    //! All three outlive the menu: the screen owns them all.
    ConversationMenu(const ConversationContext &context, ConversationViewModel &model, ConversationActions &actions,
                     QObject *parent = nullptr);

    //! The member's trimmed name (or "(unnamed)"), then " (you)" for the signed-in agent and
    //! " · View only" for one who cannot be assigned.
    [[nodiscard]] static QString memberLabel(const Quorvel::TeamMember &member);

    [[nodiscard]] QVariantList statusItems() const;
    [[nodiscard]] QVariantList assignItems() const;
    [[nodiscard]] bool hasAssignee() const;
    [[nodiscard]] bool showsTeam() const;
    [[nodiscard]] bool showsResumeAI() const;
    [[nodiscard]] bool showsRatingCard() const;
    [[nodiscard]] bool canSendRatingCard() const;
    [[nodiscard]] bool pinSupported() const;
    [[nodiscard]] bool isPinned() const;

    //! The menu's pin item: pins or unpins the conversation as the menu offers it.
    Q_INVOKABLE void togglePin();
    //! Pins or unpins the conversation as the menu offers it; the server's answer is the notice,
    //! a refusal an alert. Never throws.
    [[nodiscard]] QCoro::Task<> togglePin(QString conversationId, Quorvel::InboxAPI api, AppSession &session);

signals:
    void itemsChanged();

private:
    //! Follows the capabilities and pins of the context's session.
    void followSession();

    const ConversationContext &m_context;
    ConversationViewModel &m_model;
    ConversationActions &m_actions;
    QMetaObject::Connection m_capabilitiesConnection;
    QMetaObject::Connection m_pinsConnection;
    QMetaObject::Connection m_pinSupportConnection;
};

} // namespace Kestrio
