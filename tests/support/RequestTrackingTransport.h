#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"

#include <chrono>
#include <memory>

namespace Kestrio::Testing {

//! An HTTPTransport that hands every request to another one and keeps count of those awaiting
//! their answer, so that a test can wait for the background work it set off to end instead of
//! sleeping for a while.
class RequestTrackingTransport final : public Quorvel::HTTPTransport {
public:
    explicit RequestTrackingTransport(std::shared_ptr<Quorvel::HTTPTransport> inner);

    [[nodiscard]] QCoro::Task<Quorvel::HTTPResponse> send(Quorvel::HTTPRequest request,
                                                          std::stop_token stop = {}) override;
    void preconnect(const QUrl &server) override { m_inner->preconnect(server); }

    //! Runs the event loop until a whole turn passes in which no request is sent and none awaits
    //! its answer, so that work deferred to the next turn (a detached task) has started and ended
    //! too; false when that takes longer than `timeout`.
    [[nodiscard]] bool waitUntilQuiet(std::chrono::milliseconds timeout = std::chrono::seconds(20));

private:
    std::shared_ptr<Quorvel::HTTPTransport> m_inner;
    int m_sent = 0;
    int m_awaiting = 0;
};

} // namespace Kestrio::Testing
