/*
 * Uploads a dictated recording as a multipart form and turns the answer into a transcript or a
 * typed error. The public call hands a copy of the client to a static coroutine, which checks the
 * file name, builds the form under a fresh boundary, sends it and then splits on the status.
 * Answers outside 2xx go through errorFor, which picks the case by status and fills it from the
 * error body where it can. A 2xx body that does not decode becomes a wrapped decoding error.
 */
#include "QuorvelKit/Translation/TranscriptionAPI.h"

#include "QuorvelKit/Inbox/ConversationRequest.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// The error body, read only on failure; any member of the wrong type makes it no body at all.
struct TranscriptionErrorDetails {
    std::optional<QString> reason;
    std::optional<double> retryAfter;
    std::optional<bool> retryable;

    [[nodiscard]] static TranscriptionErrorDetails fromJson(const JSONReader &reader)
    {
        return {.reason = reader.optional<QString>(u"reason"),
                .retryAfter = reader.optional<double>(u"retryAfter"),
                .retryable = reader.optional<bool>(u"retryable")};
    }
};

struct TranscriptionErrorBody {
    std::optional<QString> code;
    std::optional<QString> message;
    std::optional<TranscriptionErrorDetails> details;

    [[nodiscard]] static TranscriptionErrorBody fromJson(const JSONReader &reader)
    {
        return {.code = reader.optional<QString>(u"code"),
                .message = reader.optional<QString>(u"message"),
                .details = reader.optional<TranscriptionErrorDetails>(u"details")};
    }
};

struct TranscriptionErrorEnvelope {
    TranscriptionErrorBody error;

    [[nodiscard]] static TranscriptionErrorEnvelope fromJson(const JSONReader &reader)
    {
        return {.error = reader.required<TranscriptionErrorBody>(u"error")};
    }
};

// An error body that does not decode is no failure of its own: the status still decides the error.
std::optional<TranscriptionErrorEnvelope> envelopeOf(const QByteArray &body)
{
    try {
        return QuorvelJSON::decode<TranscriptionErrorEnvelope>(body);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

const QByteArray crlf = QByteArrayLiteral("\r\n");

} // namespace

QString TranscriptionAPI::audioContentType()
{
    return u"audio/mp4"_s;
}

QString TranscriptionAPI::recordingFileName(const QDateTime &at)
{
    // A time 1.5 seconds after the epoch gives "dictation-1500.m4a".
    return u"dictation-"_s + QString::number(at.toMSecsSinceEpoch()) + u".m4a"_s;
}

bool TranscriptionAPI::isUsableFileName(const QString &fileName)
{
    return !fileName.contains(u'\r') && !fileName.contains(u'\n') && !fileName.contains(u'"');
}

// The request's content type must name the same boundary. With boundary B each part opens with --B
// and the form ends with --B--; the doubled CRLF is the blank line between a part's headers and
// its content. Names and types are written as given, so the file name must have passed
// isUsableFileName, and the audio must not contain the delimiter.
QByteArray TranscriptionAPI::multipartBody(const QByteArray &audio, const QString &fileName, const QString &contentType,
                                           std::optional<qint64> durationMs, const QString &boundary)
{
    const QByteArray dashes = "--" + boundary.toUtf8();
    QByteArray body;
    // The extra 512 bytes leave room for the part headers, so appending a large recording need not
    // reallocate; a longer form still grows.
    body.reserve(audio.size() + 512);
    body += dashes + crlf;
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + fileName.toUtf8() + '"' + crlf;
    body += "Content-Type: " + contentType.toUtf8() + crlf + crlf;
    body += audio + crlf;
    if (durationMs) {
        body += dashes + crlf;
        body += "Content-Disposition: form-data; name=\"durationMs\"" + crlf + crlf;
        body += QByteArray::number(*durationMs) + crlf;
    }
    body += dashes + "--" + crlf;
    return body;
}

TranscriptionError TranscriptionAPI::errorFor(const HTTPResponse &response, const QDateTime &now)
{
    const std::optional<TranscriptionErrorEnvelope> envelope = envelopeOf(response.body);
    // Both pointers look into the local envelope and are null when that level is absent, so each
    // use below tests them first.
    const TranscriptionErrorBody *body = envelope ? &envelope->error : nullptr;
    const TranscriptionErrorDetails *details = body && body->details ? &*body->details : nullptr;
    switch (response.statusCode) {
    case 400:
        return TranscriptionError(TranscriptionError::UnsupportedAudio{});
    case 403:
        return TranscriptionError(TranscriptionError::Unavailable{details ? details->reason : std::nullopt});
    case 413:
        return TranscriptionError(TranscriptionError::TooLong{});
    case 429:
        // The delay in the body wins over the one the response itself yields, which is worked out
        // against `now`.
        if (details && details->retryAfter)
            return TranscriptionError(TranscriptionError::RateLimited{details->retryAfter});
        return TranscriptionError(TranscriptionError::RateLimited{response.retryAfter(now)});
    case 502: {
        // Only a missing message gets the localized fallback; one that is present but empty is
        // kept.
        QString message = body && body->message ? *body->message : QString();
        if (!body || !body->message) {
            //: Fallback when the transcription service failed without a message
            //% "Transcription service failed."
            message = localizedKitString("transcription.upstreamFailed");
        }
        // An upstream failure counts as retryable unless the server says otherwise: no details or
        // no flag gives true, an explicit false stays false.
        const bool retryable = details && details->retryable ? *details->retryable : true;
        return TranscriptionError(TranscriptionError::UpstreamFailed{message, retryable});
    }
    default:
        return TranscriptionError(TranscriptionError::Other{QuorvelError::fromResponse(response, now)});
    }
}

TranscriptionAPI::TranscriptionAPI(APIClient client) : m_client(std::move(client))
{
}

// Not a coroutine itself: the client is copied and the arguments moved into the static one, so the
// running task does not depend on this object's lifetime.
QCoro::Task<Transcript> TranscriptionAPI::transcribe(QByteArray audio, QString fileName, QString contentType,
                                                     std::optional<qint64> durationMs, std::stop_token stop) const
{
    return transcribeWith(m_client, std::move(audio), std::move(fileName), std::move(contentType), durationMs,
                          std::move(stop));
}

QCoro::Task<Transcript> TranscriptionAPI::transcribeWith(APIClient client, QByteArray audio, QString fileName,
                                                         QString contentType, std::optional<qint64> durationMs,
                                                         std::stop_token stop)
{
    // The name goes into the form's header between quotation marks, unescaped: a line break or a
    // quotation mark in it would let it write headers or parts of its own.
    if (!isUsableFileName(fileName)) {
        // simplified() turns line breaks into single spaces, so the name "a\nb" is reported as "a
        // b" on one line.
        throw TranscriptionError(TranscriptionError::Other{QuorvelError(
            QuorvelError::Transport{URLErrorCode::unknown, u"录音文件名含有换行或引号: "_s + fileName.simplified()})});
    }
    // A new UUID for each upload makes a clash with the audio bytes practically impossible. The
    // result has 11 + 36 = 47 characters, within the 70 that MIME allows for a boundary.
    const QString boundary = u"QuorvelKit-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    Endpoint endpoint{
        .method = u"POST"_s,
        .path = u"api/v1/inbox/transcribe"_s,
        .query = {},
        .body = multipartBody(audio, fileName, contentType, durationMs, boundary),
        .expectedStatus = 200,
        .contentType = u"multipart/form-data; boundary="_s + boundary,
    };
    // The form holds its own copy of the bytes, so this one is let go before the wait rather than
    // kept for the whole upload.
    audio = QByteArray();
    // A cancellation that is no QuorvelError stays a cancellation, so that nobody shows it.
    const APIClient::Reply reply
        = co_await sendReporting<TranscriptionError>(std::move(client), std::move(endpoint), std::move(stop));
    const HTTPResponse &response = reply.response;
    if (!response.isSuccess())
        throw errorFor(reply.response);
    try {
        co_return QuorvelJSON::decode<Transcript>(response.body);
    } catch (const DecodingError &error) {
        throw TranscriptionError(TranscriptionError::Other{
            QuorvelError(QuorvelError::Decoding{u"解析 transcribe 的响应失败: "_s + error.description()})});
    }
}

} // namespace Quorvel
