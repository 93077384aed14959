/*
 * Runs the sockets made by WebSocketRealtimeSocketFactory against a QWebSocketServer in the same
 * process. Before each test Qt Test calls init(), which starts a new server and gathers its ends
 * of the connections in m_peers and the texts they get in m_received; cleanup() takes the server
 * down afterwards. The tests act on both ends: the socket sends and waits through tasks, while the
 * peer sends frames or drops the connection.
 */
#include "KitTestValues.h"
#include "TaskFailure.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Realtime/WebSocketRealtimeSocketFactory.h"

#include <QTest>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::waitForTask;

//! The socket against a plain local WebSocket server; TLS is the stand-in's part.
class TstWebSocketRealtimeSocket : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWebSocketServer> m_server;
    // Owned by the server, so these pointers are good only as long as it lives.
    QList<QWebSocket *> m_peers;
    QStringList m_received;
    WebSocketRealtimeSocketFactory m_factory;

    [[nodiscard]] QUrl url() const
    {
        return QUrl(u"ws://127.0.0.1:%1/v1/ws?token=secret-token"_s.arg(m_server->serverPort()));
    }

    // Gives null after five seconds without a connection. Callers check that with QVERIFY
    // themselves, since the macro returns without a value and cannot be used here.
    [[nodiscard]] QWebSocket *waitForPeer()
    {
        if (m_peers.isEmpty() && !QTest::qWaitFor([this] { return !m_peers.isEmpty(); }, 5000))
            return nullptr;
        return m_peers.constLast();
    }

private slots:
    void init()
    {
        // The last test's peers were deleted with its server, so the old pointers must go before
        // waitForPeer() looks at the list.
        m_peers.clear();
        m_received.clear();
        m_server = std::make_unique<QWebSocketServer>(u"test"_s, QWebSocketServer::NonSecureMode);
        // No port is given, so the system picks a free one and url() asks the server for it.
        QVERIFY(m_server->listen(QHostAddress::LocalHost));
        connect(m_server.get(), &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket *peer = m_server->nextPendingConnection()) {
                peer->setParent(m_server.get()); // goes with the server at cleanup
                m_peers.append(peer);
                connect(peer, &QWebSocket::textMessageReceived, this,
                        [this](const QString &text) { m_received.append(text); });
            }
        });
    }

    void cleanup() { m_server.reset(); }

    void sendsOnceOpenAndSkipsBinaryFrames()
    {
        const std::shared_ptr<RealtimeSocket> socket = m_factory.makeSocket(url());
        // Sent before the handshake is over: it waits for it.
        waitForTask(socket->send(u"hello"_s));
        QWebSocket *peer = waitForPeer();
        QVERIFY(peer);
        QCOMPARE(peer->requestUrl().query(), u"token=secret-token"_s);
        QTRY_COMPARE(m_received, QStringList{u"hello"_s});

        peer->sendBinaryMessage("binary");
        peer->sendTextMessage(u"text"_s);
        // The binary frame was sent first, so getting the text shows that it was passed over.
        QCOMPARE(waitForTask(socket->receive()), u"text"_s);
    }

    void tellsOfEveryFrameAndPong()
    {
        const std::shared_ptr<RealtimeSocket> socket = m_factory.makeSocket(url());
        int heard = 0;
        socket->setActivityListener([&heard] { ++heard; });
        waitForTask(socket->send(u"hello"_s));
        QWebSocket *peer = waitForPeer();
        QVERIFY(peer);

        // The peer's own WebSocket answers the protocol ping, whatever its application does.
        socket->sendProtocolPing();
        QTRY_COMPARE(heard, 1);
        peer->sendBinaryMessage("binary");
        // Counted as activity even though receive() does not hand it out.
        QTRY_COMPARE(heard, 2);
        peer->sendTextMessage(u"text"_s);
        QCOMPARE(waitForTask(socket->receive()), u"text"_s);
        QCOMPARE(heard, 3);
    }

    void aCloseEndsAPendingReceive()
    {
        const std::shared_ptr<RealtimeSocket> socket = m_factory.makeSocket(url());
        QVERIFY(waitForPeer());
        // The delay lets receive() start waiting before the close comes.
        QTimer::singleShot(20, [socket] { socket->close(); });
        const std::optional<QuorvelError> error = failureOf<QuorvelError>(socket->receive());
        QVERIFY(error && error->is<QuorvelError::Transport>());
        QVERIFY(failureOf<QuorvelError>(socket->send(u"late"_s)));
    }

    void aDropByThePeerEndsAPendingReceive()
    {
        const std::shared_ptr<RealtimeSocket> socket = m_factory.makeSocket(url());
        QWebSocket *peer = waitForPeer();
        QVERIFY(peer);
        // abort() drops the connection without a closing handshake. With peer as context, the
        // timer does not fire once peer is gone.
        QTimer::singleShot(20, peer, [peer] { peer->abort(); });
        QVERIFY(failureOf<QuorvelError>(socket->receive()));
    }

    void aRefusedConnectionNeverNamesTheURL()
    {
        // Taken first, as url() needs the running server for its port.
        const QUrl address = url();
        // With the server gone nothing listens on that port, so the connection is refused.
        m_server.reset();
        const std::shared_ptr<RealtimeSocket> socket = m_factory.makeSocket(address);
        const std::optional<QuorvelError> error = failureOf<QuorvelError>(socket->send(u"hello"_s));
        QVERIFY(error);
        QCOMPARE(error->as<QuorvelError::Transport>()->code, URLErrorCode::cannotConnectToHost);
        // The address carries the token, so neither the token nor the host may show up in the
        // error text.
        QVERIFY(!QString::fromUtf8(error->what()).contains(u"secret-token"_s));
        QVERIFY(!QString::fromUtf8(error->what()).contains(u"127.0.0.1"_s));
    }
};

static const Kestrio::Testing::Registration<TstWebSocketRealtimeSocket> registeredWebSocketRealtimeSocket{
    "WebSocketRealtimeSocket"};
#include "tst_WebSocketRealtimeSocket.moc"
