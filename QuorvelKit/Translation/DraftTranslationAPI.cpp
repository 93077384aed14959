/*
 * Asks the server whether a conversation's draft can be translated and sends the draft for
 * translation, both over the same path with GET or POST. The public methods pass copies to static
 * coroutines, which send the request, hand a non-success answer to errorFor() and otherwise read
 * the body. The two bodies are read with different strictness: the context falls back to defaults
 * for members it can't use, while a translation without text is an error. Failures found here are
 * thrown as DraftTranslationError.
 */
#include "QuorvelKit/Translation/DraftTranslationAPI.h"

#include "QuorvelKit/Inbox/ConversationRequest.h"
#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

constexpr QStringView suffix = u"/translate-draft";

struct DraftErrorDetails {
    std::optional<QString> reason;
    std::optional<double> retryAfter;

    [[nodiscard]] static DraftErrorDetails fromJson(const JSONReader &reader)
    {
        return {.reason = reader.optional<QString>(u"reason"), .retryAfter = reader.optional<double>(u"retryAfter")};
    }
};

struct DraftErrorBody {
    std::optional<DraftErrorDetails> details;

    [[nodiscard]] static DraftErrorBody fromJson(const JSONReader &reader)
    {
        return {.details = reader.optional<DraftErrorDetails>(u"details")};
    }
};

// The outer `error` member is required, so a body without it fails to decode and errorFor() goes
// by the status alone.
struct DraftErrorEnvelope {
    DraftErrorBody error;

    [[nodiscard]] static DraftErrorEnvelope fromJson(const JSONReader &reader)
    {
        return {.error = reader.required<DraftErrorBody>(u"error")};
    }
};

struct DraftOutcome {
    std::optional<QString> status;
    std::optional<QString> text;

    [[nodiscard]] static DraftOutcome fromJson(const JSONReader &reader)
    {
        return {.status = reader.optional<QString>(u"status"), .text = reader.optional<QString>(u"text")};
    }
};

DraftTranslationError decodingFailure(const QString &text)
{
    return DraftTranslationError(DraftTranslationError::Other{QuorvelError(QuorvelError::Decoding{text})});
}

} // namespace

// Reads what details the body offers, then lets the status choose the case and the reason refine
// it. A body that can't be decoded is no failure of its own: a 502 with such a body still becomes
// UpstreamFailed.
DraftTranslationError DraftTranslationAPI::errorFor(const HTTPResponse &response, const QDateTime &now)
{
    std::optional<DraftErrorDetails> details;
    try {
        details = QuorvelJSON::decode<DraftErrorEnvelope>(response.body).error.details;
    } catch (const DecodingError &) {
        details.reset();
    }
    // "QUOTA-EXCEEDED" and "quota_exceeded" are one reason.
    const QString reason = details && details->reason ? details->reason->toLower().replace(u'-', u'_') : QString();
    const bool hasReason = details && details->reason;
    const auto other = [&] {
        return DraftTranslationError(DraftTranslationError::Other{QuorvelError::fromResponse(response, now)});
    };
    switch (response.statusCode) {
    case 429:
        // The body's own delay wins over the one taken from the response, and a delay of 0 counts
        // as given.
        if (details && details->retryAfter)
            return DraftTranslationError(DraftTranslationError::RateLimited{details->retryAfter});
        return DraftTranslationError(DraftTranslationError::RateLimited{response.retryAfter(now)});
    case 422:
        if (hasReason && reason == u"no_platform_model")
            return DraftTranslationError(DraftTranslationError::NotEnabled{});
        return other();
    case 403:
        if (hasReason && reason == u"quota_exceeded")
            return DraftTranslationError(DraftTranslationError::QuotaExhausted{});
        // A 403 with another reason, or with no reason at all, is taken to mean the feature is
        // off.
        return DraftTranslationError(DraftTranslationError::NotEnabled{});
    case 502:
        // The limit reported is this class's own 8000; no figure is read from the body.
        if (hasReason && reason == u"too_long")
            return DraftTranslationError(DraftTranslationError::TooLong{static_cast<int>(characterLimit)});
        return DraftTranslationError(DraftTranslationError::UpstreamFailed{});
    default:
        return other();
    }
}

DraftTranslationAPI::DraftTranslationAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<DraftTranslationContext> DraftTranslationAPI::context(const QString &conversationId,
                                                                  std::stop_token stop) const
{
    // m_client and the id are copied into the coroutine's by-value parameters, so the caller's
    // string and this object may go away while the request is suspended.
    return contextWith(m_client, conversationId, std::move(stop));
}

QCoro::Task<DraftTranslationResult> DraftTranslationAPI::translate(const QString &conversationId, const QString &text,
                                                                   const QString &targetLocale,
                                                                   std::stop_token stop) const
{
    return translateWith(m_client, conversationId, text, targetLocale, std::move(stop));
}

QCoro::Task<DraftTranslationContext> DraftTranslationAPI::contextWith(APIClient client, QString conversationId,
                                                                      std::stop_token stop)
{
    ConversationRequest request{.id = std::move(conversationId), .method = u"GET"_s, .suffix = suffix.toString()};
    const APIClient::Reply reply
        = co_await sendReporting<DraftTranslationError>(std::move(client), std::move(request), std::move(stop));
    if (!reply.response.isSuccess())
        throw errorFor(reply.response);
    // Read leniently: only a body that is no JSON object at all fails.
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(reply.response.body, &parseError);
    if (!document.isObject()) {
        // A body such as [] parses without a parse error yet is no object, so it needs a text of
        // its own.
        const QString why
            = parseError.error != QJsonParseError::NoError ? parseError.errorString() : u"响应不是 JSON 对象"_s;
        throw decodingFailure(u"解析 translate-draft GET 的响应失败: "_s + why);
    }
    const QJsonObject object = document.object();
    DraftTranslationContext context;
    // Just a JSON true counts; a missing member, 1 or "true" gives false.
    context.available = object.value(u"available").isBool() && object.value(u"available").toBool();
    if (object.value(u"reason").isString())
        context.reason = object.value(u"reason").toString();
    // An empty locale is treated like a missing one, so targetLocale, when set here, is not empty.
    if (object.value(u"targetLocale").isString() && !object.value(u"targetLocale").toString().isEmpty())
        context.targetLocale = object.value(u"targetLocale").toString();
    co_return context;
}

QCoro::Task<DraftTranslationResult> DraftTranslationAPI::translateWith(APIClient client, QString conversationId,
                                                                       QString text, QString targetLocale,
                                                                       std::stop_token stop)
{
    // Trimming serves the test alone; the payload carries the draft with its outer white space.
    if (text.trimmed().isEmpty())
        throw DraftTranslationError(DraftTranslationError::EmptyDraft{});
    // Exactly 8000 units pass and 8001 are refused; a character outside the basic plane counts as
    // two.
    if (text.size() > characterLimit)
        throw DraftTranslationError(DraftTranslationError::TooLong{static_cast<int>(characterLimit)});
    const QJsonObject payload{{u"targetLocale"_s, targetLocale}, {u"text"_s, text}};
    ConversationRequest request{.id = std::move(conversationId),
                                .method = u"POST"_s,
                                .suffix = suffix.toString(),
                                .body = QJsonDocument(payload).toJson(QJsonDocument::Compact)};
    const APIClient::Reply reply
        = co_await sendReporting<DraftTranslationError>(std::move(client), std::move(request), std::move(stop));
    if (!reply.response.isSuccess())
        throw errorFor(reply.response);
    DraftOutcome outcome;
    try {
        outcome = QuorvelJSON::decode<DraftOutcome>(reply.response.body);
    } catch (const DecodingError &error) {
        throw decodingFailure(u"解析 translate-draft POST 的响应失败: "_s + error.description());
    }
    // Checked before the text, so a text sent along with this status is ignored; a missing status
    // compares unequal and goes on.
    if (outcome.status == u"same_language"_s)
        co_return DraftTranslationResult(DraftTranslationResult::SameLanguage{});
    if (outcome.text && !outcome.text->trimmed().isEmpty())
        co_return DraftTranslationResult(DraftTranslationResult::Translated{*outcome.text});
    // Valid JSON can still end here: status "ok" with a blank text gives a message naming
    // status=ok.
    throw decodingFailure(u"translate-draft 返回 status="_s + outcome.status.value_or(u"nil"_s) + u" 但没有译文"_s);
}

} // namespace Quorvel
