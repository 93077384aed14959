/*
 * Posts the rating-card request and turns the answer into a result or a RatingCardError. The
 * public method passes the client and id by value to a static coroutine, which sends, checks the
 * status and then decodes. An unsuccessful status goes through refusal, which gives a known reason
 * its own case; a success body that does not decode is wrapped in Other.
 */
#include "QuorvelKit/Inbox/RatingCardAPI.h"

#include "QuorvelKit/Inbox/ConversationRequest.h"
#include "QuorvelKit/Networking/APIErrorEnvelope.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// The refusal a failed answer names in "error"."details"."reason" (any letter case, "_" for "-");
// the general mapping of the answer for any other body or reason, whatever the status.
RatingCardError refusal(const HTTPResponse &response)
{
    // Keys must be lower case with hyphens, because the reason is normalised to that form before
    // the comparison.
    static const std::pair<QStringView, RatingCardError::Case> reasons[] = {
        {u"platform-disabled", RatingCardError::PlatformDisabled{}},
        {u"plan-missing-feature", RatingCardError::PlanMissingFeature{}},
        {u"tenant-disabled", RatingCardError::TenantDisabled{}},
        {u"agent-card-not-allowed", RatingCardError::AgentCardNotAllowed{}},
        {u"already-requested", RatingCardError::AlreadyRequested{}},
        {u"already-rated", RatingCardError::AlreadyRated{}},
        {u"already-ended", RatingCardError::AlreadyEnded{}},
        {u"conversation-resolved", RatingCardError::ConversationResolved{}},
    };
    if (const std::optional<QString> reason = APIErrorEnvelope::reasonOf(response.body)) {
        // For example, "ALREADY_RATED" becomes "already-rated" and so yields AlreadyRated.
        const QString key = reason->toLower().replace(u'_', u'-');
        for (const auto &[name, value] : reasons) {
            if (key == name)
                return RatingCardError(value);
        }
    }
    return RatingCardError(RatingCardError::Other{QuorvelError::fromResponse(response)});
}

} // namespace

RatingCardAPI::Envelope RatingCardAPI::Envelope::fromJson(const JSONReader &reader)
{
    // A body without data fails to decode, which requestWith reports as Other.
    return Envelope{.ok = reader.optional<bool>(u"ok"), .data = reader.required<RatingCardResult>(u"data")};
}

RatingCardAPI::RatingCardAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<RatingCardResult> RatingCardAPI::requestRatingCard(const QString &conversationId,
                                                               std::stop_token stop) const
{
    return requestWith(m_client, conversationId, std::move(stop));
}

// Parameters are taken by value so that the coroutine frame owns them across the suspension; it
// then depends on neither the RatingCardAPI object nor the caller's string.
QCoro::Task<RatingCardResult> RatingCardAPI::requestWith(APIClient client, QString conversationId, std::stop_token stop)
{
    ConversationRequest request{.id = std::move(conversationId), .method = u"POST"_s, .suffix = u"/rating-card"_s};
    const APIClient::Reply reply
        = co_await sendReporting<RatingCardError>(std::move(client), std::move(request), std::move(stop));
    // The status is checked first, so an error body is not decoded as an envelope.
    if (!reply.response.isSuccess())
        throw refusal(reply.response);
    try {
        co_return QuorvelJSON::decode<Envelope>(reply.response.body).data;
    } catch (const DecodingError &error) {
        throw RatingCardError(RatingCardError::Other{
            QuorvelError(QuorvelError::Decoding{u"解析 rating-card 的响应失败: "_s + error.description()})});
    }
}

} // namespace Quorvel
