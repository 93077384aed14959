/*
 * Cuts URL text at its delimiters and checks each part against its allowed characters, leaving the
 * parts as written. parse works from the outside in: fragment, query, scheme, authority, then
 * path. strictURL and parseHTTPSAddress both rely on it, and toString joins the parts again.
 * Percent escapes are decoded only in queryItems.
 */
#include "QuorvelKit/Networking/URLComponents.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// ASCII only, unlike QChar::isLetter, so an international letter fails each check built on this
// one.
bool isAlpha(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isUnreserved(QChar c)
{
    return isAlpha(c) || isDigit(c) || QStringView(u"-._~").contains(c);
}

bool isSubDelimiter(QChar c)
{
    return QStringView(u"!$&'()*+,;=").contains(c);
}

//! Every character is unreserved, a sub-delimiter, one of `extra`, or part of a "%" HEX HEX escape.
bool isWellFormed(QStringView part, QStringView extra)
{
    for (qsizetype index = 0; index < part.size(); ++index) {
        const QChar c = part.at(index);
        if (c == u'%') {
            // The bounds test comes first so that at() never reads past the end: in "%4", index 0
            // gives 2 >= 2 and the part is refused.
            if (index + 2 >= part.size() || !isHexDigit(part.at(index + 1)) || !isHexDigit(part.at(index + 2)))
                return false;
            index += 2;
        } else if (!isUnreserved(c) && !isSubDelimiter(c) && !extra.contains(c)) {
            return false;
        }
    }
    return true;
}

bool isScheme(QStringView text)
{
    // The empty test must precede front(), which needs at least one character; text starting with
    // ":" ends here.
    if (text.isEmpty() || !isAlpha(text.front()))
        return false;
    for (const QChar c : text) {
        if (!isAlpha(c) && !isDigit(c) && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

std::optional<QString> percentDecoded(QStringView text)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(text.toLatin1());
    // Stateless makes a sequence cut off at the end an error: "%C3%A9" decodes to one character,
    // while "%C3" alone gives none.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

//! Splits "host[:port]" (the host possibly a bracketed IP literal); false when the port is no number.
bool splitHostAndPort(QStringView hostPort, URLComponents &components)
{
    qsizetype colon = -1;
    // Colons inside the brackets belong to the address, so the port is sought only right after
    // "]": in "[::1]:8443" close is 4 and colon is 5.
    if (hostPort.startsWith(u'[')) {
        const qsizetype close = hostPort.indexOf(u']');
        if (close < 0)
            return false;
        if (close + 1 < hostPort.size()) {
            if (hostPort.at(close + 1) != u':')
                return false;
            colon = close + 1;
        }
        if (!isWellFormed(hostPort.sliced(1, close - 1), u":"))
            return false;
    } else {
        // The first colon is enough: in "a:1:2" the port text becomes "1:2", which fails the digit
        // check below.
        colon = hostPort.indexOf(u':');
    }
    const QStringView host = colon < 0 ? hostPort : hostPort.first(colon);
    if (!host.startsWith(u'[') && !isWellFormed(host, {}))
        return false;
    components.host = host.toString();
    if (colon < 0)
        return true;
    const QStringView port = hostPort.sliced(colon + 1);
    // "host:" is accepted with the port left unset, so toString writes it back without the colon.
    if (port.isEmpty())
        return true;
    // More digits than any 64-bit number holds is no port at all.
    constexpr qsizetype maximumDigits = 18;
    if (port.size() > maximumDigits || !std::all_of(port.begin(), port.end(), isDigit))
        return false;
    components.port = port.toLongLong();
    return true;
}

bool splitAuthority(QStringView authority, URLComponents &components)
{
    // The last "@" ends the user info. In "a@b@host" the earlier one falls into "a@b", where "@"
    // is not allowed, so the text is refused.
    const qsizetype at = authority.lastIndexOf(u'@');
    if (at >= 0) {
        const QStringView userInfo = authority.first(at);
        if (!isWellFormed(userInfo, u":"))
            return false;
        // Only the first colon separates: "a:b:c" gives user "a" and password "b:c", and "a:"
        // gives an empty password rather than none.
        const qsizetype colon = userInfo.indexOf(u':');
        components.user = (colon < 0 ? userInfo : userInfo.first(colon)).toString();
        if (colon >= 0)
            components.password = userInfo.sliced(colon + 1).toString();
    }
    return splitHostAndPort(at < 0 ? authority : authority.sliced(at + 1), components);
}

} // namespace

std::optional<URLComponents> URLComponents::parse(QStringView text)
{
    URLComponents components;
    QStringView rest = text;

    // The fragment must go first, because a "?" after "#" belongs to it: "p#a?b" has the fragment
    // "a?b" and no query.
    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0) {
        components.fragment = rest.sliced(hash + 1).toString();
        rest = rest.first(hash);
    }
    // Cutting the query off before the scheme and authority are sought keeps its own ":" and "/"
    // from being taken for theirs.
    const qsizetype question = rest.indexOf(u'?');
    if (question >= 0) {
        components.query = rest.sliced(question + 1).toString();
        rest = rest.first(question);
    }
    const qsizetype colon = rest.indexOf(u':');
    if (colon >= 0 && !rest.first(colon).contains(u'/')) {
        // A colon in the first segment is only allowed after a scheme.
        if (!isScheme(rest.first(colon)))
            return std::nullopt;
        components.scheme = rest.first(colon).toString();
        rest = rest.sliced(colon + 1);
    }
    if (rest.startsWith(u"//")) {
        rest = rest.sliced(2);
        const qsizetype slash = rest.indexOf(u'/');
        const QStringView authority = slash < 0 ? rest : rest.first(slash);
        if (!splitAuthority(authority, components))
            return std::nullopt;
        // The slash stays with the path, so after an authority the path is either empty or starts
        // with "/", and toString can append it directly.
        rest = slash < 0 ? QStringView() : rest.sliced(slash);
    }
    components.path = rest.toString();

    if (!isWellFormed(components.path, u":@/"))
        return std::nullopt;
    for (const auto &part : {components.query, components.fragment}) {
        if (part && !isWellFormed(*part, u":@/?"))
            return std::nullopt;
    }
    return components;
}

std::optional<QUrl> URLComponents::strictURL(const QString &text)
{
    if (!parse(text))
        return std::nullopt;
    // A second check by QUrl's own rules: port 99999 gets through parse, but makes the QUrl
    // invalid.
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QString URLComponents::toString() const
{
    QString text;
    if (scheme)
        text += *scheme + u':';
    if (host) {
        text += u"//"_s;
        if (user) {
            text += *user;
            if (password)
                text += u':' + *password;
            text += u'@';
        }
        text += *host;
        if (port)
            text += u':' + QString::number(*port);
    }
    text += path;
    // A query that is present but empty still writes its "?", which keeps "a?" distinct from "a".
    if (query)
        text += u'?' + *query;
    if (fragment)
        text += u'#' + *fragment;
    return text;
}

QList<URLComponents::QueryItem> URLComponents::queryItems() const
{
    QList<QueryItem> items;
    if (!query || query->isEmpty())
        return items;
    // Empty pieces are kept: "a=1&&b=2" gives three items, the middle one with an empty name and
    // no value.
    for (const QStringView piece : QStringView(*query).split(u'&')) {
        const qsizetype equals = piece.indexOf(u'=');
        const QStringView name = equals < 0 ? piece : piece.first(equals);
        QueryItem item{.name = percentDecoded(name).value_or(name.toString()), .value = std::nullopt};
        if (equals >= 0)
            item.value = percentDecoded(piece.sliced(equals + 1));
        items.append(std::move(item));
    }
    return items;
}

std::variant<URLComponents, ServerAddressError> URLComponents::parseHTTPSAddress(const QString &text)
{
    QString address = text.trimmed();
    if (address.isEmpty())
        return ServerAddressError::empty;
    // Without the prefix, parse would take "example.com" in "example.com:8443" for a scheme, since
    // dots are allowed in one.
    if (!address.contains(u"://"))
        address.prepend(u"https://"_s);
    if (std::any_of(address.cbegin(), address.cend(), [](QChar character) { return character.isSpace(); }))
        return ServerAddressError::malformed;
    std::optional<URLComponents> components = parse(address);
    if (!components)
        return ServerAddressError::malformed;
    if (!components->scheme || components->scheme->compare(u"https", Qt::CaseInsensitive) != 0)
        return ServerAddressError::insecureScheme;
    return *std::move(components);
}

} // namespace Quorvel
