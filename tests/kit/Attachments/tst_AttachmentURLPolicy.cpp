/*
 * Covers the way from an attachment's text to a decision about it. resolveURL makes an absolute
 * http or https URL from the text and the API base, or gives none; a policy built from that base
 * and a list of storage addresses then says whether the text is trusted. AttachmentLocation
 * applies the same rules to the fields of an Attachment, and displayHost gives the short form for
 * showing.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Attachments/AttachmentURLPolicy.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The path /api/v1 is there to show that server paths and trust go by the origin and not by this
// path.
const QUrl base(u"https://api.desk.test/api/v1"_s);

std::optional<QString> resolved(const QString &text)
{
    // Turned back into text for comparing; an unresolved text stays an empty optional.
    const std::optional<QUrl> url = AttachmentURLPolicy::resolveURL(text, base);
    return url ? std::optional(url->toString()) : std::nullopt;
}

} // namespace

// Which attachment addresses the app fetches without asking, how their texts become URLs and how
// their hosts are shown.
class TstAttachmentURLPolicy : public QObject {
    Q_OBJECT

private slots:
    void resolvesTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("url");
        // A leading slash starts at the root of the host, so /api/v1 does not appear in the
        // result.
        QTest::newRow("server path, trimmed")
            << u"  /files/a.png\n"_s << std::optional(u"https://api.desk.test/files/a.png"_s);
        QTest::newRow("server path with a query")
            << u"/files/a.png?v=2"_s << std::optional(u"https://api.desk.test/files/a.png?v=2"_s);
        // The scheme is lowered, while the capital "A" in the path has to stay, since paths are
        // case-sensitive.
        QTest::newRow("capital HTTPS") << u"HTTPS://cdn.example.com/A.png"_s
                                       << std::optional(u"https://cdn.example.com/A.png"_s);
        QTest::newRow("plain http") << u"http://cdn.example.com/a.png"_s
                                    << std::optional(u"http://cdn.example.com/a.png"_s);
        QTest::newRow("empty") << QString() << std::optional<QString>();
        QTest::newRow("blanks") << u"   "_s << std::optional<QString>();
        // This begins with a slash as well but names another host, so it must not pass for a
        // server path.
        QTest::newRow("scheme-relative") << u"//cdn.example.com/a.png"_s << std::optional<QString>();
        QTest::newRow("relative path") << u"uploads/a.png"_s << std::optional<QString>();
        QTest::newRow("ftp") << u"ftp://files.example.com/a.png"_s << std::optional<QString>();
        QTest::newRow("data") << u"data:image/png;base64,AAAA"_s << std::optional<QString>();
        QTest::newRow("file") << u"file:///etc/passwd"_s << std::optional<QString>();
    }
    void resolvesTexts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, url);
        QCOMPARE(resolved(text), url);
    }

    void trustsOnlyTheServersOriginAndStorage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("server path") << u"/files/a.png"_s << true;
        QTest::newRow("origin, another path than the base's") << u"https://api.desk.test/other/a.png"_s << true;
        // 443 is what https uses when no port is given, so this is the same origin.
        QTest::newRow("explicit 443") << u"https://api.desk.test:443/files/a.png"_s << true;
        // Something must follow the base's prefix, here "/"; the bare root names no file.
        QTest::newRow("the origin's root") << u"https://api.desk.test/"_s << false;
        QTest::newRow("the origin without a path") << u"https://api.desk.test"_s << false;
        QTest::newRow("port 8443") << u"https://api.desk.test:8443/files/a.png"_s << false;
        QTest::newRow("same host over http") << u"http://api.desk.test/files/a.png"_s << false;
        // Host, port and scheme all match; the user part alone is enough to refuse it.
        QTest::newRow("user part") << u"https://mira@api.desk.test/files/a.png"_s << false;
        // Refused although it would still end up on the same origin, at /a.png.
        QTest::newRow("dot-dot segment") << u"https://api.desk.test/files/../a.png"_s << false;
        // %2e is an encoded dot in either letter case, so this segment means ".." and is treated
        // the same.
        QTest::newRow("encoded dot-dot segment") << u"https://api.desk.test/files/%2e%2E/a.png"_s << false;
        QTest::newRow("three dots are a name") << u"https://api.desk.test/files/.../a.png"_s << true;
        QTest::newRow("under the storage base") << u"https://store.example.net/bucket/a.png"_s << true;
        QTest::newRow("the storage base itself") << u"https://store.example.net/bucket/"_s << false;
        QTest::newRow("the storage base without its slash") << u"https://store.example.net/bucket"_s << false;
        // The base is kept as "/bucket/" with its closing slash; a prefix test against "/bucket"
        // would let this one through.
        QTest::newRow("a longer name than the base's") << u"https://store.example.net/bucketX/a.png"_s << false;
        // Paths are compared with their letter case, unlike hosts.
        QTest::newRow("the base in other letters") << u"https://store.example.net/Bucket/a.png"_s << false;
        QTest::newRow("a foreign host") << u"https://evil.example.com/files/a.png"_s << false;
        QTest::newRow("\"/\" alone") << u"/"_s << false;
    }
    void trustsOnlyTheServersOriginAndStorage()
    {
        QFETCH(QString, text);
        QFETCH(bool, trusted);
        const AttachmentURLPolicy policy(base, {u"https://store.example.net/bucket"_s});
        QCOMPARE(policy.isTrusted(std::optional(text)), trusted);
        Attachment attachment;
        attachment.url = text;
        // The policy asked directly and asked through an attachment must agree on each row.
        QCOMPARE(AttachmentLocation::isTrusted(attachment, policy), trusted);
    }

    void buildsItsBasesOnce()
    {
        // Of these seven addresses two add a base. The first repeats the origin of the API base,
        // the two spellings of the bucket become one, and the ftp address, the one with a user and
        // password and the text that is no URL are dropped.
        const AttachmentURLPolicy policy(base,
                                         {u"https://api.desk.test/"_s, u"https://store.example.net/bucket"_s,
                                          u"https://store.example.net/bucket/"_s, u"ftp://store.example.net/x"_s,
                                          u"https://mira:pw@store.example.net/y"_s, u"not a url"_s,
                                          u"https://cdn.example.org"_s});
        QList<QString> bases;
        // Written out with the port, which is filled in as 443 where the address gave none, and
        // with the prefix, which ends in a slash.
        for (const AttachmentURLPolicy::TrustedBase &trusted : policy.trustedBases())
            bases.append(trusted.scheme + u"://"_s + trusted.host + u':' + QString::number(trusted.port)
                         + trusted.pathPrefix);
        QCOMPARE(bases,
                 QList<QString>({u"https://api.desk.test:443/"_s, u"https://store.example.net:443/bucket/"_s,
                                 u"https://cdn.example.org:443/"_s}));
        QVERIFY(!policy.isTrusted(std::optional<QString>()));
    }

    void showsHosts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::newRow("upper case, https 443") << u"https://CDN.Example.com:443/a"_s << u"cdn.example.com"_s;
        QTest::newRow("http 8080") << u"http://localhost:8080/a"_s << u"localhost:8080"_s;
        // A port is hidden only when it is the default of its own scheme: 80 is for http but not
        // for https.
        QTest::newRow("https 80") << u"https://example.com:80/a"_s << u"example.com:80"_s;
        QTest::newRow("http 80") << u"http://example.com:80/a"_s << u"example.com"_s;
        // With no host to show, the whole URL is given.
        QTest::newRow("no host") << u"mailto:mira@example.com"_s << u"mailto:mira@example.com"_s;
    }
    void showsHosts()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QCOMPARE(AttachmentURLPolicy::displayHost(QUrl(url)), shown);
    }

    void resolvesThumbnailsOnlyWhenThereIsOne()
    {
        Attachment attachment;
        attachment.url = u"/files/a.png"_s;
        // A missing thumbnail gives none and does not fall back to the attachment's own URL.
        QCOMPARE(AttachmentLocation::resolvedThumbnailURL(attachment, base), std::optional<QUrl>());
        attachment.thumbnailUrl = u"/files/a-small.png"_s;
        QCOMPARE(AttachmentLocation::resolvedThumbnailURL(attachment, base),
                 std::optional(QUrl(u"https://api.desk.test/files/a-small.png"_s)));
        QCOMPARE(AttachmentLocation::resolvedURL(attachment, base),
                 std::optional(QUrl(u"https://api.desk.test/files/a.png"_s)));
    }
};

static const Kestrio::Testing::Registration<TstAttachmentURLPolicy> registeredAttachmentURLPolicy{
    "AttachmentURLPolicy"};
#include "tst_AttachmentURLPolicy.moc"
