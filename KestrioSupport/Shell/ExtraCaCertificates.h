#pragma once

#include <QString>

namespace Kestrio {

//! The environment variable naming a PEM file of extra certificate authorities to trust, for this
//! process only (the demo's stand-in server uses a throw-away CA). Verification always stays on.
inline constexpr auto extraCaCertificatesVariable = "KESTRIO_EXTRA_CA_CERTS";

//! Adds the certificates of the file named by the variable to the process's default TLS configuration.
//! Returns false (and says why in error) when the variable is set but the file gives no certificate.
[[nodiscard]] bool installExtraCaCertificates(QString &error);

} // namespace Kestrio
