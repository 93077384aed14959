#include "AuthTestSupport.h"
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/FixedAuthSource.h"
#include "QuorvelKit/Realtime/WsTokenAPI.h"
#include "QuorvelKit/Realtime/WsTokenGrant.h"

#include <QJsonDocument>
#include <QTest>
#include <QUrlQuery>

using namespace Quorvel;
using namespace AuthTest;
using Kestrio::Testing::ScriptedHTTPTransport;

namespace {

QByteArray grantBody(const QString &wsUrl, const QString &token = u"tok-1"_s)
{
    return QJsonDocument(WsTokenGrant{token, wsUrl, std::nullopt}.toJson()).toJson(QJsonDocument::Compact);
}

} // namespace

class TstWsTokenAPI : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    std::optional<WsTokenAPI> m_api;

private slots:
    void init()
    {
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        const auto manager
            = AuthManager::create(m_transport, std::make_shared<Quorvel::InMemoryTokenStore>(tokens(u"access-1"_s)),
                                  helpDesk(), [] { return fixedNow(); });
        m_api.emplace(APIClient(m_transport, std::make_shared<FixedAuthSource>(manager), std::nullopt,
                                std::make_shared<FixedAIConsent>(false)));
    }

    void grantsDecodeAndEncode()
    {
        const auto grant = QuorvelJSON::decode<WsTokenGrant>("{\"token\":\"t\",\"wsUrl\":\"wss://h\",\"kind\":null}");
        QCOMPARE(grant, (WsTokenGrant{u"t"_s, u"wss://h"_s, std::nullopt}));
        QCOMPARE(WsTokenGrant({u"t"_s, u"wss://h"_s, u"agent"_s}).toJson(),
                 (QJsonObject{{u"token"_s, u"t"_s}, {u"wsUrl"_s, u"wss://h"_s}, {u"kind"_s, u"agent"_s}}));
    }

    void buildsTheSocketURL_data()
    {
        QTest::addColumn<QString>("wsUrl");
        QTest::addColumn<QString>("token");
        QTest::addColumn<std::optional<QUrl>>("url");

        const auto url = [](const QString &text) { return std::optional(QUrl(text, QUrl::StrictMode)); };
        QTest::newRow("no path") << u"wss://rt.example.com"_s << u"t1"_s
                                 << url(u"wss://rt.example.com/v1/ws?token=t1"_s);
        QTest::newRow("one trailing slash")
            << u"wss://rt.example.com/base/"_s << u"t1"_s << url(u"wss://rt.example.com/base/v1/ws?token=t1"_s);
        QTest::newRow("two trailing slashes")
            << u"wss://rt.example.com/base//"_s << u"t1"_s << url(u"wss://rt.example.com/base//v1/ws?token=t1"_s);
        QTest::newRow("own query replaced")
            << u"wss://rt.example.com/x?token=old&a=1"_s << u"t1"_s << url(u"wss://rt.example.com/x/v1/ws?token=t1"_s);
        QTest::newRow("token with reserved characters") << u"wss://rt.example.com"_s << u"a+b/c=d&e"_s
                                                        << url(u"wss://rt.example.com/v1/ws?token=a%2Bb%2Fc%3Dd%26e"_s);
        QTest::newRow("surrounding white space") << u" wss://rt.example.com "_s << u"t1"_s << std::optional<QUrl>();
    }

    void buildsTheSocketURL()
    {
        QFETCH(QString, wsUrl);
        QFETCH(QString, token);
        QFETCH(std::optional<QUrl>, url);
        const std::optional<QUrl> built = WsTokenGrant{token, wsUrl, std::nullopt}.socketURL();
        QCOMPARE(built, url);
        if (built)
            QCOMPARE(QUrlQuery(*built).queryItemValue(u"token"_s, QUrl::FullyDecoded), token);
    }

    void asksTheAccountsServer()
    {
        m_transport->enqueue(answer(200, grantBody(u"wss://help.example.com/"_s)));
        const QUrl url = waitForTask(m_api->socketURL());
        QCOMPARE(url, QUrl(u"wss://help.example.com/v1/ws?token=tok-1"_s));
        const HTTPRequest sent = m_transport->requests().constFirst();
        QCOMPARE(sent.method, u"POST"_s);
        QCOMPARE(sent.url, QUrl(u"https://help.example.com/api/v1/internal/ws-token"_s));
        QCOMPARE(sent.body, std::nullopt);
    }

    void refusesWhatItCannotUse_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<QuorvelError>("error");

        const auto badURL = [](const QString &text) {
            return QuorvelError(QuorvelError::Transport{URLErrorCode::badURL, text});
        };
        const auto foreign = [&](const QString &wsUrl) {
            return badURL(u"WS 地址 "_s + wsUrl + u" 不属于这个账号的服务器 https://help.example.com"_s);
        };
        QTest::newRow("plain ws") << answer(200, grantBody(u"ws://help.example.com"_s))
                                  << foreign(u"ws://help.example.com"_s);
        QTest::newRow("another host") << answer(200, grantBody(u"wss://evil.example.net"_s))
                                      << foreign(u"wss://evil.example.net"_s);
        QTest::newRow("white space") << answer(200, grantBody(u" wss://help.example.com"_s))
                                     << badURL(u"WS 地址无法解析:  wss://help.example.com"_s);
        QTest::newRow("status") << answer(500, R"({"error":{"code":"boom","message":"Boom"}})")
                                << QuorvelError::fromResponse(
                                       answer(500, R"({"error":{"code":"boom","message":"Boom"}})"));
    }

    void refusesWhatItCannotUse()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(QuorvelError, error);
        m_transport->enqueue(response);
        const QuorvelError thrown = quorvelErrorOf(m_api->socketURL());
        QCOMPARE(thrown, error);
        // The token never shows in what is thrown.
        QVERIFY(!QString::fromUtf8(thrown.what()).contains(u"tok-1"_s));
    }

    void sendsTheTokenOnlyToTheAccountsHost_data()
    {
        QTest::addColumn<QString>("wsUrl");
        QTest::addColumn<std::optional<QUrl>>("opened");

        const auto url = [](const QString &text) { return std::optional(QUrl(text, QUrl::StrictMode)); };
        QTest::newRow("upper-case scheme and host")
            << u"WSS://HELP.EXAMPLE.COM"_s << url(u"wss://help.example.com/v1/ws?token=tok-1"_s);
        QTest::newRow("the default port written out")
            << u"wss://help.example.com:443/"_s << url(u"wss://help.example.com:443/v1/ws?token=tok-1"_s);
        QTest::newRow("another port") << u"wss://help.example.com:8443"_s << std::optional<QUrl>();
        QTest::newRow("upper-case host, another port") << u"WSS://HELP.EXAMPLE.COM:444"_s << std::optional<QUrl>();
        QTest::newRow("user-info before the host")
            << u"wss://evil.example.net@help.example.com"_s << std::optional<QUrl>();
        QTest::newRow("the host as user-info") << u"wss://help.example.com@evil.example.net"_s << std::optional<QUrl>();
        QTest::newRow("the host and port as user-info")
            << u"wss://help.example.com:443@evil.example.net"_s << std::optional<QUrl>();
        QTest::newRow("a longer host") << u"wss://help.example.com.evil.example.net"_s << std::optional<QUrl>();
    }

    void sendsTheTokenOnlyToTheAccountsHost()
    {
        QFETCH(QString, wsUrl);
        QFETCH(std::optional<QUrl>, opened);
        m_transport->enqueue(answer(200, grantBody(wsUrl)));
        if (opened) {
            QCOMPARE(waitForTask(m_api->socketURL()), *opened);
            return;
        }
        const QuorvelError thrown = quorvelErrorOf(m_api->socketURL());
        QVERIFY2(thrown.is<QuorvelError::Transport>(), thrown.what());
        QCOMPARE(thrown.as<QuorvelError::Transport>()->code, URLErrorCode::badURL);
        QVERIFY(!QString::fromUtf8(thrown.what()).contains(u"tok-1"_s));
    }

    void aBodyWithoutTokenFailsDecoding()
    {
        m_transport->enqueue(answer(200, "{\"wsUrl\":\"wss://help.example.com\"}"));
        const QuorvelError thrown = quorvelErrorOf(m_api->socketURL());
        QVERIFY(thrown.is<QuorvelError::Decoding>());
        QVERIFY(thrown.as<QuorvelError::Decoding>()->message.startsWith(
            u"解析 POST api/v1/internal/ws-token 的响应失败: "_s));
    }
};

static const Kestrio::Testing::Registration<TstWsTokenAPI> registeredWsTokenAPI{"WsTokenAPI"};
#include "tst_WsTokenAPI.moc"
