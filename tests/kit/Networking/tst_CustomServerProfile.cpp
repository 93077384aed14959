/*
 * Pins down which base addresses ServerProfile::custom turns into a profile, and how it cleans the
 * hosts, storage bases, site and name that come with them. Tests that expect a profile go through
 * customOrFail, while the one that expects a refusal calls custom directly. Expectations about the
 * built-in product and platform are taken from those profiles themselves, so no address of theirs
 * is repeated here.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/ServerProfile.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Strict mode does not repair malformed text but gives an invalid, empty QUrl, so the addresses
// under test are not silently corrected first.
QUrl url(const QString &text)
{
    return QUrl(text, QUrl::StrictMode);
}

// Meant only for bases that must be accepted, since qFatal ends the whole run and not just one
// test. QVERIFY is no alternative here: on failure it returns without a value, which a function
// returning a profile cannot do.
ServerProfile customOrFail(const QUrl &base, const QStringList &hosts = {}, const QStringList &storage = {},
                           const std::optional<QUrl> &site = std::nullopt, const QString &name = {})
{
    std::optional<ServerProfile> profile = ServerProfile::custom(base, hosts, storage, site, name);
    if (!profile)
        qFatal("no custom profile for %s", qPrintable(base.toString()));
    return *std::move(profile);
}

} // namespace

class TstCustomServerProfile : public QObject {
    Q_OBJECT

private slots:
    void refusesAddressesItCannotStandFor_data()
    {
        QTest::addColumn<QUrl>("base");
        QTest::newRow("product API host") << ServerProfile::product().apiBaseURL();
        // The trailing slash must not hide that the host belongs to the product.
        QTest::newRow("product site host with a slash")
            << url(u"https://"_s + ServerProfile::product().relatedHosts().last() + u"/"_s);
        QTest::newRow("http") << url(u"http://help.acme.com"_s);
        // A real path is refused, whereas the bare "/" in normalisesAndFiltersWhatItIsGiven is
        // accepted and dropped.
        QTest::newRow("with a path") << url(u"https://help.acme.com/v1"_s);
        QTest::newRow("with credentials") << url(u"https://ann@help.acme.com"_s);
    }
    void refusesAddressesItCannotStandFor()
    {
        QFETCH(QUrl, base);
        // The name is one that a valid base is accepted with elsewhere, so the refusal comes from
        // the base.
        QVERIFY(!ServerProfile::custom(base, {u"help.acme.com"_s}, {}, std::nullopt, u"Acme"_s));
    }

    void normalisesAndFiltersWhatItIsGiven()
    {
        // Usable and unusable entries are mixed on purpose: a bad host or storage base is dropped
        // on its own and does not cost the caller the profile.
        const ServerProfile profile = customOrFail(
            url(u"https://HELP.Acme.com:443/"_s),
            {u" Files.Acme.com:443 "_s, u"cdn.acme.com/path"_s, u"ann@acme.com"_s, u"http://media.acme.com"_s,
             u"files.acme.com"_s, u"help.acme.com"_s, u"bad_host.acme.com"_s, u"assets.acme.com:8443"_s},
            {u"https://files.acme.com/r2/"_s, u"http://files.acme.com/"_s, u"not a url"_s,
             u"https://files.acme.com/r2/"_s, u"https://bücher.acme.com/"_s, u"https://cdn.acme.com"_s},
            url(u"https://acme.com/en"_s), u"  Acme\u200B Help \n"_s);

        QCOMPARE(profile.kind(), ServerProfile::Kind::custom);
        QCOMPARE(profile.apiBaseURL(), url(u"https://help.acme.com"_s));
        QCOMPARE(profile.id(), u"https://help.acme.com"_s);
        // The base's own host comes first, then the accepted ones in the order given. "
        // Files.Acme.com:443 " becomes "files.acme.com", which makes the later plain entry a
        // duplicate; entries with a path, a user, a scheme or an underscore are dropped. Port 8443
        // is not the default and stays.
        QCOMPARE(profile.relatedHosts(),
                 (QStringList{u"help.acme.com"_s, u"files.acme.com"_s, u"assets.acme.com:8443"_s}));
        // Storage bases keep their text, with or without a final slash. The http one, the one that
        // is no URL, the repeated one and the one with a non-ASCII host are left out.
        QCOMPARE(profile.storagePublicBases(),
                 (QStringList{u"https://files.acme.com/r2/"_s, u"https://cdn.acme.com"_s}));
        // Unlike the base, the site may have a path.
        QCOMPARE(profile.webSiteURL(), std::optional(url(u"https://acme.com/en"_s)));
        // The zero-width space inside the name is removed, the blanks and the line break at its
        // ends are trimmed, and the single blank between the words stays.
        QCOMPARE(profile.displayName(), u"Acme Help"_s);
    }

    void keepsOnlyAnHttpsSiteWithAHost_data()
    {
        QTest::addColumn<std::optional<QUrl>>("site");
        QTest::addColumn<std::optional<QUrl>>("kept");
        QTest::newRow("none") << std::optional<QUrl>() << std::optional<QUrl>();
        QTest::newRow("https") << std::optional(url(u"https://acme.com"_s))
                               << std::optional(url(u"https://acme.com"_s));
        QTest::newRow("http") << std::optional(url(u"http://acme.com"_s)) << std::optional<QUrl>();
        // Scheme and path without an authority: the URL parses, but its host is empty.
        QTest::newRow("no host") << std::optional(url(u"https:/about"_s)) << std::optional<QUrl>();
    }
    void keepsOnlyAnHttpsSiteWithAHost()
    {
        QFETCH(std::optional<QUrl>, site);
        // A refused site only leaves webSiteURL() empty; the profile is still made, or
        // customOrFail would end the run. QTEST compares with the column named "kept" without a
        // QFETCH.
        QTEST(customOrFail(url(u"https://help.acme.com"_s), {}, {}, site).webSiteURL(), "kept");
    }

    void namesAfterTheHostWhenTheNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("empty") << QString() << u"help.acme.com:8443"_s;
        QTest::newRow("blank") << u" \t "_s << u"help.acme.com:8443"_s;
        // Once the control character and the zero-width space are gone nothing is left, so this
        // counts as an empty name.
        QTest::newRow("controls only") << u"\u0007\u200B"_s << u"help.acme.com:8443"_s;
        // U+0435 is a Cyrillic letter that looks like the Latin "e", so a plain comparison of
        // characters would not notice the likeness.
        QTest::newRow("look-alike") << u"K\u0435strio Desk"_s << u"help.acme.com:8443"_s;
        // Too long a name is cut and not refused: 61 characters become 60, with no fallback to the
        // host.
        QTest::newRow("61 characters") << QString(61, u'x') << QString(60, u'x');
    }
    void namesAfterTheHostWhenTheNameIsRefused()
    {
        QFETCH(QString, name);
        QTEST(customOrFail(url(u"https://help.acme.com:8443"_s), {}, {}, std::nullopt, name).displayName(),
              "displayName");
    }

    // A base on one of the platform's own hosts still gives a custom profile with the caller's
    // name, but its API address and site are the platform's.
    void pointsAPlatformHostAtThePlatform()
    {
        const ServerProfile &platform = ServerProfile::platform();
        const QString platformDomain = platform.relatedHosts().last();
        const ServerProfile profile = customOrFail(url(u"https://"_s + platformDomain), {u"extra.acme.com"_s},
                                                   {u"https://acme.com/f/"_s}, std::nullopt, u"Our platform"_s);
        QCOMPARE(profile.kind(), ServerProfile::Kind::custom);
        QCOMPARE(profile.apiBaseURL(), platform.apiBaseURL());
        // The platform's API host takes first place, the caller's host follows, and the address
        // that was typed in comes last.
        QCOMPARE(profile.relatedHosts(),
                 (QStringList{platform.relatedHosts().first(), u"extra.acme.com"_s, platformDomain}));
        // Here the caller's entries precede the platform's.
        QCOMPARE(profile.storagePublicBases(), QStringList{u"https://acme.com/f/"_s} + platform.storagePublicBases());
        QCOMPARE(profile.webSiteURL(), platform.webSiteURL());
        QCOMPARE(profile.displayName(), u"Our platform"_s);
    }

    void renamesOnlyWhatItMayRename()
    {
        // Renaming the product has no effect.
        QCOMPARE(ServerProfile::product().withDisplayName(u"Acme"_s).displayName(),
                 ServerProfile::product().displayName());
        const ServerProfile acme = customOrFail(url(u"https://help.acme.com"_s), {}, {}, std::nullopt, u"Acme"_s);
        QCOMPARE(acme.withDisplayName(u" Acme Desk "_s).displayName(), u"Acme Desk"_s);
        // A refused new name leads to the host, not back to the former "Acme"; capitals do not get
        // the reserved name through.
        QCOMPARE(acme.withDisplayName(u"KESTRIO"_s).displayName(), u"help.acme.com"_s);
    }
};

static const Kestrio::Testing::Registration<TstCustomServerProfile> registeredCustomServerProfile{
    "CustomServerProfile"};
#include "tst_CustomServerProfile.moc"
