#include "KitTestValues.h"
#include "StandInFixture.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Networking/URLSessionTransport.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Kestrio::Testing::waitForTask;

class TstURLSessionTransport : public QObject {
    Q_OBJECT

private:
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;

    HTTPRequest get(const QString &path) const { return {.method = u"GET"_s, .url = m_standIn.url(path)}; }

    // Returns the error that the request ends in. Errors of other types are not caught and fail
    // the test.
    static QuorvelError failureOf(URLSessionTransport &transport, const HTTPRequest &request, std::stop_token stop = {})
    {
        try {
            (void)waitForTask(transport.send(request, std::move(stop)));
        } catch (const QuorvelError &error) {
            return error;
        }
        // Reached when the request succeeded. No test here expects a Decoding error, so this value
        // fails the comparison and its text tells why.
        return QuorvelError(QuorvelError::Decoding{u"(an answer arrived)"_s});
    }

    // A listener on 127.0.0.1: plain, or TLS with the stand-in's certificate offering HTTP/2 first.
    class Listener {
    public:
        // Sets up TLS even for a plain listener, where m_tls simply never listens. The protocols
        // are listed in order of preference, HTTP/2 before HTTP/1.1.
        Listener(bool secure, const QSslConfiguration &certificate) : m_secure(secure)
        {
            QSslConfiguration offer = certificate;
            offer.setAllowedNextProtocols(
                {QSslConfiguration::ALPNProtocolHTTP2, QSslConfiguration::NextProtocolHttp1_1});
            m_tls.setSslConfiguration(offer);
        }
        QTcpServer &server() { return m_secure ? static_cast<QTcpServer &>(m_tls) : m_plain; }
        // Valid only after listen(): the system picks a free port at that point, and serverPort()
        // is 0 before.
        [[nodiscard]] QUrl origin()
        {
            return QUrl(u"%1://127.0.0.1:%2"_s.arg(m_secure ? u"https"_s : u"http"_s).arg(server().serverPort()));
        }
        //! Calls `accepted` with each connection once it is ready for requests.
        template<typename Accepted>
        bool listen(Accepted accepted)
        {
            // Waits for pendingConnectionAvailable and not newConnection, because a QSslServer
            // queues a socket only after its handshake, and nextPendingConnection() would return
            // null before that. The sockets are children of the server and are deleted with it at
            // the latest.
            QTcpServer &listener = server();
            QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, &listener,
                             [&listener, accepted] { accepted(listener.nextPendingConnection()); });
            return listener.listen(QHostAddress::LocalHost);
        }

    private:
        bool m_secure;
        QSslServer m_tls;
        QTcpServer m_plain;
    };

    // Takes the request waiting whole in the socket's buffer, as "METHOD path body"; nothing while
    // part of it has yet to arrive.
    static std::optional<QByteArray> takeWholeRequest(QTcpSocket &socket)
    {
        // Peeking leaves the bytes in the buffer, so a request that is still incomplete is looked
        // at again, from its start, on the next readyRead.
        const QByteArray pending = socket.peek(socket.bytesAvailable());
        const qsizetype headerEnd = pending.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return std::nullopt;
        // The leading line break ties the match to the start of a header line, so the words cannot
        // match in the middle of another field.
        static const QRegularExpression lengthField(u"\r\ncontent-length: *(\\d+)"_s,
                                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch length = lengthField.match(QString::fromLatin1(pending.first(headerEnd)));
        // Without a Content-Length the body counts as empty, as for a GET.
        const qsizetype bodyLength = length.hasMatch() ? length.captured(1).toLongLong() : 0;
        // The 4 is the blank line "\r\n\r\n". For the 16-byte body {"text":"Hello"} the buffer
        // must hold headerEnd + 4 + 16 bytes before the request is taken.
        if (pending.size() < headerEnd + 4 + bodyLength)
            return std::nullopt;
        (void)socket.read(headerEnd + 4 + bodyLength);
        // Only this request was removed from the buffer; bytes of a following one stay there.
        // "POST /reply HTTP/1.1" gives "POST /reply " plus the body, so a request without a body
        // ends in a space, which the expected values have to include.
        const QList<QByteArray> requestLine = pending.first(pending.indexOf("\r\n")).split(' ');
        return requestLine.value(0) + ' ' + requestLine.value(1) + ' ' + pending.mid(headerEnd + 4, bodyLength);
    }

    static QJsonObject echoed(const HTTPResponse &response) { return QJsonDocument::fromJson(response.body).object(); }

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }

    void cleanup() { m_standIn.setCaTrusted(true); }

    void returnsErrorStatusesAsAnswers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QuorvelError>("error");
        QTest::newRow("404") << u"test/status/404"_s << 404 << QuorvelError(QuorvelError::NotFound{u"status 404"_s});
        QTest::newRow("503 with Retry-After")
            << u"test/status/503"_s << 503
            << QuorvelError(QuorvelError::Server{503, u"test_status"_s, u"status 503"_s});
        QTest::newRow("429 with Retry-After")
            << u"test/status/429"_s << 429 << QuorvelError(QuorvelError::IPRateLimited{120.0});
    }
    void returnsErrorStatusesAsAnswers()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QuorvelError, error);
        URLSessionTransport transport(m_network);
        HTTPRequest request = get(path);
        request.url.setQuery(u"retryAfter=120"_s);
        const HTTPResponse response = waitForTask(transport.send(request));
        // send() returns an error status as a normal response and does not throw; turning it into
        // an error is left to fromResponse().
        QCOMPARE(response.statusCode, status);
        QCOMPARE(response.retryAfter(), 120.0);
        QCOMPARE(QuorvelError::fromResponse(response), error);
    }

    void sendsMethodHeadersAndBodyAsGiven()
    {
        URLSessionTransport transport(m_network);
        const HTTPRequest patch{
            .method = u"PATCH"_s,
            .url = m_standIn.url(u"test/echo"_s),
            .headers = {{u"Content-Type"_s, u"application/json"_s}, {u"Authorization"_s, u"Bearer secret"_s}},
            .body = QByteArray(R"({"title":"Hello"})")};
        const QJsonObject first = echoed(waitForTask(transport.send(patch)));
        // The echo spells the method its own way, so PATCH comes back as "Patch" and DELETE as
        // "Delete".
        QCOMPARE(first.value(u"method").toString(), u"Patch"_s);
        QCOMPARE(first.value(u"body").toString(), u"{\"title\":\"Hello\"}"_s);
        QCOMPARE(first.value(u"headers")[u"authorization"].toString(), u"Bearer secret"_s);
        QCOMPARE(first.value(u"headers")[u"content-type"].toString(), u"application/json"_s);

        // The echo set a cookie; the next request must not carry it back.
        const QJsonObject second
            = echoed(waitForTask(transport.send({.method = u"DELETE"_s, .url = m_standIn.url(u"test/echo"_s)})));
        QCOMPARE(second.value(u"method").toString(), u"Delete"_s);
        QCOMPARE(second.value(u"body").toString(), QString());
        QVERIFY(!second.value(u"headers").toObject().contains(u"cookie"));
    }

    void returnsRedirectsWithoutFollowingThem()
    {
        URLSessionTransport transport(m_network);
        const HTTPResponse response = waitForTask(transport.send(get(u"test/redirect"_s)));
        // Had the redirect been followed, the status would be that of /healthz and the Location
        // header would be gone.
        QCOMPARE(response.statusCode, 302);
        QCOMPARE(response.header(u"location"), u"/healthz"_s);
    }

    void endsAHeadAnswerAtItsHeaders()
    {
        // Answers like an HTTP/1.1 server: the length of the body a GET would get, no body, and the
        // connection kept open for the next request.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, &server, [&server] {
            QTcpSocket *socket = server.nextPendingConnection();
            // The request is only peeked at, never read, which is enough for the single request
            // this test sends. Data may arrive in pieces, so the answer waits for the blank line
            // that ends the headers.
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                if (socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 5120\r\n\r\n");
            });
        });
        // A wait for the announced body would end in this watchdog's time-out.
        URLSessionTransport transport(m_network, 5s);
        const HTTPRequest probe{.method = u"HEAD"_s,
                                .url = QUrl(u"http://127.0.0.1:%1/contact"_s.arg(server.serverPort()))};
        const HTTPResponse response = waitForTask(transport.send(probe));
        QCOMPARE(response.statusCode, 200);
        // The announced length is kept as a header even though the body is empty.
        QCOMPARE(response.header(u"content-length"), u"5120"_s);
        QVERIFY(response.body.isEmpty());
    }

    void aRequestUsesTheConnectionOpenedAhead_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("HTTP") << false;
        QTest::newRow("HTTPS, HTTP/2 offered") << true;
    }
    void aRequestUsesTheConnectionOpenedAhead()
    {
        QFETCH(bool, tls);
        // Counts the connections and answers each request on the connection it came on.
        int connections = 0;
        Listener listener(tls, m_standIn.server().serverTlsConfiguration());
        QVERIFY(listener.listen([&connections](QTcpSocket *socket) {
            // Over TLS this counts finished handshakes, as Listener hands over a socket only then.
            ++connections;
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // An incomplete request gets no answer yet; the next readyRead tries again.
                if (takeWholeRequest(*socket))
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
            });
        }));
        URLSessionTransport transport(m_network);
        transport.preconnect(listener.origin());
        // The early connection must have arrived before the request is sent. Otherwise the request
        // could open a connection itself, and the count below would prove nothing.
        QTRY_COMPARE(connections, 1);

        const HTTPResponse response
            = waitForTask(transport.send({.method = u"GET"_s, .url = listener.origin().resolved(QUrl(u"/inbox"_s))}));
        QCOMPARE(response.statusCode, 200);
        // Still one: a request that could not use the waiting connection would have opened a
        // second.
        QCOMPARE(connections, 1);
    }

    void neverSendsAChangeTwice_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<std::optional<QByteArray>>("body");
        QTest::addColumn<bool>("tls");
        const std::optional<QByteArray> reply(R"({"text":"Hello"})");
        QTest::newRow("POST with a body") << u"POST"_s << reply << false;
        QTest::newRow("PATCH with a body") << u"PATCH"_s << std::optional<QByteArray>(R"({"title":"Hi"})") << false;
        QTest::newRow("POST without a body") << u"POST"_s << std::optional<QByteArray>() << false;
        // HTTP counts DELETE as idempotent, which makes it a candidate for automatic repetition;
        // here it must go out once like the others.
        QTest::newRow("DELETE") << u"DELETE"_s << std::optional<QByteArray>() << false;
        QTest::newRow("POST over TLS, HTTP/2 offered") << u"POST"_s << reply << true;
    }
    void neverSendsAChangeTwice()
    {
        QFETCH(QString, method);
        QFETCH(std::optional<QByteArray>, body);
        QFETCH(bool, tls);
        // Reads each request whole, as a server that stored it would, then drops the connection
        // before answering. Over TLS it offers HTTP/2 first, where a dropped stream could be sent
        // again; the transport must stay on HTTP/1.1.
        Listener listener(tls, m_standIn.server().serverTlsConfiguration());
        QList<QByteArray> received;
        QList<QByteArray> protocols;
        QVERIFY(listener.listen([&received, &protocols](QTcpSocket *socket) {
            // The cast gives null on a plain socket, so the list stays empty in the plain rows and
            // the HTTP/2 check at the end matters for the TLS row only.
            if (auto *secure = qobject_cast<QSslSocket *>(socket))
                protocols.append(secure->sslConfiguration().nextNegotiatedProtocol());
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &received] {
                if (const std::optional<QByteArray> request = takeWholeRequest(*socket)) {
                    // Noted before the connection is dropped, so a repeated request would show up
                    // as a second entry.
                    received.append(*request);
                    socket->disconnectFromHost();
                }
            });
        }));

        URLSessionTransport transport(m_network);
        const HTTPRequest change{.method = method,
                                 .url = listener.origin().resolved(QUrl(u"/reply"_s)),
                                 .headers = {{u"Content-Type"_s, u"application/json"_s}},
                                 .body = body};
        const QuorvelError error = failureOf(transport, change);
        QVERIFY2(error.is<QuorvelError::Transport>(), error.what());
        // The client cannot know whether the change was carried out, so it has to report the lost
        // connection and leave a repeat to its caller.
        QCOMPARE(error.as<QuorvelError::Transport>()->code, URLErrorCode::networkConnectionLost);
        // Exactly one entry is allowed. With no body the expected text ends in the space after the
        // path, as takeWholeRequest() writes it.
        QCOMPARE(received, QList<QByteArray>{method.toLatin1() + " /reply " + body.value_or(QByteArray())});
        QVERIFY(!protocols.contains(QSslConfiguration::ALPNProtocolHTTP2));
    }

    void aChangeAfterAPauseReachesTheServerOnce()
    {
        // A keep-alive server whose time-out runs out just as a request arrives on a connection that
        // idled: it drops that connection unread, as a server that closed it a moment before would.
        // Every other request is answered and the connection kept.
        constexpr qint64 keepAliveMs = 150;
        QList<QByteArray> received;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&server, &received] {
            QTcpSocket *socket = server.nextPendingConnection();
            // Not started yet and therefore invalid, so the first request on a connection is never
            // dropped. The timer has no parent; the destroyed handler frees it along with its
            // socket.
            auto *idle = new QElapsedTimer;
            connect(socket, &QObject::destroyed, socket, [idle] { delete idle; });
            connect(socket, &QTcpSocket::readyRead, socket, [socket, idle, &received] {
                // Measures the time since the last answer on this connection. The dropped request
                // is not added to the received list, so that list shows only what the server took
                // in.
                if (idle->isValid() && idle->elapsed() >= keepAliveMs) {
                    socket->abort();
                    socket->deleteLater();
                    // Without this return the code below would go on to handle a request on the
                    // aborted socket.
                    return;
                }
                if (const std::optional<QByteArray> request = takeWholeRequest(*socket)) {
                    received.append(*request);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
                    // Starts the idle time afresh after each answer.
                    idle->start();
                }
            });
        });

        URLSessionTransport transport(m_network);
        const QUrl origin(u"http://127.0.0.1:%1"_s.arg(server.serverPort()));
        const HTTPRequest inbox{.method = u"GET"_s, .url = origin.resolved(QUrl(u"/inbox"_s))};
        const HTTPRequest reply{.method = u"POST"_s,
                                .url = origin.resolved(QUrl(u"/reply"_s)),
                                .headers = {{u"Content-Type"_s, u"application/json"_s}},
                                .body = QByteArray(R"({"text":"Hello"})")};
        // Gives the status or the error text as one string, so a failed comparison shows what went
        // wrong.
        const auto outcome = [&transport](const HTTPRequest &request) {
            try {
                return QString::number(waitForTask(transport.send(request)).statusCode);
            } catch (const QuorvelError &error) {
                return QString::fromUtf8(error.what());
            }
        };
        // The first GET opens a connection, and the POST right after it falls well within the idle
        // limit.
        QCOMPARE(outcome(inbox), u"200"_s);
        QCOMPARE(outcome(reply), u"200"_s);
        // Waits 300 ms against a limit of 150. qWait() keeps processing events, so both ends of
        // the connection stay alive meanwhile.
        QTest::qWait(keepAliveMs * 2);
        // On the idled connection this POST would be dropped without an answer, and the transport
        // may not send a change again by itself. A 200 therefore means it went out on another
        // connection.
        QCOMPARE(outcome(reply), u"200"_s);
        // A read on the idled connection is simply sent again on a new one.
        QCOMPARE(outcome(inbox), u"200"_s);
        const QByteArray sent = "POST /reply {\"text\":\"Hello\"}";
        // Both POSTs appear once each, the one before the pause and the one after it.
        QCOMPARE(received, (QList<QByteArray>{"GET /inbox ", sent, sent, "GET /inbox "}));
    }

    void reportsInactivityAsTimedOut()
    {
        // The transport gives up after 200 ms without activity, and the stall path keeps its
        // answer back for longer than that.
        URLSessionTransport transport(m_network, 200ms);
        const QuorvelError error = failureOf(transport, get(u"test/stall"_s));
        QCOMPARE(error.as<QuorvelError::Transport>()->code, URLErrorCode::timedOut);
        // A time-out must stay distinct from a stop by the caller: it is no cancellation, and the
        // request may be tried again.
        QVERIFY(!error.isCancellation());
        QVERIFY(error.isRetryable());
    }

    void reportsAStopMidLoadAsCancelled()
    {
        URLSessionTransport transport(m_network);
        std::stop_source stop;
        // The delay lets the request get under way first, so the stop hits it while it waits for
        // the stalled answer.
        QTimer::singleShot(100ms, [&stop] { stop.request_stop(); });
        QCOMPARE(failureOf(transport, get(u"test/stall"_s), stop.get_token()), QuorvelError::cancelled());
    }

    void sendsNothingWhenAlreadyStopped()
    {
        URLSessionTransport transport(m_network);
        std::stop_source stop;
        // Requested before send() is called. /healthz would answer, so a transport that overlooks
        // the stop would get a response and failureOf() would return its stand-by value.
        stop.request_stop();
        QCOMPARE(failureOf(transport, get(u"healthz"_s), stop.get_token()), QuorvelError::cancelled());
    }

    void failsWhenNoAnswerArrives_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<URLErrorCode>("code");
        QTest::newRow("relative URL") << QUrl(u"api/v1/inbox"_s) << true << URLErrorCode::badURL;
        QTest::newRow("unknown scheme") << QUrl(u"gopher://127.0.0.1/"_s) << true << URLErrorCode::unsupportedURL;
        // QNetworkAccessManager can read local files itself, so the transport has to refuse the
        // scheme.
        QTest::newRow("local file") << QUrl(u"file:///etc/hostname"_s) << true << URLErrorCode::unsupportedURL;
        // Relies on nothing listening on port 1 of the local machine, so that the connection is
        // refused at once.
        QTest::newRow("nobody listening")
            << QUrl(u"https://127.0.0.1:1/"_s) << true << URLErrorCode::cannotConnectToHost;
        QTest::newRow("untrusted certificate") << QUrl() << false << URLErrorCode::secureConnectionFailed;
    }
    void failsWhenNoAnswerArrives()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, trusted);
        QFETCH(URLErrorCode, code);
        // Set before the request, so that the handshake on the new manager already meets the
        // changed trust.
        m_standIn.setCaTrusted(trusted);
        QNetworkAccessManager network; // a fresh one: no connection verified before
        URLSessionTransport transport(network);
        const HTTPRequest request{.method = u"GET"_s, .url = url.isEmpty() ? m_standIn.url(u"healthz"_s) : url};
        const QuorvelError error = failureOf(transport, request);
        // Makes sure it is a Transport error before its code is read, and prints the actual error
        // if it is not.
        QVERIFY2(error.is<QuorvelError::Transport>(), error.what());
        QCOMPARE(error.as<QuorvelError::Transport>()->code, code);
    }
};

static const Kestrio::Testing::Registration<TstURLSessionTransport> registeredURLSessionTransport{
    "URLSessionTransport"};
#include "tst_URLSessionTransport.moc"
