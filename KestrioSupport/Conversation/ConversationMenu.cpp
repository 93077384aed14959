/*
 * Answers what the conversation menu shows by computing each value on request from the view model,
 * the actions, the session and its pin store, so no copy of that state is kept here. Changes in
 * those sources are funnelled into the single itemsChanged signal, after which the getters are
 * read again. The session's own signals are attached separately by followSession, because the
 * session can be replaced while the menu lives. Pinning runs from the menu item through the
 * context into a coroutine, which sends the request through the pin store and ends in a notice, an
 * alert or silence.
 */
#include "Conversation/ConversationMenu.h"

#include "Controls/DisplayTexts.h"
#include "Controls/LanguageChange.h"
#include "Controls/NonEmptyTrimmed.h"
#include "Conversation/ConversationActions.h"
#include "Conversation/ConversationViewModel.h"
#include "Organize/ConversationPinErrorMessage.h"
#include "Organize/ConversationPinStore.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/AppSession.h"
#include "Session/ConversationContext.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;
using Quorvel::ConversationPinError;

namespace Kestrio {

namespace {

//! The pin request the pin store sends through: the state the server confirms.
QCoro::Task<bool> confirmedPin(Quorvel::InboxAPI api, QString conversationId, bool pinned)
{
    // Returns the state in the answer, not the one asked for; callers must not assume that the two
    // agree.
    const Quorvel::ConversationPinResult answer = co_await api.setPinned(conversationId, pinned);
    co_return answer.pinned;
}

// Used for refusals that have a pin message of their own; other failures go through the view
// model's alertFailure.
ConversationAlert cantPinAlert(const QString &message)
{
    //: Alert title when pinning fails
    //% "Can't pin this"
    const QString title = qtTrId("conversation.pin.cantPinTitle");
    //: Acknowledge button on an informational alert
    //% "Got it"
    return ConversationAlert{.title = title, .message = message, .buttonLabel = qtTrId("common.gotIt")};
}

} // namespace

ConversationMenu::ConversationMenu(const ConversationContext &context, ConversationViewModel &model,
                                   ConversationActions &actions, QObject *parent)
    : QObject(parent), m_context(context), m_model(model), m_actions(actions)
{
    connect(&m_model, &ConversationViewModel::detailChanged, this, &ConversationMenu::itemsChanged);
    connect(&m_actions, &ConversationActions::teamMembersChanged, this, &ConversationMenu::itemsChanged);
    connect(&m_context, &ConversationContext::sessionChanged, this, &ConversationMenu::followSession);
    connect(&m_context, &ConversationContext::conversationIdChanged, this, &ConversationMenu::itemsChanged);
    LanguageChange::notify(this, &ConversationMenu::itemsChanged);
    // sessionChanged reports later changes only, so a session that is already there has to be
    // attached here.
    followSession();
}

void ConversationMenu::togglePin()
{
    m_context.start(this, [this](AppSession &session, const QString &conversationId) {
        return togglePin(conversationId, session.clients().api, session);
    });
}

void ConversationMenu::followSession()
{
    // The old session may live on after a switch: without these calls its signals would still
    // arrive, and coming back to it would connect them twice. On the first run the handles are
    // empty and disconnecting them does nothing.
    disconnect(m_capabilitiesConnection);
    disconnect(m_pinsConnection);
    disconnect(m_pinSupportConnection);
    if (AppSession *session = m_context.session()) {
        m_capabilitiesConnection
            = connect(session, &AppSession::capabilitiesChanged, this, &ConversationMenu::itemsChanged);
        // A session may have no pin store; the pin handles then stay disconnected, and
        // pinSupported and isPinned both answer false.
        if (ConversationPinStore *pins = session->findService<ConversationPinStore>()) {
            m_pinsConnection
                = connect(pins, &ConversationPinStore::pinnedKeysChanged, this, &ConversationMenu::itemsChanged);
            m_pinSupportConnection
                = connect(pins, &ConversationPinStore::isSupportedChanged, this, &ConversationMenu::itemsChanged);
        }
    }
    // Emitted without a session too, since losing one also changes the capabilities and pin
    // answers.
    emit itemsChanged();
}

// The suffixes add up in a fixed order: a current user whose name is only spaces and who cannot be
// assigned reads "(unnamed) (you) · View only".
QString ConversationMenu::memberLabel(const Quorvel::TeamMember &member)
{
    //: Placeholder for a team member without a name
    //% "(unnamed)"
    QString label = nonEmptyTrimmed(member.name.value_or(QString())).value_or(qtTrId("team.member.unnamed"));
    if (member.isCurrentUser) {
        //: Suffix after the current user's own name in the assign menu (keep the leading space if the language uses
        //: one)
        //% " (you)"
        label += qtTrId("team.member.youSuffix");
    }
    if (!member.assignable) {
        //: Suffix for a team member who cannot be assigned conversations (viewer role)
        //% " · View only"
        label += qtTrId("team.member.viewOnlySuffix");
    }
    return label;
}

QVariantList ConversationMenu::statusItems() const
{
    // While no status is known, no entry is checked; the same holds for a status whose raw value
    // is not among the known cases.
    const std::optional<Quorvel::ConversationStatus> shown = m_model.effectiveStatus();
    QVariantList items;
    for (const Quorvel::ConversationStatus &status : Quorvel::ConversationStatus::knownCases()) {
        items.append(QVariantMap{
            {u"status"_s, status.rawValue()},
            {u"label"_s, DisplayTexts::conversationStatusLabel(status)},
            {u"checked"_s, shown && shown->rawValue() == status.rawValue()},
        });
    }
    return items;
}

QVariantList ConversationMenu::assignItems() const
{
    const std::optional<QString> assignee = m_model.effectiveAssignee();
    QVariantList items;
    const QList<Quorvel::TeamMember> &members = m_actions.teamMembers();
    items.reserve(members.size());
    for (const Quorvel::TeamMember &member : members) {
        // An empty optional equals no id, so without an assignee every member is unchecked.
        const bool assigned = assignee == member.id;
        // The present assignee is checked but disabled, so the menu does not offer assigning the
        // same member again. An assignable member who is not the assignee is enabled and
        // unchecked.
        items.append(QVariantMap{
            {u"id"_s, member.id},
            {u"label"_s, memberLabel(member)},
            {u"checked"_s, assigned},
            {u"enabled"_s, member.assignable && !assigned},
        });
    }
    return items;
}

bool ConversationMenu::hasAssignee() const
{
    const std::optional<QString> assignee = m_model.effectiveAssignee();
    // An empty id counts as unassigned, just like a missing one.
    return assignee && !assignee->isEmpty();
}

bool ConversationMenu::showsTeam() const
{
    return !m_actions.teamMembers().isEmpty();
}

bool ConversationMenu::showsResumeAI() const
{
    // Without a session the decision is still made by allowsResumeAI, on the unknown capabilities.
    const Quorvel::AgentCapabilities capabilities
        = m_context.session() ? m_context.session()->capabilities() : Quorvel::AgentCapabilities::unknown();
    return capabilities.allowsResumeAI(m_model.effectiveAIHandling());
}

bool ConversationMenu::showsRatingCard() const
{
    // Without a session the rating card is shown, whereas the pin getters answer false in that
    // case.
    return !m_context.session() || m_context.session()->capabilities().allowsRatingCard();
}

bool ConversationMenu::canSendRatingCard() const
{
    return m_actions.canSendRatingCard();
}

bool ConversationMenu::pinSupported() const
{
    const ConversationPinStore *pins
        = m_context.session() ? m_context.session()->findService<ConversationPinStore>() : nullptr;
    return pins && pins->isSupported();
}

bool ConversationMenu::isPinned() const
{
    const ConversationPinStore *pins
        = m_context.session() ? m_context.session()->findService<ConversationPinStore>() : nullptr;
    // Looked up by the context's conversation id, which is why the constructor also listens to
    // conversationIdChanged.
    return pins && pins->isPinned(m_context.conversationId());
}

QCoro::Task<> ConversationMenu::togglePin(QString conversationId, Quorvel::InboxAPI api, AppSession &session)
{
    ConversationPinStore &pins = session.service<ConversationPinStore>();
    // The menu can be destroyed while the request is under way, so settle gets this guard instead
    // of a bare pointer.
    const QPointer<ConversationMenu> self(this);
    // The notice of an earlier pin or unpin no longer tells where the conversation stands.
    m_model.withdrawNotice(this);
    // The lambda holds its own copy of the API, and confirmedPin takes its arguments by value, so
    // the request does not depend on references into this call.
    ConversationPinStore::PinRequest request
        = [api](QString id, bool pinned) { return confirmedPin(api, std::move(id), pinned); };
    // The wanted state is the opposite of what the store holds at this moment: a pinned
    // conversation asks for false, and a confirmed false leads to the "Unpinned." notice.
    std::optional<Quorvel::Settled<std::optional<bool>>> answer
        = co_await Quorvel::settle(self, pins.setPinned(!pins.isPinned(conversationId), conversationId, request));
    // Without an outcome the coroutine ends before it touches a member again.
    if (!answer)
        co_return;
    if (answer->succeeded()) {
        // No answer: a request for this conversation was under way already.
        const std::optional<bool> pinned = answer->value();
        // The wording follows the confirmed state, not the wish. Both notices are raised with this
        // menu as the second argument, the same value withdrawNotice is given at the next toggle.
        if (pinned && *pinned) {
            //: Toast after pinning
            //% "Pinned to the top of your inbox. Only you see this."
            m_model.raiseNotice(qtTrId("conversation.pin.notice"), this);
        } else if (pinned) {
            //: Toast after unpinning
            //% "Unpinned."
            m_model.raiseNotice(qtTrId("conversation.pin.unpinnedNotice"), this);
        }
        co_return;
    }
    const std::exception_ptr failure = answer->failure();
    // A cancelled request is no failure to the user, so it ends without an alert.
    if (Quorvel::isCancellationError(failure))
        co_return;
    // Three cases: an error of another type is passed on as it is, a refusal that wraps a
    // QuorvelError is unwrapped so that alertFailure receives the inner error, and any other
    // refusal gets the pin alert.
    const std::optional<ConversationPinError> refusal = Quorvel::errorAs<ConversationPinError>(failure);
    if (!refusal) {
        m_model.alertFailure(failure, session);
    } else if (const std::optional<Quorvel::QuorvelError> wrapped = refusal->wrappedError()) {
        m_model.alertFailure(std::make_exception_ptr(*wrapped), session);
    } else {
        m_model.showAlert(cantPinAlert(conversationPinErrorMessage(*refusal)));
    }
}

} // namespace Kestrio
