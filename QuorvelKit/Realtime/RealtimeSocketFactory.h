#pragma once

#include "QuorvelKit/Realtime/RealtimeSocket.h"

#include <QUrl>

#include <memory>

namespace Quorvel {

//! Opens realtime sockets; tests give the client one that hands out scripted sockets.
class RealtimeSocketFactory {
public:
    virtual ~RealtimeSocketFactory() = default;

    //! A socket that is already connecting to the URL (which carries the socket token).
    [[nodiscard]] virtual std::shared_ptr<RealtimeSocket> makeSocket(const QUrl &url) = 0;
};

} // namespace Quorvel
