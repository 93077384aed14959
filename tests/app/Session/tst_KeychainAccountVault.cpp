/*
 * Puts account vaults through saving, loading, removal and keyring failures, and compares what
 * they return with the items that lie in the keyring. useVault() builds the vault under test, over
 * the keychain or in memory, and can put a registry or a legacy sign-in there beforehand. Tests
 * with a kind column run the same steps on both vaults, which holds them to the same behaviour.
 * Others use the failure switches and the recorded changes of m_keychain, or look past the vault
 * at the raw items through read() and write().
 */
#include "FlakyKeychain.h"
#include "TaskFailure.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Accounts/AccountStorageError.h"
#include "QuorvelKit/Accounts/InMemoryAccountVault.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "Session/KeychainAccountVault.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using AppTest::FlakyKeychain;
using Kestrio::KeychainAccountVault;
using Kestrio::KeychainError;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::waitForTask;

// Lets a test table carry this type through addColumn() and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<Quorvel::LegacyAgentSession>)

namespace {

// A fixed UTC time in whole seconds, so that values built apart compare equal, also after a trip
// through JSON.
const QDateTime day(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// Both tokens follow from the one argument: "one" gives the refresh token "refresh-one", so a pair
// mixed from two saves would not compare equal.
TokenPair tokens(const QString &access)
{
    return {.accessToken = access,
            .refreshToken = u"refresh-"_s + access,
            .accessTokenExpiresAt = day,
            .refreshEndpoint = std::nullopt};
}

AccountRegistry registryOf(const QStringList &ids)
{
    QList<AgentAccount> accounts;
    for (const QString &id : ids)
        accounts.append(AgentAccount{.id = id,
                                     .userId = u"u-"_s + id,
                                     .tenantId = u"t-"_s + id,
                                     .email = id + u"@example.com"_s,
                                     .name = id,
                                     .workspaceSlug = id,
                                     .workspaceName = std::nullopt,
                                     .addedAt = day,
                                     .lastActiveAt = day,
                                     .server = ServerProfile::product()});
    // value(0) gives the first id, or a null string for an empty list, where at(0) would be out of
    // range.
    return AccountRegistry(accounts, ids.value(0));
}

} // namespace

// Every vault keeps the same promises; the keyring's is checked against the real Secret Service.
class TstKeychainAccountVault : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<FlakyKeychain> m_keychain;
    // The vault under test, set by useVault(); a test has to call that before it touches this
    // pointer.
    std::shared_ptr<AccountVault> m_vault;
    std::shared_ptr<InMemoryAccountVault> m_memory;

    // Contents go in before the vault is made, as if left by an earlier run. A kind other than
    // "in-memory" gets the keychain vault.
    void useVault(const QString &kind, std::optional<QByteArray> registryData = std::nullopt,
                  std::optional<LegacyAgentSession> legacy = std::nullopt)
    {
        m_memory.reset();
        if (kind == u"in-memory") {
            m_memory = std::make_shared<InMemoryAccountVault>(InMemoryAccountVault::RegistryData{registryData},
                                                              std::move(legacy));
            m_vault = m_memory;
            return;
        }
        // Written as raw bytes past the vault, so that data which does not decode can be put there
        // too.
        if (registryData)
            write(KeychainAccountVault::registryKey, *registryData);
        if (legacy) {
            // A legacy sign-in lies in two items, tokens and identity. A field without a value is
            // written as an empty string here.
            write(KeychainAccountVault::legacyTokensKey, QuorvelJSON::encode(legacy->tokens));
            const QJsonObject identity{{u"name"_s, legacy->name.value_or(QString())},
                                       {u"email"_s, legacy->email.value_or(QString())},
                                       {u"workspace"_s, legacy->workspaceSlug.value_or(QString())}};
            write(KeychainAccountVault::legacyIdentityKey, QJsonDocument(identity).toJson());
        }
        m_vault = std::make_shared<KeychainAccountVault>(m_keychain);
    }

    // Goes straight to the keychain, so an item can be set or checked without relying on the vault
    // under test.
    void write(QStringView key, const QByteArray &data) { waitForTask(m_keychain->write(key.toString(), data)); }
    [[nodiscard]] std::optional<QByteArray> read(const QString &key) { return waitForTask(m_keychain->read(key)); }

    static void addKinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("keychain") << u"keychain"_s;
        QTest::newRow("in-memory") << u"in-memory"_s;
    }

private slots:
    void init() { m_keychain = FlakyKeychain::overSecretService(); }

    void cleanup() { waitForTask(m_keychain->removeWrittenItems()); }

    void registryIsReplacedWhole_data() { addKinds(); }
    void registryIsReplacedWhole()
    {
        QFETCH(QString, kind);
        useVault(kind);
        // A vault without a registry answers with nothing, which is neither a failure nor an empty
        // registry.
        QCOMPARE(waitForTask(m_vault->loadRegistry()), std::nullopt);

        waitForTask(m_vault->saveRegistry(registryOf({u"a"_s, u"b"_s})));
        // The second save must leave c alone; a vault that merged would still list a and b.
        waitForTask(m_vault->saveRegistry(registryOf({u"c"_s})));
        QCOMPARE(waitForTask(m_vault->loadRegistry()), registryOf({u"c"_s}));
    }

    void undecodableRegistryIsNoEmptyOne()
    {
        useVault(u"in-memory"_s, QByteArray("{\"accounts\": [oops"));
        // The cut-off JSON must fail to load: an answer of nothing would look like a vault that
        // never held accounts.
        QVERIFY(failureOf<AccountStorageError>(m_vault->loadRegistry()));
    }

    // The keyring's undecodable list moves out of the way, so that sign-ins can be saved again,
    // and nothing of it is lost.
    void undecodableRegistryIsSetAside()
    {
        const QByteArray undecodable("{\"accounts\": [oops");
        useVault(u"keychain"_s, undecodable);
        // Forgets the write made by useVault(), which would otherwise be a third entry in the
        // changes counted below.
        m_keychain->forgetChanges();

        // While the copy cannot be written, the original has to stay where it is, and loading
        // fails instead of reporting no accounts.
        m_keychain->failWrites = true;
        QVERIFY(failureOf<KeychainError>(m_vault->loadRegistry()));
        QCOMPARE(read(KeychainAccountVault::registryKey.toString()), undecodable);
        m_keychain->failWrites = false;

        QCOMPARE(waitForTask(m_vault->loadRegistry()), std::nullopt);
        QCOMPARE(read(KeychainAccountVault::registryKey.toString()), std::nullopt);
        // The copy is written before the original is removed, so the data is in the keyring at
        // every moment in between.
        const QStringList changes = m_keychain->changes();
        QCOMPARE(changes.size(), 2);
        const QString asideKey = changes.first().sliced(qsizetype(6)); // after "write "
        QVERIFY2(asideKey.startsWith(u"agent.accounts.unreadable-"), qPrintable(asideKey));
        QCOMPARE(read(asideKey), undecodable);
        QCOMPARE(changes.last(), u"remove agent.accounts"_s);
    }

    void tokenStoresOfOneAccountShareItsTokens_data() { addKinds(); }
    void tokenStoresOfOneAccountShareItsTokens()
    {
        QFETCH(QString, kind);
        useVault(kind);
        // Taken before anything is saved and kept to the end: it has to see "two", saved through
        // another store object, and later the removal. A store that kept its own copy of the
        // tokens would fail here.
        const std::shared_ptr<TokenStore> early = m_vault->tokenStore(u"a"_s);
        waitForTask(early->save(tokens(u"one"_s)));
        waitForTask(m_vault->tokenStore(u"a"_s)->save(tokens(u"two"_s)));
        waitForTask(m_vault->tokenStore(u"b"_s)->save(tokens(u"three"_s)));
        QCOMPARE(waitForTask(early->load()), tokens(u"two"_s));
        QCOMPARE(waitForTask(m_vault->tokenAccountIds()), (QStringList{u"a"_s, u"b"_s}));

        waitForTask(m_vault->removeTokens(u"a"_s));
        // Removing the tokens of an account that never had any is no failure.
        waitForTask(m_vault->removeTokens(u"never"_s));
        QCOMPARE(waitForTask(early->load()), std::nullopt);
        QCOMPARE(waitForTask(m_vault->tokenStore(u"a"_s)->load()), std::nullopt);
        QCOMPARE(waitForTask(m_vault->tokenAccountIds()), QStringList{u"b"_s});
    }

    void legacySignIn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<std::optional<LegacyAgentSession>>("stored");
        // The members are given as tokens, email, name, workspace. Email and name are both text,
        // so swapping them would compile and only show in the comparison.
        const LegacyAgentSession full{tokens(u"old"_s), u"mira@harbor.test"_s, u"Mira"_s, u"harbor"_s};
        for (const QString &kind : {u"keychain"_s, u"in-memory"_s}) {
            QTest::addRow("%s, none", qPrintable(kind)) << kind << std::optional<LegacyAgentSession>();
            QTest::addRow("%s, tokens and identity", qPrintable(kind)) << kind << std::optional(full);
        }
    }

    void legacySignIn()
    {
        QFETCH(QString, kind);
        QFETCH(std::optional<LegacyAgentSession>, stored);
        useVault(kind, std::nullopt, stored);

        QCOMPARE(waitForTask(m_vault->loadLegacySession()), stored);
        // Legacy tokens belong to no listed account, so they must not turn up among the account
        // ids.
        QCOMPARE(waitForTask(m_vault->tokenAccountIds()), QStringList());
        waitForTask(m_vault->clearLegacySession());
        QCOMPARE(waitForTask(m_vault->loadLegacySession()), std::nullopt);
    }

    void legacyItemsAreReadAsFarAsTheyGo()
    {
        useVault(u"keychain"_s);
        write(KeychainAccountVault::legacyIdentityKey, R"({"name":"Mira","email":"mira@harbor.test","workspace":"h"})");
        // An identity without tokens is no sign-in, so nothing is loaded.
        QCOMPARE(waitForTask(m_vault->loadLegacySession()), std::nullopt);

        // With tokens present, a missing email and workspace come back as nothing and do not spoil
        // the sign-in.
        write(KeychainAccountVault::legacyIdentityKey, R"({"name":"Mira"})");
        write(KeychainAccountVault::legacyTokensKey, QuorvelJSON::encode(tokens(u"old"_s)));
        QCOMPARE(waitForTask(m_vault->loadLegacySession()),
                 (LegacyAgentSession{tokens(u"old"_s), std::nullopt, std::nullopt, std::nullopt}));

        // Tokens that do not decode are a failure, unlike tokens that are absent.
        write(KeychainAccountVault::legacyTokensKey, "not tokens");
        QVERIFY(failureOf<AccountStorageError>(m_vault->loadLegacySession()));
    }

    void itemsKeepTheirStoredForms()
    {
        useVault(u"keychain"_s);
        waitForTask(m_vault->saveRegistry(registryOf({u"a"_s})));
        waitForTask(m_vault->tokenStore(u"a"_s)->save(tokens(u"one"_s)));

        // The keys are spelled out here instead of taken from the vault's constants: a changed key
        // would leave items already stored out of reach, and this check would show it.
        QCOMPARE(AccountRegistry::decode(read(u"agent.accounts"_s)), registryOf({u"a"_s}));
        QCOMPARE(QuorvelJSON::decode<TokenPair>(*read(u"agent.tokens.a"_s)), tokens(u"one"_s));
        // The index lists the ids of accounts with tokens, apart from the token items themselves.
        QCOMPARE(QuorvelJSON::decode<QStringList>(*read(u"agent.tokenIndex"_s)), QStringList{u"a"_s});
    }

    void concurrentTokenSavesAreAllListed()
    {
        useVault(u"keychain"_s);
        // A QCoro task starts when it is called, so both saves are under way before either is
        // waited for. Both have to add their id to the one index item; if each read the old index
        // and wrote its own, the later write would drop the other id.
        QCoro::Task<> first = m_vault->tokenStore(u"a"_s)->save(tokens(u"one"_s));
        QCoro::Task<> second = m_vault->tokenStore(u"b"_s)->save(tokens(u"two"_s));
        waitForTask(std::move(first));
        waitForTask(std::move(second));
        QCOMPARE(waitForTask(m_vault->tokenAccountIds()), (QStringList{u"a"_s, u"b"_s}));
    }

    void failedWritesKeepWhatWasStored()
    {
        useVault(u"keychain"_s);
        waitForTask(m_vault->saveRegistry(registryOf({u"a"_s})));
        const std::shared_ptr<TokenStore> store = m_vault->tokenStore(u"a"_s);
        waitForTask(store->save(tokens(u"one"_s)));
        m_keychain->forgetChanges();

        m_keychain->failWrites = true;
        QVERIFY(failureOf<KeychainError>(m_vault->saveRegistry(registryOf({u"b"_s}))));
        // The store must not hold on to "two" once the write has failed, as the load below expects
        // "one".
        QVERIFY(failureOf<KeychainError>(store->save(tokens(u"two"_s))));
        m_keychain->failWrites = false;

        QCOMPARE(waitForTask(m_vault->loadRegistry()), registryOf({u"a"_s}));
        QCOMPARE(waitForTask(store->load()), tokens(u"one"_s));
        QCOMPARE(m_keychain->changes(), QStringList());

        // A replacement is a write over the item, never a deletion first.
        waitForTask(store->save(tokens(u"two"_s)));
        // One entry also means that the index is left alone, since a is already listed there.
        QCOMPARE(m_keychain->changes(), QStringList{u"write agent.tokens.a"_s});
    }

    void failedReadsAreNoEmptyKeyring()
    {
        useVault(u"keychain"_s);
        waitForTask(m_vault->saveRegistry(registryOf({u"a"_s})));
        m_keychain->failReads = true;
        // Each of these reads has to fail. An empty answer would pass for a keyring without
        // accounts, and a caller could then save over what is still there.
        QVERIFY(failureOf<KeychainError>(m_vault->loadRegistry()));
        QVERIFY(failureOf<KeychainError>(m_vault->tokenAccountIds()));
        QVERIFY(failureOf<KeychainError>(m_vault->tokenStore(u"a"_s)->load()));
        QVERIFY(failureOf<KeychainError>(m_vault->loadLegacySession()));
    }

    void undecodableTokensStayUntilReplaced()
    {
        useVault(u"keychain"_s);
        // Valid JSON, but the access token is a number, so it does not decode as a token pair.
        write(u"agent.tokens.a", "{\"accessToken\": 1}");
        const std::shared_ptr<TokenStore> store = m_vault->tokenStore(u"a"_s);
        QVERIFY(failureOf<AccountStorageError>(store->load()));
        // Unlike an undecodable registry, the item is not moved aside; the next save writes over
        // it.
        QCOMPARE(read(u"agent.tokens.a"_s), QByteArray("{\"accessToken\": 1}"));
        waitForTask(store->save(tokens(u"one"_s)));
        QCOMPARE(waitForTask(store->load()), tokens(u"one"_s));
    }

    void failedDeletionStaysListedForTheNextSweep()
    {
        useVault(u"keychain"_s);
        waitForTask(m_vault->tokenStore(u"a"_s)->save(tokens(u"one"_s)));
        m_keychain->failRemoves = true;
        // The removal ends without an exception though the keyring refuses it. The id that stays
        // in the index is what lets a later removal find the tokens left behind.
        waitForTask(m_vault->removeTokens(u"a"_s));
        QCOMPARE(waitForTask(m_vault->tokenAccountIds()), QStringList{u"a"_s});

        m_keychain->failRemoves = false;
        waitForTask(m_vault->removeTokens(u"a"_s));
        QCOMPARE(waitForTask(m_vault->tokenAccountIds()), QStringList());
        QCOMPARE(read(u"agent.tokens.a"_s), std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstKeychainAccountVault> registeredKeychainAccountVault{
    "KeychainAccountVault"};
#include "tst_KeychainAccountVault.moc"
