#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvel {

//! The key that identifies a server host: the lower-case host, with ":" and the port only when
//! the port differs from the scheme's default (80 for http and ws, 443 for everything else).
//! None for a URL with a user or password, without a host, or whose host holds "%".
[[nodiscard]] std::optional<QString> serverHostKey(const QUrl &url);

} // namespace Quorvel
