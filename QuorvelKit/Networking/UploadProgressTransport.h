#pragma once

#include "QuorvelKit/Networking/HTTPResponse.h"

#include <QCoroTask>

#include <functional>
#include <stop_token>

namespace Quorvel {

//! A transport that tells how much of a request's body went out while it sends it: what a
//! storage transfer needs to show its progress. Transports that cannot tell just send.
class UploadProgressTransport {
public:
    //! Bytes sent so far and the total (below 1 when unknown).
    using UploadProgress = std::function<void(qint64 sent, qint64 total)>;

    virtual ~UploadProgressTransport() = default;

    //! As HTTPTransport::send, reporting the body's progress to `progress`.
    [[nodiscard]] virtual QCoro::Task<HTTPResponse> upload(HTTPRequest request, UploadProgress progress,
                                                           std::stop_token stop = {})
        = 0;
};

} // namespace Quorvel
