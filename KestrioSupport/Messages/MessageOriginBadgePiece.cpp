#include "Messages/MessageOriginBadgePiece.h"

#include "Controls/DisplayTexts.h"
#include "Messages/MessageRowTexts.h"

using Kind = Quorvel::MessageOrigin::Kind;

namespace Kestrio {

namespace {

// Text presentation, so that the bolt takes the badge's colour instead of an emoji's.
const QString boltSymbol = QStringLiteral("\u26A1\uFE0E");

} // namespace

std::optional<MessageOriginBadgePiece> MessageOriginBadgePiece::of(const Quorvel::MessageOrigin &origin)
{
    switch (origin.kind()) {
    case Kind::aiReply:
        //: Badge on a message written by the AI (not a canned auto-reply)
        //% "AI reply"
        return MessageOriginBadgePiece{qtTrId("message.origin.aiReply"), QStringLiteral("\u2726"),
                                       MessageBadgeColour::Ai};
    case Kind::keywordAutoReply:
        //: Badge on a canned reply sent because a keyword rule matched
        //% "Keyword auto-reply"
        return MessageOriginBadgePiece{qtTrId("message.origin.keywordAuto"), boltSymbol, MessageBadgeColour::AutoReply};
    case Kind::offlineAutoReply:
        //: Badge on a canned reply sent outside business hours
        //% "Auto-reply · After hours"
        return MessageOriginBadgePiece{qtTrId("message.origin.offlineAuto"), boltSymbol, MessageBadgeColour::AutoReply};
    case Kind::faqAutoReply:
        //: Badge on a canned reply sent because the visitor tapped an FAQ
        //% "FAQ auto-reply"
        return MessageOriginBadgePiece{qtTrId("message.origin.faqAuto"), boltSymbol, MessageBadgeColour::AutoReply};
    case Kind::humanAgent:
        //: Badge on a message written by a human support agent
        //% "Human agent"
        return MessageOriginBadgePiece{qtTrId("message.origin.humanAgent"), QStringLiteral("\u263B"),
                                       MessageBadgeColour::Neutral};
    case Kind::system:
        return MessageOriginBadgePiece{MessageRowTexts::systemSender(), QStringLiteral("\u2699"),
                                       MessageBadgeColour::Neutral};
    case Kind::unknown:
        // An empty raw text would leave an empty capsule.
        if (origin.unknownRawValue().isEmpty())
            return std::nullopt;
        return MessageOriginBadgePiece{DisplayTexts::serverWordText(origin.unknownRawValue()), QString(),
                                       MessageBadgeColour::Neutral};
    case Kind::visitor:
        break;
    }
    return std::nullopt;
}

} // namespace Kestrio
