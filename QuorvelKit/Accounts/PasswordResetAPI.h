#pragma once

#include "QuorvelKit/Accounts/PasswordResetCompletion.h"
#include "QuorvelKit/Accounts/PasswordResetError.h"
#include "QuorvelKit/Accounts/PasswordResetTicket.h"
#include "QuorvelKit/Networking/HTTPTransport.h"

#include <QCoroTask>
#include <QUrl>

#include <memory>
#include <optional>
#include <stop_token>

namespace Quorvel {

class ServerProfile;

//! The password-reset endpoints of a server: ask for a reset mail, check the token it carries and
//! exchange the token for a new password. No agent is signed in, so requests carry no token and go
//! straight to the transport, and only to an https base. Every failure is a PasswordResetError.
class PasswordResetAPI {
public:
    PasswordResetAPI(std::shared_ptr<HTTPTransport> transport, QUrl baseURL);
    PasswordResetAPI(std::shared_ptr<HTTPTransport> transport, const ServerProfile &server);

    [[nodiscard]] const QUrl &baseURL() const { return m_baseURL; }

    //! Asks the server to mail a reset link to the address (trimmed); the answer says nothing more.
    [[nodiscard]] QCoro::Task<> requestReset(QString email, std::stop_token stop = {}) const;
    [[nodiscard]] QCoro::Task<PasswordResetTicket> verify(QString token, std::stop_token stop = {}) const;
    //! Fails with `weakPassword` before sending anything when the password breaks PasswordResetRules.
    [[nodiscard]] QCoro::Task<PasswordResetCompletion> complete(QString token, QString password,
                                                                std::stop_token stop = {}) const;

    //! The error of an answer outside 2xx: 429 is `rateLimited`, the codes "invalid_token" and
    //! "weak_password" have their cases, anything else is `other` with the shared status mapping.
    [[nodiscard]] static PasswordResetError mapError(const HTTPResponse &response);

private:
    std::shared_ptr<HTTPTransport> m_transport;
    QUrl m_baseURL;
};

} // namespace Quorvel
