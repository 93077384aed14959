/*
 * Checks how a server address typed by a user becomes a profile, and which URLs that profile then
 * accepts as its own. Addresses are first normalized or refused with a precise error; host keys,
 * made of the host and any port that is not the scheme's default, then decide ownership. The later
 * tests cover identity, the built-in servers, finding the profile for a stored base URL through a
 * ServerDirectory, and the prefixes that keep stored keys of different servers apart.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Networking/APIConfiguration.h"
#include "QuorvelKit/Networking/ServerDirectory.h"
#include "QuorvelKit/Networking/ServerHostKey.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

// Lets the error enum be a column type in the table of refused addresses.
Q_DECLARE_METATYPE(Quorvel::ServerAddressError)

namespace {

// Builds a custom profile that owns just the host of its own base. The base must yield a host key,
// or value() throws.
ServerProfile custom(const QString &base, const QString &name)
{
    const QUrl url(base);
    return ServerProfile(ServerProfile::Kind::custom, url, {serverHostKey(url).value()}, {}, std::nullopt, name);
}

} // namespace

class TstServerProfile : public QObject {
    Q_OBJECT

private slots:
    void normalizesAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        // Outer white space, capitals, the closing slash and the default port all vanish, so
        // different spellings of one server give one address.
        QTest::newRow("case, slash and 443")
            << u"  HTTPS://Help.Example.COM:443/ \n"_s << u"https://help.example.com"_s;
        QTest::newRow("other port kept") << u"https://help.example.com:8443"_s << u"https://help.example.com:8443"_s;
        QTest::newRow("no scheme") << u"help.example.com"_s << u"https://help.example.com"_s;
        // A URL parser could take the part before the colon for a scheme, so a bare host with a
        // port needs care.
        QTest::newRow("bare host and port") << u"help.example.com:9000"_s << u"https://help.example.com:9000"_s;
        // The port is read as a number: 00443 is 443, which is the default and is dropped.
        QTest::newRow("leading zeros of a port") << u"help.example.com:00443"_s << u"https://help.example.com"_s;
    }
    void normalizesAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // The result is a variant holding either the URL or the reason for refusal, so the test
        // checks which one it is before reading it.
        const auto result = ServerProfile::normalizedAPIBaseURL(typed);
        QVERIFY(std::holds_alternative<QUrl>(result));
        QCOMPARE(std::get<QUrl>(result).toString(), expected);
    }

    void refusesAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<ServerAddressError>("expected");

        QTest::newRow("blank") << u" \t\n"_s << ServerAddressError::empty;
        QTest::newRow("http") << u"http://help.example.com"_s << ServerAddressError::insecureScheme;
        // An encrypted scheme is not enough: wss is refused with the same error as http.
        QTest::newRow("ws") << u"wss://help.example.com"_s << ServerAddressError::insecureScheme;
        QTest::newRow("user") << u"https://me@help.example.com"_s << ServerAddressError::containsCredentials;
        QTest::newRow("user and password")
            << u"https://me:pw@help.example.com"_s << ServerAddressError::containsCredentials;
        QTest::newRow("path") << u"https://help.example.com/api"_s << ServerAddressError::containsPathOrQuery;
        // Nothing follows the question mark, yet it still counts as a query, whereas a lone
        // closing slash is accepted.
        QTest::newRow("empty query") << u"https://help.example.com/?"_s << ServerAddressError::containsPathOrQuery;
        QTest::newRow("fragment") << u"https://help.example.com#top"_s << ServerAddressError::containsPathOrQuery;
        // Valid ports run from 1 to 65535; this row and the next sit just outside either end.
        QTest::newRow("port 0") << u"help.example.com:0"_s << ServerAddressError::invalidPort;
        QTest::newRow("port too large") << u"help.example.com:65536"_s << ServerAddressError::invalidPort;
        QTest::newRow("underscore") << u"help_desk.example.com"_s << ServerAddressError::malformed;
        QTest::newRow("leading dot") << u".example.com"_s << ServerAddressError::malformed;
        QTest::newRow("trailing dot") << u"example.com."_s << ServerAddressError::malformed;
        QTest::newRow("double dot") << u"help..example.com"_s << ServerAddressError::malformed;
        QTest::newRow("inner blank") << u"help example.com"_s << ServerAddressError::malformed;
        // The name is refused as typed and not turned into its ASCII form, so a user has to enter
        // that form.
        QTest::newRow("international name not converted") << u"bücher.example"_s << ServerAddressError::malformed;
        QTest::newRow("IP literal") << u"https://[::1]"_s << ServerAddressError::malformed;
        QTest::newRow("no host") << u"https://"_s << ServerAddressError::missingHost;
    }
    void refusesAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(ServerAddressError, expected);
        const auto result = ServerProfile::normalizedAPIBaseURL(typed);
        QVERIFY(std::holds_alternative<ServerAddressError>(result));
        QCOMPARE(std::get<ServerAddressError>(result), expected);
    }

    void makesHostKeys_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected"); // empty: no key

        // The path plays no part in the key, and 443 is left out because it is the default for
        // https.
        QTest::newRow("https on 443") << u"https://Help.Example.com:443/x"_s << u"help.example.com"_s;
        QTest::newRow("http on 80") << u"http://help.example.com:80"_s << u"help.example.com"_s;
        // Port 80 is the default for http but not for https, so here it stays in the key.
        QTest::newRow("https on 80") << u"https://help.example.com:80"_s << u"help.example.com:80"_s;
        // The WebSocket schemes have the same defaults as their HTTP counterparts, so ws on 80 and
        // http on 80 share one key.
        QTest::newRow("ws on 80") << u"ws://help.example.com:80"_s << u"help.example.com"_s;
        QTest::newRow("wss on 8443") << u"wss://help.example.com:8443"_s << u"help.example.com:8443"_s;
        // A URL with a user name gets no key at all, even though its host is valid.
        QTest::newRow("user") << u"https://me@help.example.com"_s << QString();
        QTest::newRow("no host") << u"mailto:me@example.com"_s << QString();
    }
    void makesHostKeys()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        // Turns a missing key into an empty string, to match how the table writes it.
        QCOMPARE(serverHostKey(QUrl(url)).value_or(QString()), expected);
    }

    // The gate for sending an account's tokens.
    void ownsOnlyItsHttpsHosts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("owned");

        // Only scheme, host and port count; the path can be anything.
        QTest::newRow("own base") << u"https://help.example.com:8443/api/v1/x"_s << true;
        QTest::newRow("scheme in capitals") << u"HTTPS://help.example.com:8443/"_s << true;
        // The host and port match, but a token sent this way would travel unencrypted.
        QTest::newRow("http on the right host") << u"http://help.example.com:8443/"_s << false;
        QTest::newRow("wss on the right host") << u"wss://help.example.com:8443/"_s << false;
        // Without a port the URL means 443, which is not the profile's 8443.
        QTest::newRow("default port") << u"https://help.example.com/"_s << false;
        QTest::newRow("other port") << u"https://help.example.com:9443/"_s << false;
        QTest::newRow("foreign host") << u"https://evil.example.net:8443/"_s << false;
        // The name begins with the right host but belongs to another domain, so the whole host has
        // to be compared, not its start.
        QTest::newRow("look-alike suffix") << u"https://help.example.com.evil.net:8443/"_s << false;
        QTest::newRow("credentials") << u"https://me@help.example.com:8443/"_s << false;
        // A relative URL names no host and so belongs to no server, even though its path looks
        // familiar.
        QTest::newRow("relative") << u"/api/oauth/token"_s << false;
    }
    void ownsOnlyItsHttpsHosts()
    {
        QFETCH(QString, url);
        QFETCH(bool, owned);
        const ServerProfile profile = custom(u"https://help.example.com:8443"_s, u"Help"_s);
        QCOMPARE(profile.owns(QUrl(url)), owned);
    }

    void matchesHostsAndWebSockets()
    {
        const ServerProfile profile = custom(u"https://help.example.com"_s, u"Help"_s);
        // Takes a host as text, not a URL; white space, capitals and the default https port make
        // no difference.
        QVERIFY(profile.matchesHost(u" Help.Example.com:443 "_s));
        QVERIFY(!profile.matchesHost(u"help.example.com:8443"_s));
        // owns() refuses wss, so socket URLs have a check of their own, which in turn refuses
        // plain ws and other hosts.
        QVERIFY(profile.ownsWebSocketURL(u" wss://help.example.com/v1/ws?token=x "_s));
        QVERIFY(!profile.ownsWebSocketURL(u"ws://help.example.com/v1/ws"_s));
        QVERIFY(!profile.ownsWebSocketURL(u"wss://other.example.com/v1/ws"_s));
    }

    void comparesByIdentityAlone()
    {
        // Same base, different display names: the two must be equal and so must share a hash, or a
        // hash container would keep both.
        const ServerProfile one = custom(u"https://help.example.com"_s, u"One"_s);
        const ServerProfile other = custom(u"https://help.example.com"_s, u"Other"_s);
        QCOMPARE(one, other);
        QCOMPARE(qHash(one), qHash(other));
        QCOMPARE(one.id(), u"https://help.example.com"_s);
        // A built-in server is identified by a fixed word, a custom one by its base URL.
        QCOMPARE(ServerProfile::product().id(), u"kestrio"_s);
        QVERIFY(ServerProfile::product() != ServerProfile::platform());
    }

    void builtInsNeverResolveByDefault()
    {
        // The build's default hosts are reserved names, so no default build reaches a real server.
        for (const ServerProfile &profile : ServerProfile::builtIns()) {
            QVERIFY(profile.apiBaseURL().host().endsWith(u".example"_s));
            QCOMPARE(profile.apiBaseURL().scheme(), u"https"_s);
            // The token endpoint must pass the profile's own ownership check, since that check
            // decides where tokens may go.
            QVERIFY(profile.owns(profile.tokenEndpoint()));
        }
        QCOMPARE(ServerProfile::product().apiBaseURL(), APIConfiguration::defaultBaseURL());
        QCOMPARE(ServerProfile::product().webSiteURL(), APIConfiguration::defaultSiteURL());
        QCOMPARE(ServerProfile::builtIns().first().kind(), ServerProfile::Kind::kestrio);
    }

    void resolvesStoredBases()
    {
        ServerDirectory directory;
        const ServerProfile registered = custom(u"https://help.example.com:8443"_s, u"Our desk"_s);
        // Two entries share one base, and the first is expected to win, as the name "Our desk"
        // shows below.
        directory.update(
            {ServerProfile::product(), registered, custom(u"https://help.example.com:8443"_s, u"Later"_s)});

        // No stored base means the product server.
        QCOMPARE(ServerProfile::forBaseURL(std::nullopt, directory), ServerProfile::product());
        QCOMPARE(ServerProfile::forBaseURL(APIConfiguration::defaultBaseURL(), directory)->kind(),
                 ServerProfile::Kind::kestrio);
        QCOMPARE(ServerProfile::forBaseURL(QUrl(u"https://help.example.com:8443"_s), directory)->displayName(),
                 u"Our desk"_s);
        // An https base that is not registered still gets a profile, with the host as its display
        // name.
        QCOMPARE(ServerProfile::forBaseURL(QUrl(u"https://other.example.com"_s), directory)->displayName(),
                 u"other.example.com"_s);
        // For an unknown base that is not https there is no profile, so callers have to handle an
        // empty result.
        QCOMPARE(ServerProfile::forBaseURL(QUrl(u"http://other.example.com"_s), directory), std::nullopt);
        // The product was passed to update() too, but the directory does not hold it: built-in
        // servers are found without it.
        QVERIFY(!directory.profile(APIConfiguration::defaultBaseURL()));
        QCOMPARE(ServerProfile::forBaseURL(ServerProfile::platform().apiBaseURL(), directory)->kind(),
                 ServerProfile::Kind::quorvel);
    }

    void scopesKeysPerServer()
    {
        // The product server's keys carry no prefix, while a custom server's start with its host
        // key and a #, so both can store "pins" without a clash.
        QCOMPARE(ServerProfile::product().scopedKey(u"pins"_s), u"pins"_s);
        QCOMPARE(custom(u"https://help.example.com:8443"_s, u"Help"_s).scopedKey(u"pins"_s),
                 u"help.example.com:8443#pins"_s);
        QCOMPARE(custom(u"https://help.example.com:8443"_s, u"Help"_s).revokeEndpoint().toString(),
                 u"https://help.example.com:8443/api/oauth/revoke"_s);
    }

    void readsKindsByRawValue()
    {
        // Each kind must survive being written and read back, so a new kind in allKinds is covered
        // without a change here.
        for (const ServerProfile::Kind kind : ServerProfile::allKinds)
            QCOMPARE(ServerProfile::kindFromRawValue(ServerProfile::rawValue(kind)), kind);
        // An unknown word gives nothing, not some default kind.
        QCOMPARE(ServerProfile::kindFromRawValue(u"Custom"), std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstServerProfile> registeredServerProfile{"ServerProfile"};
#include "tst_ServerProfile.moc"
