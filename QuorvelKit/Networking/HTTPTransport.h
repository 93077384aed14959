#pragma once

#include "QuorvelKit/Networking/HTTPResponse.h"

#include <QCoroTask>
#include <QUrl>

#include <stop_token>

namespace Quorvel {

//! Sends one HTTP request and returns the answer, whatever its status. Fails only when no HTTP
//! response arrives, always with a QuorvelError; a stop request ends the exchange with the
//! cancelled transport failure (QuorvelError::cancelled()).
class HTTPTransport {
public:
    virtual ~HTTPTransport() = default;

    [[nodiscard]] virtual QCoro::Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop = {}) = 0;
    //! Opens a connection to the server of the address ahead of the requests that are to follow, so
    //! that the first of them need not wait for the connection and its TLS handshake. Nothing is
    //! sent; a transport that keeps no connections does nothing.
    virtual void preconnect(const QUrl & /*server*/) { }
};

} // namespace Quorvel
