/*
 * Exercises the list of signed-in agent accounts as a plain value. Each test builds a registry
 * from accounts and an optional active id, or decodes one from JSON, then applies an operation and
 * compares the ids, the active id and the returned result. The tests share no state, so they can
 * run in any order. The JSON helpers write stored data by hand, which allows damaged and
 * incomplete input that a round trip through encoded() would not produce.
 */
#include "AccountTestSupport.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Accounts/AccountRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Quorvel;
using namespace AccountTest;

// Needed for the "kind" column of pushRoute_data(), whose values travel through Qt's meta-type
// system.
Q_DECLARE_METATYPE(AccountRegistry::PushRoute::Kind)

namespace {

// A valid entry with just the keys decoding can rely on: userId, tenantId, workspaceName and
// serverBaseURL are left out. Rows with damaged entries start from it and change one key, so that
// key alone explains the result. Both dates are numbers, since text in their place gets an entry
// dropped.
QJsonObject storedAccount(const QString &id)
{
    return QJsonObject{{u"id"_s, id},
                       {u"email"_s, id + u"@example.com"_s},
                       {u"name"_s, u"Agent "_s + id},
                       {u"workspaceSlug"_s, u"acme"_s},
                       {u"addedAt"_s, 1772355600000.0},
                       {u"lastActiveAt"_s, 1772442000000.0}};
}

// Undefined means that the key is not written at all, which is different from passing Null, where
// the key is written with a null value. By default the version is 1 and there is no active id.
QByteArray stored(const QJsonArray &accounts, const QJsonValue &active = QJsonValue::Undefined,
                  const QJsonValue &version = 1)
{
    QJsonObject root{{u"accounts"_s, accounts}};
    if (!version.isUndefined())
        root.insert(u"version"_s, version);
    if (!active.isUndefined())
        root.insert(u"activeAccountId"_s, active);
    return QJsonDocument(root).toJson();
}

} // namespace

class TstAccountRegistry : public QObject {
    Q_OBJECT

private slots:
    void signInReplacesTheSameWorkspaceInPlace()
    {
        AgentAccount old = account(u"old"_s);
        // Differs from the addedAt that account() sets, so the check further down proves that the
        // date was carried over from the replaced entry.
        old.addedAt = at(1, 7);
        // The account to be replaced stands in the middle, so removing it and appending the new
        // one would change the order and fail. Another account is active, which shows that signing
        // in activates the new entry even when the replaced one was not active.
        AccountRegistry registry({account(u"first"_s, u"t-0"_s), old, account(u"last"_s, u"t-2"_s)}, u"first"_s);

        const AccountRegistry::SignInOutcome outcome
            = registry.signIn(agent(u"u-old"_s), ServerProfile::product(), std::nullopt, u"new"_s, at(5));

        QCOMPARE(ids(registry), (QStringList{u"first"_s, u"new"_s, u"last"_s}));
        QCOMPARE(registry.activeAccountId(), u"new"_s);
        // The outcome hands back the whole former entry, not just its id, so a caller still has
        // its data after it has left the registry.
        QCOMPARE(outcome.replaced, old);
        QCOMPARE(outcome.account, registry.accounts().at(1));
        QCOMPARE(outcome.account.addedAt, at(1, 7));
        QCOMPARE(outcome.account.lastActiveAt, at(5));
        // signIn() got no workspace name, so the name of the replaced account has to stay.
        QCOMPARE(outcome.account.workspaceName, u"Acme"_s);
        QCOMPARE(outcome.account.name, u"Mira Okafor"_s);
        QCOMPARE(outcome.account.userId, u"u-old"_s);
        QVERIFY(!outcome.replacedDifferentUser());
    }

    void signInMatchesByServerAndWorkspace_data()
    {
        QTest::addColumn<std::optional<QString>>("storedTenant");
        QTest::addColumn<QString>("storedSlug");
        QTest::addColumn<bool>("sameServer");
        QTest::addColumn<bool>("replaces");

        // The rows are read against agent(), whose workspace has the id t-1 and the slug acme. A
        // stored tenant id decides by itself: t-1 matches despite another slug, and t-9 does not
        // match despite the same one. The slug counts only when no id is stored, and then without
        // regard to letter case.
        QTest::newRow("same tenant id") << std::optional(u"t-1"_s) << u"other"_s << true << true;
        QTest::newRow("other tenant id, same slug") << std::optional(u"t-9"_s) << u"acme"_s << true << false;
        QTest::newRow("no tenant id, slug in another case") << std::optional<QString>() << u"ACME"_s << true << true;
        QTest::newRow("no tenant id, other slug") << std::optional<QString>() << u"acme-2"_s << true << false;
        // Id and slug both match here, so the server alone has to prevent the replacement.
        QTest::newRow("same tenant id on another server") << std::optional(u"t-1"_s) << u"acme"_s << false << false;
    }

    void signInMatchesByServerAndWorkspace()
    {
        QFETCH(std::optional<QString>, storedTenant);
        QFETCH(QString, storedSlug);
        QFETCH(bool, sameServer);
        QFETCH(bool, replaces);

        // This local hides the helper function stored() inside the test. The sign-in below uses
        // customServer(), so an account on the product server is one on another server.
        AgentAccount stored = account(u"old"_s, storedTenant, sameServer ? customServer() : ServerProfile::product());
        stored.workspaceSlug = storedSlug;
        AccountRegistry registry({stored}, u"old"_s);

        const auto outcome = registry.signIn(agent(), customServer(), u"  New name \n"_s, u"new"_s, at(5));

        QCOMPARE(outcome.replaced.has_value(), replaces);
        // Without a match the new account is appended and the old one stays, so two workspaces can
        // be signed in side by side.
        QCOMPARE(ids(registry), replaces ? QStringList{u"new"_s} : (QStringList{u"old"_s, u"new"_s}));
        QCOMPARE(outcome.account.workspaceName, u"New name"_s);
        // Tells the two paths apart: a replacement keeps the old date at(1), while a new entry
        // gets the time of the sign-in, at(5).
        QCOMPARE(outcome.account.addedAt, replaces ? at(1) : at(5));
    }

    void signInTellsWhetherAnotherAgentWasReplaced_data()
    {
        QTest::addColumn<std::optional<QString>>("storedUser");
        QTest::addColumn<bool>("different");

        QTest::newRow("same agent") << std::optional(u"u-1"_s) << false;
        QTest::newRow("another agent") << std::optional(u"u-2"_s) << true;
        // Without a stored user id nothing shows that it was the same agent, so the replacement
        // counts as one of a different user.
        QTest::newRow("stored without user id") << std::optional<QString>() << true;
    }

    void signInTellsWhetherAnotherAgentWasReplaced()
    {
        QFETCH(std::optional<QString>, storedUser);
        QFETCH(bool, different);

        AgentAccount stored = account(u"old"_s);
        stored.userId = storedUser;
        // With no stored name to fall back on and only a space passed to signIn(), the name must
        // end up unset and not as an empty string.
        stored.workspaceName.reset();
        AccountRegistry registry({stored}, std::nullopt);

        const auto outcome = registry.signIn(agent(u"u-1"_s), ServerProfile::product(), u" "_s, u"new"_s, at(5));
        QCOMPARE(outcome.replacedDifferentUser(), different);
        QCOMPARE(outcome.account.workspaceName, std::nullopt);
    }

    void mostRecentAccountBreaksTies()
    {
        AgentAccount a = account(u"a"_s);
        AgentAccount b = account(u"b"_s);
        AgentAccount c = account(u"c"_s);
        // b and c get the same later addedAt, while a keeps the earlier default. That rules out a
        // and leaves a tie, which must go to b, the first of the two both in the list and by id.
        b.addedAt = at(1, 12);
        c.addedAt = at(1, 12);
        const AccountRegistry registry({a, b, c}, u"a"_s);

        QCOMPARE(registry.mostRecentAccount()->id, u"b"_s);
        // The argument names an account to leave out. Without b the answer is c, which still beats
        // a by its later date.
        QCOMPARE(registry.mostRecentAccount(u"b"_s)->id, u"c"_s);
        // An empty registry has no candidate and gives nullopt, so a caller has to check the
        // result before using it.
        QCOMPARE(AccountRegistry().mostRecentAccount(), std::nullopt);
    }

    void activateAndRemoveKeepTheActiveIdValid()
    {
        AccountRegistry registry({account(u"a"_s), account(u"b"_s)}, u"a"_s);

        // An unknown id is reported by the return value; the valid id on the next line then
        // becomes the active one.
        QVERIFY(!registry.activate(u"x"_s, at(9)));
        QVERIFY(registry.activate(u"b"_s, at(9)));
        QCOMPARE(registry.activeAccountId(), u"b"_s);
        // Activating also stamps the account with the time passed in, which a later choice of the
        // most recent account can use.
        QCOMPARE(registry.account(u"b"_s)->lastActiveAt, at(9));

        QCOMPARE(registry.remove(u"x"_s), std::nullopt);
        QCOMPARE(registry.remove(u"b"_s)->id, u"b"_s);
        // Removing the active account clears the active id. The remaining account a is not
        // promoted; the choice of a successor is left to the caller.
        QCOMPARE(registry.activeAccountId(), std::nullopt);
        QCOMPARE(ids(registry), QStringList{u"a"_s});

        // The constructor keeps the same rule as remove(): an active id without an account in the
        // list is dropped.
        QCOMPARE(AccountRegistry({account(u"a"_s)}, u"gone"_s).activeAccountId(), std::nullopt);
    }

    // Each row gives the stored tenant id, then the three values passed in, then the expected
    // return value and the three fields expected afterwards. The return value says whether
    // anything changed.
    void updateDetails_data()
    {
        QTest::addColumn<std::optional<QString>>("storedTenant");
        QTest::addColumn<std::optional<QString>>("tenant");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<std::optional<QString>>("slug");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<std::optional<QString>>("expectedTenant");
        QTest::addColumn<std::optional<QString>>("expectedName");
        QTest::addColumn<QString>("expectedSlug");

        const std::optional<QString> none;
        // A different tenant id means the details describe another workspace, so the name "Other"
        // must be ignored as well and the account stays as it was.
        QTest::newRow("other workspace id")
            << std::optional(u"t-1"_s) << std::optional(u"t-2"_s) << std::optional(u"Other"_s) << none << false
            << std::optional(u"t-1"_s) << std::optional(u"Acme"_s) << u"acme"_s;
        // Name and slug are trimmed, but the id is recorded exactly as given: " t-7" keeps its
        // leading space.
        QTest::newRow("fills a missing id, trims")
            << none << std::optional(u" t-7"_s) << std::optional(u" Acme Co "_s) << std::optional(u" acme-co\n"_s)
            << true << std::optional(u" t-7"_s) << std::optional(u"Acme Co"_s) << u"acme-co"_s;
        // Blank text counts as not given, so it does not wipe the stored name or slug, and the
        // call reports no change.
        QTest::newRow("blank name and slug")
            << std::optional(u"t-1"_s) << std::optional(u"t-1"_s) << std::optional(u"  "_s) << std::optional(u""_s)
            << false << std::optional(u"t-1"_s) << std::optional(u"Acme"_s) << u"acme"_s;
        QTest::newRow("empty id is not recorded")
            << none << std::optional(u""_s) << none << none << false << none << std::optional(u"Acme"_s) << u"acme"_s;
    }

    void updateDetails()
    {
        QFETCH(std::optional<QString>, storedTenant);
        QFETCH(std::optional<QString>, tenant);
        QFETCH(std::optional<QString>, name);
        QFETCH(std::optional<QString>, slug);
        QFETCH(bool, changed);
        QFETCH(std::optional<QString>, expectedTenant);
        QFETCH(std::optional<QString>, expectedName);
        QFETCH(QString, expectedSlug);

        AccountRegistry registry({account(u"a"_s, storedTenant)}, u"a"_s);
        QCOMPARE(registry.updateDetails(u"a"_s, tenant, name, slug), changed);
        const AgentAccount updated = *registry.account(u"a"_s);
        QCOMPARE(updated.tenantId, expectedTenant);
        QCOMPARE(updated.workspaceName, expectedName);
        QCOMPARE(updated.workspaceSlug, expectedSlug);
        // An id that is not in the registry gives false whatever the details are, even with values
        // that have just changed account a.
        QVERIFY(!registry.updateDetails(u"x"_s, tenant, name, slug));
    }

    // Candidates are the accounts with the given tenant id whose server also fits the host, if
    // there is one. If the active account is a candidate the answer is stay, a single other
    // candidate gives switchTo, and several without an active one among them give unroutable. The
    // last four rows cover a tenant id that no account has.
    void pushRoute_data()
    {
        QTest::addColumn<QList<AgentAccount>>("accounts");
        QTest::addColumn<std::optional<QString>>("active");
        QTest::addColumn<QString>("tenant");
        QTest::addColumn<std::optional<QString>>("host");
        QTest::addColumn<AccountRegistry::PushRoute::Kind>("kind");
        QTest::addColumn<std::optional<QString>>("target");

        using Kind = AccountRegistry::PushRoute::Kind;
        const std::optional<QString> none;
        const AgentAccount onCustom = account(u"c"_s, u"t-1"_s, customServer());
        const AgentAccount onProduct = account(u"p"_s, u"t-2"_s);
        const AgentAccount legacy = account(u"l"_s, none);

        QTest::newRow("the active account")
            << QList{onCustom, onProduct} << std::optional(u"c"_s) << u"t-1"_s << none << Kind::stay << none;
        QTest::newRow("another account") << QList{onCustom, onProduct} << std::optional(u"p"_s) << u"t-1"_s << none
                                         << Kind::switchTo << std::optional(u"c"_s);
        // The host has to be normalised before it is compared: trimmed, put into lower case and
        // without the default port, " Help.Example.COM:443 " becomes help.example.com, the host of
        // account c.
        QTest::newRow("host in another form")
            << QList{onCustom, onProduct} << none << u"t-1"_s << std::optional(u" Help.Example.COM:443 "_s)
            << Kind::switchTo << std::optional(u"c"_s);
        // Account c has the right tenant id, but its server is not the one named, so the host
        // overrules an otherwise unique match.
        QTest::newRow("host of another server") << QList{onCustom, onProduct} << std::optional(u"p"_s) << u"t-1"_s
                                                << std::optional(u"other.example.com"_s) << Kind::unroutable << none;
        // The same tenant id exists on two servers and no host tells them apart. The active
        // account p is not one of them, so there is no ground to pick either.
        QTest::newRow("two candidates, none active")
            << QList{onCustom, account(u"c2"_s, u"t-1"_s, customServer(u"two.example.com"_s)), onProduct}
            << std::optional(u"p"_s) << u"t-1"_s << none << Kind::unroutable << none;
        QTest::newRow("two candidates, one active")
            << QList{onCustom, account(u"c2"_s, u"t-1"_s, customServer(u"two.example.com"_s))} << std::optional(u"c2"_s)
            << u"t-1"_s << none << Kind::stay << none;
        // The one case where an unknown tenant is accepted: the active account has no tenant id of
        // its own to contradict it, and all accounts are on one server. Each of the next three
        // rows breaks one condition: accounts on two servers, an active account with an id, or no
        // active account.
        QTest::newRow("unknown tenant, active account without id on one server")
            << QList{legacy, onProduct} << std::optional(u"l"_s) << u"t-9"_s << none << Kind::stay << none;
        QTest::newRow("unknown tenant, accounts on two servers")
            << QList{legacy, onCustom} << std::optional(u"l"_s) << u"t-9"_s << none << Kind::unroutable << none;
        QTest::newRow("unknown tenant, active account has an id")
            << QList{onProduct} << std::optional(u"p"_s) << u"t-9"_s << none << Kind::unroutable << none;
        QTest::newRow("unknown tenant, nobody active")
            << QList{legacy} << none << u"t-9"_s << none << Kind::unroutable << none;
    }

    void pushRoute()
    {
        QFETCH(QList<AgentAccount>, accounts);
        QFETCH(std::optional<QString>, active);
        QFETCH(QString, tenant);
        QFETCH(std::optional<QString>, host);
        QFETCH(AccountRegistry::PushRoute::Kind, kind);
        QFETCH(std::optional<QString>, target);

        const AccountRegistry::PushRoute route = AccountRegistry(accounts, active).pushRoute(tenant, host);
        QCOMPARE(route.kind, kind);
        // Only switchTo names an account. The rows for stay and unroutable expect none, so a
        // caller must look at the kind before it uses route.account.
        QCOMPARE(route.account ? std::optional(route.account->id) : std::nullopt, target);
    }

    void encodedFormRoundTrips()
    {
        // Has its optional fields unset and a port of its own, while the other account is on the
        // product server. Together they cover both the written and the omitted form of the keys.
        AgentAccount onCustom = account(u"c"_s, std::nullopt, customServer(u"help.example.com:8443"_s));
        onCustom.userId.reset();
        onCustom.workspaceName.reset();
        const AccountRegistry registry({account(u"p"_s), onCustom}, u"c"_s);

        const QByteArray data = registry.encoded();
        QCOMPARE(AccountRegistry::decode(data), registry);

        // The round trip alone would not notice a renamed key or a changed number format, because
        // both directions would change together. The raw JSON is therefore checked as well, since
        // data already stored depends on it.
        const QJsonObject root = QJsonDocument::fromJson(data).object();
        QCOMPARE(root.value(u"version"_s), QJsonValue(1));
        const QJsonObject product = root.value(u"accounts"_s).toArray().at(0).toObject();
        const QJsonObject custom = root.value(u"accounts"_s).toArray().at(1).toObject();
        // The product server is expressed by leaving the key out, so a written address means a
        // custom server.
        QVERIFY(!product.contains(u"serverBaseURL"_s));
        QCOMPARE(product.value(u"addedAt"_s), QJsonValue(1772355600000.0));
        QCOMPARE(custom.value(u"serverBaseURL"_s), QJsonValue(u"https://help.example.com:8443"_s));
        QVERIFY(!custom.contains(u"userId"_s));
        QVERIFY(!custom.contains(u"tenantId"_s));
        QVERIFY(!custom.contains(u"workspaceName"_s));
        // Searches the raw bytes for the key name, so a null written for "no active account" would
        // fail too.
        QVERIFY(!AccountRegistry({}, std::nullopt).encoded().contains("activeAccountId"));
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QStringList>("expectedIds");
        QTest::addColumn<std::optional<QString>>("expectedActive");

        // Both helpers return an entry with the id "bad" and a single altered key. It shares the
        // list with the intact entry a in most rows, which shows that a damaged entry is dropped
        // without taking its neighbours along.
        const auto without = [](const QString &key) {
            QJsonObject damaged = storedAccount(u"bad"_s);
            damaged.remove(key);
            return damaged;
        };
        const auto with = [](const QString &key, const QJsonValue &value) {
            QJsonObject damaged = storedAccount(u"bad"_s);
            damaged.insert(key, value);
            return damaged;
        };
        const QJsonObject a = storedAccount(u"a"_s);
        const QStringList justA{u"a"_s};
        const std::optional<QString> none;

        // The version does not decide whether data is accepted: a 2 decodes, and so does the next
        // row without any version.
        QTest::newRow("version 2") << QByteArray(R"({"version":2,"accounts":[]})") << true << QStringList() << none;
        QTest::newRow("no version") << stored({a}, u"a"_s, QJsonValue::Undefined) << true << justA
                                    << std::optional(u"a"_s);
        // The active id refers to the entry that gets dropped, so it has to be cleared and not
        // left pointing at nothing.
        QTest::newRow("active entry without e-mail")
            << stored({without(u"email"_s), a}, u"bad"_s) << true << justA << none;
        // The second entry with the id "a" is dropped and b behind it is still read. Only ids are
        // compared, so the row does not tell which of the two entries was kept.
        QTest::newRow("duplicate id") << stored({a, with(u"id"_s, u"a"_s), storedAccount(u"b"_s)}, u"b"_s) << true
                                      << QStringList{u"a"_s, u"b"_s} << std::optional(u"b"_s);
        // An optional key of the wrong type drops the entry, whereas null in the next row counts
        // as absent and keeps it.
        QTest::newRow("number as user id") << stored({with(u"userId"_s, 7), a}) << true << justA << none;
        QTest::newRow("null user id") << stored({with(u"userId"_s, QJsonValue::Null)}) << true << QStringList{u"bad"_s}
                                      << none;
        QTest::newRow("ISO-8601 date") << stored({with(u"addedAt"_s, u"2026-03-01T09:00:00Z"_s), a}) << true << justA
                                       << none;
        // A valid JSON number, but far beyond what a date can hold, so the check has to cover the
        // range as well as the type.
        QTest::newRow("date out of range") << stored({with(u"addedAt"_s, 1e300), a}) << true << justA << none;
        QTest::newRow("server that is no address")
            << stored({with(u"serverBaseURL"_s, u"not an address"_s), a}) << true << justA << none;
        // The address is well formed; its scheme alone must get the entry dropped.
        QTest::newRow("plain-http server")
            << stored({with(u"serverBaseURL"_s, u"http://help.example.com"_s), a}) << true << justA << none;
        QTest::newRow("element that is no object") << stored({u"a"_s, 3, a}) << true << justA << none;
        // A value of the wrong type under "accounts" gives an empty registry, not a failure. The
        // active id goes with it because no account is left that has it.
        QTest::newRow("accounts holding a string")
            << QByteArray(R"({"accounts":"a","activeAccountId":"a"})") << true << QStringList() << none;
        QTest::newRow("active id that is a number") << stored({a}, 3) << true << justA << none;
        // Decoding as a whole fails only when there is no JSON object at the top level: for an
        // array, for broken JSON and for no data at all.
        QTest::newRow("top-level array") << QByteArray("[]") << false << QStringList() << none;
        QTest::newRow("not JSON") << QByteArray("{\"accounts\":") << false << QStringList() << none;
        QTest::newRow("empty") << QByteArray() << false << QStringList() << none;
    }

    void decoding()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, decodes);
        QFETCH(QStringList, expectedIds);
        QFETCH(std::optional<QString>, expectedActive);

        const std::optional<AccountRegistry> registry = AccountRegistry::decode(data);
        QCOMPARE(registry.has_value(), decodes);
        // For data that must not decode, the remaining columns are only placeholders, and there is
        // no registry to compare them with.
        if (!registry)
            return;
        QCOMPARE(ids(*registry), expectedIds);
        QCOMPARE(registry->activeAccountId(), expectedActive);
    }

    void storedAccountWithoutServerIsOnTheProductServer()
    {
        const std::optional<AccountRegistry> registry = AccountRegistry::decode(stored({storedAccount(u"a"_s)}));
        QVERIFY(registry);
        QVERIFY(registry->accounts().first().server.isKestrio());
        // The default server must not be written out on the next save, or the entry would change
        // its form just by being loaded.
        QVERIFY(!registry->encoded().contains("serverBaseURL"));
    }

    void storedServerComesBackWithItsRegisteredProfile()
    {
        ServerDirectory directory;
        // Has a display name and a second host, neither of which is stored with an account. Both
        // can reach the decoded account only through the directory.
        const ServerProfile named
            = ServerProfile(ServerProfile::Kind::custom, QUrl(u"https://help.example.com"_s),
                            {u"help.example.com"_s, u"cdn.example.com"_s}, {}, std::nullopt, u"Acme Help"_s);
        directory.update({named});
        QJsonObject element = storedAccount(u"a"_s);
        element.insert(u"serverBaseURL"_s, u"https://HELP.example.com:443"_s);

        const std::optional<AccountRegistry> registry = AccountRegistry::decode(stored({element}), directory);
        QVERIFY(registry);
        const ServerProfile server = registry->accounts().first().server;
        QCOMPARE(server.displayName(), u"Acme Help"_s);
        QCOMPARE(server.relatedHosts(), named.relatedHosts());
    }

    void derivedValues()
    {
        AgentAccount onProduct = account(u"a"_s);
        // Whitespace alone counts as no name, so the display name falls back to the slug.
        onProduct.workspaceName = u" \n"_s;
        QCOMPARE(onProduct.workspaceDisplayName(), u"acme"_s);
        // Unset for the product server and filled for a custom one, the same distinction that
        // encoded() makes for its key.
        QCOMPARE(onProduct.serverBaseURL(), std::nullopt);
        QCOMPARE(account(u"c"_s, u"t"_s, customServer()).serverBaseURL(), QUrl(u"https://help.example.com"_s));
        QCOMPARE(
            AccountRegistry({account(u"a"_s), account(u"b"_s, u"t-2"_s)}, std::nullopt).accountForTenant(u"t-2"_s)->id,
            u"b"_s);
    }
};

// Registered under its own name like the other test classes; the moc include has to stay below the
// class it was generated from.
static const Kestrio::Testing::Registration<TstAccountRegistry> registeredAccountRegistry{"AccountRegistry"};
#include "tst_AccountRegistry.moc"
