#pragma once

#include "QuorvelKit/Networking/ServerAddressError.h"

#include <QString>

#include <optional>
#include <variant>

namespace Quorvel {

//! What the agent typed (a server address or an add-server link) reduced to the server's host key
//! and, for a link, the name it proposes: the input of server discovery.
struct ServerAddressInput {
    //! Lower-case host, with ":" and the port only for a port other than 443.
    QString host;
    //! The sanitised name an add-server link came with; none for a typed address.
    std::optional<QString> suggestedName;

    bool operator==(const ServerAddressInput &) const = default;

    //! A bare host, "host:port", an https address (its path, query and fragment ignored) or an
    //! add-server link in any letter case; anything else is refused with the reason.
    [[nodiscard]] static std::variant<ServerAddressInput, ServerAddressError> parse(const QString &text);

    //! The host key of an address: "https://" is assumed without a scheme, any other scheme than
    //! https is refused, the path, query and fragment are dropped, and the rest must pass the API
    //! base rules (no credentials, only "a-z0-9.-" in the host, a port in 1…65535).
    [[nodiscard]] static std::variant<QString, ServerAddressError> normalizedHost(const QString &text);
};

} // namespace Quorvel
