#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>

#include <optional>

namespace Quorvel {

//! The optional features the server allows the agent in the current workspace. A flag the server
//! did not report is absent, and each answer below says what absence means for its feature.
struct AgentCapabilities {
    //! The agent may send a satisfaction-rating card.
    std::optional<bool> csatAgentCard;
    //! Dictation (speech transcribed by the server); only a present true enables it.
    std::optional<bool> transcription;
    //! The workspace's AI handling is available.
    std::optional<bool> aiEnabled;

    bool operator==(const AgentCapabilities &) const = default;

    //! Nothing known yet: every flag absent.
    [[nodiscard]] static AgentCapabilities unknown() { return {}; }

    //! Offer "Send rating card" unless the server said no.
    [[nodiscard]] bool allowsRatingCard() const { return csatAgentCard.value_or(true); }
    //! Offer "Resume AI handling" for a conversation out of AI handling, unless the server said no.
    [[nodiscard]] bool allowsResumeAI(bool conversationInAIHandling) const
    {
        return !conversationInAIHandling && aiEnabled.value_or(true);
    }

    //! Each flag by itself: absent, null or not a boolean reads as absent; other keys ignored.
    [[nodiscard]] static AgentCapabilities fromJson(const JSONReader &reader);
    //! Present flags only, so `unknown` is written as {}.
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel
