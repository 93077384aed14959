/*
 * Describes the servers an account can belong to and decides which one a URL or typed address
 * means. Typed text is first normalized to an https base, then matched against the built-in
 * profiles by host key, and becomes a custom profile if none fits. forBaseURL also consults the
 * directory, so a registered server keeps its own name and hosts. The ownership tests compare the
 * same kind of host key with the profile's related hosts, so both sides must stay in that form.
 */
#include "QuorvelKit/Networking/ServerProfile.h"

#include "QuorvelKit/Networking/APIConfiguration.h"
#include "QuorvelKit/Networking/ServerDirectory.h"
#include "QuorvelKit/Networking/ServerHostKey.h"
#include "QuorvelKit/Networking/URLComponents.h"
#include "QuorvelKit/Networking/URLPath.h"
#include "QuorvelKit/Networking/WireEnum.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// Keeps the first of equal hosts and their order. Dropping empty entries matters to hostsOf, which
// passes an empty string when the base has no host key.
QStringList withoutDuplicates(const QStringList &hosts)
{
    QStringList unique;
    for (const QString &host : hosts) {
        if (!host.isEmpty() && !unique.contains(host))
            unique.append(host);
    }
    return unique;
}

QStringList hostsOf(const QUrl &apiBase, const QStringList &more)
{
    return withoutDuplicates(QStringList{serverHostKey(apiBase).value_or(QString())} + more);
}

// Expects a host already in lower case, since capitals are refused like any other character
// outside the list. Dots may not lead, trail or double, so "a..b" fails.
bool isAllowedHost(const QString &host)
{
    static const QString allowed = u"abcdefghijklmnopqrstuvwxyz0123456789.-"_s;
    for (const QChar character : host) {
        if (!allowed.contains(character))
            return false;
    }
    return !host.startsWith(u'.') && !host.endsWith(u'.') && !host.contains(u"..");
}

QUrl httpsURL(const QString &host)
{
    return QUrl(u"https://"_s + host, QUrl::StrictMode);
}

constexpr WireEnum<ServerProfile::Kind, 3> kindTexts({
    {ServerProfile::Kind::kestrio, u"kestrio"},
    {ServerProfile::Kind::quorvel, u"quorvel"},
    {ServerProfile::Kind::custom, u"custom"},
});

} // namespace

QString ServerProfile::rawValue(Kind kind)
{
    return kindTexts.toWire(kind);
}

std::optional<ServerProfile::Kind> ServerProfile::kindFromRawValue(QStringView rawValue)
{
    return kindTexts.fromWire(rawValue);
}

ServerProfile::ServerProfile(Kind kind, QUrl apiBaseURL, QStringList relatedHosts, QStringList storagePublicBases,
                             std::optional<QUrl> webSiteURL, QString displayName)
    : m_kind(kind), m_apiBaseURL(std::move(apiBaseURL)), m_relatedHosts(std::move(relatedHosts)),
      m_storagePublicBases(std::move(storagePublicBases)), m_webSiteURL(std::move(webSiteURL)),
      m_displayName(std::move(displayName))
{
}

const ServerProfile &ServerProfile::product()
{
    // Built on first use and shared from then on; the initialization of a local static is
    // thread-safe.
    static const ServerProfile profile = [] {
        const QUrl &apiBase = APIConfiguration::defaultBaseURL();
        const QUrl &site = APIConfiguration::defaultSiteURL();
        return ServerProfile(Kind::kestrio, apiBase,
                             hostsOf(apiBase, {apiBase.host().toLower(), site.host().toLower()}),
                             {site.toString() + u"/r2/"_s}, site, u"Kestrio"_s);
    }();
    return profile;
}

const ServerProfile &ServerProfile::platform()
{
    static const ServerProfile profile = [] {
        const QString apiHost = QLatin1String(KESTRIO_PLATFORM_API_HOST);
        const QString domain = QLatin1String(KESTRIO_PLATFORM_DOMAIN);
        const QUrl apiBase = httpsURL(apiHost);
        const QString site = u"https://"_s + domain;
        return ServerProfile(Kind::quorvel, apiBase, hostsOf(apiBase, {apiHost, domain}),
                             {u"https://r2."_s + domain + u'/', site + u"/r2/"_s, site + u"/media/"_s},
                             QUrl(site, QUrl::StrictMode), apiHost);
    }();
    return profile;
}

const QList<ServerProfile> &ServerProfile::builtIns()
{
    // The order counts: matchingBuiltIn returns the first match, so the product wins a host that
    // both profiles list.
    static const QList<ServerProfile> profiles{product(), platform()};
    return profiles;
}

std::variant<QUrl, ServerAddressError> ServerProfile::normalizedAPIBaseURL(const QString &text)
{
    // Taken apart as written: QUrl would lower-case, convert international names and repair.
    const std::variant<URLComponents, ServerAddressError> parsed = URLComponents::parseHTTPSAddress(text);
    if (const auto *error = std::get_if<ServerAddressError>(&parsed))
        return *error;
    const auto *parts = std::get_if<URLComponents>(&parsed);
    if (parts->user || parts->password)
        return ServerAddressError::containsCredentials;
    const QString host = parts->host.value_or(QString()).toLower();
    if (host.isEmpty())
        return ServerAddressError::missingHost;
    if (!isAllowedHost(host))
        return ServerAddressError::malformed;
    // A lone "/" is accepted and dropped; an empty but present query or fragment is still refused.
    if ((!parts->path.isEmpty() && parts->path != u"/") || parts->query || parts->fragment)
        return ServerAddressError::containsPathOrQuery;
    QString authority = host;
    if (parts->port) {
        if (*parts->port < 1 || *parts->port > 65535)
            return ServerAddressError::invalidPort;
        if (*parts->port != 443)
            authority += u':' + QString::number(*parts->port);
    }
    const QUrl url = httpsURL(authority);
    if (!url.isValid())
        return ServerAddressError::malformed;
    return url;
}

// A key with a port matches only a related host listed with that port, so a built-in host on an
// unlisted port is not taken for the built-in server.
std::optional<ServerProfile> ServerProfile::matchingBuiltIn(const QUrl &url)
{
    const std::optional<QString> key = serverHostKey(url);
    if (!key)
        return std::nullopt;
    for (const ServerProfile &profile : builtIns()) {
        if (profile.relatedHosts().contains(*key))
            return profile;
    }
    return std::nullopt;
}

std::variant<ServerProfile, ServerAddressError> ServerProfile::forAPIBaseText(const QString &text)
{
    const std::variant<QUrl, ServerAddressError> normalized = normalizedAPIBaseURL(text);
    if (const auto *error = std::get_if<ServerAddressError>(&normalized))
        return *error;
    const QUrl &url = std::get<QUrl>(normalized);
    // A match returns the built-in with its own API base, so typing one of its other related hosts
    // still leads to that base.
    if (std::optional<ServerProfile> builtIn = matchingBuiltIn(url))
        return *std::move(builtIn);
    return fallbackCustom(url);
}

// Applies no address rules. Without a host key the profile has no related hosts, so it owns no
// URL, and its display name is the full URL text.
ServerProfile ServerProfile::fallbackCustom(const QUrl &url)
{
    const std::optional<QString> key = serverHostKey(url);
    return ServerProfile(Kind::custom, url, key ? QStringList{*key} : QStringList{}, {}, std::nullopt,
                         key.value_or(url.toString(QUrl::FullyEncoded)));
}

// No URL means the product. Any other URL goes through the same rules as typed text, and a refused
// one gives an empty result.
std::optional<ServerProfile> ServerProfile::forBaseURL(const std::optional<QUrl> &url, const ServerDirectory &directory)
{
    if (!url)
        return product();
    std::variant<ServerProfile, ServerAddressError> resolved = forAPIBaseText(url->toString(QUrl::FullyEncoded));
    auto *profile = std::get_if<ServerProfile>(&resolved);
    if (!profile)
        return std::nullopt;
    // Answered before the directory is asked, because update leaves these profiles out of its
    // table.
    if (profile->isKestrio())
        return product();
    // Looked up by the normalized base, not the URL passed in. A registered profile takes
    // precedence over the platform built-in as well as over a fresh custom one.
    if (std::optional<ServerProfile> registered = directory.profile(profile->apiBaseURL()))
        return registered;
    return std::move(*profile);
}

ServerProfile ServerProfile::forAPIBaseURL(const QUrl &url)
{
    if (std::optional<ServerProfile> profile = forBaseURL(url, ServerDirectory::shared()))
        return *std::move(profile);
    // An address the rules refuse still yields a profile, so callers need no failure path.
    return fallbackCustom(url);
}

QString ServerProfile::id() const
{
    return isKestrio() ? u"kestrio"_s : m_apiBaseURL.toString(QUrl::FullyEncoded);
}

bool ServerProfile::owns(const QUrl &url) const
{
    if (url.scheme().toLower() != u"https")
        return false;
    const std::optional<QString> key = serverHostKey(url);
    return key && m_relatedHosts.contains(*key);
}

bool ServerProfile::ownsWebSocketURL(const QString &text) const
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != u"wss")
        return false;
    // wss shares the default port 443 with https, so both give the same key for one host.
    const std::optional<QString> key = serverHostKey(url);
    return key && m_relatedHosts.contains(*key);
}

// Takes bare host text, not a URL, and brings it to the form of a host key: " Example.com:443 "
// becomes "example.com". The colon in the suffix keeps a port such as 8443 intact.
bool ServerProfile::matchesHost(const QString &host) const
{
    QString key = host.trimmed().toLower();
    if (key.endsWith(u":443"))
        key.chop(4);
    return m_relatedHosts.contains(key);
}

QString ServerProfile::hostLabel() const
{
    return serverHostKey(m_apiBaseURL).value_or(m_apiBaseURL.toString(QUrl::FullyEncoded));
}

QString ServerProfile::scopedKey(const QString &key) const
{
    // Product keys stay as they are; other servers get their host in front, as in
    // "chat.example.com#key", so equal keys of different hosts do not collide.
    return isKestrio() ? key : hostLabel() + u'#' + key;
}

QUrl ServerProfile::tokenEndpoint() const
{
    return URLPath::appending(m_apiBaseURL, u"api/oauth/token");
}

QUrl ServerProfile::revokeEndpoint() const
{
    return URLPath::appending(m_apiBaseURL, u"api/oauth/revoke");
}

QDebug operator<<(QDebug debug, const ServerProfile &profile)
{
    // Restores the stream's spacing and quoting on return, so later output is unaffected.
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "ServerProfile(" << profile.id() << ')';
    return debug;
}

} // namespace Quorvel
