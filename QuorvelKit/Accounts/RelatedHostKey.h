#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! The host key of a host named as belonging to a server ("Files.Acme.com:443" gives
//! "files.acme.com"): none when it is blank, holds "/" or "@", or fails the API-base rules.
[[nodiscard]] std::optional<QString> relatedHostKey(const QString &host);

} // namespace Quorvel
