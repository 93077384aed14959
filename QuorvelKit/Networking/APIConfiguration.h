#pragma once

#include <QUrl>

//! The addresses of the product's own hosted server, fixed when the kit is built (the
//! KESTRIO_PRODUCT_API_HOST and KESTRIO_PRODUCT_SITE_HOST build settings).
namespace Quorvel::APIConfiguration {

//! "https://" + the product's API host: the base of every API path on the product's server.
[[nodiscard]] const QUrl &defaultBaseURL();

//! "https://" + the product's web-site host: the site base that the product's web links start from.
[[nodiscard]] const QUrl &defaultSiteURL();

} // namespace Quorvel::APIConfiguration
