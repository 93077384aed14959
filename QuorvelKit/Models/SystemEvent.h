#pragma once

#include "QuorvelKit/Networking/JSONReader.h"
#include "QuorvelKit/Networking/JSONValue.h"
#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct SystemEventKindValues {
    enum Known { agentJoined, agentTransferred, visitorEnded, conversationRated, ratingRequest, ratingCardDismissed };
    static constexpr std::array<std::string_view, 6> rawValues{"agent_joined",   "agent_transferred",
                                                               "visitor_ended",  "conversation_rated",
                                                               "rating_request", "rating_card_dismissed"};
};

struct SystemEventRatingRequestSourceValues {
    enum Known { agent, automatic };
    static constexpr std::array<std::string_view, 2> rawValues{"agent", "auto"};
};

//! What happened to a conversation, as a system message's content describes it in JSON text.
struct SystemEvent {
    using Kind = UnknownTolerantEnum<SystemEventKindValues>;
    //! Whether an agent or the automatic rules sent a rating request.
    using RatingRequestSource = UnknownTolerantEnum<SystemEventRatingRequestSourceValues>;

    Kind kind{QString()};
    //! The agent concerned: who joined, to whom it was transferred, who sent the rating card.
    std::optional<QString> agentName;
    //! The rating given; a non-integer leaves it empty.
    std::optional<qint64> score;
    //! For a rating request; an unreadable value leaves it empty.
    std::optional<RatingRequestSource> source;
    //! The whole event object as received; never written.
    std::optional<JSONValue> raw;

    bool operator==(const SystemEvent &) const = default;

    //! Fails when the value is no object, "kind" is not a string or "agentName" is present, not
    //! null and not a string.
    [[nodiscard]] static SystemEvent fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel
