#pragma once

#include "QuorvelKit/Networking/JSONReader.h"
#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct ConversationRatingStatusValues {
    enum Known { requested, rated, endedWithoutRating, dismissed, expired };
    static constexpr std::array<std::string_view, 5> rawValues{"REQUESTED", "RATED", "ENDED_WITHOUT_RATING",
                                                               "DISMISSED", "EXPIRED"};
};

struct ConversationRatingRatedPartyValues {
    enum Known { agent, ai, none };
    static constexpr std::array<std::string_view, 3> rawValues{"AGENT", "AI", "NONE"};
};

struct ConversationRatingSourceValues {
    enum Known { visitorSelf, agentCard, autoCard };
    static constexpr std::array<std::string_view, 3> rawValues{"VISITOR_SELF", "AGENT_CARD", "AUTO_CARD"};
};

//! A conversation's satisfaction rating. Read forgivingly: each member is read on its own and a
//! missing, null or wrong-typed member is left empty, so only a non-object value fails.
struct ConversationRating {
    //! Where the rating request stands.
    using Status = UnknownTolerantEnum<ConversationRatingStatusValues>;
    //! Who was rated.
    using RatedParty = UnknownTolerantEnum<ConversationRatingRatedPartyValues>;
    //! How the rating was asked for.
    using Source = UnknownTolerantEnum<ConversationRatingSourceValues>;

    //! Unknown with the empty text when the server sent no usable status.
    Status status{QString()};
    //! Kept as received, even outside 1 to 5.
    std::optional<qint64> score;
    std::optional<QString> comment;
    std::optional<RatedParty> ratedParty;
    std::optional<QString> ratedAgentName;
    std::optional<Source> source;
    std::optional<QDateTime> requestedAt;
    std::optional<QDateTime> respondedAt;

    bool operator==(const ConversationRating &) const = default;

    [[nodiscard]] static ConversationRating fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The star text of a satisfaction score.
namespace CSATStars {
inline constexpr qint64 minimumScore = 1;
inline constexpr qint64 maximumScore = 5;
//! Always five characters: the score clamped to 1…5 filled stars (U+2605), then empty ones (U+2606).
[[nodiscard]] QString text(qint64 score);
} // namespace CSATStars

} // namespace Quorvel
