// ServerProfile::custom and ServerProfile::withDisplayName: the one way a server the agent
// connected becomes a profile.

#include "QuorvelKit/Networking/ServerProfile.h"

#include "QuorvelKit/Accounts/RelatedHostKey.h"
#include "QuorvelKit/Accounts/ServerName.h"
#include "QuorvelKit/Networking/ServerHostKey.h"
#include "QuorvelKit/Networking/URLComponents.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

//! The host keys of the given hosts that pass as an https address's host, each once.
QStringList extraHostKeys(const QStringList &hosts)
{
    QStringList keys;
    for (const QString &host : hosts) {
        const std::optional<QString> key = relatedHostKey(host);
        if (key && !keys.contains(*key))
            keys.append(*key);
    }
    return keys;
}

//! The https addresses among the given ones, exactly as given, each once.
QStringList httpsAddresses(const QStringList &addresses)
{
    QStringList kept;
    for (const QString &address : addresses) {
        const std::optional<QUrl> url = URLComponents::strictURL(address);
        if (url && url->scheme().toLower() == u"https" && !kept.contains(address))
            kept.append(address);
    }
    return kept;
}

} // namespace

std::optional<ServerProfile> ServerProfile::custom(const QUrl &apiBaseURL, const QStringList &relatedHosts,
                                                   const QStringList &storagePublicBases,
                                                   const std::optional<QUrl> &siteURL, const QString &displayName)
{
    const std::variant<QUrl, ServerAddressError> normalized
        = normalizedAPIBaseURL(apiBaseURL.toString(QUrl::FullyEncoded));
    if (!std::holds_alternative<QUrl>(normalized))
        return std::nullopt;
    const std::optional<ServerProfile> builtIn = matchingBuiltIn(std::get<QUrl>(normalized));
    // A custom profile never stands for the product's own server, whatever else it is given.
    if (builtIn && builtIn->isKestrio())
        return std::nullopt;
    const QUrl base = builtIn ? builtIn->apiBaseURL() : std::get<QUrl>(normalized);

    const std::optional<QString> baseKey = serverHostKey(base);
    QStringList hosts = baseKey ? QStringList{*baseKey} : QStringList{};
    for (const QString &key : extraHostKeys(builtIn ? relatedHosts + builtIn->relatedHosts() : relatedHosts)) {
        if (!hosts.contains(key.toLower()))
            hosts.append(key.toLower());
    }

    std::optional<QUrl> site = siteURL ? siteURL : builtIn ? builtIn->webSiteURL() : std::nullopt;
    if (site && (site->scheme().toLower() != u"https" || site->host().isEmpty()))
        site.reset();

    const QString name = sanitizedServerName(displayName).value_or(baseKey.value_or(base.toString(QUrl::FullyEncoded)));
    return ServerProfile(
        Kind::custom, base, hosts,
        httpsAddresses(builtIn ? storagePublicBases + builtIn->storagePublicBases() : storagePublicBases), site, name);
}

ServerProfile ServerProfile::withDisplayName(const QString &name) const
{
    if (isKestrio())
        return *this;
    return custom(m_apiBaseURL, m_relatedHosts, m_storagePublicBases, m_webSiteURL, name).value_or(*this);
}

} // namespace Quorvel
