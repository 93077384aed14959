#pragma once

#include "QuorvelKit/Networking/ServerAddressError.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <optional>
#include <variant>

class QDebug;

namespace Quorvel {

class ServerDirectory;

//! One help-desk server an account talks to: its kind, the API base every path is appended to,
//! the hosts that belong to it (the only ones that ever receive the account's tokens), where its
//! public files lie, its web site and its name. Identified by `id` alone: equality and hashing
//! ignore every other field.
class ServerProfile {
public:
    enum class Kind {
        kestrio, //!< the product's own hosted server
        quorvel, //!< the platform's server
        custom, //!< a server the agent connected
    };
    static constexpr std::array allKinds{Kind::kestrio, Kind::quorvel, Kind::custom};
    [[nodiscard]] static QString rawValue(Kind kind);
    [[nodiscard]] static std::optional<Kind> kindFromRawValue(QStringView rawValue);

    //! An empty custom profile that owns no host, so nothing is ever sent for it; it exists only
    //! for containers (asynchronous results among them) that need a default value.
    ServerProfile() = default;
    ServerProfile(Kind kind, QUrl apiBaseURL, QStringList relatedHosts, QStringList storagePublicBases,
                  std::optional<QUrl> webSiteURL, QString displayName);

    //! The product's own server; its addresses come from APIConfiguration.
    [[nodiscard]] static const ServerProfile &product();
    //! The platform's server (KESTRIO_PLATFORM_API_HOST and KESTRIO_PLATFORM_DOMAIN build settings).
    [[nodiscard]] static const ServerProfile &platform();
    //! [product, platform]: every search of the built-ins walks them in this order.
    [[nodiscard]] static const QList<ServerProfile> &builtIns();

    //! A typed or stored address reduced to "https://" + lower-case host (+ ":" + port unless
    //! 443), or why it is refused. Plain http is never accepted.
    [[nodiscard]] static std::variant<QUrl, ServerAddressError> normalizedAPIBaseURL(const QString &text);
    //! The first built-in profile that lists the URL's host key among its hosts.
    [[nodiscard]] static std::optional<ServerProfile> matchingBuiltIn(const QUrl &url);
    //! The normalised address as a built-in profile when one matches, else as a bare custom one.
    [[nodiscard]] static std::variant<ServerProfile, ServerAddressError> forAPIBaseText(const QString &text);
    //! A custom profile made from the URL alone.
    [[nodiscard]] static ServerProfile fallbackCustom(const QUrl &url);
    //! A stored base address back to its profile: none gives the product; a connected server's
    //! registered profile wins over the bare one; an address that no longer normalises gives none.
    [[nodiscard]] static std::optional<ServerProfile> forBaseURL(const std::optional<QUrl> &url,
                                                                 const ServerDirectory &directory);
    //! forBaseURL with the shared directory, else the bare custom profile of the URL.
    [[nodiscard]] static ServerProfile forAPIBaseURL(const QUrl &url);

    //! The one way a connected server becomes a profile (defined in Accounts/CustomServerProfile.cpp,
    //! beside the name rules it uses): the address normalised (a platform host takes the platform's
    //! addresses), only https hosts, storage bases and site kept, the name sanitised or else the host
    //! label. None for a refused address or one on the product's own server.
    [[nodiscard]] static std::optional<ServerProfile> custom(const QUrl &apiBaseURL, const QStringList &relatedHosts,
                                                             const QStringList &storagePublicBases,
                                                             const std::optional<QUrl> &siteURL,
                                                             const QString &displayName);
    //! The profile renamed through `custom`; the product's profile, or one `custom` refuses, unchanged.
    [[nodiscard]] ServerProfile withDisplayName(const QString &name) const;

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QUrl &apiBaseURL() const { return m_apiBaseURL; }
    [[nodiscard]] const QStringList &relatedHosts() const { return m_relatedHosts; }
    [[nodiscard]] const QStringList &storagePublicBases() const { return m_storagePublicBases; }
    [[nodiscard]] const std::optional<QUrl> &webSiteURL() const { return m_webSiteURL; }
    [[nodiscard]] const QString &displayName() const { return m_displayName; }

    //! "kestrio" for the product's server, else the absolute text of the API base.
    [[nodiscard]] QString id() const;
    [[nodiscard]] bool isKestrio() const { return m_kind == Kind::kestrio; }

    //! True for an https URL on one of the server's hosts: the gate for sending its tokens.
    [[nodiscard]] bool owns(const QUrl &url) const;
    //! True for a wss address on one of the server's hosts.
    [[nodiscard]] bool ownsWebSocketURL(const QString &text) const;
    //! True when the host text (any case, surrounding blanks, an explicit ":443") is one of the server's.
    [[nodiscard]] bool matchesHost(const QString &host) const;

    //! The short domain shown for the server: the host key of the API base, else its text.
    [[nodiscard]] QString hostLabel() const;
    //! A per-server storage key: the key itself on the product's server, else "<host label>#<key>".
    [[nodiscard]] QString scopedKey(const QString &key) const;

    //! The API base + "api/oauth/token".
    [[nodiscard]] QUrl tokenEndpoint() const;
    //! The API base + "api/oauth/revoke".
    [[nodiscard]] QUrl revokeEndpoint() const;

    [[nodiscard]] bool operator==(const ServerProfile &other) const { return id() == other.id(); }

private:
    Kind m_kind = Kind::custom;
    QUrl m_apiBaseURL;
    QStringList m_relatedHosts;
    QStringList m_storagePublicBases;
    std::optional<QUrl> m_webSiteURL;
    QString m_displayName;
};

[[nodiscard]] inline size_t qHash(const ServerProfile &profile, size_t seed = 0)
{
    return qHash(profile.id(), seed);
}

//! "ServerProfile(<id>)".
QDebug operator<<(QDebug debug, const ServerProfile &profile);

} // namespace Quorvel
