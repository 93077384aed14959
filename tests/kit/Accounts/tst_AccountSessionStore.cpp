/*
 * Exercises AccountSessionStore against an in-memory vault, a wrapper that can make that vault
 * fail or run slowly, and a transport that replays queued answers, with a fixed clock and counted
 * ids so that results can be compared exactly. Each test starts from an empty vault, seeds the
 * memory, queues HTTP answers and runs the store's tasks to completion. It then compares the
 * returned value, the store's registry and router, and what the memory holds. Accounts must be in
 * the vault before restore() runs, and an answer must be queued before the request that takes it.
 */
#include "AccountTestSupport.h"
#include "AuthTestSupport.h"
#include "FlakyAccountVault.h"
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "TaskFailure.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Accounts/AccountSessionStore.h"
#include "QuorvelKit/Accounts/AccountStorageError.h"
#include "QuorvelKit/Networking/AuthManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Quorvel;
using namespace AccountTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

namespace {

// The store and its auth managers both read this instant as the current time, so expiry times are
// written relative to it and stamps such as lastActiveAt can be compared for equality.
const QDateTime now = at(10);

using AuthTest::answer;

// USER and ENDPOINT are placeholders that loginAnswer() fills in. QByteArray::replace is
// case-sensitive, so the lower-case keys "user" and "endpoint" stay as they are. The tenant is
// fixed, which makes a second sign-in land on the same workspace even with another user id.
const QByteArray loginAnswerTemplate = R"({
  "accessToken": "access-1", "refreshToken": "refresh-1", "tokenType": "Bearer", "expiresIn": 900, "scope": "agent",
  "refresh": {"endpoint": "ENDPOINT", "clientId": "desk", "grantType": "refresh_token"},
  "device": {"id": "d1", "name": "Desk"},
  "user": {"id": "USER", "email": "mira@harbor.test", "name": "Mira", "role": "OWNER", "tenantId": "ws-harbor",
           "tenantSlug": "harbor", "isPlatformAdmin": false}
})";

QByteArray loginAnswer(const QString &userId = u"u1"_s)
{
    // The address is filled in here: moc would read its "//" as the start of a comment.
    return QByteArray(loginAnswerTemplate)
        .replace("USER", userId.toUtf8())
        .replace("ENDPOINT", "https://help.example.com/api/oauth/token");
}

// Carries a new refresh token as well as a new access token; removalEndsARefreshInFlight() looks
// for refresh-2 to tell the renewed sign-in from the stored one.
const QByteArray refreshAnswer = R"({"access_token":"access-2","refresh_token":"refresh-2","expires_in":900})";

const DeviceInfo device{.installId = u"install-1"_s,
                        .name = u"Desk"_s,
                        .model = std::nullopt,
                        .platform = u"linux"_s,
                        .appVersion = std::nullopt};

// The default leaves 600 seconds of life, which validateSession() accepts without a request, while
// the 30 seconds used in one of its tests triggers a refresh. Keep the default clear of that
// threshold, or tests that queue no answer would start sending requests.
TokenPair tokens(const QDateTime &expiresAt = now.addSecs(600))
{
    return {.accessToken = u"access"_s,
            .refreshToken = u"refresh"_s,
            .accessTokenExpiresAt = expiresAt,
            .refreshEndpoint = std::nullopt};
}

} // namespace

class TstAccountSessionStore : public QObject {
    Q_OBJECT

private:
    // What is really stored. Tests seed and inspect it directly, past m_vault, so switched-on
    // trouble does not disturb their own reads.
    std::shared_ptr<InMemoryAccountVault> m_memory;
    // Wraps m_memory and is what the store talks to. Its trouble() switches failures and delays
    // on, and its saves() count shows whether an operation wrote the registry.
    std::shared_ptr<FlakyAccountVault> m_vault;
    // Replaced in init() but kept when a test makes a new store, so requests() covers the whole
    // test and not just the latest store.
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    std::shared_ptr<AccountSessionStore> m_store;
    // Source of the ids id-1, id-2 and so on. It restarts for each test but not for each store, so
    // a store made later in the same test does not hand out an id again.
    int m_lastId = 0;

    //! A store over the current vault, as after a restart.
    void makeStore()
    {
        m_store = AccountSessionStore::create(
            m_vault,
            [transport = m_transport](std::shared_ptr<TokenStore> store, const QUrl &apiBaseURL) {
                // The transport is captured by value, so each manager shares the one that was
                // current when the store was made. Assigning m_transport afterwards has no effect
                // on an existing store.
                return AuthManager::create(transport, std::move(store), apiBaseURL, [] { return now; });
            },
            [] { return now; }, [this] { return u"id-%1"_s.arg(++m_lastId); });
    }

    void useVault(std::shared_ptr<InMemoryAccountVault> memory)
    {
        // The wrapper must be built over the new memory, and the store over the new wrapper, in
        // this order; otherwise the store would keep working on the previous vault while the tests
        // inspect the new one.
        m_memory = std::move(memory);
        m_vault = std::make_shared<FlakyAccountVault>(m_memory);
        makeStore();
    }

    // Writes tokens without involving the store or its registry, which is how a test creates
    // orphaned tokens or replaces an account's tokens with ones that expire sooner.
    void storeTokens(const QString &id, const TokenPair &pair = tokens())
    {
        waitForTask(m_memory->tokenStore(id)->save(pair));
    }

    [[nodiscard]] QStringList storedTokenIds() { return waitForTask(m_memory->tokenAccountIds()); }
    [[nodiscard]] std::optional<AccountRegistry> storedRegistry()
    {
        // Decodes the stored bytes instead of asking the store, so comparing the result with
        // m_store->registry() shows that memory and storage agree.
        return AccountRegistry::decode(m_memory->registryDataSnapshot());
    }

    //! A vault holding the accounts (each with tokens) with the first one active.
    void useAccounts(const QList<AgentAccount> &accounts)
    {
        // The list must not be empty, since first() is taken from it without a check.
        useVault(std::make_shared<InMemoryAccountVault>(AccountRegistry(accounts, accounts.first().id)));
        for (const AgentAccount &account : accounts)
            storeTokens(account.id);
        // Restoring loads the registry into the store and sets the router's active account. Tests
        // that count saves take their baseline after this helper, so that anything done here is
        // left out.
        QVERIFY(waitForTask(m_store->restore()).activeAccount);
    }

    // Queues one successful login answer and signs in with it. The workspace and server are the
    // same on each call, so repeated calls replace the account instead of adding one.
    AccountSessionStore::SignInResult signIn(const QString &userId = u"u1"_s)
    {
        m_transport->enqueue(answer(200, loginAnswer(userId)));
        return waitForTask(
            m_store->signIn(u"mira@harbor.test"_s, u"pw"_s, std::nullopt, std::nullopt, customServer(), device));
    }

private slots:
    // QtTest calls this before each test and before each data row, so neither queued answers nor
    // ids carry over from one row to the next.
    void init()
    {
        m_lastId = 0;
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        useVault(std::make_shared<InMemoryAccountVault>());
    }

    // Five stored entries shrink to two: d cannot be decoded, the second a is a duplicate, and x
    // has no tokens. Because x was the active account, c takes its place.
    void restoreRepairsWhatIsStored()
    {
        AgentAccount first = account(u"a"_s);
        AgentAccount onCustom = account(u"c"_s, u"t-3"_s, customServer());
        onCustom.lastActiveAt = at(3);
        // Named as active and given a later time than c, yet no tokens are stored for it below.
        // Being active or recent does not save an account that has no sign-in.
        AgentAccount signedOut = account(u"x"_s, u"t-4"_s);
        signedOut.lastActiveAt = at(4);
        // Without its email this entry does not decode. The test expects it to be dropped alone,
        // with the entries around it still read.
        QJsonObject damaged = account(u"d"_s).toJson();
        damaged.remove(u"email"_s);
        QJsonObject duplicate = account(u"a"_s, u"t-9"_s).toJson();
        const QJsonObject root{
            {u"version"_s, 1},
            {u"accounts"_s, QJsonArray{first.toJson(), damaged, duplicate, onCustom.toJson(), signedOut.toJson()}},
            {u"activeAccountId"_s, u"x"_s}};
        useVault(
            std::make_shared<InMemoryAccountVault>(InMemoryAccountVault::RegistryData{QJsonDocument(root).toJson()}));
        // The tokens of d and orphan belong to no account that survives, so restore must sweep
        // them; x is left out on purpose.
        for (const QString &id : {u"a"_s, u"c"_s, u"d"_s, u"orphan"_s})
            storeTokens(id);

        const AccountSessionStore::RestoreResult result = waitForTask(m_store->restore());

        // Making c active stamps it with the clock, so its time moves from at(3) to at(10) in the
        // expected result.
        onCustom.lastActiveAt = now;
        QCOMPARE(result, (AccountSessionStore::RestoreResult{.activeAccount = onCustom, .storageProblem = {}}));
        QCOMPARE(ids(m_store->registry()), (QStringList{u"a"_s, u"c"_s}));
        // Dropping entries, choosing a new active account and stamping it are written together in
        // one save.
        QCOMPARE(m_vault->saves(), 1);
        QCOMPARE(storedRegistry(), m_store->registry());
        QCOMPARE(storedTokenIds(), (QStringList{u"a"_s, u"c"_s}));
        QCOMPARE(m_store->router()->activeAccountId(), u"c"_s);
        QCOMPARE(m_store->router()->server(u"c"_s), customServer());
        QCOMPARE(m_store->authManager(u"c"_s)->server(), customServer());
    }

    // A registry takes precedence over a legacy sign-in: the legacy one is deleted without being
    // migrated. Nothing in the registry changes, so no save is made.
    void restoreDeletesALegacySignInBesideARegistry()
    {
        const AccountRegistry registry({account(u"a"_s)}, u"a"_s);
        useVault(std::make_shared<InMemoryAccountVault>(registry, LegacyAgentSession{tokens(), {}, {}, {}}));
        storeTokens(u"a"_s);

        QCOMPARE(waitForTask(m_store->restore()).activeAccount, account(u"a"_s));
        QCOMPARE(m_vault->saves(), 0);
        QCOMPARE(waitForTask(m_memory->loadLegacySession()), std::nullopt);
        QCOMPARE(m_store->registry(), registry);
    }

    // QtTest pairs this with the slot of the same name without _data and runs that slot once per
    // row.
    void restoreMigratesALegacySignIn_data()
    {
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("saved") << false;
        QTest::newRow("save fails") << true;
    }

    void restoreMigratesALegacySignIn()
    {
        QFETCH(bool, saveFails);
        // The padding checks the clean-up: the email and the slug come out trimmed, and since the
        // blank value between them yields no name, the email serves as the name.
        const LegacyAgentSession legacy{tokens(), u"  mira@harbor.test \n"_s, u" "_s, u" harbor "_s};
        useVault(std::make_shared<InMemoryAccountVault>(std::nullopt, legacy));
        m_memory->setFailNextRegistrySave(saveFails);

        const std::optional<AgentAccount> active = waitForTask(m_store->restore()).activeAccount;

        // A migration that cannot be saved is undone: no account, no tokens under a new id, and
        // the legacy sign-in still in place so that a later restore can try again.
        if (saveFails) {
            QCOMPARE(active, std::nullopt);
            QCOMPARE(ids(m_store->registry()), QStringList());
            QCOMPARE(storedTokenIds(), QStringList());
            QCOMPARE(waitForTask(m_memory->loadLegacySession()), legacy);
            return;
        }
        const AgentAccount expected{.id = u"id-1"_s,
                                    .userId = std::nullopt,
                                    .tenantId = std::nullopt,
                                    .email = u"mira@harbor.test"_s,
                                    .name = u"mira@harbor.test"_s,
                                    .workspaceSlug = u"harbor"_s,
                                    .workspaceName = std::nullopt,
                                    .addedAt = now,
                                    .lastActiveAt = now,
                                    .server = ServerProfile::product()};
        QCOMPARE(active, expected);
        QCOMPARE(storedRegistry(), AccountRegistry({expected}, u"id-1"_s));
        QCOMPARE(waitForTask(m_memory->storedTokens(u"id-1"_s)), tokens());
        QCOMPARE(waitForTask(m_memory->loadLegacySession()), std::nullopt);
    }

    void restoreOfAnEmptyVaultSweepsEveryToken()
    {
        storeTokens(u"o1"_s);
        storeTokens(u"o2"_s);
        // Left in the router to show that restoring nothing also clears an active id set earlier.
        m_store->router()->setActiveAccount(u"stale"_s);

        QCOMPARE(waitForTask(m_store->restore()), AccountSessionStore::RestoreResult());
        QCOMPARE(m_vault->saves(), 0);
        QCOMPARE(storedTokenIds(), QStringList());
        QCOMPARE(m_store->router()->activeAccountId(), std::nullopt);
    }

    // A registry that cannot be read must not be taken for an empty one. If it were, restore would
    // sweep all three token sets as orphans and migrate the legacy sign-in over the stored
    // accounts.
    void anUnreadableRegistryLosesNothing()
    {
        const LegacyAgentSession legacy{tokens(), u"old@harbor.test"_s, {}, {}};
        useVault(std::make_shared<InMemoryAccountVault>(
            AccountRegistry({account(u"a"_s), account(u"b"_s, u"t-2"_s)}, u"a"_s), legacy));
        for (const QString &id : {u"a"_s, u"b"_s, u"orphan"_s})
            storeTokens(id);
        // Taken before the trouble starts and compared byte for byte later, so even a rewrite with
        // the same accounts in another form would show.
        const std::optional<QByteArray> storedBefore = m_memory->registryDataSnapshot();
        m_vault->trouble().registryReads = true;

        const AccountSessionStore::RestoreResult result = waitForTask(m_store->restore());
        QCOMPARE(result.activeAccount, std::nullopt);
        QVERIFY(result.storageProblem);

        // Nothing was migrated, swept or saved, and no sign-in may save over the stored accounts.
        QVERIFY(failureOf<AccountStorageError>(
            m_store->signIn(u"mira@harbor.test"_s, u"pw"_s, std::nullopt, std::nullopt, customServer(), device)));
        // The sign-in is refused before the server is contacted, so no session is opened there
        // that would then have to be revoked.
        QVERIFY(m_transport->requests().isEmpty());
        QCOMPARE(waitForTask(m_store->activate(u"a"_s)), std::nullopt);
        QCOMPARE(m_vault->saves(), 0);
        QCOMPARE(m_memory->registryDataSnapshot(), storedBefore);
        QCOMPARE(storedTokenIds(), (QStringList{u"a"_s, u"b"_s, u"orphan"_s}));
        QCOMPARE(waitForTask(m_memory->loadLegacySession()), legacy);

        // Once the keyring answers again, a restart shows every account.
        m_vault->trouble().registryReads = false;
        makeStore();
        QCOMPARE(waitForTask(m_store->restore()).activeAccount->id, u"a"_s);
        QCOMPARE(ids(m_store->registry()), (QStringList{u"a"_s, u"b"_s}));
        // With the registry readable again the sweep resumes: orphan goes, while a and b keep
        // their tokens.
        QCOMPARE(storedTokenIds(), (QStringList{u"a"_s, u"b"_s}));
    }

    // Here the read succeeds but the bytes are no registry. The outcome matches a failed read: the
    // problem is reported and the tokens stay.
    void undecodableStoredRegistryIsNotEmpty()
    {
        useVault(std::make_shared<InMemoryAccountVault>(InMemoryAccountVault::RegistryData{"[not a registry"}));
        storeTokens(u"a"_s);

        QVERIFY(waitForTask(m_store->restore()).storageProblem);
        QCOMPARE(storedTokenIds(), QStringList{u"a"_s});

        // Signing out of everything is what lets the unreadable registry go.
        waitForTask(m_store->removeAll());
        // removeAll() overwrites the undecodable bytes with a valid empty registry, which is why
        // the next restore reports no problem.
        QCOMPARE(storedRegistry(), AccountRegistry());
        QCOMPARE(waitForTask(m_store->restore()), AccountSessionStore::RestoreResult());
        QCOMPARE(storedTokenIds(), QStringList());
    }

    void unreadableTokensKeepEveryAccount_data()
    {
        QTest::addColumn<bool>("tokenReads");
        QTest::addColumn<bool>("tokenListing");
        QTest::newRow("token reads fail") << true << false;
        QTest::newRow("token listing fails") << false << true;
    }

    // Account a has tokens, b has none, and orphan belongs to nobody. When token reads fail,
    // nothing can be concluded, so both accounts stay and nothing is saved. When just the listing
    // fails, b is known to have no tokens and is dropped with one save, but orphan cannot be found
    // and stays.
    void unreadableTokensKeepEveryAccount()
    {
        QFETCH(bool, tokenReads);
        QFETCH(bool, tokenListing);
        useVault(std::make_shared<InMemoryAccountVault>(
            AccountRegistry({account(u"a"_s), account(u"b"_s, u"t-2"_s)}, std::nullopt)));
        storeTokens(u"a"_s);
        storeTokens(u"orphan"_s);
        m_vault->trouble().tokenReads = tokenReads;
        m_vault->trouble().tokenListing = tokenListing;

        const AccountSessionStore::RestoreResult result = waitForTask(m_store->restore());
        QVERIFY(result.storageProblem);
        QCOMPARE(storedTokenIds(), (QStringList{u"a"_s, u"orphan"_s}));
        // Tokens that read as missing are an answer; only reads that failed keep accounts.
        QCOMPARE(ids(m_store->registry()), tokenReads ? (QStringList{u"a"_s, u"b"_s}) : QStringList{u"a"_s});
        QCOMPARE(m_vault->saves(), tokenReads ? 0 : 1);

        // Clears the trouble and starts over on the same memory. Both rows must then reach the
        // same end: a alone and active, b dropped, orphan swept.
        m_vault->trouble() = {};
        makeStore();
        QCOMPARE(waitForTask(m_store->restore()).activeAccount->id, u"a"_s);
        QCOMPARE(ids(*storedRegistry()), QStringList{u"a"_s});
        QCOMPARE(storedTokenIds(), QStringList{u"a"_s});
    }

    void signInAddsThenReplacesAWorkspace()
    {
        const AccountSessionStore::SignInResult first = signIn();
        QCOMPARE(first.account.id, u"id-1"_s);
        QCOMPARE(first.account.addedAt, now);
        QCOMPARE(first.replaced, std::nullopt);
        QCOMPARE(m_store->registry().activeAccountId(), u"id-1"_s);
        // Signing in makes the account active in the registry but leaves the router alone; the
        // router follows on activate() or restore().
        QCOMPARE(m_store->router()->activeAccountId(), std::nullopt);
        QCOMPARE(storedRegistry(), m_store->registry());
        QCOMPARE(waitForTask(m_memory->storedTokens(u"id-1"_s))->accessToken, u"access-1"_s);

        // Another user in the same workspace: id-2 takes the place of id-1, and the result hands
        // back the replaced account so that the caller can finish with it.
        const AccountSessionStore::SignInResult second = signIn(u"u2"_s);
        QCOMPARE(second.replaced, first.account);
        QVERIFY(second.replacedDifferentUser);
        QCOMPARE(ids(m_store->registry()), QStringList{u"id-2"_s});
        QCOMPARE(storedRegistry(), m_store->registry());

        // The replaced account can still revoke and unregister until its credentials are discarded.
        QCOMPARE(storedTokenIds(), (QStringList{u"id-1"_s, u"id-2"_s}));
        // id-2 is still in the registry, so discarding its credentials does nothing. The next call
        // names the replaced id-1, and its tokens do go.
        waitForTask(m_store->discardCredentials(u"id-2"_s));
        QCOMPARE(storedTokenIds(), (QStringList{u"id-1"_s, u"id-2"_s}));
        waitForTask(m_store->discardCredentials(u"id-1"_s));
        QCOMPARE(storedTokenIds(), QStringList{u"id-2"_s});

        // The same user signs in again, which still replaces an account but must not be reported
        // as a change of user.
        QVERIFY(!signIn(u"u2"_s).replacedDifferentUser);
    }

    void failedSignInIsTakenBack_data()
    {
        QTest::addColumn<HTTPResponse>("loginAnswer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<QStringList>("requestPaths");

        QTest::newRow("wrong password") << answer(401, R"({"error":{"code":"invalid_credentials"}})") << false
                                        << QStringList{u"/api/v1/auth/agent-login"_s};
        // By the time the save fails the server has already opened a session, so a revoke request
        // must follow the login. After a wrong password there is nothing to revoke.
        QTest::newRow("save fails") << answer(200, loginAnswer()) << true
                                    << QStringList{u"/api/v1/auth/agent-login"_s, u"/api/oauth/revoke"_s};
    }

    void failedSignInIsTakenBack()
    {
        // QFETCH declares a local variable named after the column, so within this slot loginAnswer
        // is the response and hides the function of that name.
        QFETCH(HTTPResponse, loginAnswer);
        QFETCH(bool, saveFails);
        QFETCH(QStringList, requestPaths);
        useAccounts({account(u"a"_s)});
        const std::optional<QByteArray> storedBefore = m_memory->registryDataSnapshot();
        m_memory->setFailNextRegistrySave(saveFails);
        m_transport->enqueue(loginAnswer);
        // Answers the revoke request. In the wrong-password row it simply stays in the queue.
        m_transport->enqueue(answer(200));

        const std::optional<QuorvelError> failure = failureOf<QuorvelError>(
            m_store->signIn(u"mira@harbor.test"_s, u"pw"_s, std::nullopt, std::nullopt, customServer(), device));

        const QuorvelError simulatedSaveFailure(QuorvelError::Transport{
            URLErrorCode::cannotCreateFile, InMemoryAccountVault::simulatedWriteFailure.toString()});
        // The caller gets the error that stopped the sign-in, either the failed save or the
        // server's refusal; the revocation that follows a failed save does not replace it.
        QCOMPARE(failure, saveFails ? simulatedSaveFailure : QuorvelError::fromResponse(loginAnswer));
        QStringList sentPaths;
        for (const HTTPRequest &request : m_transport->requests())
            sentPaths.append(request.url.path());
        QCOMPARE(sentPaths, requestPaths);
        QCOMPARE(ids(m_store->registry()), QStringList{u"a"_s});
        QCOMPARE(m_memory->registryDataSnapshot(), storedBefore);
        QCOMPARE(storedTokenIds(), QStringList{u"a"_s});
        QCOMPARE(m_store->router()->activeAccountId(), u"a"_s);
    }

    void activateAndUpdateDetails()
    {
        useAccounts({account(u"a"_s), account(u"b"_s, std::nullopt)});
        const int savesBefore = m_vault->saves();

        // An unknown id is answered with no account and leaves the registry, the router and the
        // save count untouched.
        QCOMPARE(waitForTask(m_store->activate(u"nobody"_s)), std::nullopt);
        QCOMPARE(m_vault->saves(), savesBefore);
        QCOMPARE(m_store->router()->activeAccountId(), u"a"_s);

        QCOMPARE(waitForTask(m_store->activate(u"b"_s))->lastActiveAt, now);
        QCOMPARE(m_store->router()->activeAccountId(), u"b"_s);
        QCOMPARE(storedRegistry(), m_store->registry());

        // Two updates that change nothing: one brings no workspace, and the other names t-other,
        // which is not the workspace of a, so a keeps its name. The save count below therefore
        // rises by one, for activate() alone.
        QCOMPARE(waitForTask(m_store->updateAccountDetails(u"b"_s, std::nullopt)), m_store->registry().account(u"b"_s));
        QCOMPARE(waitForTask(m_store->updateAccountDetails(
                                 u"a"_s, WorkspaceInfo::Workspace{u"t-other"_s, u"Renamed"_s, std::nullopt}))
                     ->workspaceName,
                 u"Acme"_s);
        QCOMPARE(m_vault->saves(), savesBefore + 1);

        // Account b was created without a tenant id, so it takes on t-7 from the answer, and the
        // name is trimmed before it is stored.
        const std::optional<AgentAccount> updated = waitForTask(
            m_store->updateAccountDetails(u"b"_s, WorkspaceInfo::Workspace{u"t-7"_s, u"  Acme Co  "_s, std::nullopt}));
        QCOMPARE(updated->tenantId, u"t-7"_s);
        QCOMPARE(updated->workspaceName, u"Acme Co"_s);
        QCOMPARE(storedRegistry(), m_store->registry());
    }

    void removeOneOrAll()
    {
        useAccounts({account(u"a"_s), account(u"b"_s, u"t-2"_s), account(u"c"_s, u"t-3"_s)});
        const int savesBefore = m_vault->saves();

        QCOMPARE(waitForTask(m_store->removeAccount(u"nobody"_s)), std::nullopt);
        // Removing an unknown id still writes the registry once, unlike activating one.
        QCOMPARE(m_vault->saves(), savesBefore + 1);

        QCOMPARE(waitForTask(m_store->removeAccount(u"a"_s))->id, u"a"_s);
        // Removing the active account names no successor, although b and c remain; the registry
        // and the router both end up with none.
        QCOMPARE(m_store->registry().activeAccountId(), std::nullopt);
        QCOMPARE(m_store->router()->activeAccountId(), std::nullopt);
        QCOMPARE(storedRegistry(), m_store->registry());
        QCOMPARE(storedTokenIds(), (QStringList{u"b"_s, u"c"_s}));

        // The new memory takes over the registry but holds no tokens, so b and c need theirs again
        // or the restore would drop them. The legacy sign-in is added because removeAll() must
        // clear that too.
        useVault(std::make_shared<InMemoryAccountVault>(*storedRegistry(), LegacyAgentSession{tokens(), {}, {}, {}}));
        storeTokens(u"b"_s);
        storeTokens(u"c"_s);
        QVERIFY(waitForTask(m_store->restore()).activeAccount);
        waitForTask(m_store->removeAll());
        QCOMPARE(storedRegistry(), AccountRegistry());
        QCOMPARE(storedTokenIds(), QStringList());
        QCOMPARE(waitForTask(m_memory->loadLegacySession()), std::nullopt);
    }

    // A refresh that was running when its account was removed neither brings the account's
    // tokens back nor leaves the server a sign-in nobody can end.
    void removalEndsARefreshInFlight()
    {
        useAccounts({account(u"a"_s, u"t-1"_s, customServer()), account(u"b"_s, u"t-2"_s)});
        // Answers are taken in order: the first renews the tokens, the second accepts the
        // revocation.
        m_transport->enqueue(answer(200, refreshAnswer));
        m_transport->enqueue(answer(200));
        // Started but not waited for, so the removal below overlaps with it.
        auto refreshing = m_store->authManager(u"a"_s)->refresh();

        waitForTask(m_store->removeAccount(u"a"_s));
        // The server did renew the tokens, yet the caller is told that the session has expired,
        // because the account they belong to is gone.
        QCOMPARE(failureOf<QuorvelError>(std::move(refreshing)), QuorvelError(QuorvelError::SessionExpired{}));
        QCOMPARE(storedTokenIds(), QStringList{u"b"_s});
        QCOMPARE(m_transport->requests().size(), 2);
        const HTTPRequest &revocation = m_transport->requests().at(1);
        QVERIFY(revocation.url.path().endsWith(u"/revoke"_s));
        // The renewed token must be the one revoked, since the server replaced the old one. The
        // ampersands on both sides pin the whole value, so a longer token starting with refresh-2
        // would not match.
        QVERIFY(revocation.body->contains("&token=refresh-2&"));
    }

    void validateSession_data()
    {
        QTest::addColumn<std::optional<HTTPResponse>>("refreshAnswer");
        QTest::addColumn<bool>("removed");

        // The value is wrapped because QtTest checks that its type is exactly the column's; a bare
        // HTTPResponse would not be accepted for a column of optionals.
        QTest::newRow("refresh refused") << std::optional(answer(400, R"({"error":"invalid_grant"})")) << true;
        QTest::newRow("server unavailable") << std::optional(answer(503)) << false;
        QTest::newRow("token not expiring") << std::optional<HTTPResponse>() << false;
    }

    // An account is removed just when the server refuses its refresh token. A 503 says nothing
    // about the session, so the account stays and no error is raised; a token that is not about to
    // expire causes no request.
    void validateSession()
    {
        QFETCH(std::optional<HTTPResponse>, refreshAnswer);
        QFETCH(bool, removed);
        useAccounts({account(u"a"_s, u"t-1"_s, customServer())});
        if (refreshAnswer) {
            // Replaces the longer-lived tokens that useAccounts() stored, so it has to come after
            // that call.
            storeTokens(u"a"_s, tokens(now.addSecs(30)));
            m_transport->enqueue(*refreshAnswer);
        }

        const std::optional<QuorvelError> failure = failureOf<QuorvelError>(m_store->validateSession(u"a"_s));

        QCOMPARE(failure.has_value(), removed);
        if (removed)
            QVERIFY(failure->isAuthenticationFailure());
        QCOMPARE(m_store->registry().account(u"a"_s).has_value(), !removed);
        QCOMPARE(storedRegistry(), m_store->registry());
        QCOMPARE(m_transport->requests().size(), refreshAnswer ? 1 : 0);
    }

    // An unknown id fails in the same way as an expired session, and the accounts that do exist
    // are left alone.
    void validatingAnUnknownAccountFails()
    {
        useAccounts({account(u"a"_s)});
        QCOMPARE(failureOf<QuorvelError>(m_store->validateSession(u"nobody"_s)),
                 QuorvelError(QuorvelError::SessionExpired{}));
        QCOMPARE(ids(m_store->registry()), QStringList{u"a"_s});
    }

    // A failed token read is no proof that the session ended, so validation completes without an
    // error and the account stays.
    void unreadableTokensCannotTellASessionHasExpired()
    {
        useAccounts({account(u"a"_s)});
        m_vault->trouble().tokenReads = true;
        waitForTask(m_store->validateSession(u"a"_s));
        QCOMPARE(ids(m_store->registry()), QStringList{u"a"_s});
    }

    void refreshExpiringSessions_data()
    {
        QTest::addColumn<HTTPResponse>("refreshAnswer");
        QTest::addColumn<QStringList>("expired");

        QTest::newRow("renewed") << answer(200, refreshAnswer) << QStringList{u"none"_s};
        QTest::newRow("refused") << answer(400, R"({"error":"invalid_grant"})") << QStringList{u"stale"_s, u"none"_s};
    }

    // One request is expected for four accounts: active is skipped despite having the oldest
    // token, stale is refreshed, recent expired too lately, and none has nothing to send. Accounts
    // whose session is over are reported, not removed, so the registry still has four.
    void refreshExpiringSessions()
    {
        QFETCH(HTTPResponse, refreshAnswer);
        QFETCH(QStringList, expired);
        const ServerProfile server = customServer();
        useAccounts({account(u"active"_s, u"t-1"_s, server), account(u"stale"_s, u"t-2"_s, server),
                     account(u"recent"_s, u"t-3"_s, server), account(u"none"_s, u"t-4"_s, server)});
        storeTokens(u"active"_s, tokens(now.addDays(-5)));
        storeTokens(u"stale"_s, tokens(now.addDays(-4)));
        storeTokens(u"recent"_s, tokens(now.addDays(-1)));
        // Done after the restore inside useAccounts(), which would have dropped an account without
        // tokens.
        waitForTask(m_memory->removeTokens(u"none"_s));
        m_transport->enqueue(refreshAnswer);

        // Taken as seconds, 259200 is 3 x 86400, or three days. That falls between recent, which
        // expired one day ago, and stale, which expired four days ago.
        QCOMPARE(ids(waitForTask(m_store->refreshExpiringSessions(259200))), expired);
        QCOMPARE(m_transport->requests().size(), 1);
        QCOMPARE(ids(m_store->registry()).size(), 4);
    }

    // A sign-in, a removal and an activation overlap. If each saved a registry it had read before
    // the others finished, the last write would bring a back or lose id-1.
    void overlappingChangesAreNotLost()
    {
        useAccounts({account(u"a"_s), account(u"b"_s, u"t-2"_s)});
        // Slow saves keep the sign-in's write pending long enough for the other two changes to
        // start.
        m_vault->trouble().saveDelay = std::chrono::milliseconds(30);
        m_transport->enqueue(answer(200, loginAnswer()));

        QCoro::Task<AccountSessionStore::SignInResult> signingIn
            = m_store->signIn(u"mira@harbor.test"_s, u"pw"_s, std::nullopt, std::nullopt, customServer(), device);
        const int savesBefore = m_vault->saves();
        // Runs the event loop until the sign-in has reached the vault. Starting the other two
        // sooner would let them run before there was a save to overlap with.
        QTRY_COMPARE(m_vault->saves(), savesBefore + 1);
        QCoro::Task<std::optional<AgentAccount>> removing = m_store->removeAccount(u"a"_s);
        QCoro::Task<std::optional<AgentAccount>> activating = m_store->activate(u"b"_s);

        QCOMPARE(waitForTask(std::move(signingIn)).account.id, u"id-1"_s);
        QCOMPARE(waitForTask(std::move(removing))->id, u"a"_s);
        QCOMPARE(waitForTask(std::move(activating))->id, u"b"_s);

        QCOMPARE(ids(m_store->registry()), (QStringList{u"b"_s, u"id-1"_s}));
        // The activation was started last, so b ends up active even though the sign-in had made
        // id-1 active.
        QCOMPARE(m_store->registry().activeAccountId(), u"b"_s);
        QCOMPARE(storedRegistry(), m_store->registry());
    }
};

// Constructed during static initialisation, so the test class is registered without main() having
// to name it here.
static const Kestrio::Testing::Registration<TstAccountSessionStore> registeredAccountSessionStore{
    "AccountSessionStore"};
#include "tst_AccountSessionStore.moc"
