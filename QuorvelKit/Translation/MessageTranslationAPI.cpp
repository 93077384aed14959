/*
 * Requests the translation of one message and turns the answer into an outcome or a
 * MessageTranslationError. translate() copies its arguments into a coroutine that posts the target
 * locale; a success goes to outcomeOf(), another status to errorForResponse(). Standard exceptions
 * from sending are converted on the way, so a failed request and an error answer reach the caller
 * as the same type. A success status alone isn't enough: the body must say the languages match or
 * carry a text that isn't blank.
 */
#include "QuorvelKit/Translation/MessageTranslationAPI.h"

#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/JSONReader.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/URLPath.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

using E = MessageTranslationError;

//! The 2xx body: {"status", "text", "cached"}, every member optional.
struct SuccessBody {
    std::optional<QString> status;
    std::optional<QString> text;
    std::optional<bool> cached;

    [[nodiscard]] static SuccessBody fromJson(const JSONReader &reader)
    {
        return SuccessBody{.status = reader.optional<QString>(u"status"),
                           .text = reader.optional<QString>(u"text"),
                           .cached = reader.optional<bool>(u"cached")};
    }
};

//! The error body's {"error": {"code", "details": {"reason", "retryAfter"}}}.
struct Envelope {
    struct Details {
        std::optional<QString> reason;
        std::optional<double> retryAfter;

        [[nodiscard]] static Details fromJson(const JSONReader &reader)
        {
            return Details{.reason = reader.optional<QString>(u"reason"),
                           .retryAfter = reader.optional<double>(u"retryAfter")};
        }
    };
    struct Body {
        std::optional<QString> code;
        std::optional<Details> details;

        [[nodiscard]] static Body fromJson(const JSONReader &reader)
        {
            return Body{.code = reader.optional<QString>(u"code"), .details = reader.optional<Details>(u"details")};
        }
    };
    // Required, unlike the members inside it: without `error` the decoding throws and
    // errorForResponse() falls back on the status.
    Body error;

    [[nodiscard]] static Envelope fromJson(const JSONReader &reader)
    {
        return Envelope{.error = reader.required<Body>(u"error")};
    }
};

E other(QuorvelError error)
{
    return E(E::Other{std::move(error)});
}

} // namespace

MessageTranslationAPI::MessageTranslationAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<MessageTranslationOutcome> MessageTranslationAPI::translate(const QString &messageId,
                                                                        const QString &targetLocale) const
{
    // The by-value parameters of translateWith() live in the coroutine, so the caller's strings
    // need not outlast the wait.
    return translateWith(m_client, messageId, targetLocale);
}

QCoro::Task<MessageTranslationOutcome> MessageTranslationAPI::translateWith(APIClient client, QString messageId,
                                                                            QString targetLocale)
{
    std::optional<HTTPResponse> response;
    try {
        const Endpoint endpoint{
            .method = u"POST"_s,
            // One encoded segment: no id can point the request at another path.
            .path = u"api/v1/messages/"_s + URLPath::segment(messageId) + u"/translate"_s,
            .query = {},
            .body = QJsonDocument(QJsonObject{{u"targetLocale"_s, targetLocale}}).toJson(QJsonDocument::Compact),
            .expectedStatus = 200,
            .contentType = std::nullopt,
        };
        QCoro::Task<APIClient::Reply> sending = client.send(endpoint);
        APIClient::Reply reply = co_await std::move(sending);
        response = std::move(reply.response);
    } catch (const QuorvelError &error) {
        // Kept whole inside Other and caught ahead of the general handler, so its own case isn't
        // flattened to Transport.
        throw other(error);
    } catch (const std::exception &error) {
        // A cancellation stays one, so nobody shows it as a failure.
        if (isCancellationError(error))
            throw other(QuorvelError::cancelled());
        throw other(QuorvelError(QuorvelError::Transport{URLErrorCode::unknown, QString::fromUtf8(error.what())}));
    }
    // Judged outside the try, so errors thrown from here on don't pass through the handlers above.
    // Reaching this line means `response` was set, since each handler throws.
    if (!response->isSuccess())
        throw errorForResponse(*response);
    co_return outcomeOf(response->body);
}

MessageTranslationOutcome MessageTranslationAPI::outcomeOf(const QByteArray &body)
{
    SuccessBody decoded;
    try {
        decoded = QuorvelJSON::decode<SuccessBody>(body);
    } catch (const DecodingError &) {
        throw other(QuorvelError(QuorvelError::Decoding{u"解析 translate 的响应失败"_s}));
    }
    // This status wins over any text in the same body.
    if (decoded.status == u"same_language"_s)
        return MessageTranslationOutcome(MessageTranslationOutcome::SameLanguage{});
    // Trimming is for the test; the text is returned as received, and a missing `cached` counts as
    // false.
    if (decoded.text && !decoded.text->trimmed().isEmpty())
        return MessageTranslationOutcome(
            MessageTranslationOutcome::Translated{.text = *decoded.text, .cached = decoded.cached.value_or(false)});
    // A body that decodes can still end here: status "ok" without a text does, and a missing
    // status is shown as nil.
    throw other(QuorvelError(
        QuorvelError::Decoding{u"translate 响应没有译文（status="_s + decoded.status.value_or(u"nil"_s) + u"）"_s}));
}

MessageTranslationError MessageTranslationAPI::errorForResponse(const HTTPResponse &response, const QDateTime &now)
{
    // Filled after the decoding has succeeded, so a bad body leaves both empty.
    std::optional<QString> reason;
    std::optional<double> retryAfter;
    try {
        const Envelope envelope = QuorvelJSON::decode<Envelope>(response.body);
        if (envelope.error.details) {
            reason = envelope.error.details->reason;
            retryAfter = envelope.error.details->retryAfter;
        }
    } catch (const DecodingError &) {
        // The status alone decides.
    }
    switch (response.statusCode) {
    case 429:
        // A delay in the body comes first, even 0, since presence is tested and not the value.
        return E(E::RateLimited{retryAfter ? retryAfter : response.retryAfter(now)});
    case 403:
        // Reasons are compared exactly as sent, so "Quota_Exceeded" matches none of these. A match
        // proves the optional holds a value, which makes *reason valid.
        if (reason == u"plan_feature_disabled"_s || reason == u"tenant_feature_disabled"_s)
            return E(E::FeatureDisabled{*reason});
        if (reason == u"quota_exceeded"_s)
            return E(E::QuotaExceeded{});
        return other(QuorvelError::fromResponse(response, now));
    case 400:
        // For 400, 404 and 422 the status settles the case and the body's reason plays no part.
        return E(E::UnsupportedLocale{});
    case 404:
        return E(E::NotFound{});
    case 422:
        return E(E::Unavailable{});
    case 502:
        if (reason == u"too_long"_s)
            return E(E::TooLong{});
        return E(E::UpstreamFailed{});
    default:
        return other(QuorvelError::fromResponse(response, now));
    }
}

} // namespace Quorvel
