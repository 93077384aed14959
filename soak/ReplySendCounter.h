#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"

#include <QHash>
#include <QString>

#include <memory>

namespace Kestrio::Soak {

//! An HTTPTransport that passes every request on and counts, per reply marker, the reply requests
//! that went out, less those the server turned away for an expired sign-in: the program renews the
//! sign-in and sends those again, which cannot store anything twice.
class ReplySendCounter final : public Quorvel::HTTPTransport {
public:
    using Counts = QHash<QString, int>;

    ReplySendCounter(std::shared_ptr<Quorvel::HTTPTransport> inner, std::shared_ptr<Counts> sends);

    [[nodiscard]] QCoro::Task<Quorvel::HTTPResponse> send(Quorvel::HTTPRequest request,
                                                          std::stop_token stop = {}) override;
    void preconnect(const QUrl &server) override { m_inner->preconnect(server); }

private:
    std::shared_ptr<Quorvel::HTTPTransport> m_inner;
    std::shared_ptr<Counts> m_sends;
};

} // namespace Kestrio::Soak
