/*
 * Turns a failed request into one typed error and answers the questions callers ask of it.
 * fromResponse reads the body as an error envelope, lets a known sign-in reason choose the case,
 * and otherwise goes by the HTTP status. Both factories end in the constructor, which renders the
 * case and its payload once into the bytes that what() returns. The queries at the end look only
 * at the stored case and change nothing.
 */
#include "QuorvelKit/Networking/QuorvelError.h"

#include "QuorvelKit/Networking/APIErrorEnvelope.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

constexpr qsizetype fallbackMessageLength = 300; // grapheme clusters

// In the order of QuorvelError::Case.
constexpr std::array<const char *, std::variant_size_v<QuorvelError::Case>> caseNames{
    "transport",      "decoding",           "accountLocked",
    "ipRateLimited",  "unauthorized",       "aiHandlingUnavailable",
    "notFound",       "validation",         "forbidden",
    "conflict",       "unprocessable",      "server",
    "unexpected",     "invalidCredentials", "passwordLoginUnavailable",
    "roleNotAllowed", "workspaceAmbiguous", "emailLoginDisabled",
    "oauthDisabled",  "sessionExpired",     "aiConsentRequired",
};

// Chooses the text by payload type at compile time. The named branches must stay ahead of the
// generic message branch: Validation also has a message and would lose its field there. A payload
// with no named branch and no message gives an empty string, which tells the constructor to leave
// out the parentheses.
QString payloadDescription(const QuorvelError::Case &value)
{
    const auto seconds
        = [](const std::optional<double> &delay) { return delay ? QString::number(*delay) + u" s"_s : u"no delay"_s; };
    return std::visit(
        [&seconds](const auto &payload) -> QString {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, QuorvelError::Transport>)
                return QString::number(static_cast<int>(payload.code)) + u", "_s + payload.message;
            else if constexpr (std::is_same_v<
                                   T, QuorvelError::AccountLocked> || std::is_same_v<T, QuorvelError::IPRateLimited>)
                return seconds(payload.retryAfter);
            else if constexpr (std::is_same_v<T, QuorvelError::Validation>)
                return payload.field.value_or(u"no field"_s) + u", "_s + payload.message;
            else if constexpr (std::is_same_v<T, QuorvelError::Unprocessable>)
                return payload.code + u", "_s + payload.message;
            else if constexpr (std::is_same_v<T, QuorvelError::Server>)
                return QString::number(payload.status) + u", "_s + payload.code + u", "_s + payload.message;
            else if constexpr (std::is_same_v<T, QuorvelError::Unexpected>)
                return QString::number(payload.status) + u", "_s + payload.message;
            else if constexpr (requires { payload.message; })
                return payload.message;
            else
                return {};
        },
        value);
}

QString firstGraphemes(const QString &text, qsizetype count)
{
    // Cutting at cluster boundaries keeps surrogate pairs and combining marks whole, so the result
    // can hold more UTF-16 units than count: 300 emoji of two units each give 600 units.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end >= 0 && end < text.size(); ++taken)
        end = finder.toNextBoundary();
    // The finder answers -1 when it has no further boundary; the text is then returned uncut.
    return end < 0 ? text : text.left(end);
}

// An unreadable body is an expected outcome, so a DecodingError becomes an empty optional while
// other exceptions pass through. fromResponse relies on the emptiness twice: to choose the
// fallback message and to mark a 404 as a missing route.
std::optional<APIErrorEnvelope> envelope(const QByteArray &body)
{
    try {
        return QuorvelJSON::decode<APIErrorEnvelope>(body);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

// The sign-in refusals the server explains in `error.details.reason`; they win over the status.
std::optional<QuorvelError::Case> reasonCase(const QString &reason, std::optional<double> retryAfter)
{
    if (reason == u"invalid_credentials")
        return QuorvelError::InvalidCredentials{};
    if (reason == u"password_login_unavailable")
        return QuorvelError::PasswordLoginUnavailable{};
    if (reason == u"role_not_allowed")
        return QuorvelError::RoleNotAllowed{};
    if (reason == u"workspace_ambiguous")
        return QuorvelError::WorkspaceAmbiguous{};
    if (reason == u"account_locked")
        return QuorvelError::AccountLocked{retryAfter};
    if (reason == u"ip_rate_limited")
        return QuorvelError::IPRateLimited{retryAfter};
    if (reason == u"email_login_disabled")
        return QuorvelError::EmailLoginDisabled{};
    if (reason == u"oauth_disabled")
        return QuorvelError::OAuthDisabled{};
    // An unknown reason is no error here; the caller goes on to map the status.
    return std::nullopt;
}

} // namespace

// Names are looked up by variant index, so a case added or moved in Case needs the same change in
// caseNames. A list that is too short still compiles and leaves null pointers at its end.
// AccountLocked with a delay of 30 becomes "QuorvelError.accountLocked(30 s)".
QuorvelError::QuorvelError(Case value) : CaseValue(std::move(value))
{
    // The parameter has been moved from and hides the accessor of the same name, hence
    // this->value().
    QString description = u"QuorvelError."_s + QString::fromLatin1(caseNames.at(this->value().index()));
    if (const QString payload = payloadDescription(this->value()); !payload.isEmpty())
        description += u'(' + payload + u')';
    // Kept as a member because what() hands out a pointer into these bytes, which must live as
    // long as the error.
    m_description = description.toUtf8();
}

QuorvelError QuorvelError::cancelled()
{
    // isCancellation recognises this code and isRetryable excludes it, so the three must agree on
    // it.
    return QuorvelError(Transport{URLErrorCode::cancelled, u"cancelled"_s});
}

QuorvelError QuorvelError::fromResponse(const HTTPResponse &response, const QDateTime &now)
{
    const int status = response.statusCode;
    const std::optional<APIErrorEnvelope> readable = envelope(response.body);
    const QString code = readable ? readable->error.code : QString();
    const QString message = readable ? readable->error.message : fallbackMessage(status, response.body);
    const std::optional<QString> field = readable ? readable->error.field : std::nullopt;
    const std::optional<double> retryAfter = response.retryAfter(now);

    // The reason is tested before the status because one status can cover several refusals: a 429
    // with the reason "account_locked" becomes AccountLocked, not IPRateLimited.
    if (readable && readable->error.details && readable->error.details->reason) {
        if (auto refusal = reasonCase(*readable->error.details->reason, retryAfter))
            return QuorvelError(*std::move(refusal));
    }

    switch (status) {
    case 400:
        return QuorvelError(Validation{field, message});
    case 401:
        return QuorvelError(Unauthorized{message});
    case 403:
        return QuorvelError(Forbidden{message});
    case 404:
        // A readable envelope on a 404 means the route exists and only the record is missing.
        return QuorvelError(NotFound{message, !readable});
    case 409:
        return QuorvelError(Conflict{message});
    case 422:
        return QuorvelError(Unprocessable{code, message});
    case 429:
        return QuorvelError(IPRateLimited{retryAfter});
    default:
        break;
    }
    if (status >= 500 && status <= 599)
        return QuorvelError(Server{status, code, message});
    // Takes whatever is left, such as 418 or 600; successful statuses are not filtered out, so
    // callers must pass failures only.
    return QuorvelError(Unexpected{status, message});
}

QString QuorvelError::fallbackMessage(int status, const QByteArray &body)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(body);
    // hasError is asked only after the text is built, because decode does its work when its result
    // is converted to a QString. Trimming serves the blank test alone; the returned message keeps
    // its outer whitespace.
    if (decoder.hasError() || text.trimmed().isEmpty())
        return u"HTTP %1（响应体为空）"_s.arg(status);
    return firstGraphemes(text, fallbackMessageLength);
}

bool QuorvelError::isAuthenticationFailure() const
{
    // A 403 is not counted, nor are the sign-in refusals such as InvalidCredentials.
    return is<Unauthorized>() || is<SessionExpired>();
}

bool QuorvelError::isRetryable() const
{
    // A cancelled request was stopped on purpose and a bad or unsupported URL would fail the same
    // way again; other transport codes may succeed later.
    if (const auto *transport = as<Transport>()) {
        return transport->code != URLErrorCode::cancelled && transport->code != URLErrorCode::badURL
            && transport->code != URLErrorCode::unsupportedURL;
    }
    return is<AccountLocked>() || is<IPRateLimited>() || is<Server>();
}

std::optional<double> QuorvelError::retryAfter() const
{
    if (const auto *locked = as<AccountLocked>())
        return locked->retryAfter;
    if (const auto *limited = as<IPRateLimited>())
        return limited->retryAfter;
    // An empty result has two meanings: the case carries no delay, or it does but none was given.
    return std::nullopt;
}

bool QuorvelError::isCancellation() const
{
    const auto *transport = as<Transport>();
    return transport && transport->code == URLErrorCode::cancelled;
}

} // namespace Quorvel
