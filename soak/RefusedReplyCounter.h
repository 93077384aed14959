#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"

#include <QHash>
#include <QString>

#include <memory>

namespace Kestrio::Soak {

//! An HTTPTransport that passes every request on and counts, per reply marker, the reply requests
//! the server turned away for an expired sign-in: the program renews the sign-in and sends those
//! again, which cannot store anything twice. The stand-in counts the rest where they arrive.
class RefusedReplyCounter final : public Quorvel::HTTPTransport {
public:
    using Counts = QHash<QString, int>;

    RefusedReplyCounter(std::shared_ptr<Quorvel::HTTPTransport> inner, std::shared_ptr<Counts> refused);

    [[nodiscard]] QCoro::Task<Quorvel::HTTPResponse> send(Quorvel::HTTPRequest request,
                                                          std::stop_token stop = {}) override;
    void preconnect(const QUrl &server) override { m_inner->preconnect(server); }

    //! Whether a request is a reply (or an internal note) of the agent's.
    [[nodiscard]] static bool isReply(const QString &method, const QString &path);

private:
    std::shared_ptr<Quorvel::HTTPTransport> m_inner;
    std::shared_ptr<Counts> m_refused;
};

} // namespace Kestrio::Soak
