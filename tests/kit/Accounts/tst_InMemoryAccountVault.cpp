/*
 * Exercises the vault that keeps the account registry, the tokens of each account and one legacy
 * session in memory. Calls that load, save or remove return tasks, so the tests run each one
 * through waitForTask before looking at the result. The tests build their own vaults, and within a
 * test the order of steps matters, because later checks read what earlier ones left behind.
 */
#include "AccountTestSupport.h"
#include "KitTestValues.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Accounts/AccountStorageError.h"
#include "QuorvelKit/Accounts/InMemoryAccountVault.h"

#include <QTest>

using namespace Quorvel;
using namespace AccountTest;
using Kestrio::Testing::waitForTask;

namespace {

TokenPair tokens(const QString &access)
{
    // The other fields are fixed, so two pairs differ in their access token alone and a mix-up
    // between accounts shows in a comparison.
    return {.accessToken = access,
            .refreshToken = u"refresh"_s,
            .accessTokenExpiresAt = at(3),
            .refreshEndpoint = std::nullopt};
}

} // namespace

class TstInMemoryAccountVault : public QObject {
    Q_OBJECT

private slots:
    void aFailedSaveKeepsTheEarlierRegistry()
    {
        const AccountRegistry earlier({account(u"a"_s)}, u"a"_s);
        InMemoryAccountVault vault(earlier);
        QCOMPARE(waitForTask(vault.loadRegistry()), earlier);

        vault.setFailNextRegistrySave(true);
        try {
            waitForTask(vault.saveRegistry(AccountRegistry()));
            QFAIL("the save did not fail");
        } catch (const QuorvelError &error) {
            QCOMPARE(error,
                     QuorvelError(QuorvelError::Transport{URLErrorCode::cannotCreateFile, u"模拟钥匙串写入失败"_s}));
        }
        // The switch works for one save: the failed save has turned it off again, which lets the
        // same save succeed further down.
        QVERIFY(!vault.failNextRegistrySave());
        QCOMPARE(waitForTask(vault.loadRegistry()), earlier);

        waitForTask(vault.saveRegistry(AccountRegistry()));
        QCOMPARE(waitForTask(vault.loadRegistry()), AccountRegistry());
    }

    void storedBytesAreTakenAsTheyAre()
    {
        // Empty bytes count as no registry at all and give nullopt, whereas the cut-off JSON below
        // is an error.
        QCOMPARE(waitForTask(InMemoryAccountVault(InMemoryAccountVault::RegistryData{QByteArray()}).loadRegistry()),
                 std::nullopt);
        InMemoryAccountVault damaged(InMemoryAccountVault::RegistryData{"[1, 2"});
        // The damaged bytes are kept as given; they are parsed at load time, so building the vault
        // does not throw.
        QCOMPARE(damaged.registryDataSnapshot(), QByteArray("[1, 2"));
        QVERIFY_THROWS_EXCEPTION(AccountStorageError, waitForTask(damaged.loadRegistry()));
    }

    void oneTokenStorePerAccount()
    {
        InMemoryAccountVault vault;
        const std::shared_ptr<TokenStore> store = vault.tokenStore(u"a"_s);
        QCOMPARE(vault.tokenStore(u"a"_s), store);
        waitForTask(store->save(tokens(u"one"_s)));
        waitForTask(vault.tokenStore(u"Z"_s)->save(tokens(u"two"_s)));
        (void)vault.tokenStore(u"empty"_s);

        // "empty" is missing because asking for a store saves nothing. "Z" comes before "a"
        // although it was saved later, so the ids are sorted with capitals first.
        QCOMPARE(waitForTask(vault.tokenAccountIds()), (QStringList{u"Z"_s, u"a"_s}));
        QCOMPARE(waitForTask(vault.storedTokens(u"a"_s)), tokens(u"one"_s));

        waitForTask(vault.removeTokens(u"a"_s));
        // Removing an id that never had tokens must succeed quietly.
        waitForTask(vault.removeTokens(u"never"_s));
        // The handle taken before the removal reads as empty too. Holding it also keeps its
        // address in use, so the next comparison really proves that the vault made a new store.
        QCOMPARE(waitForTask(store->load()), std::nullopt);
        QVERIFY(vault.tokenStore(u"a"_s) != store);
        QCOMPARE(waitForTask(vault.storedTokens(u"never"_s)), std::nullopt);
        QCOMPARE(waitForTask(vault.tokenAccountIds()), QStringList{u"Z"_s});
    }

    void legacySessionIsReadAndCleared()
    {
        const LegacyAgentSession legacy{tokens(u"old"_s), u"mira@harbor.test"_s, std::nullopt, u"harbor"_s};
        InMemoryAccountVault vault(std::nullopt, legacy);
        QCOMPARE(waitForTask(vault.loadLegacySession()), legacy);
        // The second read shows that loading does not use the session up; it goes away through
        // clearLegacySession.
        QCOMPARE(waitForTask(vault.loadLegacySession()), legacy);
        waitForTask(vault.clearLegacySession());
        QCOMPARE(waitForTask(vault.loadLegacySession()), std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstInMemoryAccountVault> registeredInMemoryAccountVault{
    "InMemoryAccountVault"};
#include "tst_InMemoryAccountVault.moc"
