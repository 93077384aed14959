/*
 * Tests how a typed host becomes a server profile by way of at most two requests: first the
 * server's own description, then a health probe. Answers are queued on a scripted transport before
 * discovery starts and are used up in that order, so their order in a test matters. A usable
 * description shapes the profile or refuses password sign-in; an unusable one makes discovery fall
 * back to a profile built from the host. The health probe then decides whether the server counts
 * as reachable. The transport also records the requests, which lets tests check what was asked and
 * what was not.
 */
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Accounts/ServerDiscovery.h"
#include "QuorvelKit/Networking/URLPath.h"

#include <QJsonDocument>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Kestrio::Testing::ScriptedHTTPTransport;

namespace {

// Headers stay empty, so discovery is judged on the status and body alone.
ScriptedHTTPTransport::Answer scriptedAnswer(int status, const QByteArray &body = {})
{
    return HTTPResponse{.statusCode = status, .headers = {}, .body = body};
}

ScriptedHTTPTransport::Answer info(const QJsonObject &object)
{
    return scriptedAnswer(200, QJsonDocument(object).toJson());
}

// An error in place of a response, as when the server never answers; there is no status to look
// at.
ScriptedHTTPTransport::Answer timedOut()
{
    return QuorvelError(QuorvelError::Transport{URLErrorCode::timedOut, u"The request timed out."_s});
}

//! "profile <id> <name>" or the failure's name, so that table rows read as text.
QString describe(const ServerDiscovery::Result &result)
{
    if (const auto *profile = std::get_if<ServerProfile>(&result))
        return u"profile "_s + profile->id() + u' ' + profile->displayName();
    // Having no default lets the compiler warn about a new failure value. The last case leaves the
    // switch so that the function ends in a return on each path.
    switch (std::get<ServerDiscovery::Failure>(result)) {
    case ServerDiscovery::Failure::isDefaultServer:
        return u"isDefaultServer"_s;
    case ServerDiscovery::Failure::unreachable:
        return u"unreachable"_s;
    case ServerDiscovery::Failure::passwordLoginDisabled:
        break;
    }
    return u"passwordLoginDisabled"_s;
}

} // namespace

class TstServerDiscovery : public QObject {
    Q_OBJECT

private:
    // Shared between the test, which queues answers and reads the requests, and the discovery
    // object, which sends them.
    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    // Starts a new discovery on the current transport and waits for its end, so tests can treat it
    // as a plain call. The name defaults to "Acme", which is why that name turns up in expected
    // results.
    ServerDiscovery::Result discover(const QString &host, const std::optional<QString> &name = u"Acme"_s,
                                     std::stop_token stop = {})
    {
        return Kestrio::Testing::waitForTask(
            ServerDiscovery(m_transport).discover({.host = host, .suggestedName = name}, std::move(stop)));
    }

    QStringList requestedURLs() const
    {
        QStringList urls;
        for (const HTTPRequest &request : m_transport->requests())
            urls.append(request.method + u' ' + request.url.toString());
        return urls;
    }

private slots:
    // A new transport for each test and row, so that no unused answer or recorded request carries
    // over.
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    void neverConnectsTheProductServer_data()
    {
        QTest::addColumn<QString>("host");
        // The first related host serves the API and the last one is the site; both must be
        // recognised as the product.
        const QStringList productHosts = ServerProfile::product().relatedHosts();
        QTest::newRow("API host in capitals") << productHosts.first().toUpper();
        QTest::newRow("site host with 443") << productHosts.last() + u":443"_s;
        // Blanks, capitals and :443 must be tidied away before the comparison, or these spellings
        // would get past it.
        QTest::newRow("with blanks") << u" "_s + productHosts.first() + u"\n"_s;
    }
    void neverConnectsTheProductServer()
    {
        QFETCH(QString, host);
        QCOMPARE(describe(discover(host)), u"isDefaultServer"_s);
        // The answer is known from the host alone, so nothing may be sent; no answer is queued
        // either.
        QVERIFY(m_transport->requests().isEmpty());
    }

    void keepsWhatTheServerSaysOfItsOwnSite()
    {
        m_transport->enqueue(info({
            {u"version"_s, 2},
            {u"apiBaseUrl"_s, u"https://api.acme.com"_s},
            {u"relatedHosts"_s,
             QJsonArray{u" Files.ACME.com "_s, u"evil.example"_s, u"cdn.acme.com/x"_s, u"ann@acme.com"_s,
                        u"files.acme.com"_s}},
            {u"tokenEndpoint"_s, u"https://auth.acme.com/oauth/token"_s},
            {u"wsUrl"_s, u"wss://rt.acme.com/ws"_s},
            {u"storagePublicBases"_s,
             QJsonArray{u"http://files.acme.com/a/"_s, u"https://files.acme.com/r2/"_s, u"https://other.example/x/"_s}},
            {u"siteUrl"_s, u"https://www.acme.com:443/en?x=1"_s},
            {u"somethingNew"_s, true},
        }));
        // Answers the health probe, which comes after the description.
        m_transport->enqueue(scriptedAnswer(200));

        const ServerDiscovery::Result result = discover(u"api.acme.com"_s);
        const auto *profile = std::get_if<ServerProfile>(&result);
        QVERIFY(profile);
        QCOMPARE(profile->kind(), ServerProfile::Kind::custom);
        QCOMPARE(profile->apiBaseURL(), QUrl(u"https://api.acme.com"_s));
        // The server's own host comes first, then the listed one, then the hosts taken from
        // tokenEndpoint and wsUrl.
        QCOMPARE(profile->relatedHosts(),
                 (QStringList{u"api.acme.com"_s, u"files.acme.com"_s, u"auth.acme.com"_s, u"rt.acme.com"_s}));
        // One base is dropped for http and one for its foreign site.
        QCOMPARE(profile->storagePublicBases(), QStringList{u"https://files.acme.com/r2/"_s});
        // The site is reduced to its origin: :443, /en and ?x=1 are removed.
        QCOMPARE(profile->webSiteURL(), std::optional(QUrl(u"https://www.acme.com"_s)));
        QCOMPARE(profile->displayName(), u"Acme"_s);

        QCOMPARE(
            requestedURLs(),
            (QStringList{u"GET https://api.acme.com/api/v1/app/server-info"_s, u"GET https://api.acme.com/healthz"_s}));
        for (const HTTPRequest &request : m_transport->requests()) {
            // Comparing the whole header list shows that nothing but Accept is sent along.
            QCOMPARE(request.headers, (HTTPHeaders{{u"Accept"_s, u"application/json"_s}}));
            QCOMPARE(request.body, std::nullopt);
        }
    }

    void ignoresAddressesOverOtherSchemes()
    {
        // Calls the conversion directly, with no transport involved. Addresses over http or ws are
        // passed over singly and the profile is still made, with the host as its name because none
        // is given.
        ServerInfo info;
        info.apiBaseUrl = u"https://api.acme.com"_s;
        info.tokenEndpoint = u"http://auth.acme.com/oauth/token"_s;
        info.wsUrl = u"ws://rt.acme.com/ws"_s;
        info.siteUrl = u"http://www.acme.com"_s;
        const std::optional<ServerProfile> profile = ServerDiscovery::profileFromInfo(info, u"api.acme.com"_s, {});
        QVERIFY(profile);
        QCOMPARE(profile->relatedHosts(), QStringList{u"api.acme.com"_s});
        QCOMPARE(profile->webSiteURL(), std::nullopt);
        QCOMPARE(profile->displayName(), u"api.acme.com"_s);
    }

    void fallsBackWhenTheDescriptionIsUnusable_data()
    {
        QTest::addColumn<ScriptedHTTPTransport::Answer>("serverInfo");
        const QString product = ServerProfile::product().apiBaseURL().toString();
        // The body would be usable, but a description counts only with status 200.
        QTest::newRow("201") << scriptedAnswer(201, "{\"apiBaseUrl\":\"https://help.acme.com\"}");
        QTest::newRow("redirect, not followed") << scriptedAnswer(302);
        QTest::newRow("server error") << scriptedAnswer(500);
        QTest::newRow("no answer") << timedOut();
        QTest::newRow("not JSON") << scriptedAnswer(200, "<html>");
        QTest::newRow("no apiBaseUrl") << info({{u"passwordLogin"_s, false}});
        // A version that is not a whole number discards the entire description, even with a good
        // apiBaseUrl beside it.
        QTest::newRow("fractional version")
            << info({{u"version"_s, 1.5}, {u"apiBaseUrl"_s, u"https://help.acme.com"_s}});
        // The false for passwordLogin must have no effect here: an unusable description is dropped
        // as a whole, so the result is a profile and not passwordLoginDisabled.
        QTest::newRow("apiBaseUrl on another site")
            << info({{u"apiBaseUrl"_s, u"https://help.other.example"_s}, {u"passwordLogin"_s, false}});
        QTest::newRow("apiBaseUrl with a path") << info({{u"apiBaseUrl"_s, u"https://help.acme.com/v1"_s}});
        QTest::newRow("apiBaseUrl over http") << info({{u"apiBaseUrl"_s, u"http://help.acme.com"_s}});
        // A server cannot pass itself off as the product; its claim is ignored and it stays a
        // custom server under its own address.
        QTest::newRow("apiBaseUrl on the product server") << info({{u"apiBaseUrl"_s, product}});
    }
    void fallsBackWhenTheDescriptionIsUnusable()
    {
        QFETCH(ScriptedHTTPTransport::Answer, serverInfo);
        m_transport->enqueue(serverInfo);
        m_transport->enqueue(scriptedAnswer(200));
        // The port shows where the fallback comes from: the descriptions name help.acme.com
        // without one, yet profile, related host and health probe all keep :8443.
        const ServerDiscovery::Result result = discover(u"help.acme.com:8443"_s);
        QCOMPARE(describe(result), u"profile https://help.acme.com:8443 Acme"_s);
        QCOMPARE(std::get<ServerProfile>(result).relatedHosts(), QStringList{u"help.acme.com:8443"_s});
        QCOMPARE(requestedURLs().last(), u"GET https://help.acme.com:8443/healthz"_s);
    }

    void letsTheServerRefusePasswordSignIn_data()
    {
        QTest::addColumn<QJsonValue>("passwordLogin");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("requests");
        // The refusal ends discovery after the first request, so the second queued answer stays
        // unused.
        QTest::newRow("false, health not probed") << QJsonValue(false) << u"passwordLoginDisabled"_s << 1;
        QTest::newRow("true") << QJsonValue(true) << u"profile https://help.acme.com Acme"_s << 2;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << u"profile https://help.acme.com Acme"_s << 2;
    }
    void letsTheServerRefusePasswordSignIn()
    {
        QFETCH(QJsonValue, passwordLogin);
        QJsonObject description{{u"apiBaseUrl"_s, u"https://help.acme.com"_s}};
        // An undefined value stands for a missing key, which is treated like true.
        if (!passwordLogin.isUndefined())
            description.insert(u"passwordLogin"_s, passwordLogin);
        m_transport->enqueue(info(description));
        m_transport->enqueue(scriptedAnswer(200));
        QTEST(describe(discover(u"help.acme.com"_s)), "result");
        QTEST(static_cast<int>(m_transport->requests().size()), "requests");
    }

    void acceptsOnlyA200FromTheHealthProbe_data()
    {
        QTest::addColumn<ScriptedHTTPTransport::Answer>("health");
        QTest::addColumn<QString>("result");
        QTest::newRow("200 without body") << scriptedAnswer(200) << u"profile https://help.acme.com Acme"_s;
        // Other success codes do not count, and a redirect is not followed to see where it leads.
        QTest::newRow("204") << scriptedAnswer(204) << u"unreachable"_s;
        QTest::newRow("301, not followed") << scriptedAnswer(301) << u"unreachable"_s;
        QTest::newRow("500") << scriptedAnswer(500) << u"unreachable"_s;
        QTest::newRow("time-out") << timedOut() << u"unreachable"_s;
    }
    void acceptsOnlyA200FromTheHealthProbe()
    {
        QFETCH(ScriptedHTTPTransport::Answer, health);
        m_transport->enqueue(info({{u"apiBaseUrl"_s, u"https://help.acme.com"_s}}));
        m_transport->enqueue(health);
        QTEST(describe(discover(u"help.acme.com"_s)), "result");
    }

    void guessesTheSiteOfAnAPIHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("relatedHosts");
        // When the host starts with api., the domain behind it is taken for the site and added as
        // a related host.
        QTest::newRow("api. and a site") << u"api.acme.com"_s << QStringList{u"api.acme.com"_s, u"acme.com"_s};
        // The port belongs to the API host alone; the guessed site goes without it.
        QTest::newRow("api. and a site with port")
            << u"api.acme.co.uk:8443"_s << QStringList{u"api.acme.co.uk:8443"_s, u"acme.co.uk"_s};
        // Taking off api. would leave co.uk, a public suffix and not a site, so nothing is added.
        QTest::newRow("api. and a public suffix") << u"api.co.uk"_s << QStringList{u"api.co.uk"_s};
        QTest::newRow("no api. prefix") << u"help.acme.com"_s << QStringList{u"help.acme.com"_s};
    }
    void guessesTheSiteOfAnAPIHost()
    {
        QFETCH(QString, host);
        // Without a description the site can only be guessed from the host.
        m_transport->enqueue(scriptedAnswer(404));
        m_transport->enqueue(scriptedAnswer(200));
        const ServerDiscovery::Result result = discover(host, std::nullopt);
        const auto *profile = std::get_if<ServerProfile>(&result);
        QVERIFY(profile);
        QTEST(profile->relatedHosts(), "relatedHosts");
        // No name was suggested, so the host stands in, with its port if it has one.
        QCOMPARE(profile->displayName(), host);
    }

    void connectsAPlatformHostAsACustomServer()
    {
        const ServerProfile &platform = ServerProfile::platform();
        // The last related host of the platform, typed below in capitals and with :443 so that it
        // needs tidying before it is recognised.
        const QString domain = platform.relatedHosts().last();
        m_transport->enqueue(timedOut());
        m_transport->enqueue(scriptedAnswer(200));
        const ServerDiscovery::Result result = discover(domain.toUpper() + u":443"_s, u"Our platform"_s);
        const auto *profile = std::get_if<ServerProfile>(&result);
        QVERIFY(profile);
        // The addresses, hosts and storage bases are the platform's, but the kind is custom and
        // the name is the suggested one.
        QCOMPARE(profile->kind(), ServerProfile::Kind::custom);
        QCOMPARE(profile->apiBaseURL(), platform.apiBaseURL());
        QCOMPARE(profile->relatedHosts(), platform.relatedHosts());
        QCOMPARE(profile->storagePublicBases(), platform.storagePublicBases());
        QCOMPARE(profile->webSiteURL(), platform.webSiteURL());
        QCOMPARE(profile->displayName(), u"Our platform"_s);
        // The probe goes to the platform's API address, not to the domain that was typed.
        QCOMPARE(m_transport->requests().last().url, URLPath::appending(platform.apiBaseURL(), u"healthz"));
    }

    void prefersAPlatformHostsOwnDescription()
    {
        const QString domain = ServerProfile::platform().relatedHosts().last();
        // The platform's built-in addresses serve only as a fallback: a usable description wins,
        // and the profile gets the desk. address.
        m_transport->enqueue(info({{u"apiBaseUrl"_s, u"https://desk."_s + domain}}));
        m_transport->enqueue(scriptedAnswer(200));
        QCOMPARE(describe(discover(domain)), u"profile https://desk."_s + domain + u" Acme"_s);
    }

    void endsUnreachableWhenStopped()
    {
        std::stop_source stop;
        // Stop is requested before discovery starts. The two good answers queued below would
        // otherwise lead to a profile, so the result can only come from the stop.
        stop.request_stop();
        m_transport->enqueue(info({{u"apiBaseUrl"_s, u"https://help.acme.com"_s}}));
        m_transport->enqueue(scriptedAnswer(200));
        QCOMPARE(describe(discover(u"help.acme.com"_s, u"Acme"_s, stop.get_token())), u"unreachable"_s);
    }
};

static const Kestrio::Testing::Registration<TstServerDiscovery> registeredServerDiscovery{"ServerDiscovery"};
#include "tst_ServerDiscovery.moc"
