/*
 * Checks how an account router hands out one authentication manager per account id and when it
 * replaces one. Each test gets a fresh router whose factory notes the id and base address of every
 * manager it builds. The tests then record servers, switch the active account or remove accounts,
 * and compare the returned pointers to tell a kept manager from a rebuilt one. The last test reads
 * the same router through a source bound to one id.
 */
#include "AuthTestSupport.h"
#include "ScriptedHTTPTransport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/AccountAuthRouter.h"
#include "QuorvelKit/Networking/AccountBoundAuthSource.h"

#include <QTest>

using namespace AuthTest;
using namespace Quorvel;

class TstAccountAuthRouter : public QObject {
    Q_OBJECT

private:
    QList<QPair<QString, QUrl>> m_built;
    std::shared_ptr<AccountAuthRouter> m_router;

private slots:
    void init()
    {
        // The test object outlives each single test, so builds noted by an earlier one would
        // otherwise still be in the list.
        m_built.clear();
        auto transport = std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>();
        // The factory holds the transport by value, which keeps it alive for every manager built
        // later. Each manager gets a token store of its own, so accounts share no tokens.
        m_router = std::make_shared<AccountAuthRouter>([this, transport](const QString &id, const QUrl &apiBase) {
            m_built.append({id, apiBase});
            return AuthManager::create(transport, std::make_shared<InMemoryTokenStore>(), apiBase);
        });
    }

    void answersTheActiveAccount()
    {
        QCOMPARE(quorvelErrorOf(m_router->authManager()), QuorvelError(QuorvelError::SessionExpired{}));
        m_router->setActiveAccount(u"a"_s);
        const std::shared_ptr<AuthManager> manager = waitForTask(m_router->authManager());
        QCOMPARE(manager, m_router->manager(u"a"_s));
        QVERIFY(m_router->manager(u"b"_s) != manager);
        m_router->reset();
        QCOMPARE(quorvelErrorOf(m_router->authManager()), QuorvelError(QuorvelError::SessionExpired{}));
    }

    void buildsForTheProductServerWithoutRecordingIt()
    {
        const std::shared_ptr<AuthManager> manager = m_router->manager(u"a"_s);
        // Comparing the whole list also proves that the factory ran exactly once.
        QCOMPARE(m_built, (QList<QPair<QString, QUrl>>{{u"a"_s, ServerProfile::product().apiBaseURL()}}));
        QCOMPARE(manager->server(), ServerProfile::product());
        QCOMPARE(m_router->server(u"a"_s), std::nullopt);
        QCOMPARE(m_router->serverURL(u"a"_s), std::nullopt);
    }

    void rebuildsOnlyForAnotherServer()
    {
        m_router->setServer(u"a"_s, helpDesk());
        const std::shared_ptr<AuthManager> first = m_router->manager(u"a"_s);
        // A profile made anew from the help desk's address must count as the same server, so the
        // cached manager, and any session state in it, stays.
        m_router->setServer(u"a"_s, ServerProfile::fallbackCustom(QUrl(u"https://help.example.com"_s)));
        QCOMPARE(m_router->manager(u"a"_s), first);

        m_router->setServer(u"a"_s, ServerProfile::fallbackCustom(QUrl(u"https://desk.example.org"_s)));
        const std::shared_ptr<AuthManager> second = m_router->manager(u"a"_s);
        // The test still holds the first manager, so its address cannot be reused and differing
        // pointers really mean a rebuild.
        QVERIFY(second != first);
        QCOMPARE(second->serverURL(), QUrl(u"https://desk.example.org"_s));
        QCOMPARE(m_router->serverURL(u"a"_s), QUrl(u"https://desk.example.org"_s));
    }

    // A manager made before any server was recorded talks to the product's server: it must not
    // survive the account's custom server being recorded, or the token would go there.
    void dropsAManagerBuiltForTheFallbackServer()
    {
        const std::shared_ptr<AuthManager> fallback = m_router->manager(u"a"_s);
        // Recording the product server names the server the fallback manager already uses, so
        // nothing is rebuilt; only the custom server below forces that.
        m_router->setServer(u"a"_s, ServerProfile::product());
        QCOMPARE(m_router->manager(u"a"_s), fallback);
        m_router->setServer(u"a"_s, helpDesk());
        QCOMPARE(m_router->manager(u"a"_s)->server(), helpDesk());
    }

    void removesAccountsButKeepsTheirServers()
    {
        m_router->setServer(u"a"_s, helpDesk());
        m_router->setActiveAccount(u"b"_s);
        const std::shared_ptr<AuthManager> first = m_router->manager(u"a"_s);
        // Removing an account that is not active leaves the active one alone; removing the active
        // one, further down, leaves none.
        m_router->removeAccount(u"a"_s);
        QCOMPARE(m_router->activeAccountId(), u"b"_s);
        QVERIFY(m_router->manager(u"a"_s) != first);
        QCOMPARE(m_router->server(u"a"_s), helpDesk());
        m_router->removeAccount(u"b"_s);
        QCOMPARE(m_router->activeAccountId(), std::nullopt);
    }

    void bindsASourceToOneAccount()
    {
        m_router->setActiveAccount(u"a"_s);
        AccountBoundAuthSource bound(m_router, u"b"_s);
        QCOMPARE(waitForTask(bound.authManager()), m_router->manager(u"b"_s));
        // An id the router has never met still gets a manager, built on demand, instead of an
        // error.
        AccountBoundAuthSource unseen(m_router, u"never-seen"_s);
        QVERIFY(waitForTask(unseen.authManager()) != nullptr);
    }
};

static const Kestrio::Testing::Registration<TstAccountAuthRouter> registeredAccountAuthRouter{"AccountAuthRouter"};
#include "tst_AccountAuthRouter.moc"
