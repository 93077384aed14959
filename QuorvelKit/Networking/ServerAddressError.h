#pragma once

namespace Quorvel {

//! Why a typed or stored server address is refused, in the order the rules test them.
enum class ServerAddressError {
    empty,
    malformed,
    insecureScheme,
    missingHost,
    containsCredentials,
    containsPathOrQuery,
    invalidPort,
};

} // namespace Quorvel
