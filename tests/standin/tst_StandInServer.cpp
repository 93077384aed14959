#include "RealtimeHub.h"
#include "StandInFixture.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using Kestrio::Testing::StandInFixture;
using namespace Qt::Literals::StringLiterals;

class TstStandInServer : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;

    // Spins the event loop until the reply finishes or 10 seconds pass. The caller owns the
    // result; on a timeout it comes back unfinished, with no status attribute, so a status check
    // reads 0 and fails.
    QNetworkReply *get(QNetworkAccessManager &network, const QString &path)
    {
        QNetworkRequest request(m_standIn.url(path));
        auto *reply = network.get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // A reply that has already finished will not emit again, and waiting for it would use up
        // the full 10 seconds.
        if (!reply->isFinished())
            finished.wait(10000);
        return reply;
    }

private slots:
    // A failure here makes Qt Test skip the remaining test functions.
    void initTestCase() { QVERIFY(m_standIn.start()); }

    // Runs even when a test returns early from a failed check, so distrust of the CA cannot leak
    // into the next test.
    void cleanup() { m_standIn.setCaTrusted(true); }

    void answersHealthOverVerifiedTls()
    {
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(get(network, QStringLiteral("healthz")));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    }

    void refusesTlsWhenTheCaIsNotTrusted()
    {
        m_standIn.setCaTrusted(false);
        // A new manager has no open connection to reuse, which forces a fresh handshake under the
        // changed trust.
        QNetworkAccessManager network;
        QSignalSpy sslErrors(&network, &QNetworkAccessManager::sslErrors);
        std::unique_ptr<QNetworkReply> reply(get(network, QStringLiteral("healthz")));
        QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
        QVERIFY(!sslErrors.isEmpty());
    }

    void describesItselfWithItsOwnAddresses()
    {
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(get(network, QStringLiteral("api/v1/app/server-info")));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const auto info = QJsonDocument::fromJson(reply->readAll()).object();
        QCOMPARE(info.value(QStringLiteral("apiBaseUrl")).toString(), m_standIn.baseUrl().toString());
        QCOMPARE(info.value(QStringLiteral("wsUrl")).toString(), m_standIn.webSocketUrl().toString());
        QCOMPARE(info.value(QStringLiteral("passwordLogin")).toBool(), true);
        // Compares the whole array, so an extra base or a missing trailing slash fails.
        QCOMPARE(info.value(QStringLiteral("storagePublicBases")).toArray(),
                 QJsonArray{m_standIn.server().storageUrl().toString() + u"/bucket/"_s});
    }

    void answersUnknownPathsWithNotFound()
    {
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(get(network, QStringLiteral("api/v1/nothing-here")));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    }

    void acceptsWebSocketsOverTls()
    {
        QWebSocket socket;
        QSignalSpy connected(&socket, &QWebSocket::connected);
        // Must exist before the socket opens, or the server's signal could be missed.
        QSignalSpy accepted(&m_standIn.server(), &StandIn::StandInServer::webSocketConnected);
        QUrl url = m_standIn.webSocketUrl();
        url.setQuery(u"token="_s + m_standIn.server().realtime().issueToken(u"ws-harbor"_s, u"agent-1"_s));
        socket.open(url);
        QVERIFY(connected.wait(10000));
        // Client and server report the connection separately, so the server side is polled.
        QTRY_COMPARE(accepted.size(), 1);
        QCOMPARE(m_standIn.server().webSocketCount(), 1);
        socket.close();
        // Closing is asynchronous; the count drops only once the server has handled it.
        QTRY_COMPARE(m_standIn.server().webSocketCount(), 0);
    }

    void refusesABrokenSeed()
    {
        StandInFixture broken;
        StandIn::StandInServer::Options options;
        options.seedPath = QStringLiteral(":/no/such/seed.json");
        // The reason the stand-in gives must name the seed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not start: .*seed")));
        // The expected warning is registered beforehand; if it never appears, the test fails even
        // though start returned false.
        QVERIFY(!broken.start(options));
    }
};

static const Kestrio::Testing::Registration<TstStandInServer> registeredStandInServer{"StandInServer"};
#include "tst_StandInServer.moc"
