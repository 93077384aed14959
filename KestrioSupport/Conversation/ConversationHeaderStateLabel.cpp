#include "Conversation/ConversationHeaderStateLabel.h"

#include "Controls/DisplayTexts.h"

using Kind = Quorvel::ConversationHeaderState::Kind;
using Quorvel::ConversationStatus;

namespace Kestrio {

QString localizedHandlerNamed(const QString &teammateName)
{
    //: Badge: a named teammate is handling. %1 = teammate name
    //% "%1 is handling"
    return qtTrId("conversation.handler.named").arg(teammateName);
}

QString ConversationHeaderStateLabel::text() const
{
    switch (state.kind()) {
    case Kind::teammate:
        if (teammateName)
            return localizedHandlerNamed(*teammateName);
        //: Badge: assigned to a teammate whose name is unknown
        //% "A teammate is handling"
        return qtTrId("conversation.handler.teammate");
    case Kind::other:
        return state.text();
    case Kind::waitingForAgent:
        //: Conversation header status: open, nobody assigned, AI not replying. Keep it short
        //% "Waiting for agent"
        return qtTrId("conversation.header.waiting");
    case Kind::ai:
        //: Badge: the AI is handling this conversation
        //% "AI is handling"
        return qtTrId("conversation.handler.ai");
    case Kind::you:
        //: Badge: the current agent is handling this conversation
        //% "You're handling"
        return qtTrId("conversation.handler.you");
    case Kind::open:
        return DisplayTexts::conversationStatusLabel(ConversationStatus(ConversationStatus::open));
    case Kind::pending:
        return DisplayTexts::conversationStatusLabel(ConversationStatus(ConversationStatus::pending));
    case Kind::resolved:
        return DisplayTexts::conversationStatusLabel(ConversationStatus(ConversationStatus::resolved));
    case Kind::snoozed:
        return DisplayTexts::conversationStatusLabel(ConversationStatus(ConversationStatus::snoozed));
    }
    Q_UNREACHABLE();
    return {};
}

ConversationHeaderStateLabel::Tone ConversationHeaderStateLabel::tone() const
{
    switch (state.kind()) {
    case Kind::teammate:
    case Kind::other:
    case Kind::snoozed:
        return Tone::secondary;
    case Kind::waitingForAgent:
    case Kind::pending:
        return Tone::orange;
    case Kind::resolved:
        return Tone::green;
    case Kind::you:
    case Kind::open:
        return Tone::blue;
    case Kind::ai:
        return Tone::purple;
    }
    Q_UNREACHABLE();
    return Tone::secondary;
}

QString ConversationHeaderStateLabel::handlerHint() const
{
    switch (state.kind()) {
    case Kind::teammate:
        //: Explanation under the teammate badge
        //% "Assigned to a teammate. AI won't reply automatically."
        return qtTrId("conversation.handler.teammateHint");
    case Kind::waitingForAgent:
        //: Explanation under the Waiting for an agent badge
        //% "No one is assigned yet and AI won't reply automatically. Use the menu to assign it or hand it back to AI."
        return qtTrId("conversation.handler.waitingHint");
    case Kind::ai:
        //: Explanation under the AI is handling badge
        //% "Send a reply to take over from the AI."
        return qtTrId("conversation.handler.aiHint");
    case Kind::you:
        //: Explanation under the You're handling badge
        //% "AI won't reply automatically. Use the menu to hand it back to AI."
        return qtTrId("conversation.handler.youHint");
    case Kind::other:
    case Kind::open:
    case Kind::pending:
    case Kind::resolved:
    case Kind::snoozed:
        return {};
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace Kestrio
