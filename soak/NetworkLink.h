#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"

#include <memory>

namespace Kestrio::Soak {

//! The machine's network as the program's requests meet it: while it is down, every request fails
//! at once as without a network, before anything is sent.
class NetworkLink final : public Quorvel::HTTPTransport {
public:
    //! Shared by every program run, as the machine's network is.
    struct State {
        bool online = true;
    };

    NetworkLink(std::shared_ptr<Quorvel::HTTPTransport> inner, std::shared_ptr<const State> state);

    [[nodiscard]] QCoro::Task<Quorvel::HTTPResponse> send(Quorvel::HTTPRequest request,
                                                          std::stop_token stop = {}) override;
    void preconnect(const QUrl &server) override;

private:
    std::shared_ptr<Quorvel::HTTPTransport> m_inner;
    std::shared_ptr<const State> m_state;
};

} // namespace Kestrio::Soak
