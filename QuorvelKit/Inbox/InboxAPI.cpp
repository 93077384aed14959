/*
 * Turns inbox actions into HTTP requests, and the answers into typed results or errors. The public
 * methods prepare their arguments and pass them on with m_client; the static coroutines at the end
 * take theirs by value, so that a running task does not lean on references the caller passed.
 * Server refusals that need more than the general error are sorted close to the request: replyWith
 * picks out quote errors, resumeWith renames one case, and sendOrganizing asks pinRefusal or
 * titleRefusal which feature error to throw.
 */
#include "QuorvelKit/Inbox/InboxAPI.h"

#include "QuorvelKit/Attachments/AttachmentMedia.h"
#include "QuorvelKit/Attachments/FormattedByteCount.h"
#include "QuorvelKit/Inbox/ConversationTitleRules.h"
#include "QuorvelKit/Inbox/OrganizeErrorEnvelope.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/ReplyQuote.h"
#include "QuorvelKit/Networking/OrderedJSONWriter.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonObject>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// Also the stem of the bulk-resolve path. Requests about one conversation get their path from
// ConversationRequest instead.
const QString listPath = u"api/v1/inbox/conversations"_s;

// Serves the calls that name no conversation: the list, the team members and bulk resolve. It sets
// no body, so a request that carries one has to be built another way.
Endpoint endpoint(const QString &method, const QString &path, QList<Endpoint::QueryItem> query = {})
{
    return Endpoint{
        .method = method,
        .path = path,
        .query = std::move(query),
        .body = std::nullopt,
        .expectedStatus = 200,
        .contentType = std::nullopt,
    };
}

// The value may be QJsonValue::Null, which QJsonObject keeps as an explicit null: agentId with
// Null gives {"agentId":null}. An undefined QJsonValue would drop the key and leave an empty
// object.
QByteArray singleMemberBody(const QString &key, const QJsonValue &value)
{
    return QuorvelJSON::compact(QJsonObject{{key, value}});
}

// The keys in the order the server reads them; absent members are left out, never null.
QByteArray replyBody(const ReplyRequest &request)
{
    // A QJsonObject would sort its keys and put attachments before content, hence the ordered
    // writer. The order of these set calls is the order in the body.
    return OrderedJSONWriter()
        .set(u"content", request.content)
        .set(u"attachments", request.attachments)
        .set(u"isInternal", request.isInternal)
        .set(u"quotedMessageId", request.quotedMessageId)
        .toJson();
}

// Refuses what the server would refuse anyway, before the upload of a reply is wasted on it.
void checkAttachments(const ReplyRequest &request)
{
    if (!request.attachments)
        return;
    const QList<Attachment> &attachments = *request.attachments;
    // Exactly the limit passes: 10 attachments go through, 11 are refused before a single size is
    // looked at.
    if (attachments.size() > InboxAPI::maxAttachments) {
        //: Reply rejected locally. %1 = attachment limit
        //% "A message can carry at most %1 attachments."
        const QString text = localizedKitString("reply.tooManyAttachments").arg(InboxAPI::maxAttachments);
        throw QuorvelError(QuorvelError::Validation{u"attachments"_s, text});
    }
    for (const Attachment &attachment : attachments) {
        // startsWith is case-sensitive, so the prefix is tested on the normalised type and not on
        // the text the attachment came with.
        const bool video = AttachmentMedia::normalizedMIMEType(attachment.mimeType).startsWith(u"video/");
        const qint64 limit = video ? InboxAPI::maxVideoBytes : InboxAPI::maxFileBytes;
        // The limit itself is allowed: 26214400 bytes pass for a document, one byte more does not,
        // while a video of that size is still far below its own 94371840. The first attachment
        // over its limit ends the check, so the error names that one alone.
        if (attachment.size > limit) {
            //: Reply rejected locally. %1 = file name, %2 = size limit
            //% "The attachment “%1” is larger than the %2 limit."
            const QString text
                = localizedKitString("reply.attachmentTooLarge").arg(attachment.name, formattedByteCount(limit));
            throw QuorvelError(QuorvelError::Validation{u"attachments"_s, text});
        }
    }
}

// A count from a server body, kept only where it fits the case that carries it.
std::optional<int> fittingInt(std::optional<qint64> value)
{
    // A plain cast would wrap: 2147483648 would turn into a negative number. Such a value becomes
    // nullopt, the same as a count the server did not send; zero and negative counts that fit are
    // kept.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

// Folds two cases into one nullopt: a body that is no envelope, and an envelope without details.
std::optional<OrganizeErrorEnvelope::Details> detailsOf(const std::optional<OrganizeErrorEnvelope> &envelope)
{
    return envelope ? envelope->error.details : std::nullopt;
}

// Sorts an unsuccessful answer to a pin request. The body is read as an envelope first, because
// whether that works decides what a 404 means.
ConversationPinError pinRefusal(const HTTPResponse &response)
{
    const std::optional<OrganizeErrorEnvelope> envelope = OrganizeErrorEnvelope::fromBody(response.body);
    if (response.statusCode == 409) {
        const std::optional<OrganizeErrorEnvelope::Details> details = detailsOf(envelope);
        // A 409 is reported as the limit even when the body gives no usable number; LimitReached
        // then carries nullopt, so whoever shows it has to cope without one.
        return ConversationPinError(
            ConversationPinError::LimitReached{fittingInt(details ? details->limit : std::nullopt)});
    }
    // A 404 without a readable envelope is taken as the endpoint itself being absent. With an
    // envelope the server has answered about this request, so that 404 goes on to Other with its
    // own error.
    if (response.statusCode == 405 || (response.statusCode == 404 && !envelope))
        return ConversationPinError(ConversationPinError::Unavailable{});
    return ConversationPinError(ConversationPinError::Other{QuorvelError::fromResponse(response)});
}

// Follows the same 404 and 405 rule as pinRefusal, but here the limit is recognised by the body
// and not by the status alone.
ConversationTitleError titleRefusal(const HTTPResponse &response)
{
    const std::optional<OrganizeErrorEnvelope> envelope = OrganizeErrorEnvelope::fromBody(response.body);
    if (response.statusCode == 405 || (response.statusCode == 404 && !envelope))
        return ConversationTitleError(ConversationTitleError::Unavailable{});
    if (response.statusCode == 400) {
        const std::optional<OrganizeErrorEnvelope::Details> details = detailsOf(envelope);
        // A 400 can have other causes, so only one that brings a maximum counts as too long; the
        // rest become Other. Presence is tested before the value is narrowed: a max of 5000000000
        // still gives TooLong, just without a number.
        if (details && details->max)
            return ConversationTitleError(ConversationTitleError::TooLong{fittingInt(details->max)});
    }
    return ConversationTitleError(ConversationTitleError::Other{QuorvelError::fromResponse(response)});
}

// The label tells the requests apart in the message: "pin" gives "解析 pin 的响应失败: " followed by what
// the decoder said.
QuorvelError decodingFailure(const QString &label, const DecodingError &error)
{
    return QuorvelError(QuorvelError::Decoding{u"解析 "_s + label + u" 的响应失败: "_s + error.description()});
}

//! Sends a pin or title request: a refusal as the feature's own error, an unreadable answer as its
//! `other` case.
template<typename Result, typename Error>
QCoro::Task<Result> sendOrganizing(APIClient client, ConversationRequest request, std::stop_token stop,
                                   Error (*refusal)(const HTTPResponse &), QString label)
{
    const APIClient::Reply reply
        = co_await sendReporting<Error>(std::move(client), std::move(request), std::move(stop));
    // Has to come before the decoding: the body of a refusal is an error envelope, not a Result,
    // and would otherwise surface as a decoding failure.
    if (!reply.response.isSuccess())
        throw refusal(reply.response);
    try {
        co_return QuorvelJSON::decode<Result>(reply.response.body);
    } catch (const DecodingError &error) {
        // Wrapped in the feature's error so that callers can catch one type. The status was a
        // success by now, so the server may well have made the change although its answer could
        // not be read.
        throw Error(typename Error::Other{decodingFailure(label, error)});
    }
}

} // namespace

InboxAPI::InboxAPI(APIClient client) : m_client(std::move(client))
{
}

// Items are appended in the order they are sent, so moving a block changes the query string.
QList<Endpoint::QueryItem> InboxAPI::listQueryItems(const ListQuery &query)
{
    QList<Endpoint::QueryItem> items;
    if (query.status)
        items.append({u"status"_s, query.status->rawValue()});
    if (query.assignment)
        items.append({u"assignment"_s, rawValue(*query.assignment)});
    if (query.query && !query.query->isEmpty())
        items.append({u"q"_s, *query.query});
    // False adds no item, not unread=0: the query can ask for unread conversations, but not for
    // read ones alone. The pinned flag below works the same way.
    if (query.unread)
        items.append({u"unread"_s, u"1"_s});
    if (query.inboxId)
        items.append({u"inboxId"_s, *query.inboxId});
    // Out-of-range sizes are pulled in, not refused: 0 is sent as 1 and 500 as 100. Without a
    // limit no item is sent and the page size is left to the server.
    if (query.limit)
        items.append({u"limit"_s, QString::number(std::clamp(*query.limit, minListLimit, maxListLimit))});
    if (query.cursor && !query.cursor->isEmpty())
        items.append({u"cursor"_s, *query.cursor});
    if (query.pinned)
        items.append({u"pinned"_s, u"1"_s});
    return items;
}

// Not a coroutine itself: the query is turned into items before this returns, so the caller's
// ListQuery need not outlive the task.
QCoro::Task<ConversationListPage> InboxAPI::listConversations(const ListQuery &query, std::stop_token stop) const
{
    return m_client.sendDecoding<ConversationListPage>(endpoint(u"GET"_s, listPath, listQueryItems(query)),
                                                       std::move(stop));
}

// Goes through detailWith because the answer wraps the conversation in a
// ConversationDetailResponse.
QCoro::Task<ConversationDetail> InboxAPI::conversationDetail(const QString &id, int messages,
                                                             std::stop_token stop) const
{
    return detailWith(
        m_client,
        ConversationRequest{.id = id, .method = u"GET"_s, .query = {{u"messages"_s, QString::number(messages)}}},
        std::move(stop));
}

QCoro::Task<ConversationMessagesWindow> InboxAPI::messagesWindow(const QString &id, int messages,
                                                                 const std::optional<QString> &before,
                                                                 std::stop_token stop) const
{
    // Zero and negative counts become 1, and 500 becomes 200. The request is otherwise the one
    // conversationDetail sends; the optional "before" item and the type it is decoded into make
    // the difference.
    QList<Endpoint::QueryItem> query{{u"messages"_s, QString::number(std::clamp(messages, 1, maxWindowMessages))}};
    if (before && !before->isEmpty())
        query.append({u"before"_s, *before});
    return sendDecoding<ConversationMessagesWindow>(
        m_client, ConversationRequest{.id = id, .method = u"GET"_s, .query = std::move(query)}, std::move(stop));
}

QCoro::Task<VisitorProfileResponse> InboxAPI::visitorProfile(const QString &id, std::stop_token stop) const
{
    return sendDecoding<VisitorProfileResponse>(
        m_client, ConversationRequest{.id = id, .method = u"GET"_s, .suffix = u"/visitor"_s}, std::move(stop));
}

QCoro::Task<QList<TeamMember>> InboxAPI::teamMembers(std::stop_token stop) const
{
    return membersWith(m_client, endpoint(u"GET"_s, u"api/v1/inbox/team-members"_s), std::move(stop));
}

QCoro::Task<ReplyResult> InboxAPI::reply(const QString &id, ReplyRequest request, std::stop_token stop) const
{
    return replyWith(m_client, id, std::move(request), std::move(stop));
}

QCoro::Task<StatusUpdateResult> InboxAPI::updateStatus(const QString &id, const ConversationStatus &status,
                                                       std::stop_token stop) const
{
    return sendDecoding<StatusUpdateResult>(m_client,
                                            ConversationRequest{
                                                .id = id,
                                                .method = u"POST"_s,
                                                .suffix = u"/status"_s,
                                                .body = singleMemberBody(u"status"_s, status.rawValue()),
                                            },
                                            std::move(stop));
}

QCoro::Task<AssignResult> InboxAPI::assign(const QString &id, const std::optional<QString> &agentId,
                                           std::stop_token stop) const
{
    // The absent agent must become a real null in the body. An empty agentId is a different thing
    // and is sent as "".
    const QJsonValue agent = agentId ? QJsonValue(*agentId) : QJsonValue(QJsonValue::Null);
    return sendDecoding<AssignResult>(m_client,
                                      ConversationRequest{
                                          .id = id,
                                          .method = u"POST"_s,
                                          .suffix = u"/assign"_s,
                                          .body = singleMemberBody(u"agentId"_s, agent),
                                      },
                                      std::move(stop));
}

// Uses resumeWith and not the plain sendDecoding, so that a 422 reaches the caller as its own
// error case.
QCoro::Task<ResumeAIResult> InboxAPI::resumeAI(const QString &id, std::stop_token stop) const
{
    return resumeWith(m_client, ConversationRequest{.id = id, .method = u"POST"_s, .suffix = u"/resume-ai"_s},
                      std::move(stop));
}

QCoro::Task<MarkReadResult> InboxAPI::markRead(const QString &id, std::stop_token stop) const
{
    return sendDecoding<MarkReadResult>(
        m_client, ConversationRequest{.id = id, .method = u"POST"_s, .suffix = u"/read"_s}, std::move(stop));
}

QCoro::Task<BulkResolveResult> InboxAPI::bulkResolve(std::stop_token stop) const
{
    return m_client.sendDecoding<BulkResolveResult>(endpoint(u"POST"_s, listPath + u"/bulk-resolve"_s),
                                                    std::move(stop));
}

// The body states the wanted state and is no toggle, so one method both pins and unpins, and
// repeating a call asks for the same thing again.
QCoro::Task<ConversationPinResult> InboxAPI::setPinned(const QString &id, bool pinned, std::stop_token stop) const
{
    return sendOrganizing<ConversationPinResult, ConversationPinError>(
        m_client,
        ConversationRequest{
            .id = id,
            .method = u"POST"_s,
            .suffix = u"/pin"_s,
            .body = singleMemberBody(u"pinned"_s, pinned),
        },
        std::move(stop), pinRefusal, u"pin"_s);
}

QCoro::Task<ConversationTitleResult> InboxAPI::setTitle(const QString &id, const std::optional<QString> &title,
                                                        std::stop_token stop) const
{
    // Normalised before the request is built, so a title with nothing left takes the same path as
    // no title: the body is {"title":null}.
    const std::optional<QString> normalized = ConversationTitleRules::normalized(title);
    const QJsonValue value = normalized ? QJsonValue(*normalized) : QJsonValue(QJsonValue::Null);
    return sendOrganizing<ConversationTitleResult, ConversationTitleError>(
        m_client,
        ConversationRequest{
            .id = id,
            .method = u"POST"_s,
            .suffix = u"/title"_s,
            .body = singleMemberBody(u"title"_s, value),
        },
        std::move(stop), titleRefusal, u"title"_s);
}

QCoro::Task<ConversationDetail> InboxAPI::detailWith(APIClient client, ConversationRequest request,
                                                     std::stop_token stop)
{
    const ConversationDetailResponse response
        = co_await sendDecoding<ConversationDetailResponse>(std::move(client), std::move(request), std::move(stop));
    co_return response.conversation;
}

// The client and the endpoint are parameters held in the coroutine's own frame, so both stay alive
// until the answer is there.
QCoro::Task<QList<TeamMember>> InboxAPI::membersWith(APIClient client, Endpoint endpoint, std::stop_token stop)
{
    const TeamMembersResponse response = co_await client.sendDecoding<TeamMembersResponse>(endpoint, std::move(stop));
    co_return response.members;
}

QCoro::Task<ReplyResult> InboxAPI::replyWith(APIClient client, QString id, ReplyRequest request, std::stop_token stop)
{
    // Runs inside the coroutine, so a refused attachment reaches the caller through the awaited
    // task, just as a server failure does, and not as a throw from reply() itself.
    checkAttachments(request);
    const ConversationRequest conversation{
        .id = std::move(id),
        .method = u"POST"_s,
        .suffix = u"/reply"_s,
        .body = replyBody(request),
        .expectedStatus = 201,
    };
    const Endpoint endpoint = conversation.endpoint();
    const APIClient::Reply reply = co_await client.send(endpoint, std::move(stop));
    if (!reply.response.isSuccess()) {
        // Tried before the general error, which would hide that the quoted message was the
        // problem. An answer that is not about the quote yields nothing here and falls through.
        if (const std::optional<ReplyQuoteError> quote = ReplyQuoteError::fromResponse(reply.response))
            throw *quote;
        throw QuorvelError::fromResponse(reply.response);
    }
    try {
        co_return QuorvelJSON::decode<ReplyResult>(reply.response.body);
    } catch (const DecodingError &error) {
        // Comes after a success status, so the server has taken the reply. Treating this as unsent
        // and sending again could post the message twice.
        throw decodingFailure(u"POST reply"_s, error);
    }
}

QCoro::Task<ResumeAIResult> InboxAPI::resumeWith(APIClient client, ConversationRequest request, std::stop_token stop)
{
    try {
        // The co_await has to stay inside the try: handing the inner task back unawaited would let
        // its exception pass this handler by.
        co_return co_await sendDecoding<ResumeAIResult>(std::move(client), std::move(request), std::move(stop));
    } catch (const QuorvelError &error) {
        const auto *refused = error.as<QuorvelError::Unprocessable>();
        // A bare throw passes on the original exception unchanged, so every failure but
        // Unprocessable looks as it did without this wrapper.
        if (!refused)
            throw;
        throw QuorvelError(QuorvelError::AIHandlingUnavailable{refused->message});
    }
}

} // namespace Quorvel
