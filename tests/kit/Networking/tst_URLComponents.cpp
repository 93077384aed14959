/*
 * Fixes which texts URLComponents::parse accepts, how it cuts them into parts and how a query
 * becomes items. Parts are expected exactly as written, and an absent part (no value) is kept
 * apart from an empty one; the path alone is a plain string. Accepted texts also go through
 * toString() and parse() again, while refused texts must give no value at all.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/URLComponents.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

class TstURLComponents : public QObject {
    Q_OBJECT

private slots:
    void takesTextApartAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("scheme");
        QTest::addColumn<std::optional<QString>>("user");
        QTest::addColumn<std::optional<QString>>("password");
        QTest::addColumn<std::optional<QString>>("host");
        QTest::addColumn<std::optional<qint64>>("port");
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<QString>>("query");
        QTest::addColumn<std::optional<QString>>("fragment");
        // Typed constants, because Qt Test checks each value's type against its column at run time
        // and a bare std::nullopt would not match.
        const std::optional<QString> none;
        const std::optional<qint64> noPort;

        // Nothing is normalised: capitals stay in scheme and host, and %2F stays escaped, as
        // decoding it would turn one path segment into two.
        QTest::newRow("case and escapes kept")
            << u"HTTPS://Help.Example.COM/A%2Fb"_s << std::optional(u"HTTPS"_s) << none << none
            << std::optional(u"Help.Example.COM"_s) << noPort << u"/A%2Fb"_s << none << none;
        QTest::newRow("every part") << u"https://ann:pw@h.example:8443/p?q=1#f"_s << std::optional(u"https"_s)
                                    << std::optional(u"ann"_s) << std::optional(u"pw"_s)
                                    << std::optional(u"h.example"_s) << std::optional<qint64>(8443) << u"/p"_s
                                    << std::optional(u"q=1"_s) << std::optional(u"f"_s);
        // The "?" and "#" are there with nothing after them, so query and fragment are empty
        // strings, not absent.
        QTest::newRow("empty query and fragment")
            << u"https://h.example?#"_s << std::optional(u"https"_s) << none << none << std::optional(u"h.example"_s)
            << noPort << QString() << std::optional(QString()) << std::optional(QString());
        QTest::newRow("user without password")
            << u"https://ann@h.example"_s << std::optional(u"https"_s) << std::optional(u"ann"_s) << none
            << std::optional(u"h.example"_s) << noPort << QString() << none << none;
        // A colon without digits gives no port, the same as no colon.
        QTest::newRow("empty port") << u"https://h.example:"_s << std::optional(u"https"_s) << none << none
                                    << std::optional(u"h.example"_s) << noPort << QString() << none << none;
        // The two slashes announce an authority, so the host is present but empty; without them,
        // as in "no authority" below, it is absent.
        QTest::newRow("empty authority") << u"https:///x"_s << std::optional(u"https"_s) << none << none
                                         << std::optional(QString()) << noPort << u"/x"_s << none << none;
        // The brackets stay part of the host, and the colons inside them do not start a port.
        QTest::newRow("IP literal") << u"https://[::1]:80"_s << std::optional(u"https"_s) << none << none
                                    << std::optional(u"[::1]"_s) << std::optional<qint64>(80) << QString() << none
                                    << none;
        QTest::newRow("no authority") << u"kestrio:add-server?host=a"_s << std::optional(u"kestrio"_s) << none << none
                                      << none << noPort << u"add-server"_s << std::optional(u"host=a"_s) << none;
        // The colon comes after a slash and so cannot end a scheme. Without "//" there is no host
        // either, and the whole text is path.
        QTest::newRow("no scheme") << u"a.example/x:y"_s << none << none << none << none << noPort << u"a.example/x:y"_s
                                   << none << none;
    }
    void takesTextApartAsWritten()
    {
        QFETCH(QString, text);
        const std::optional<URLComponents> components = URLComponents::parse(text);
        // Stops the row here if parsing failed, before the optional is dereferenced.
        QVERIFY(components);
        QTEST(components->scheme, "scheme");
        QTEST(components->user, "user");
        QTEST(components->password, "password");
        QTEST(components->host, "host");
        QTEST(components->port, "port");
        QTEST(components->path, "path");
        QTEST(components->query, "query");
        QTEST(components->fragment, "fragment");
        // Compares parsed parts, not texts, so toString() may drop a detail that carries no part,
        // such as the colon of an empty port.
        QCOMPARE(URLComponents::parse(components->toString()), components);
    }

    void refusesWhatIsNoURL_data()
    {
        QTest::addColumn<QString>("text");
        // Text outside ASCII is refused, not converted to punycode or percent escapes.
        QTest::newRow("international host") << u"https://bücher.example"_s;
        QTest::newRow("international path") << u"https://h.example/straße"_s;
        QTest::newRow("space") << u"https://h.example/a b"_s;
        // The whole text is refused; the leading digits 84 are not taken as the port.
        QTest::newRow("port with letters") << u"https://h.example:84a3"_s;
        // These 19 digits would still fit a qint64, so the parser's limit is tighter than the type
        // of the port.
        QTest::newRow("port too long") << u"https://h.example:1234567890123456789"_s;
        // An escape needs two hex digits: "zz" are none, and "%4" below has just one.
        QTest::newRow("bad escape") << u"https://h.example/%zz"_s;
        QTest::newRow("cut escape") << u"https://h.example/%4"_s;
        QTest::newRow("bracket in host") << u"https://h[1].example"_s;
        QTest::newRow("at sign in user") << u"https://a@b@h.example"_s;
        QTest::newRow("unclosed IP literal") << u"https://[::1"_s;
        // The underscore is not allowed in a scheme, so "a_b" is not one, and a path without a
        // scheme may not have a colon in its first segment.
        QTest::newRow("colon in first segment") << u"a_b:8443"_s;
        QTest::newRow("scheme starting with digit") << u"1https://h.example"_s;
    }
    void refusesWhatIsNoURL()
    {
        QFETCH(QString, text);
        QVERIFY(!URLComponents::parse(text));
    }

    void splitsTheQueryIntoItems()
    {
        // Seven items come out, in order and with the repeated name kept. %2B becomes a plus and a
        // written plus stays one, not a space. "name" without "=" has no value, "=v" has an empty
        // name, and %FF is not valid UTF-8, so that value is dropped but its name stays. The two
        // closing ampersands add two empty items.
        const auto components = URLComponents::parse(u"x:y?host=a%2Bb+c&name&=v&name=%C3%A9&bad=%FF&&"_s);
        QVERIFY(components);
        const QList<URLComponents::QueryItem> expected{
            {u"host"_s, u"a+b+c"_s},  {u"name"_s, std::nullopt}, {QString(), u"v"_s},       {u"name"_s, u"é"_s},
            {u"bad"_s, std::nullopt}, {QString(), std::nullopt}, {QString(), std::nullopt},
        };
        QCOMPARE(components->queryItems(), expected);
        // An empty query gives no items, not one empty item, and so does an absent query.
        QVERIFY(URLComponents::parse(u"x:y?"_s)->queryItems().isEmpty());
        QVERIFY(URLComponents::parse(u"x:y"_s)->queryItems().isEmpty());
    }
};

static const Kestrio::Testing::Registration<TstURLComponents> registeredURLComponents{"URLComponents"};
#include "tst_URLComponents.moc"
