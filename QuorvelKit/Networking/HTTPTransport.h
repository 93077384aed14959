#pragma once

#include "QuorvelKit/Networking/HTTPResponse.h"

#include <QCoroTask>

#include <functional>
#include <stop_token>

namespace Quorvel {

//! Sends one HTTP request and returns the answer, whatever its status. Fails only when no HTTP
//! response arrives, always with a QuorvelError; a stop request ends the exchange with the
//! cancelled transport failure (QuorvelError::cancelled()).
class HTTPTransport {
public:
    //! How much of a request's body went out: bytes sent so far and the total (below 1 when unknown).
    using UploadProgress = std::function<void(qint64 sent, qint64 total)>;

    virtual ~HTTPTransport() = default;

    [[nodiscard]] virtual QCoro::Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop = {}) = 0;
    //! `send`, telling `progress` as the body goes out. A transport that cannot tell just sends.
    [[nodiscard]] virtual QCoro::Task<HTTPResponse> upload(HTTPRequest request, UploadProgress /*progress*/,
                                                           std::stop_token stop = {})
    {
        return send(std::move(request), std::move(stop));
    }
};

} // namespace Quorvel
