#pragma once

#include "QuorvelKit/Networking/AIConsentChecking.h"
#include "QuorvelKit/Networking/AuthManagerSource.h"
#include "QuorvelKit/Networking/Endpoint.h"
#include "QuorvelKit/Networking/HTTPTransport.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QUrl>

#include <memory>
#include <optional>
#include <stop_token>

namespace Quorvel {

//! The request pipeline under every API client: refuses AI-bound content without the agent's
//! consent, finds the account to act for, keeps its token on that account's own https server,
//! sends with the bearer token, and after a 401 refreshes once and resends once. A copyable value;
//! every send looks the account, its server and its token up anew. Copies share one JSONParser, so
//! the buffers a large reply needed serve the next one; like the rest of the kit, one thread uses it.
class APIClient {
public:
    //! The last answer, of any status but a second 401, and the server it came from.
    struct Reply {
        HTTPResponse response;
        ServerProfile server;
    };

    //! `baseURL` absent sends to the account's API base; present, it must lie on the account's server.
    APIClient(std::shared_ptr<HTTPTransport> transport, std::shared_ptr<AuthManagerSource> authSource,
              std::optional<QUrl> baseURL, std::shared_ptr<const AIConsentChecking> aiConsent);

    [[nodiscard]] const std::optional<QUrl> &baseURL() const { return m_baseURL; }

    //! Throws QuorvelError: aiConsentRequired (nothing sent), sessionExpired (no account, no
    //! token, or 401 twice), transport (bad URL, a foreign server, no answer) or the refresh's error.
    [[nodiscard]] QCoro::Task<Reply> send(Endpoint endpoint, std::stop_token stop = {}) const;
    //! One attempt with the given base and token.
    [[nodiscard]] QCoro::Task<HTTPResponse> perform(const Endpoint &endpoint, const QUrl &base, const QString &token,
                                                    std::stop_token stop = {}) const;

    //! `send`, then a status outside 2xx as its QuorvelError, else the body read as T; a body
    //! that does not read is `decoding` naming the method and path.
    template<typename T>
    [[nodiscard]] QCoro::Task<T> sendDecoding(Endpoint endpoint, std::stop_token stop = {}) const
    {
        QCoro::Task<Reply> sending = send(endpoint, std::move(stop));
        return decodeReply<T>(std::move(sending), std::move(endpoint), m_parser);
    }
    //! `send`, then a status outside 2xx as its QuorvelError; for endpoints whose answer carries
    //! nothing the caller needs, so any body is left unread.
    [[nodiscard]] QCoro::Task<> sendIgnoringBody(Endpoint endpoint, std::stop_token stop = {}) const;

private:
    [[nodiscard]] static QCoro::Task<Reply> sendWith(APIClient client, Endpoint endpoint, std::stop_token stop);
    [[nodiscard]] static QCoro::Task<HTTPResponse> performWith(std::shared_ptr<HTTPTransport> transport,
                                                               Endpoint endpoint, QUrl base, QString token,
                                                               std::stop_token stop);
    [[nodiscard]] static QCoro::Task<> requireSuccess(QCoro::Task<Reply> sending);
    //! The message of a success body that does not read as the endpoint's type.
    [[nodiscard]] static QuorvelError decodingFailure(const Endpoint &endpoint, const DecodingError &error);

    template<typename T>
    [[nodiscard]] static QCoro::Task<T> decodeReply(QCoro::Task<Reply> sending, Endpoint endpoint,
                                                    std::shared_ptr<JSONParser> parser)
    {
        const Reply reply = co_await std::move(sending);
        if (!reply.response.isSuccess())
            throw QuorvelError::fromResponse(reply.response);
        try {
            co_return QuorvelJSON::decode<T>(reply.response.body, *parser);
        } catch (const DecodingError &error) {
            throw decodingFailure(endpoint, error);
        }
    }

    std::shared_ptr<HTTPTransport> m_transport;
    std::shared_ptr<AuthManagerSource> m_authSource;
    std::optional<QUrl> m_baseURL;
    std::shared_ptr<const AIConsentChecking> m_aiConsent;
    std::shared_ptr<JSONParser> m_parser;
};

} // namespace Quorvel
