#include "Controls/SystemEventLine.h"

#include "Controls/NonEmptyTrimmed.h"

#include <algorithm>

using Quorvel::SystemEvent;

namespace Kestrio {

namespace {

QString ratingRequestText(const SystemEvent &event)
{
    // An automatic request names no agent, whatever the event carries.
    const bool automatic = event.source && event.source->rawValue() == u"auto";
    const auto name = automatic ? std::nullopt : nonEmptyTrimmed(event.agentName.value_or(QString()));
    if (name) {
        //: System event shown to support agents: an agent sent the visitor a rating card. %1 = agent name. Agent's
        //: point of view (not 'you').
        //% "%1 asked the visitor to rate this chat"
        return qtTrId("systemEvent.ratingRequest.agentView").arg(*name);
    }
    //: System event shown to support agents: the visitor was sent a rating card (sent automatically, or agent name
    //: unknown)
    //% "Asked the visitor to rate this chat"
    return qtTrId("systemEvent.ratingRequest.agentViewNoName");
}

} // namespace

std::optional<SystemEventLine> SystemEventLine::of(const SystemEvent &event)
{
    const auto kind = event.kind.known();
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case SystemEvent::Kind::visitorEnded:
        //: System event (platform template visitor_ended)
        //% "The visitor ended the conversation"
        return SystemEventLine{qtTrId("systemEvent.visitorEnded"), std::nullopt};
    case SystemEvent::Kind::conversationRated:
        if (event.score) {
            //: System event (platform template conversation_rated) without the stars; the stars follow after a space
            //% "The visitor ended the conversation and rated it"
            return SystemEventLine{qtTrId("systemEvent.conversationRated"), starsOf(*event.score)};
        }
        //: System event: rating received but the score could not be read
        //% "The visitor rated the conversation"
        return SystemEventLine{qtTrId("systemEvent.visitorRated"), std::nullopt};
    case SystemEvent::Kind::ratingRequest:
        return SystemEventLine{ratingRequestText(event), std::nullopt};
    case SystemEvent::Kind::ratingCardDismissed:
        //: System event (platform template rating_card_dismissed)
        //% "Visitor chose to keep chatting (not rated)"
        return SystemEventLine{qtTrId("systemEvent.ratingCardDismissed"), std::nullopt};
    case SystemEvent::Kind::agentJoined:
    case SystemEvent::Kind::agentTransferred:
        return std::nullopt;
    }
    return std::nullopt;
}

QString SystemEventLine::starsOf(qint64 score)
{
    const auto filled = static_cast<qsizetype>(std::clamp<qint64>(score, 1, 5));
    return QString(filled, QChar(0x2605)) + QString(5 - filled, QChar(0x2606));
}

QString SystemEventLine::fullText() const
{
    return stars ? text + u' ' + *stars : text;
}

} // namespace Kestrio
