#pragma once

// The realtime connection's outside world under a test's control: a clock the test moves, sockets
// it feeds and drops, and socket addresses it grants or refuses.

#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Realtime/RealtimeClient.h"
#include "QuorvelKit/Realtime/RealtimeSleeper.h"
#include "QuorvelKit/Realtime/RealtimeSocket.h"
#include "QuorvelKit/Realtime/RealtimeSocketFactory.h"

#include <QCoroFuture>
#include <QList>
#include <QPromise>
#include <QQueue>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <utility>
#include <variant>

namespace Kestrio::Testing {

//! The failure of a dropped connection.
inline Quorvel::QuorvelError connectionLost()
{
    return Quorvel::QuorvelError(
        Quorvel::QuorvelError::Transport{Quorvel::URLErrorCode::networkConnectionLost, QStringLiteral("lost")});
}

//! A clock the test moves: every sleep waits until `advance` passes its end (or its stop).
class ManualClock final : public Quorvel::RealtimeSleeper {
public:
    QList<double> requested;

    QCoro::Task<> sleep(double seconds, std::stop_token stop) override
    {
        requested.append(seconds);
        if (seconds <= 0)
            co_return;
        auto wake = std::make_shared<QPromise<void>>();
        wake->start();
        m_sleepers.append({m_now + seconds, wake});
        const QFuture<void> woken = wake->future();
        {
            const std::stop_callback onStop(stop, [wake] { wake->finish(); });
            co_await woken;
        }
        if (stop.stop_requested())
            throw Quorvel::CancellationError();
    }

    void advance(double seconds)
    {
        m_now += seconds;
        for (qsizetype index = m_sleepers.size() - 1; index >= 0; --index) {
            if (m_sleepers.at(index).first <= m_now + 1e-9)
                m_sleepers.takeAt(index).second->finish();
        }
    }

private:
    double m_now = 0;
    QList<std::pair<double, std::shared_ptr<QPromise<void>>>> m_sleepers;
};

//! A socket the test feeds with frames and drops at will.
class ScriptedSocket final : public Quorvel::RealtimeSocket {
public:
    QUrl url;
    QStringList sent;
    bool closed = false;

    QCoro::Task<> send(QString text) override
    {
        if (closed)
            throw connectionLost();
        sent.append(text);
        co_return;
    }

    QCoro::Task<QString> receive() override
    {
        for (;;) {
            if (!m_inbox.isEmpty())
                co_return m_inbox.dequeue();
            if (closed)
                throw connectionLost();
            auto change = std::make_shared<QPromise<void>>();
            change->start();
            m_change = change;
            co_await change->future();
        }
    }

    void close() override
    {
        closed = true;
        wake();
    }

    void push(const QString &frame)
    {
        m_inbox.enqueue(frame);
        wake();
    }

private:
    void wake()
    {
        if (const auto change = std::exchange(m_change, nullptr))
            change->finish();
    }

    QQueue<QString> m_inbox;
    std::shared_ptr<QPromise<void>> m_change;
};

class ScriptedFactory final : public Quorvel::RealtimeSocketFactory {
public:
    QList<std::shared_ptr<ScriptedSocket>> sockets;

    std::shared_ptr<Quorvel::RealtimeSocket> makeSocket(const QUrl &url) override
    {
        auto socket = std::make_shared<ScriptedSocket>();
        socket->url = url;
        sockets.append(socket);
        return socket;
    }
};

//! The token requests: each takes the next scripted outcome, else grants a fresh token.
struct TokenScript {
    QQueue<Quorvel::QuorvelError> failures;
    int requests = 0;

    //! The socket addresses the script grants, for a RealtimeClient.
    [[nodiscard]] static Quorvel::RealtimeClient::AddressSource addresses(const std::shared_ptr<TokenScript> &tokens)
    {
        return [tokens](const std::stop_token &) {
            ++tokens->requests;
            if (!tokens->failures.isEmpty())
                return answer(tokens->failures.dequeue());
            return answer(QUrl(QStringLiteral("wss://help.example.com/v1/ws?token=t%1").arg(tokens->requests)));
        };
    }

private:
    static QCoro::Task<QUrl> answer(std::variant<QUrl, Quorvel::QuorvelError> outcome)
    {
        if (const auto *error = std::get_if<Quorvel::QuorvelError>(&outcome))
            throw *error;
        co_return std::get<QUrl>(outcome);
    }
};

} // namespace Kestrio::Testing
