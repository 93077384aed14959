/*
 * Turns the signals of a QWebSocket into awaitable sends and receives. The signal handlers update
 * shared state, the inbox and the recorded failure, and then finish one shared promise; the
 * coroutines loop, looking at that state and waiting for the next change. A recorded failure is
 * never cleared, so every later send throws and a new connection needs a new socket. Peer activity
 * takes a separate path, straight to the listener.
 */
#include "QuorvelKit/Realtime/WebSocketRealtimeSocket.h"

#include <QCoroFuture>
#include <QPromise>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

URLErrorCode codeFor(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return URLErrorCode::cannotConnectToHost;
    case QAbstractSocket::HostNotFoundError:
        return URLErrorCode::cannotFindHost;
    case QAbstractSocket::SocketTimeoutError:
        return URLErrorCode::timedOut;
    case QAbstractSocket::SslHandshakeFailedError:
        return URLErrorCode::secureConnectionFailed;
    default:
        return URLErrorCode::networkConnectionLost;
    }
}

QuorvelError closed()
{
    return QuorvelError(QuorvelError::Transport{URLErrorCode::networkConnectionLost, u"实时连接已关闭"_s});
}

} // namespace

WebSocketRealtimeSocket::WebSocketRealtimeSocket(const QUrl &url)
{
    QObject::connect(&m_socket, &QWebSocket::connected, &m_socket, [this] { notify(); });
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket, [this](const QString &text) {
        m_inbox.enqueue(text);
        notify();
    });
    // Binary frames are never surfaced (no connection to binaryMessageReceived), but every frame and
    // pong shows that the peer is still there, however long it stays without a whole text message.
    const auto heard = [this] {
        if (m_activityListener)
            m_activityListener();
    };
    QObject::connect(&m_socket, &QWebSocket::textFrameReceived, &m_socket, heard);
    QObject::connect(&m_socket, &QWebSocket::binaryFrameReceived, &m_socket, heard);
    QObject::connect(&m_socket, &QWebSocket::pong, &m_socket, heard);
    QObject::connect(
        &m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &m_socket,
        [this](QAbstractSocket::SocketError error) {
            // errorString() may quote the address; the code says enough and leaks nothing.
            // More telling than the bare "closed" that a disconnection may have recorded first.
            m_failure = QuorvelError(QuorvelError::Transport{codeFor(error), u"实时连接失败 (%1)"_s.arg(int(error))});
            notify();
        });
    QObject::connect(&m_socket, &QWebSocket::disconnected, &m_socket, [this] { fail(closed()); });
    m_socket.open(url);
}

WebSocketRealtimeSocket::~WebSocketRealtimeSocket()
{
    // Handlers are cut off before the abort, so the signals it raises cannot run lambdas on an
    // object being destroyed.
    m_socket.disconnect();
    m_socket.abort();
    notify();
}

void WebSocketRealtimeSocket::fail(QuorvelError error)
{
    // The first failure is kept here; only the socket's error handler replaces one already
    // recorded.
    if (!m_failure)
        m_failure = std::move(error);
    notify();
}

void WebSocketRealtimeSocket::notify()
{
    // The promise is taken out before it is finished, so a waiter that resumes and waits again
    // gets a fresh one instead of one already done.
    if (const std::shared_ptr<QPromise<void>> change = std::exchange(m_change, nullptr))
        change->finish();
}

QFuture<void> WebSocketRealtimeSocket::nextChange()
{
    // Waiters that arrive before the next change share one promise, so a pending send and receive
    // wake together.
    if (!m_change) {
        m_change = std::make_shared<QPromise<void>>();
        m_change->start();
    }
    return m_change->future();
}

QCoro::Task<> WebSocketRealtimeSocket::send(QString text)
{
    // A wake-up may come from an arriving frame or a failure, not just from the connection
    // opening, so the state is tested again each time.
    while (!m_failure && m_socket.state() != QAbstractSocket::ConnectedState)
        co_await nextChange();
    if (m_failure)
        throw *m_failure;
    m_socket.sendTextMessage(text);
}

QCoro::Task<QString> WebSocketRealtimeSocket::receive()
{
    for (;;) {
        // The inbox comes before the failure, so frames that arrived before a close or an error
        // are still handed out.
        if (!m_inbox.isEmpty())
            co_return m_inbox.dequeue();
        if (m_failure)
            throw *m_failure;
        co_await nextChange();
    }
}

void WebSocketRealtimeSocket::sendProtocolPing()
{
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        m_socket.ping();
}

void WebSocketRealtimeSocket::close()
{
    // Recording the failure first wakes waiters at once, without depending on the closing
    // handshake.
    fail(closed());
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        m_socket.close(QWebSocketProtocol::CloseCodeGoingAway);
    else
        m_socket.abort();
}

} // namespace Quorvel
