/*
 * Reads and writes a conversation's satisfaction rating, and turns a score into a row of stars.
 * Reading and writing keep the score as it is; only the star text limits it.
 */
#include "QuorvelKit/Models/ConversationRating.h"

#include "QuorvelKit/Networking/JSONWriter.h"

#include <algorithm>

namespace Quorvel {

ConversationRating ConversationRating::fromJson(const JSONReader &reader)
{
    // Status is the one member that is not optional, so it needs a fallback text when nothing
    // usable was sent.
    return {
        .status = Status(reader.lenient<QString>(u"status").value_or(QString())),
        .score = reader.lenient<qint64>(u"score"),
        .comment = reader.lenient<QString>(u"comment"),
        .ratedParty = reader.lenient<RatedParty>(u"ratedParty"),
        .ratedAgentName = reader.lenient<QString>(u"ratedAgentName"),
        .source = reader.lenient<Source>(u"source"),
        .requestedAt = reader.lenient<QDateTime>(u"requestedAt"),
        .respondedAt = reader.lenient<QDateTime>(u"respondedAt"),
    };
}

QJsonObject ConversationRating::toJson() const
{
    return JSONWriter()
        .set(u"status", status)
        .set(u"score", score)
        .set(u"comment", comment)
        .set(u"ratedParty", ratedParty)
        .set(u"ratedAgentName", ratedAgentName)
        .set(u"source", source)
        .set(u"requestedAt", requestedAt)
        .set(u"respondedAt", respondedAt)
        .object();
}

QString CSATStars::text(qint64 score)
{
    // Clamping keeps both lengths below from going negative: 3 gives three filled and two empty
    // stars, 9 gives five and none, and 0 gives one and four.
    const auto filled = static_cast<qsizetype>(std::clamp(score, minimumScore, maximumScore));
    return QString(filled, QChar(0x2605)) + QString(maximumScore - filled, QChar(0x2606));
}

} // namespace Quorvel
