#pragma once

#include "QuorvelKit/Realtime/RealtimeSocketFactory.h"

namespace Quorvel {

//! Opens WebSocketRealtimeSockets; the app's factory.
class WebSocketRealtimeSocketFactory final : public RealtimeSocketFactory {
public:
    [[nodiscard]] std::shared_ptr<RealtimeSocket> makeSocket(const QUrl &url) override;
};

} // namespace Quorvel
