/*
 * Works out what the conversation header shows from the view model, the actions' handler and team
 * list, and an optional realtime store. The displayed values are not cached: the getters recompute
 * them from those sources, and update() emits the one signal that has the properties read again. A
 * new detail, team list, language, realtime report, agent id or timer shot all end in update(),
 * which also times the next redraw. ConversationHeaderSubtitle decides which parts each subtitle
 * variant holds; this code fills in their texts, and chooseVariant() picks one by measured width.
 */
#include "Conversation/ConversationHeader.h"

#include "Controls/LanguageChange.h"
#include "Controls/NonEmptyTrimmed.h"
#include "Conversation/ConversationActions.h"
#include "Conversation/ConversationHeaderSubtitle.h"
#include "Conversation/ConversationViewModel.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Visitor/VisitorPresenceLabelText.h"
#include "Realtime/RealtimeStore.h"

#include <QTimeZone>
#include <QVariantMap>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ConversationHeaderSubtitle::Item;
using Kestrio::ConversationHeaderSubtitle::PresenceDetail;

namespace Kestrio {

namespace {

QString toneName(ConversationHeaderStateLabel::Tone tone)
{
    // The strings are the set documented for the stateTone property, so a new tone needs a name
    // both here and there.
    switch (tone) {
    case ConversationHeaderStateLabel::Tone::secondary:
        return u"secondary"_s;
    case ConversationHeaderStateLabel::Tone::orange:
        return u"orange"_s;
    case ConversationHeaderStateLabel::Tone::green:
        return u"green"_s;
    case ConversationHeaderStateLabel::Tone::blue:
        return u"blue"_s;
    case ConversationHeaderStateLabel::Tone::purple:
        return u"purple"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString typingText()
{
    //: The visitor is typing, in the conversation header
    //% "typing…"
    return qtTrId("typing…");
}

} // namespace

ConversationHeader::ConversationHeader(ConversationViewModel &model, ConversationActions &actions, Clock clock,
                                       QObject *parent)
    : QObject(parent), m_model(model), m_actions(actions), m_clock(std::move(clock))
{
    // Each shot runs update(), which works out a fresh wait and starts the timer again; a
    // repeating timer would go on with the old interval.
    m_refresh.setSingleShot(true);
    connect(&m_refresh, &QTimer::timeout, this, &ConversationHeader::update);
    connect(&m_model, &ConversationViewModel::detailChanged, this, &ConversationHeader::update);
    connect(&m_actions, &ConversationActions::teamMembersChanged, this, &ConversationHeader::update);
    // Texts are translated when they are read, so a new language shows only after changed() has
    // the properties read again.
    LanguageChange::call(this, [this] { update(); });
}

void ConversationHeader::setRealtime(RealtimeStore *realtime, const QString &conversationId)
{
    // The old connections go first: otherwise a second call would leave the former store, or a
    // duplicate connection, still causing updates. On the first call both handles are empty and
    // disconnecting them does nothing.
    disconnect(m_presenceConnection);
    disconnect(m_typingConnection);
    m_realtime = realtime;
    m_conversationId = conversationId;
    // Only news of this conversation's visitor changes the header: a burst of reports about other
    // visitors or conversations must not redraw it once per report.
    if (m_realtime) {
        m_presenceConnection
            = connect(m_realtime, &RealtimeStore::contactPresenceChanged, this, [this](const QString &contactId) {
                  // The detail is looked up when the report arrives, not captured, so the match
                  // follows the contact loaded by then. Without a detail the report is skipped;
                  // presence() reads the store afresh at the next update.
                  if (m_model.detail() && m_model.detail()->contact.id == contactId)
                      update();
              });
        m_typingConnection = connect(m_realtime, &RealtimeStore::typingChanged, this, [this] {
            // The handler gets no conversation id, so it compares the present answer with the one
            // update() last recorded. A visitor who is still typing causes no further redraw.
            if (isTyping() != m_typingShown)
                update();
        });
    }
    // Also needed when the store is null: presence then falls back to the loaded contact and
    // typing ends.
    update();
}

void ConversationHeader::setCurrentUserId(const std::optional<QString> &agentId)
{
    if (agentId == m_currentUserId)
        return;
    m_currentUserId = agentId;
    update();
}

std::optional<ConversationHeaderStateLabel> ConversationHeader::stateLabel() const
{
    const std::optional<Quorvel::ConversationStatus> status = m_model.effectiveStatus();
    if (!status)
        return std::nullopt;
    ConversationHeaderStateLabel label{.state
                                       = Quorvel::ConversationHeaderState(*status, m_actions.handler(m_currentUserId)),
                                       .teammateName = std::nullopt};
    if (label.state.kind() == Quorvel::ConversationHeaderState::Kind::teammate) {
        const QList<Quorvel::TeamMember> &members = m_actions.teamMembers();
        // For a teammate the state's text is the agent's id, not a name to show, hence the lookup
        // in the team list.
        const QString &agentId = label.state.text();
        const auto member = std::find_if(members.cbegin(), members.cend(),
                                         [&agentId](const Quorvel::TeamMember &each) { return each.id == agentId; });
        // An unknown member, a missing name or a blank one leaves teammateName unset, and the
        // label then reads "A teammate is handling".
        if (member != members.cend() && member->name)
            label.teammateName = nonEmptyTrimmed(*member->name);
    }
    return label;
}

std::optional<Quorvel::VisitorPresence> ConversationHeader::presence() const
{
    const std::optional<Quorvel::ConversationDetail> &detail = m_model.detail();
    if (!detail)
        return std::nullopt;
    if (m_realtime) {
        // A realtime entry wins because the contact in the detail is only as fresh as its last
        // load.
        const auto known = m_realtime->presenceByContact().constFind(detail->contact.id);
        if (known != m_realtime->presenceByContact().cend())
            return *known;
    }
    return Quorvel::VisitorPresence(detail->contact);
}

bool ConversationHeader::isTyping() const
{
    // The guarded pointer is null before a store is set and after the store is destroyed; both
    // read as not typing.
    return m_realtime && m_realtime->typingConversationIds().contains(m_conversationId);
}

QVariantList ConversationHeader::subtitleVariants() const
{
    const std::optional<Quorvel::ConversationDetail> &detail = m_model.detail();
    const Quorvel::ContactOriginTags origin
        = detail ? Quorvel::ContactOriginTags(detail->contact) : Quorvel::ContactOriginTags::empty();
    const std::optional<Quorvel::VisitorPresence> shown = presence();
    const bool typing = isTyping();
    const std::optional<ConversationHeaderStateLabel> state = stateLabel();
    // One reading of the clock serves both the presence text and the presence state, so the two
    // cannot fall on different sides of a change.
    const QDateTime now = m_clock();
    const std::optional<Quorvel::VisitorPresenceLabelText::HeaderLabel> presenceText = shown
        ? std::optional(Quorvel::VisitorPresenceLabelText::headerLabel(*shown, now, QTimeZone::systemTimeZone(),
                                                                       Quorvel::AppLocalization::locale()))
        : std::nullopt;
    const QString presenceState = shown ? Quorvel::rawValue(shown->state(now)) : QString();

    QVariantList variants;
    for (const ConversationHeaderSubtitle::Variant &variant :
         ConversationHeaderSubtitle::variants(typing || shown, origin, state.has_value())) {
        QVariantList entries;
        for (const Item &item : variant.items) {
            switch (item.kind) {
            case Item::Kind::presence:
                // Typing must be tested first. A presence item exists when the visitor types or a
                // presence is known, so only without typing is presenceText sure to hold a value.
                if (typing) {
                    entries.append(QVariantMap{{u"kind"_s, u"typing"_s}, {u"text"_s, typingText()}});
                } else {
                    // A hidden variant carries no presence item, so anything but full here means
                    // the short text.
                    const QString text
                        = variant.detail == PresenceDetail::full ? presenceText->full : presenceText->shortText;
                    entries.append(
                        QVariantMap{{u"kind"_s, u"presence"_s}, {u"text"_s, text}, {u"presence"_s, presenceState}});
                }
                break;
            case Item::Kind::origin:
                entries.append(QVariantMap{{u"kind"_s, u"origin"_s}, {u"text"_s, item.text}});
                break;
            case Item::Kind::state:
                // A state item is made only when state has a value, which makes this dereference
                // valid.
                entries.append(QVariantMap{{u"kind"_s, u"state"_s}, {u"text"_s, state->text()}});
                break;
            }
        }
        // The QVariant wrapper keeps the entries together as one nested list. Appending the bare
        // list would add its entries one by one and lose the borders between variants.
        variants.append(QVariant(entries));
    }
    return variants;
}

QString ConversationHeader::stateText() const
{
    const std::optional<ConversationHeaderStateLabel> state = stateLabel();
    return state ? state->text() : QString();
}

QString ConversationHeader::stateTone() const
{
    const std::optional<ConversationHeaderStateLabel> state = stateLabel();
    return toneName(state ? state->tone() : ConversationHeaderStateLabel::Tone::secondary);
}

QString ConversationHeader::hint() const
{
    const std::optional<ConversationHeaderStateLabel> state = stateLabel();
    return hintText(state ? state->handlerHint() : QString());
}

QString ConversationHeader::hintText(const QString &handlerHint)
{
    //: Screen-reader hint on the visitor name in the conversation header
    //% "Shows visitor details"
    QString profileHint = qtTrId("conversation.header.openProfileHint");
    // The handler's hint is empty without a state and for plain statuses such as resolved. With
    // the AI handling, the English result is "Shows visitor details. Send a reply to take over
    // from the AI."
    if (handlerHint.isEmpty())
        return profileHint;
    //: Screen-reader hint on the conversation header in two sentences: %1 = "Shows visitor details", %2 = a
    //: sentence on who handles the conversation. End %1 as a sentence the way your language does.
    //% "%1. %2"
    return qtTrId("conversation.header.hintSentences").arg(profileHint, handlerHint);
}

int ConversationHeader::chooseVariant(const QList<double> &widths, double available) const
{
    // The index counts in the order of subtitleVariants(), so the widths must be measured from
    // that same list. An empty list gives -1.
    return static_cast<int>(ConversationHeaderSubtitle::firstFitting(widths, available));
}

std::optional<std::chrono::milliseconds> ConversationHeader::refreshInterval() const
{
    const std::optional<Quorvel::VisitorPresence> shown = presence();
    // Typing takes the place of the presence text, so nothing on display ages meanwhile. When
    // typing ends, the typing handler calls update(), which times the wait again.
    if (!shown || isTyping())
        return std::nullopt;
    const std::optional<double> seconds = shown->refreshInterval(m_clock());
    if (!seconds)
        return std::nullopt;
    // Seconds become whole milliseconds, rounded to the nearest: 12.3456 s gives 12346 ms.
    return std::chrono::milliseconds(std::llround(*seconds * 1000));
}

void ConversationHeader::update()
{
    // Recorded before the signal, so that the typing handler compares with what this redraw shows.
    m_typingShown = isTyping();
    // Starting a running timer restarts it with the new wait, so at most one redraw is pending;
    // without a wait, an earlier one is cancelled.
    if (const std::optional<std::chrono::milliseconds> wait = refreshInterval())
        m_refresh.start(*wait);
    else
        m_refresh.stop();
    emit changed();
}

} // namespace Kestrio
