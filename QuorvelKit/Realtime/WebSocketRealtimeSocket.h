#pragma once

#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Realtime/RealtimeSocket.h"

#include <QFuture>
#include <QQueue>
#include <QWebSocket>

#include <functional>
#include <memory>
#include <optional>

template<typename T>
class QPromise;

namespace Quorvel {

//! A realtime socket over QWebSocket with the process's TLS configuration (always verified). Its
//! failures never name the URL, which carries the socket token.
class WebSocketRealtimeSocket final : public RealtimeSocket {
public:
    //! Starts connecting at once.
    explicit WebSocketRealtimeSocket(const QUrl &url);
    ~WebSocketRealtimeSocket() override;
    WebSocketRealtimeSocket(const WebSocketRealtimeSocket &) = delete;
    WebSocketRealtimeSocket &operator=(const WebSocketRealtimeSocket &) = delete;

    [[nodiscard]] QCoro::Task<> send(QString text) override;
    [[nodiscard]] QCoro::Task<QString> receive() override;
    void close() override;
    void sendProtocolPing() override;
    void setActivityListener(const std::function<void()> &listener) override { m_activityListener = listener; }

private:
    void fail(QuorvelError error);
    //! Wakes every waiter; each looks again at what changed.
    void notify();
    [[nodiscard]] QFuture<void> nextChange();

    QWebSocket m_socket;
    QQueue<QString> m_inbox;
    std::optional<QuorvelError> m_failure;
    std::shared_ptr<QPromise<void>> m_change;
    std::function<void()> m_activityListener;
};

} // namespace Quorvel
