#pragma once

#include "QuorvelKit/Accounts/ServerName.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvel {

struct URLComponents;

//! An add-server link, "kestrio://add-server?host=<address>&name=<name>", that connects the app to
//! a custom server in one step once the agent confirms.
struct ServerImportLink {
    static constexpr QStringView scheme = productWord;
    static constexpr QStringView action = u"add-server";

    //! The server's host key (lower-case host, with ":" and the port for a port other than 443).
    QString host;
    //! The name the link proposes, already sanitised; none when it gave none or a refused one.
    std::optional<QString> name;

    bool operator==(const ServerImportLink &) const = default;

    //! The identity of a listed or presented link: host, "|" and the name (empty without one).
    [[nodiscard]] QString id() const;

    //! The link an opened URL stands for; none for any URL that is not a well-formed add-server
    //! link (the scheme and action in any letter case, with any slashes around the action).
    [[nodiscard]] static std::optional<ServerImportLink> fromURL(const QUrl &url);
    [[nodiscard]] static std::optional<ServerImportLink> fromComponents(const URLComponents &components);
};

} // namespace Quorvel
