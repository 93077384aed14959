/*
 * Feeds arbitrary bytes, shaped as an HTTP answer, to the kit's reply decoders and error mappings.
 * The entry point splits the input into a status, an optional Retry-After value and a body; a
 * success status sends the body through the success types, any other status sends the whole
 * response through the error readers. What they return is thrown away, so a run shows only crashes
 * and exceptions that are not caught here.
 */
#include "QuorvelKit/Accounts/AgentCapabilities.h"
#include "QuorvelKit/Accounts/PasswordResetAPI.h"
#include "QuorvelKit/Accounts/WorkspaceInfo.h"
#include "QuorvelKit/Attachments/ConfirmedUpload.h"
#include "QuorvelKit/Attachments/UploadAPI.h"
#include "QuorvelKit/Attachments/UploadTicket.h"
#include "QuorvelKit/Inbox/ConversationMessagesWindow.h"
#include "QuorvelKit/Inbox/ConversationPinResult.h"
#include "QuorvelKit/Inbox/ConversationTitleResult.h"
#include "QuorvelKit/Inbox/MessageDeleteResult.h"
#include "QuorvelKit/Inbox/OrganizeErrorEnvelope.h"
#include "QuorvelKit/Inbox/RatingCardAPI.h"
#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Models/ConversationListPage.h"
#include "QuorvelKit/Models/InboxActionResults.h"
#include "QuorvelKit/Models/ReplyQuote.h"
#include "QuorvelKit/Models/SystemEvent.h"
#include "QuorvelKit/Models/TeamMember.h"
#include "QuorvelKit/Models/VisitorProfileResponse.h"
#include "QuorvelKit/Networking/AgentLoginResponse.h"
#include "QuorvelKit/Networking/HTTPResponse.h"
#include "QuorvelKit/Networking/LoginWorkspaceResolver.h"
#include "QuorvelKit/Networking/OAuthTokenResponse.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/WorkspaceChoice.h"
#include "QuorvelKit/Realtime/WsTokenGrant.h"
#include "QuorvelKit/SavedMessages/SavedMessage.h"

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The success body of every endpoint, read as its type exactly as the API client reads it.
template<typename... T>
void decodeAsEach(const QJsonValue &json)
{
    (
        [&json] {
            // The try sits inside the lambda, once per type, so a type that rejects the JSON does
            // not stop the fold and the next one still gets its turn. An exception other than
            // DecodingError escapes and ends the run.
            try {
                (void)JSONCoder<T>::decode(json, {});
            } catch (const DecodingError &) {
            }
        }(),
        ...);
}

void readSuccess(const QByteArray &body)
{
    QJsonValue json;
    try {
        // Parsed once and shared by the types below; a body that does not parse ends here.
        json = QuorvelJSON::parse(body);
    } catch (const DecodingError &) {
        return;
    }
    // A success type is exercised only if it is named in this list. The upload ticket stands apart
    // because its second step has a QuorvelError to catch as well.
    decodeAsEach<ConversationListPage, ConversationDetailResponse, ConversationMessagesWindow, VisitorProfileResponse,
                 TeamMembersResponse, StatusUpdateResult, AssignResult, MarkReadResult, BulkResolveResult, ReplyResult,
                 ResumeAIResult, ConversationPinResult, ConversationTitleResult, MessageDeleteResult, SystemEvent,
                 RatingCardAPI::Envelope, SavedMessagePage, SavedMessageToggleResult, SavedMessageNoteResult,
                 SavedMessageStatusResult, WorkspaceInfo, WorkspaceChoice, WsTokenGrant, AgentCapabilities,
                 AgentLoginResponse, OAuthTokenResponse, ConfirmedUpload>(json);
    // A ticket is read, then its storage address judged.
    try {
        (void)UploadTicket::fromWire(JSONCoder<UploadTicket::Wire>::decode(json, {}));
    } catch (const DecodingError &) {
    } catch (const QuorvelError &) {
    }
}

// A failure goes through every mapping that reads an error answer.
void readFailure(const HTTPResponse &response, const QDateTime &now)
{
    (void)QuorvelError::fromResponse(response, now);
    (void)response.retryAfter(now);
    (void)ReplyQuoteError::fromResponse(response);
    (void)PasswordResetAPI::mapError(response);
    (void)LoginWorkspaceResolver::selectionRequired(response);
    (void)OrganizeErrorEnvelope::fromBody(response.body);
    (void)UploadAPI::storageRejectionMessage(response.statusCode, response.body);
}

} // namespace

// An answer as the transport hands it over: the first line holds the status and, optionally after a
// space, the Retry-After header's value; the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Wraps the fuzzer's bytes without copying them, so this array must not outlive the call.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        return 0;
    const QByteArray statusLine = input.left(lineEnd);
    const qsizetype space = statusLine.indexOf(' ');
    bool isNumber = false;
    // For example, "503 120", a newline and "{}" give status 503, Retry-After "120" and body "{}".
    // A line that starts with a space leaves an empty number and is dropped.
    const int status = statusLine.left(space < 0 ? statusLine.size() : space).toInt(&isNumber);
    if (!isNumber || status < 100 || status > 599)
        return 0;
    HTTPResponse response{.statusCode = status, .headers = {}, .body = input.mid(lineEnd + 1)};
    // Only the first space splits, so a date keeps its own spaces. A space with nothing after it
    // gives an empty header, which differs from no header.
    if (space >= 0)
        response.headers.insert(u"Retry-After"_s, QString::fromUtf8(statusLine.mid(space + 1)));
    // A fixed time, so that an input with a Retry-After date behaves the same when it is replayed.
    static const QDateTime now = QDateTime(QDate(2026, 5, 1), QTime(8, 30), Qt::UTC);
    if (response.isSuccess())
        readSuccess(response.body);
    else
        readFailure(response, now);
    return 0;
}
