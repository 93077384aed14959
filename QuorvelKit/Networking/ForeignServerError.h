#pragma once

#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QUrl>

namespace Quorvel {

//! The refusal of a request whose address is not on the account's own server: its token (or
//! password) would go to a host that has no right to it. A transport failure with a bad URL.
[[nodiscard]] QuorvelError foreignServerError(const QUrl &url, const ServerProfile &server);

} // namespace Quorvel
