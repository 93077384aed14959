#pragma once

#include "QuorvelKit/Async/ReportsCancellation.h"
#include "QuorvelKit/Networking/CaseValue.h"
#include "QuorvelKit/Networking/HTTPResponse.h"
#include "QuorvelKit/Networking/URLErrorCode.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <variant>

namespace Quorvel {

//! The cases of QuorvelError, reached through it: `QuorvelError(QuorvelError::NotFound{message})`.
struct QuorvelErrorCases {
    //! No HTTP response arrived (or the request could not be built).
    struct Transport {
        URLErrorCode code = URLErrorCode::unknown;
        QString message{};
        bool operator==(const Transport &) const = default;
    };
    //! A successful body could not be read.
    struct Decoding {
        QString message{};
        bool operator==(const Decoding &) const = default;
    };
    struct AccountLocked {
        std::optional<double> retryAfter{};
        bool operator==(const AccountLocked &) const = default;
    };
    struct IPRateLimited {
        std::optional<double> retryAfter{};
        bool operator==(const IPRateLimited &) const = default;
    };
    struct Unauthorized {
        QString message{};
        bool operator==(const Unauthorized &) const = default;
    };
    struct AIHandlingUnavailable {
        QString message{};
        bool operator==(const AIHandlingUnavailable &) const = default;
    };
    struct NotFound {
        QString message{};
        //! The 404 came without the server's error body: the server has no such route (an older
        //! server, or one without the feature), rather than no such record.
        bool routeMissing = false;
        bool operator==(const NotFound &) const = default;
    };
    struct Validation {
        std::optional<QString> field{};
        QString message{};
        bool operator==(const Validation &) const = default;
    };
    struct Forbidden {
        QString message{};
        bool operator==(const Forbidden &) const = default;
    };
    struct Conflict {
        QString message{};
        bool operator==(const Conflict &) const = default;
    };
    struct Unprocessable {
        QString code{};
        QString message{};
        bool operator==(const Unprocessable &) const = default;
    };
    struct Server {
        int status = 0;
        QString code{};
        QString message{};
        bool operator==(const Server &) const = default;
    };
    struct Unexpected {
        int status = 0;
        QString message{};
        bool operator==(const Unexpected &) const = default;
    };
    struct InvalidCredentials : NoPayload { };
    struct PasswordLoginUnavailable : NoPayload { };
    struct RoleNotAllowed : NoPayload { };
    struct WorkspaceAmbiguous : NoPayload { };
    struct EmailLoginDisabled : NoPayload { };
    struct OAuthDisabled : NoPayload { };
    struct SessionExpired : NoPayload { };
    struct AIConsentRequired : NoPayload { };

    using Case = std::variant<Transport, Decoding, AccountLocked, IPRateLimited, Unauthorized, AIHandlingUnavailable,
                              NotFound, Validation, Forbidden, Conflict, Unprocessable, Server, Unexpected,
                              InvalidCredentials, PasswordLoginUnavailable, RoleNotAllowed, WorkspaceAmbiguous,
                              EmailLoginDisabled, OAuthDisabled, SessionExpired, AIConsentRequired>;
};

//! The one error of every kit API client: transport failures, undecodable bodies, HTTP error
//! statuses, the server's sign-in refusals, an expired session and a missing AI consent.
class QuorvelError final : public std::exception,
                           public ReportsCancellation,
                           public QuorvelErrorCases,
                           public CaseValue<QuorvelErrorCases::Case> {
public:
    explicit QuorvelError(Case value);

    //! The error for an answer outside 200–299: the server's sign-in reason first, then the status.
    [[nodiscard]] static QuorvelError fromResponse(const HTTPResponse &response,
                                                   const QDateTime &now = QDateTime::currentDateTimeUtc());

    //! The message used when a body is no error envelope: its first 300 characters (grapheme
    //! clusters), or "HTTP <status>（响应体为空）" for a blank or non-UTF-8 body.
    [[nodiscard]] static QString fallbackMessage(int status, const QByteArray &body);

    //! The transport failure that stands for a cancelled request.
    [[nodiscard]] static QuorvelError cancelled();

    //! True for `unauthorized` and `sessionExpired`.
    [[nodiscard]] bool isAuthenticationFailure() const;
    //! True for transport failures other than cancelled and bad or unsupported URLs, for the two
    //! rate limits and for server errors.
    [[nodiscard]] bool isRetryable() const;
    //! The delay carried by `accountLocked` and `ipRateLimited`.
    [[nodiscard]] std::optional<double> retryAfter() const;
    //! True exactly for a transport failure with the cancelled code.
    [[nodiscard]] bool isCancellation() const override;

    //! The case and its payload, for logs; holds server messages but never request data.
    [[nodiscard]] const char *what() const noexcept override { return m_description.constData(); }

private:
    QByteArray m_description{};
};

} // namespace Quorvel
