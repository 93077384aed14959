/*
 * Works out which server an input names and returns its profile, or the reason there is none. The
 * product's own host is turned away before any request. Otherwise the server's own description is
 * tried first, then a match among the built-in servers, then the host itself as API base; the
 * chosen candidate must answer the health check with 200. Addresses in a description count only
 * when they lie on the same site as the host that was asked.
 */
#include "QuorvelKit/Accounts/ServerDiscovery.h"

#include "QuorvelKit/Accounts/RegistrableDomain.h"
#include "QuorvelKit/Accounts/RelatedHostKey.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/ServerHostKey.h"
#include "QuorvelKit/Networking/URLComponents.h"
#include "QuorvelKit/Networking/URLPath.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// Keeps the description beside the profile built from it, because discoverWith() still has to read
// the password login flag.
struct Described {
    ServerInfo info;
    ServerProfile profile;
};

bool sameSite(const QString &host, const QString &other)
{
    // "files.acme.co.uk" and "api.acme.co.uk" both reduce to "acme.co.uk" and match; "other.co.uk"
    // does not.
    return registrableDomain(host) == registrableDomain(other);
}

//! The host key of an address the server gave, when it parses and has one of the schemes.
std::optional<QString> hostKeyOf(const QString &address, std::initializer_list<QStringView> schemes)
{
    const std::optional<QUrl> url = URLComponents::strictURL(address);
    if (!url || std::find(schemes.begin(), schemes.end(), url->scheme().toLower()) == schemes.end())
        return std::nullopt;
    return serverHostKey(*url);
}

// Joins the listed hosts with those of the token and web socket addresses. Nothing is filtered by
// site here; profileFromInfo() does that and drops duplicates.
QStringList relatedHostCandidates(const ServerInfo &info)
{
    QStringList candidates = info.relatedHosts.value_or(QStringList());
    for (const auto &address : {info.tokenEndpoint, info.wsUrl}) {
        if (!address)
            continue;
        if (std::optional<QString> key = hostKeyOf(*address, {u"https", u"wss"}))
            candidates.append(*key);
    }
    return candidates;
}

//! Sends a GET that asks for JSON; none for any failure to get an answer (cancellation included).
QCoro::Task<std::optional<HTTPResponse>> get(std::shared_ptr<HTTPTransport> transport, QUrl url, std::stop_token stop)
{
    HTTPRequest request{
        .method = u"GET"_s,
        .url = std::move(url),
        .headers = {{u"Accept"_s, u"application/json"_s}},
        .body = std::nullopt,
    };
    try {
        co_return co_await transport->send(std::move(request), std::move(stop));
    } catch (...) {
        // In describe() this leads on to the fallback candidates, in isHealthy() to the result
        // unreachable; the exception itself does not reach the caller.
        co_return std::nullopt;
    }
}

// The parameters are values because the coroutine can be suspended after the caller's arguments
// are gone. A bad address, a status other than 200, an undecodable body and a refused profile all
// give none, so the caller moves on to its fallbacks in each case.
QCoro::Task<std::optional<Described>> describe(std::shared_ptr<HTTPTransport> transport, QString host,
                                               std::optional<QString> name, std::stop_token stop)
{
    const std::optional<QUrl> url
        = URLComponents::strictURL(u"https://"_s + host + u'/' + ServerDiscovery::serverInfoPath.toString());
    if (!url)
        co_return std::nullopt;
    const std::optional<HTTPResponse> response = co_await get(std::move(transport), *url, std::move(stop));
    if (!response || response->statusCode != 200)
        co_return std::nullopt;
    std::optional<ServerInfo> info;
    try {
        info = QuorvelJSON::decode<ServerInfo>(response->body);
    } catch (const DecodingError &) {
        co_return std::nullopt;
    }
    std::optional<ServerProfile> profile = ServerDiscovery::profileFromInfo(*info, host, name);
    if (!profile)
        co_return std::nullopt;
    co_return Described{*std::move(info), *std::move(profile)};
}

//! A host of the platform's server is connected as a custom server pointing at the platform's addresses.
std::optional<ServerProfile> platformCandidate(const QString &host, const std::optional<QString> &name)
{
    for (const ServerProfile &builtIn : ServerProfile::builtIns()) {
        // The product's server is passed over, as it must not be connected as a custom one.
        if (builtIn.isKestrio() || !builtIn.matchesHost(host))
            continue;
        return ServerProfile::custom(builtIn.apiBaseURL(), builtIn.relatedHosts(), builtIn.storagePublicBases(),
                                     builtIn.webSiteURL(), name.value_or(QString()));
    }
    return std::nullopt;
}

//! The host itself as the API base; "api.<site>" also claims the site.
std::optional<ServerProfile> hostCandidate(const QString &host, const std::optional<QString> &name)
{
    const std::optional<QUrl> base = URLComponents::strictURL(u"https://"_s + host);
    if (!base)
        return std::nullopt;
    QStringList related{host};
    const QString bareHost = host.section(u':', 0, 0);
    if (bareHost.startsWith(u"api.")) {
        const QString rest = bareHost.mid(4);
        // "api.acme.com:8443" also claims "acme.com". "api.com" leaves "com", which has no dot,
        // and "api.co.uk" leaves "co.uk", whose site differs from "api.co.uk", so neither claims
        // more than itself.
        if (rest.contains(u'.') && sameSite(rest, host))
            related.append(rest);
    }
    return ServerProfile::custom(*base, related, {}, std::nullopt, name.value_or(QString()));
}

// Judges by the status alone; the body is ignored.
QCoro::Task<bool> isHealthy(std::shared_ptr<HTTPTransport> transport, QUrl base, std::stop_token stop)
{
    const QUrl url = URLPath::appending(base, ServerDiscovery::healthPath);
    const std::optional<HTTPResponse> response = co_await get(std::move(transport), url, std::move(stop));
    co_return response && response->statusCode == 200;
}

QCoro::Task<ServerDiscovery::Result> discoverWith(std::shared_ptr<HTTPTransport> transport, ServerAddressInput input,
                                                  std::stop_token stop)
{
    using Failure = ServerDiscovery::Failure;
    if (ServerProfile::product().matchesHost(input.host))
        co_return Failure::isDefaultServer;

    std::optional<ServerProfile> candidate;
    if (std::optional<Described> described = co_await describe(transport, input.host, input.suggestedName, stop)) {
        // Only an explicit false stops here; a missing flag counts as allowed. The fallbacks are
        // not tried after this refusal, since the server did describe itself.
        if (described->info.passwordLogin.has_value() && !*described->info.passwordLogin)
            co_return Failure::passwordLoginDisabled;
        candidate = std::move(described->profile);
    } else {
        candidate = platformCandidate(input.host, input.suggestedName);
        if (!candidate)
            candidate = hostCandidate(input.host, input.suggestedName);
    }
    if (!candidate)
        co_return Failure::unreachable;
    // This is the last use of the transport and the stop token, so they can be moved; describe()
    // above had to get copies.
    if (!co_await isHealthy(std::move(transport), candidate->apiBaseURL(), std::move(stop)))
        co_return Failure::unreachable;
    co_return *std::move(candidate);
}

} // namespace

ServerDiscovery::ServerDiscovery(std::shared_ptr<HTTPTransport> transport) : m_transport(std::move(transport))
{
}

QCoro::Task<ServerDiscovery::Result> ServerDiscovery::discover(ServerAddressInput input, std::stop_token stop) const
{
    // The coroutine holds its own transport: the discovery object may be gone before it ends.
    return discoverWith(m_transport, std::move(input), std::move(stop));
}

// Checks the API base first, since a bad one refuses the whole description, while an unsuitable
// related host, storage base or site is merely left out.
std::optional<ServerProfile> ServerDiscovery::profileFromInfo(const ServerInfo &info, const QString &host,
                                                              const std::optional<QString> &name)
{
    const std::variant<QUrl, ServerAddressError> base = ServerProfile::normalizedAPIBaseURL(info.apiBaseUrl);
    if (!std::holds_alternative<QUrl>(base))
        return std::nullopt;
    const std::optional<QString> baseKey = serverHostKey(std::get<QUrl>(base));
    // For the host "acme.com" a base on "api.acme.com" passes and one on "acme.net" is refused, as
    // is a base on the product's server.
    if (!baseKey || !sameSite(*baseKey, host) || ServerProfile::product().matchesHost(*baseKey))
        return std::nullopt;

    // The host that was asked comes first whatever the server lists. For "acme.com", the
    // candidates "Files.Acme.com:443", "acme.com" and "other.net" leave "acme.com" and
    // "files.acme.com".
    QStringList related{host};
    for (const QString &candidate : relatedHostCandidates(info)) {
        const std::optional<QString> key = relatedHostKey(candidate);
        if (key && sameSite(*key, host) && !related.contains(*key))
            related.append(*key);
    }

    QStringList storage;
    for (const QString &address : info.storagePublicBases.value_or(QStringList())) {
        const std::optional<QString> key = hostKeyOf(address, {u"https"});
        // The key serves just for the comparison; the address is kept as the server wrote it, path
        // included.
        if (key && sameSite(*key, host))
            storage.append(address);
    }

    std::optional<QUrl> site;
    if (info.siteUrl) {
        if (const std::optional<QString> key = hostKeyOf(*info.siteUrl, {u"https"}); key && sameSite(*key, host))
            site = QUrl(u"https://"_s + *key, QUrl::StrictMode);
    }
    return ServerProfile::custom(std::get<QUrl>(base), related, storage, site, name.value_or(QString()));
}

} // namespace Quorvel
