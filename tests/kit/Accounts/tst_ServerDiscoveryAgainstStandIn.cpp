#include "StandInFixture.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "DiscoveryRoutes.h"
#include "QuorvelKit/Accounts/ServerAddressInput.h"
#include "QuorvelKit/Accounts/ServerDiscovery.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "RequestLog.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Behaviour = StandIn::DiscoveryRoutes::Behaviour;

Q_DECLARE_METATYPE(Behaviour)

// Discovery over real TLS against the stand-in on 127.0.0.1, whose CA the fixture trusts.
class TstServerDiscoveryAgainstStandIn : public QObject {
    Q_OBJECT

private:
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    QHash<QString, qsizetype> m_requestsBefore;

    [[nodiscard]] QString host() { return u"127.0.0.1:"_s + QString::number(m_standIn.server().port()); }

    // Gives the requests since init(), because the server's log carries on across tests: with 3
    // noted before and 4 now, the answer is 1. A path that init() did not note counts from zero,
    // so its earlier requests would be included.
    [[nodiscard]] qsizetype requestsOf(const QString &path)
    {
        return m_standIn.server().requests().count(path) - m_requestsBefore.value(path);
    }

    ServerDiscovery::Result discover(const QString &typed)
    {
        const auto input = ServerAddressInput::parse(typed);
        if (!std::holds_alternative<ServerAddressInput>(input))
            qFatal("the stand-in's address does not parse");
        // The discovery is a local object, so its task has to finish inside this function;
        // waitForTask sees to that before the object goes.
        const ServerDiscovery discovery(std::make_shared<URLSessionTransport>(m_network));
        return Kestrio::Testing::waitForTask(discovery.discover(std::get<ServerAddressInput>(input)));
    }

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }

    void init()
    {
        m_standIn.server().discovery().setBehaviour({});
        for (const QString &path : {u"api/v1/app/server-info"_s, u"healthz"_s})
            m_requestsBefore.insert(path, m_standIn.server().requests().count(path));
    }

    void connectsTheServerAsItDescribesItself()
    {
        const ServerDiscovery::Result result = discover(u"https://"_s + host() + u"/some/page"_s);
        const auto *profile = std::get_if<ServerProfile>(&result);
        QVERIFY(profile);
        QCOMPARE(profile->kind(), ServerProfile::Kind::custom);
        QCOMPARE(profile->apiBaseURL(), m_standIn.baseUrl());
        // A described server brings the bare host as well as host:port. The guessed profiles
        // further down have just host:port and no storage bases, which tells the two kinds apart.
        QCOMPARE(profile->relatedHosts(), (QStringList{host(), u"127.0.0.1"_s}));
        QCOMPARE(profile->storagePublicBases(),
                 QStringList{m_standIn.server().storageUrl().toString() + u"/bucket/"_s});
        QCOMPARE(profile->webSiteURL(), std::optional(m_standIn.baseUrl()));
        QCOMPARE(profile->displayName(), host());
        QCOMPARE(requestsOf(u"api/v1/app/server-info"_s), 1);
        QCOMPARE(requestsOf(u"healthz"_s), 1);
    }

    void answersEachFailure_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("healthProbes");
        Behaviour unavailable;
        unavailable.serverInfoStatus = 503;
        Behaviour foreign;
        foreign.apiBaseUrl = u"https://api.elsewhere.example"_s;
        Behaviour passwordLoginOff;
        passwordLoginOff.passwordLogin = false;
        Behaviour unhealthy;
        unhealthy.healthStatus = 500;
        Behaviour redirecting;
        redirecting.redirect = true;
        QTest::newRow("server-info 503: the host is guessed") << unavailable << u"profile"_s << 1;
        QTest::newRow("server-info on a foreign site: the host is guessed") << foreign << u"profile"_s << 1;
        // The answer from server-info settles this case, so healthz is not asked and the probe
        // count is 0.
        QTest::newRow("password sign-in off") << passwordLoginOff << u"passwordLoginDisabled"_s << 0;
        // A good server-info answer is not enough: healthz must pass too before a profile comes
        // out.
        QTest::newRow("healthz 500") << unhealthy << u"unreachable"_s << 1;
        QTest::newRow("redirects are not followed") << redirecting << u"unreachable"_s << 1;
    }
    void answersEachFailure()
    {
        QFETCH(Behaviour, behaviour);
        QFETCH(QString, result);
        QFETCH(int, healthProbes);
        m_standIn.server().discovery().setBehaviour(behaviour);

        const ServerDiscovery::Result discovered = discover(host());
        if (const auto *profile = std::get_if<ServerProfile>(&discovered)) {
            QCOMPARE(u"profile"_s, result);
            QCOMPARE(profile->apiBaseURL(), m_standIn.baseUrl());
            QCOMPARE(profile->relatedHosts(), QStringList{host()});
            QVERIFY(profile->storagePublicBases().isEmpty());
        } else {
            // Failure values other than passwordLoginDisabled are read as unreachable here.
            const bool disabled
                = std::get<ServerDiscovery::Failure>(discovered) == ServerDiscovery::Failure::passwordLoginDisabled;
            QCOMPARE(disabled ? u"passwordLoginDisabled"_s : u"unreachable"_s, result);
        }
        QCOMPARE(requestsOf(u"api/v1/app/server-info"_s), 1);
        QCOMPARE(requestsOf(u"healthz"_s), healthProbes);
    }
};

static const Kestrio::Testing::Registration<TstServerDiscoveryAgainstStandIn> registeredServerDiscoveryAgainstStandIn{
    "ServerDiscoveryAgainstStandIn"};
#include "tst_ServerDiscoveryAgainstStandIn.moc"
