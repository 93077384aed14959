/*
 * Performs the password-reset calls. Each operation builds a query or a JSON body and passes it to
 * send, which checks the URL, sets the headers and returns successful responses only; verify and
 * complete then decode the body. Failures are converted where they occur: mapError judges an
 * unsuccessful status, while URL, transport and decoding errors are wrapped as the `other` case.
 */
#include "QuorvelKit/Accounts/PasswordResetAPI.h"

#include "QuorvelKit/Accounts/PasswordResetRules.h"
#include "QuorvelKit/Networking/OrderedJSONWriter.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/URLPath.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

const auto requestPath = u"api/v1/auth/password-reset/request"_s;
const auto verifyPath = u"api/v1/auth/password-reset/verify"_s;
const auto completePath = u"api/v1/auth/password-reset/complete"_s;

//! The error body as these endpoints send it; unlike the shared envelope its message may be missing.
struct ResetErrorBody {
    struct Error {
        QString code;
        std::optional<QString> message;

        [[nodiscard]] static Error fromJson(const JSONReader &reader)
        {
            return {.code = reader.required<QString>(u"code"), .message = reader.optional<QString>(u"message")};
        }
    };
    Error error;

    [[nodiscard]] static ResetErrorBody fromJson(const JSONReader &reader)
    {
        return {.error = reader.required<Error>(u"error")};
    }

    // A body of another shape, such as an HTML error page, gives none instead of throwing, so
    // mapError can still judge the answer by its status.
    [[nodiscard]] static std::optional<Error> read(const QByteArray &body)
    {
        try {
            return QuorvelJSON::decode<ResetErrorBody>(body).error;
        } catch (const DecodingError &) {
            return std::nullopt;
        }
    }
};

PasswordResetError other(QuorvelError error)
{
    return PasswordResetError(PasswordResetError::Other{std::move(error)});
}

//! Sends one request; the query, when given, is the single "token" item.
QCoro::Task<HTTPResponse> send(std::shared_ptr<HTTPTransport> transport, QUrl base, QString method, QString path,
                               std::optional<QString> token, std::optional<QByteArray> body, std::stop_token stop)
{
    // The parameters are taken by value, so the coroutine owns them for as long as it is
    // suspended.
    QUrl url = URLPath::appending(base, path);
    // Percent-encoding keeps the token a single query value: "a+b&c" is sent as "a%2Bb%26c".
    // Unescaped, the "&" would end the item and the "+" could be read as a space.
    if (token)
        url.setQuery(u"token="_s + QString::fromLatin1(QUrl::toPercentEncoding(*token)), QUrl::StrictMode);
    // The requests carry a reset token and a new password: never over anything but https.
    if (!url.isValid() || url.scheme().toLower() != u"https")
        throw other(QuorvelError(QuorvelError::Transport{URLErrorCode::badURL, u"无法构造 URL: "_s + path}));

    HTTPRequest request{.method = std::move(method), .url = url, .headers = {{u"Accept"_s, u"application/json"_s}}};
    // The content type is set only along with a body, so the GET of verify carries just the Accept
    // header.
    if (body) {
        request.headers.insert(u"Content-Type"_s, u"application/json"_s);
        request.body = std::move(body);
    }
    HTTPResponse response;
    try {
        response = co_await transport->send(std::move(request), std::move(stop));
    } catch (const QuorvelError &error) {
        // Wrapped so that callers handle a transport failure as the same error type as a refused
        // reset.
        throw other(error);
    }
    if (!response.isSuccess())
        throw PasswordResetAPI::mapError(response);
    co_return response;
}

// Reads the body of a successful answer as T. The operation name goes into the message to show
// which endpoint sent the unexpected body. For complete, such an error means the server reported
// success by its status, though the call still fails.
template<typename T>
T decodeAnswer(const HTTPResponse &response, QStringView operation)
{
    try {
        return QuorvelJSON::decode<T>(response.body);
    } catch (const DecodingError &error) {
        throw other(QuorvelError(QuorvelError::Decoding{u"解析 password-reset/"_s + operation.toString()
                                                        + u" 的响应失败: "_s + error.description()}));
    }
}

} // namespace

PasswordResetAPI::PasswordResetAPI(std::shared_ptr<HTTPTransport> transport, QUrl baseURL)
    : m_transport(std::move(transport)), m_baseURL(std::move(baseURL))
{
}

// The base URL is copied out of the profile, so the profile need not outlive this object.
PasswordResetAPI::PasswordResetAPI(std::shared_ptr<HTTPTransport> transport, const ServerProfile &server)
    : PasswordResetAPI(std::move(transport), server.apiBaseURL())
{
}

// The operations read their fields only before their first suspension (QCoro tasks start at
// once), so an API value that is gone before the answer arrives is no danger.

QCoro::Task<> PasswordResetAPI::requestReset(QString email, std::stop_token stop) const
{
    const QByteArray body = OrderedJSONWriter().set(u"email", email.trimmed()).toJson();
    // The answer is dropped: a success status is all there is to learn, and any other status has
    // already thrown inside send.
    co_await send(m_transport, m_baseURL, u"POST"_s, requestPath, std::nullopt, body, std::move(stop));
}

QCoro::Task<PasswordResetTicket> PasswordResetAPI::verify(QString token, std::stop_token stop) const
{
    const HTTPResponse response
        = co_await send(m_transport, m_baseURL, u"GET"_s, verifyPath, std::move(token), std::nullopt, std::move(stop));
    co_return decodeAnswer<PasswordResetTicket>(response, u"verify");
}

QCoro::Task<PasswordResetCompletion> PasswordResetAPI::complete(QString token, QString password,
                                                                std::stop_token stop) const
{
    // The length is counted in UTF-16 code units: seven letters fail, eight pass, and so do four
    // emoji that take two units each. The task starts at once, but this error reaches the caller
    // when the task is awaited.
    if (!PasswordResetRules::isAcceptable(password))
        throw PasswordResetError(PasswordResetError::WeakPassword{PasswordResetRules::tooShortMessage()});
    // The password is sent exactly as given; unlike the mail address it is not trimmed, since
    // blanks may be part of it.
    const QByteArray body = OrderedJSONWriter().set(u"token", token).set(u"password", password).toJson();
    const HTTPResponse response
        = co_await send(m_transport, m_baseURL, u"POST"_s, completePath, std::nullopt, body, std::move(stop));
    co_return decodeAnswer<PasswordResetCompletion>(response, u"complete");
}

PasswordResetError PasswordResetAPI::mapError(const HTTPResponse &response)
{
    // Checked before the body is read, so a 429 stays a rate limit, with its waiting time if
    // known, whatever code the body carries.
    if (response.statusCode == 429)
        return PasswordResetError(PasswordResetError::RateLimited{response.retryAfter()});
    const std::optional<ResetErrorBody::Error> body = ResetErrorBody::read(response.body);
    // From here the code in the body decides, whichever unsuccessful status came with it. An
    // unreadable body or an unlisted code falls through to the shared mapping.
    if (body && body->code == u"invalid_token")
        return PasswordResetError(PasswordResetError::InvalidToken{});
    if (body && body->code == u"weak_password")
        return PasswordResetError(PasswordResetError::WeakPassword{body->message});
    return other(QuorvelError::fromResponse(response));
}

} // namespace Quorvel
