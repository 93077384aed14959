#pragma once

#include "QuorvelKit/Networking/APIClient.h"

#include <QCoroTask>
#include <QUrl>

#include <stop_token>

namespace Quorvel {

//! Asks the account's server for a socket token before each realtime connection attempt and
//! turns the grant into the one address the socket opens, refused unless it is a wss address on
//! the account's own server, so the token never goes anywhere else.
class WsTokenAPI {
public:
    static constexpr QStringView path = u"api/v1/internal/ws-token";

    explicit WsTokenAPI(APIClient client);

    //! The socket URL of a fresh grant; it carries the token. Throws QuorvelError: the
    //! pipeline's failures (`unauthorized`, `sessionExpired` among them), a status outside 2xx,
    //! `decoding` for a body that is no grant, `transport` (bad URL) for an address that does not
    //! parse or does not belong to the account's server.
    [[nodiscard]] QCoro::Task<QUrl> socketURL(std::stop_token stop = {}) const;

private:
    APIClient m_client;
};

} // namespace Quorvel
