/*
 * Checks the addresses of the web pages the app embeds: the fixed English pages, the embed=app
 * marker in the query, and the contact page that belongs to a server profile. Marking is tested as
 * a rewrite of the query that drops earlier embed items, appends one marker and leaves the other
 * items as they were encoded. The contact tests build custom profiles with and without a web site
 * to show which base address is used.
 */
#include "QuorvelKit/Localization/AppWebLinks.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "TestRegistry.h"

#include <QTest>

namespace AppWebLinks = Quorvel::AppWebLinks;
using Quorvel::ServerProfile;

namespace {

QUrl url(const char *text)
{
    return QUrl(QString::fromUtf8(text));
}

// Passing std::nullopt makes a server without a web site of its own.
ServerProfile customServer(std::optional<QUrl> webSite)
{
    return ServerProfile(ServerProfile::Kind::custom, url("https://api.acme.test"), {QStringLiteral("api.acme.test")},
                         {}, std::move(webSite), QStringLiteral("Acme"));
}

} // namespace

class TstAppWebLinks : public QObject {
    Q_OBJECT

private slots:
    void pagesAreEnglishAndEmbedded()
    {
        const QString site = AppWebLinks::siteBase().toString();
        QVERIFY(site.startsWith(u"https://"));
        // An empty path also means no trailing slash, so appending "/en/terms" gives exactly one
        // slash.
        QVERIFY(AppWebLinks::siteBase().path().isEmpty());
        const QList<QUrl> expected{QUrl(site + QStringLiteral("/en/terms?embed=app")),
                                   QUrl(site + QStringLiteral("/en/privacy?embed=app")),
                                   QUrl(site + QStringLiteral("/en/app-privacy?embed=app")),
                                   QUrl(site + QStringLiteral("/en/contact?embed=app"))};
        QCOMPARE(AppWebLinks::all(), expected);
        QCOMPARE(AppWebLinks::terms(), expected[0]);
        QCOMPARE(AppWebLinks::contact(), expected[3]);
    }

    void addingTheMarker_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QUrl>("marked");

        QTest::newRow("no query") << url("https://a.test/x") << url("https://a.test/x?embed=app");
        QTest::newRow("other embed value, another item first")
            << url("https://a.test/x?embed=web&lang=fr") << url("https://a.test/x?lang=fr&embed=app");
        // The bare name, embed=app and the empty value are all removed, a=1 keeps its place, and a
        // single marker goes last.
        QTest::newRow("every embed item goes")
            << url("https://a.test/?embed&a=1&embed=app&embed=") << url("https://a.test/?a=1&embed=app");
        // %65 is the letter e, so names are compared after decoding.
        QTest::newRow("a percent-encoded embed name goes")
            << url("https://a.test/?%65mbed=x") << url("https://a.test/?embed=app");
        QTest::newRow("capital Embed stays")
            << url("https://a.test/?Embed=1") << url("https://a.test/?Embed=1&embed=app");
        // Decoding and re-encoding would change the meaning: %26 turned into & would split the
        // value of s in two.
        QTest::newRow("values untouched")
            << url("https://a.test/?q=1%2B2&s=a+b%26c") << url("https://a.test/?q=1%2B2&s=a+b%26c&embed=app");
        QTest::newRow("fragment kept") << url("https://a.test/p#top") << url("https://a.test/p?embed=app#top");
        QTest::newRow("invalid stays unchanged") << url("http://[bad") << url("http://[bad");
    }

    void addingTheMarker()
    {
        QFETCH(QUrl, address);
        QFETCH(QUrl, marked);

        const QUrl once = AppWebLinks::withEmbedMarker(address);
        // Fully encoded texts are compared so that a change such as %2B becoming + would show.
        QCOMPARE(once.toString(QUrl::FullyEncoded), marked.toString(QUrl::FullyEncoded));
        // Marking twice changes nothing, because the old marker is removed before the new one is
        // appended.
        QCOMPARE(AppWebLinks::withEmbedMarker(once), once);
        // An invalid address comes back as it was, so it must not count as marked.
        QCOMPARE(AppWebLinks::hasEmbedMarker(once), address.isValid());
    }

    void testingForTheMarker_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<bool>("marked");

        QTest::newRow("marked") << url("https://a.test/?x=1&embed=app") << true;
        QTest::newRow("percent-encoded") << url("https://a.test/?embed=%61pp") << true;
        QTest::newRow("no value") << url("https://a.test/?embed") << false;
        QTest::newRow("empty value") << url("https://a.test/?embed=") << false;
        QTest::newRow("other value") << url("https://a.test/?embed=App") << false;
        QTest::newRow("other name") << url("https://a.test/?Embed=app") << false;
        QTest::newRow("no query") << url("https://a.test/") << false;
    }

    void testingForTheMarker()
    {
        QFETCH(QUrl, address);
        QFETCH(bool, marked);
        QCOMPARE(AppWebLinks::hasEmbedMarker(address), marked);
    }

    void contactPageOfTheServer()
    {
        QCOMPARE(AppWebLinks::contactURL(ServerProfile::product()), AppWebLinks::contact());
        // Without a web site, a custom server falls back to the same contact page as the product
        // profile.
        QCOMPARE(AppWebLinks::contactURL(customServer(std::nullopt)), AppWebLinks::contact());
        QCOMPARE(AppWebLinks::contactURL(customServer(url("https://help.acme.test"))),
                 url("https://help.acme.test/en/contact?embed=app"));
        // The path of the site is kept, and its trailing slash must not double: /support/ becomes
        // /support/en/contact.
        QCOMPARE(AppWebLinks::contactURL(customServer(url("https://acme.test/support/"))),
                 url("https://acme.test/support/en/contact?embed=app"));
    }
};

static const Kestrio::Testing::Registration<TstAppWebLinks> registeredAppWebLinks{"AppWebLinks"};
#include "tst_AppWebLinks.moc"
