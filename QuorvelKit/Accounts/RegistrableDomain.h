#pragma once

#include <QString>

namespace Quorvel {

//! The site a host belongs to: its last two labels, or its last three when the last two form a
//! known two-label public suffix ("co.uk"); the bare host for one or two labels and for an IPv4
//! address. A port is ignored. Two hosts are on the same site when their sites are equal.
[[nodiscard]] QString registrableDomain(const QString &host);

} // namespace Quorvel
