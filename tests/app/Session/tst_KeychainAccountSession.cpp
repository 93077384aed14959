/*
 * Signs two accounts in over a keyring that can be made to fail, then checks that a restart still
 * finds both. Logins are answered by a scripted transport, ids come from a counter and the time
 * from a fixed clock, so the results are exact. init() leaves id-1 and id-2 stored; a test then
 * breaks the keyring, acts, and ends in expectBothAccountsAfterARestart(), which heals the keyring
 * and restores through a new store.
 */
#include "AccountTestSupport.h"
#include "FlakyKeychain.h"
#include "ScriptedHTTPTransport.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Accounts/AccountSessionStore.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "Session/KeychainAccountVault.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using AccountTest::ids;
using AppTest::FlakyKeychain;
using Kestrio::KeychainAccountVault;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

namespace {

// Handed out as the current time throughout, so tokens that last 900 seconds do not run out during
// a test.
const QDateTime now(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// TENANT and ENDPOINT are replaced in loginAnswer(): ws-1 gives access-ws-1 and refresh-ws-1, with
// ws-1 as both tenant id and slug.
const QByteArray loginAnswerTemplate = R"({
  "accessToken": "access-TENANT", "refreshToken": "refresh-TENANT", "tokenType": "Bearer", "expiresIn": 900,
  "scope": "agent", "refresh": {"endpoint": "ENDPOINT", "clientId": "desk", "grantType": "refresh_token"},
  "device": {"id": "d1", "name": "Desk"},
  "user": {"id": "u1", "email": "mira@harbor.test", "role": "OWNER", "tenantId": "TENANT", "tenantSlug": "TENANT",
           "isPlatformAdmin": false}
})";

HTTPResponse loginAnswer(const QString &tenant)
{
    // The address is filled in here: moc would read its "//" as the start of a comment.
    return {.statusCode = 200,
            .headers = {},
            .body = QByteArray(loginAnswerTemplate)
                        .replace("TENANT", tenant.toUtf8())
                        .replace("ENDPOINT", "https://help.example.com/api/oauth/token")};
}

const DeviceInfo device{.installId = u"install-1"_s,
                        .name = u"Desk"_s,
                        .model = std::nullopt,
                        .platform = u"linux"_s,
                        .appVersion = std::nullopt};

} // namespace

// The session's accounts in the real keyring: whatever the keyring does, a restart shows them all.
class TstKeychainAccountSession : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<FlakyKeychain> m_keychain;
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    std::shared_ptr<AccountSessionStore> m_store;
    // Runs on across restart(), so a new store does not give out an id that is already taken;
    // init() sets it back to 0.
    int m_lastId = 0;

    //! A new store over the same keyring, as after a restart.
    void restart()
    {
        m_store = AccountSessionStore::create(
            std::make_shared<KeychainAccountVault>(m_keychain),
            [transport = m_transport](std::shared_ptr<TokenStore> store, const QUrl &apiBaseURL) {
                return AuthManager::create(transport, std::move(store), apiBaseURL, [] { return now; });
            },
            [] { return now; }, [this] { return u"id-%1"_s.arg(++m_lastId); });
    }

    //! A sign-in; `revocations` answers follow the login's for the tokens a failure revokes.
    QCoro::Task<AccountSessionStore::SignInResult> signIn(const QString &tenant, int revocations = 0)
    {
        // This is no coroutine: the answers are queued at the call, before the store's task is
        // handed on, and the login's must come first.
        m_transport->enqueue(loginAnswer(tenant));
        for (int revocation = 0; revocation < revocations; ++revocation)
            m_transport->enqueue(HTTPResponse{.statusCode = 200, .headers = {}, .body = "{}"});
        return m_store->signIn(u"mira@harbor.test"_s, u"pw"_s, std::nullopt, std::nullopt,
                               ServerProfile::fallbackCustom(QUrl(u"https://help.example.com"_s)), device);
    }

    void expectBothAccountsAfterARestart()
    {
        // Healing comes first, or the restore below would meet the failures the test switched on.
        m_keychain->heal();
        restart();
        const AccountSessionStore::RestoreResult restored = waitForTask(m_store->restore());
        QCOMPARE(restored.storageProblem, std::nullopt);
        QCOMPARE(ids(m_store->registry()), (QStringList{u"id-1"_s, u"id-2"_s}));
        for (const QString &id : {u"id-1"_s, u"id-2"_s})
            QCOMPARE(waitForTask(m_store->authManager(id)->storedTokens()), Quorvel::AuthManager::StoredTokens::stored);
    }

private slots:
    void init()
    {
        m_keychain = FlakyKeychain::overSecretService();
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        m_lastId = 0;
        restart();
        waitForTask(m_store->restore());
        // The order matters: ws-1 becomes id-1 and ws-2 becomes id-2, the ids checked after a
        // restart.
        waitForTask(signIn(u"ws-1"_s));
        waitForTask(signIn(u"ws-2"_s));
        m_keychain->forgetChanges();
    }

    void cleanup() { waitForTask(m_keychain->removeWrittenItems()); }

    void aLockedKeyringAtStartLosesNothing()
    {
        m_keychain->failReads = true;
        restart();

        const AccountSessionStore::RestoreResult restored = waitForTask(m_store->restore());
        QVERIFY(restored.storageProblem);
        QCOMPARE(restored.activeAccount, std::nullopt);
        // With the stored list unread, a sign-in has to fail: saving a list with ws-3 alone would
        // overwrite the two accounts. The empty list of changes shows that nothing was touched.
        QVERIFY_THROWS_EXCEPTION(std::exception, waitForTask(signIn(u"ws-3"_s)));
        QCOMPARE(m_keychain->changes(), QStringList());

        expectBothAccountsAfterARestart();
    }

    void aKeyringThatCannotWriteLosesNothing()
    {
        restart();
        // Restored while the keyring still works, so the store knows both accounts and only later
        // changes fail to be kept.
        QVERIFY(waitForTask(m_store->restore()).activeAccount);
        m_keychain->failWrites = true;
        m_keychain->failRemoves = true;

        // The login itself succeeds, but its account cannot be stored, so its tokens are revoked;
        // the 1 queues the answer to that request.
        QVERIFY_THROWS_EXCEPTION(std::exception, waitForTask(signIn(u"ws-3"_s, 1)));
        QVERIFY(waitForTask(m_store->activate(u"id-1"_s)));
        // Activating and removing report success although the keyring refuses the change, so id-2
        // is back after the restart.
        QVERIFY(waitForTask(m_store->removeAccount(u"id-2"_s)));

        expectBothAccountsAfterARestart();
    }
};

static const Kestrio::Testing::Registration<TstKeychainAccountSession> registeredKeychainAccountSession{
    "KeychainAccountSession"};
#include "tst_KeychainAccountSession.moc"
