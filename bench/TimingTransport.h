#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"

#include <QElapsedTimer>
#include <QList>
#include <QUrl>

#include <memory>
#include <utility>

//! A transport that passes every request on and notes when each was sent and when its answer was
//! handed back: what the caller then did with an answer, up to its next request or change, is its
//! own work, without the network's.
class TimingTransport final : public Quorvel::HTTPTransport {
public:
    struct Exchange {
        QUrl url;
        //! Nanoseconds on the transport's clock; -1 while the answer has not come.
        qint64 sentAt = -1;
        qint64 answeredAt = -1;
    };

    explicit TimingTransport(std::shared_ptr<Quorvel::HTTPTransport> inner) : m_inner(std::move(inner))
    {
        m_clock.start();
    }

    [[nodiscard]] QCoro::Task<Quorvel::HTTPResponse> send(Quorvel::HTTPRequest request,
                                                          std::stop_token stop = {}) override
    {
        const qsizetype index = m_exchanges.size();
        m_exchanges.append({request.url, now(), -1});
        const std::shared_ptr<Quorvel::HTTPTransport> inner = m_inner;
        Quorvel::HTTPResponse response = co_await inner->send(std::move(request), std::move(stop));
        m_exchanges[index].answeredAt = now();
        co_return response;
    }
    void preconnect(const QUrl &server) override { m_inner->preconnect(server); }

    //! Nanoseconds on the transport's clock.
    [[nodiscard]] qint64 now() const { return m_clock.nsecsElapsed(); }
    //! Every request sent, in order.
    [[nodiscard]] const QList<Exchange> &exchanges() const { return m_exchanges; }

private:
    std::shared_ptr<Quorvel::HTTPTransport> m_inner;
    QElapsedTimer m_clock;
    QList<Exchange> m_exchanges;
};
