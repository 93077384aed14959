/*
 * Tests how a server address typed by a person, or carried by a kestrio: link, becomes a plain
 * host with an optional port and a suggested name. Typed text gives either that input or a
 * particular error, and it may itself be such a link. Links read from a URL give a result or
 * nothing, without a reason. Both ways lead to the same host form: lower case, without scheme,
 * path or port 443. Names are tidied or left out, but a bad name does not spoil a link.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Accounts/ServerAddressInput.h"
#include "QuorvelKit/Accounts/ServerImportLink.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

using ParseResult = std::variant<ServerAddressInput, ServerAddressError>;
// The alias is needed here, since the comma inside std::variant<...> would split the macro's
// argument in two.
Q_DECLARE_METATYPE(ParseResult)
Q_DECLARE_METATYPE(std::optional<ServerImportLink>)

namespace QTest {

// Lets a failed comparison print the parsed value. Qt Test frees the returned text with delete[],
// hence qstrdup(), which allocates to match.
template<>
char *toString(const ParseResult &result)
{
    // An error is printed as its number in the enum, so a failure message has to be read against
    // the enum's order.
    if (const auto *error = std::get_if<ServerAddressError>(&result))
        return qstrdup(QByteArray("ServerAddressError ") + QByteArray::number(static_cast<int>(*error)));
    const auto &input = std::get<ServerAddressInput>(result);
    return qstrdup((u"host "_s + input.host + u", name "_s + input.suggestedName.value_or(u"(none)"_s)).toUtf8());
}

template<>
char *toString(const std::optional<ServerImportLink> &link)
{
    return qstrdup(link ? link->id().toUtf8() : QByteArray("no link"));
}

} // namespace QTest

namespace {

// Returns the variant, not the bare input, because a row's value must have exactly the type
// declared for its column.
ParseResult typed(const QString &host)
{
    return ServerAddressInput{.host = host, .suggestedName = std::nullopt};
}

ParseResult linked(const QString &host, const std::optional<QString> &name)
{
    return ServerAddressInput{.host = host, .suggestedName = name};
}

// Returns an optional for the same reason: it has to match the "link" column, and fromURL()
// results are compared with it.
std::optional<ServerImportLink> link(const QString &host, const std::optional<QString> &name = std::nullopt)
{
    return ServerImportLink{.host = host, .name = name};
}

} // namespace

class TstServerAddressInput : public QObject {
    Q_OBJECT

private slots:
    void parsesTypedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ParseResult>("result");
        QTest::newRow("bare host") << u"help.acme.com"_s << typed(u"help.acme.com"_s);
        // Outer blanks are trimmed and the rest is cut down to the host: /inbox, ?x=1 and #top are
        // dropped and the capitals lowered.
        QTest::newRow("blanks, capitals, path and query")
            << u"  HTTPS://Help.ACME.com/inbox?x=1#top \n"_s << typed(u"help.acme.com"_s);
        // 443 is the https default, so both spellings must give one and the same host. Another
        // port, such as 8443, is part of it.
        QTest::newRow("port 443 dropped") << u"help.acme.com:443"_s << typed(u"help.acme.com"_s);
        QTest::newRow("other port kept") << u"help.acme.com:8443/"_s << typed(u"help.acme.com:8443"_s);
        QTest::newRow("scheme in capitals") << u"HtTpS://acme.com"_s << typed(u"acme.com"_s);
        QTest::newRow("empty") << QString() << ParseResult(ServerAddressError::empty);
        QTest::newRow("blank") << u" \t\n "_s << ParseResult(ServerAddressError::empty);
        // Any scheme that is named must be https or the app's own; http and ftp give the same
        // error.
        QTest::newRow("http") << u"http://acme.com"_s << ParseResult(ServerAddressError::insecureScheme);
        QTest::newRow("other scheme") << u"ftp://acme.com"_s << ParseResult(ServerAddressError::insecureScheme);
        QTest::newRow("user part") << u"ann@acme.com"_s << ParseResult(ServerAddressError::containsCredentials);
        QTest::newRow("user and password")
            << u"https://ann:pw@acme.com"_s << ParseResult(ServerAddressError::containsCredentials);
        QTest::newRow("space inside") << u"acme .com"_s << ParseResult(ServerAddressError::malformed);
        // Hosts outside ASCII are turned down as typed. No conversion to punycode or to plain
        // letters takes place, so "ａｃｍｅ" does not become "acme".
        QTest::newRow("international host refused, not converted")
            << u"bücher.example"_s << ParseResult(ServerAddressError::malformed);
        QTest::newRow("full-width letters refused") << u"ａｃｍｅ.com"_s << ParseResult(ServerAddressError::malformed);
        QTest::newRow("underscore") << u"help_desk.acme.com"_s << ParseResult(ServerAddressError::malformed);
        QTest::newRow("double dot") << u"acme..com"_s << ParseResult(ServerAddressError::malformed);
        QTest::newRow("leading dot") << u".acme.com"_s << ParseResult(ServerAddressError::malformed);
        // %65 is the letter e, so decoding would give acme.com. The escape is refused instead.
        QTest::newRow("escaped host") << u"acm%65.com"_s << ParseResult(ServerAddressError::malformed);
        QTest::newRow("IP literal") << u"[::1]:8443"_s << ParseResult(ServerAddressError::malformed);
        QTest::newRow("no host") << u"https://:8443"_s << ParseResult(ServerAddressError::missingHost);
        // Ports run from 1 to 65535. A number outside that range is invalidPort, while 84x is no
        // number and counts as malformed.
        QTest::newRow("port 0") << u"acme.com:0"_s << ParseResult(ServerAddressError::invalidPort);
        QTest::newRow("port 65536") << u"acme.com:65536"_s << ParseResult(ServerAddressError::invalidPort);
        QTest::newRow("port with letters") << u"acme.com:84x"_s << ParseResult(ServerAddressError::malformed);
        // A pasted link is read like an opened one: the host is lowered and keeps its port, and
        // %20 in the name becomes a blank.
        QTest::newRow("link") << u"kestrio://add-server?host=Help.Acme.com:8443&name=Acme%20Help"_s
                              << linked(u"help.acme.com:8443"_s, u"Acme Help"_s);
        QTest::newRow("link scheme in capitals")
            << u"KESTRIO://ADD-SERVER?host=acme.com"_s << linked(u"acme.com"_s, std::nullopt);
        // With the app's scheme but another action, the text is reported as malformed, not as a
        // wrong scheme.
        QTest::newRow("link with another action")
            << u"kestrio://remove-server?host=acme.com"_s << ParseResult(ServerAddressError::malformed);
        QTest::newRow("link without host item")
            << u"kestrio://add-server?name=Acme"_s << ParseResult(ServerAddressError::malformed);
        QTest::newRow("link without slashes")
            << u"Kestrio:add-server?host=acme.com"_s << linked(u"acme.com"_s, std::nullopt);
    }
    void parsesTypedText()
    {
        QFETCH(QString, text);
        QTEST(ServerAddressInput::parse(text), "result");
    }

    void readsImportLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<ServerImportLink>>("link");
        // Sixty characters is the longest name that is kept whole.
        const QString sixty = QString(60, u'n');
        const std::optional<ServerImportLink> none;
        QTest::newRow("host and name") << u"kestrio://add-server?host=help.acme.com&name=Acme"_s
                                       << link(u"help.acme.com"_s, u"Acme"_s);
        QTest::newRow("capitals") << u"KESTRIO://Add-Server?host=ACME.com"_s << link(u"acme.com"_s);
        QTest::newRow("no slashes") << u"kestrio:add-server?host=acme.com"_s << link(u"acme.com"_s);
        // The action is recognised with two slashes, with none, or with extra ones around it.
        QTest::newRow("extra slashes") << u"kestrio:///add-server//?host=acme.com"_s << link(u"acme.com"_s);
        QTest::newRow("other items ignored") << u"kestrio://add-server?utm=x&host=acme.com"_s << link(u"acme.com"_s);
        QTest::newRow("https address with path")
            << u"kestrio://add-server?host=https%3A%2F%2Facme.com%2Fdesk"_s << link(u"acme.com"_s);
        QTest::newRow("port 443") << u"kestrio://add-server?host=acme.com:443"_s << link(u"acme.com"_s);
        // The first host item decides alone. When it is unusable, here because of http, the good
        // one after it is not tried.
        QTest::newRow("first host item wins, though invalid")
            << u"kestrio://add-server?host=http%3A%2F%2Facme.com&host=acme.com"_s << none;
        QTest::newRow("first host item wins") << u"kestrio://add-server?host=a.com&host=b.com"_s << link(u"a.com"_s);
        // Scheme and action may be in any case, but item names are case-sensitive.
        QTest::newRow("capital H is another item") << u"kestrio://add-server?Host=acme.com"_s << none;
        QTest::newRow("another scheme") << u"https://add-server?host=acme.com"_s << none;
        QTest::newRow("another action") << u"kestrio://open?host=acme.com"_s << none;
        QTest::newRow("no query") << u"kestrio://add-server"_s << none;
        QTest::newRow("host without value") << u"kestrio://add-server?host"_s << none;
        QTest::newRow("empty host") << u"kestrio://add-server?host="_s << none;
        QTest::newRow("http address") << u"kestrio://add-server?host=http://acme.com"_s << none;
        // %40 decodes to @, so this is a user part in disguise and is refused as in typed text.
        QTest::newRow("credentials") << u"kestrio://add-server?host=ann%40acme.com"_s << none;
        QTest::newRow("space inside") << u"kestrio://add-server?host=acme%20.com"_s << none;
        QTest::newRow("empty name") << u"kestrio://add-server?host=acme.com&name="_s << link(u"acme.com"_s);
        // A name of a space and a tab counts as no name; the link itself stays valid.
        QTest::newRow("blank name") << u"kestrio://add-server?host=acme.com&name=%20%09"_s << link(u"acme.com"_s);
        // %D0%B5 is the UTF-8 form of the Cyrillic U+0435. A name imitating the product's is left
        // out, while the host is kept.
        QTest::newRow("look-alike name") << u"kestrio://add-server?host=acme.com&name=K%D0%B5strio%20Desk"_s
                                         << link(u"acme.com"_s);
        QTest::newRow("name of 61 cut to 60")
            << u"kestrio://add-server?host=acme.com&name="_s + sixty + u"x"_s << link(u"acme.com"_s, sixty);
        // %07 is a control character and %E2%80%8B the zero-width space; both vanish from inside
        // the name.
        QTest::newRow("controls removed from name")
            << u"kestrio://add-server?host=acme.com&name=Ac%07me%E2%80%8B"_s << link(u"acme.com"_s, u"Acme"_s);
        // A plus sign is not read as a blank, as it would be in form data; a blank has to be
        // written %20.
        QTest::newRow("plus stays a plus")
            << u"kestrio://add-server?host=acme.com&name=A+B"_s << link(u"acme.com"_s, u"A+B"_s);
    }
    void readsImportLinks()
    {
        QFETCH(QString, url);
        QTEST(ServerImportLink::fromURL(QUrl(url)), "link");
    }

    void identifiesLinksByHostAndName()
    {
        QCOMPARE(link(u"acme.com"_s, u"Acme"_s)->id(), u"acme.com|Acme"_s);
        // The bar is there even without a name, so the part before it is the host in both forms.
        QCOMPARE(link(u"acme.com"_s)->id(), u"acme.com|"_s);
        QCOMPARE(link(u"acme.com"_s, u"Acme"_s), link(u"acme.com"_s, u"Acme"_s));
        QVERIFY(link(u"acme.com"_s, u"Acme"_s) != link(u"acme.com"_s));
    }
};

static const Kestrio::Testing::Registration<TstServerAddressInput> registeredServerAddressInput{"ServerAddressInput"};
#include "tst_ServerAddressInput.moc"
