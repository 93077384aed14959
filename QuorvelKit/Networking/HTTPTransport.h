#pragma once

#include "QuorvelKit/Networking/HTTPResponse.h"

#include <QCoroTask>

#include <stop_token>

namespace Quorvel {

//! Sends one HTTP request and returns the answer, whatever its status. Fails only when no HTTP
//! response arrives, always with a QuorvelError; a stop request ends the exchange with the
//! cancelled transport failure (QuorvelError::cancelled()).
class HTTPTransport {
public:
    virtual ~HTTPTransport() = default;

    [[nodiscard]] virtual QCoro::Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop = {}) = 0;
};

} // namespace Quorvel
