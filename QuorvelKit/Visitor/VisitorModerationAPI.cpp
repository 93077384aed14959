/*
 * Sends the block, unblock and report calls and turns their failures into VisitorModerationError.
 * The three public operations share one coroutine, which builds the path, posts the body, checks
 * the status and decodes the result type the caller names. Transport and decoding failures are
 * wrapped as `other`, whereas a non-success answer goes through refusal(), which weighs the error
 * body before the status.
 */
#include "QuorvelKit/Visitor/VisitorModerationAPI.h"

#include "QuorvelKit/Inbox/ConversationRequest.h"
#include "QuorvelKit/Models/TrimmedText.h"
#include "QuorvelKit/Networking/APIErrorEnvelope.h"
#include "QuorvelKit/Networking/JSONWriter.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/URLPath.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

constexpr QStringView contactsPrefix = u"api/v1/inbox/contacts/";
constexpr QStringView messagesPrefix = u"api/v1/messages/";

//! One moderation request: the id goes in as one encoded path segment, so that no id can point
//! the request elsewhere; an empty id, "." or ".." is refused before anything is sent.
template<typename Result>
QCoro::Task<Result> sendModeration(APIClient client, QString prefix, QString id, QString suffix,
                                   std::optional<QByteArray> body, std::stop_token stop)
{
    // Both outlive the first try block: the reply is checked and decoded below it, and the path is
    // quoted when decoding fails.
    QString path;
    APIClient::Reply reply;
    try {
        // Built inside the try so that an id refused here reaches the caller as `other`, like a
        // failed send.
        path = prefix + URLPath::segment(id) + suffix;
        const Endpoint endpoint{
            .method = u"POST"_s,
            .path = path,
            .query = {},
            .body = std::move(body),
            .expectedStatus = 200,
            .contentType = std::nullopt,
        };
        reply = co_await client.send(endpoint, std::move(stop));
    } catch (const QuorvelError &error) {
        // A QuorvelError is wrapped as it is; the handler below converts other standard exceptions
        // to one first.
        throw VisitorModerationError(VisitorModerationError::Other{error});
    } catch (const std::exception &error) {
        throw VisitorModerationError(VisitorModerationError::Other{asQuorvelError(error)});
    }
    // Stands outside both try blocks, so the case chosen by refusal() leaves the coroutine without
    // being wrapped again as `other`.
    if (!reply.response.isSuccess())
        throw VisitorModerationAPI::refusal(reply.response);
    try {
        co_return QuorvelJSON::decode<Result>(reply.response.body);
    } catch (const DecodingError &error) {
        throw VisitorModerationError(VisitorModerationError::Other{
            QuorvelError(QuorvelError::Decoding{u"解析 "_s + path + u" 的响应失败: "_s + error.description()})});
    }
}

} // namespace

QJsonObject VisitorModerationAPI::BlockRequest::toJson() const
{
    // A reason of blanks only trims to none, and the body is then {}.
    return JSONWriter().set(u"reason", trimmedNonEmpty(reason)).object();
}

QJsonObject VisitorModerationAPI::ReportRequest::toJson() const
{
    return JSONWriter().set(u"reason", rawValue(reason)).set(u"note", trimmedNonEmpty(note)).object();
}

VisitorModerationAPI::VisitorModerationAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<ContactBlockResult>
VisitorModerationAPI::block(const QString &contactId, const std::optional<QString> &reason, std::stop_token stop) const
{
    // This is no coroutine itself: the client, id and body go into by-value parameters of
    // sendModeration, so the caller's contactId and reason need not outlive this call while the
    // task is suspended.
    return sendModeration<ContactBlockResult>(m_client, contactsPrefix.toString(), contactId, u"/block"_s,
                                              QuorvelJSON::compact(BlockRequest{reason}.toJson()), std::move(stop));
}

QCoro::Task<ContactBlockResult> VisitorModerationAPI::unblock(const QString &contactId, std::stop_token stop) const
{
    return sendModeration<ContactBlockResult>(m_client, contactsPrefix.toString(), contactId, u"/unblock"_s,
                                              std::nullopt, std::move(stop));
}

QCoro::Task<MessageReportResult> VisitorModerationAPI::reportMessage(const QString &messageId,
                                                                     MessageReportReason reason,
                                                                     const std::optional<QString> &note,
                                                                     std::stop_token stop) const
{
    return sendModeration<MessageReportResult>(m_client, messagesPrefix.toString(), messageId, u"/report"_s,
                                               QuorvelJSON::compact(ReportRequest{reason, note}.toJson()),
                                               std::move(stop));
}

VisitorModerationError VisitorModerationAPI::refusal(const HTTPResponse &response)
{
    // Stays empty when the body is no error envelope; that absence is what tells the two kinds of
    // 404 apart below.
    std::optional<APIErrorEnvelope> envelope;
    try {
        envelope = QuorvelJSON::decode<APIErrorEnvelope>(response.body);
    } catch (const DecodingError &) {
        // No error body: the status alone decides.
    }
    // The conditional yields a temporary, which the const reference keeps alive until the function
    // returns.
    const std::optional<APIErrorEnvelope::Details> &details
        = envelope ? envelope->error.details : std::optional<APIErrorEnvelope::Details>();
    // Comes before the status checks, so a 404 carrying "not_reportable" is NotReportable and not
    // NotFound.
    if (details && details->reason == u"not_reportable")
        return VisitorModerationError(VisitorModerationError::NotReportable{});
    // An envelope shows that the API itself answered, so the id is what is missing. A 404 with a
    // plain HTML page falls through to Unavailable, as a 405 does, and a 500 ends as Other.
    if (response.statusCode == 404 && envelope)
        return VisitorModerationError(VisitorModerationError::NotFound{});
    if (response.statusCode == 404 || response.statusCode == 405)
        return VisitorModerationError(VisitorModerationError::Unavailable{});
    return VisitorModerationError(VisitorModerationError::Other{QuorvelError::fromResponse(response)});
}

} // namespace Quorvel
