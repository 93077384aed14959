#pragma once

#include <QList>
#include <QUrl>

namespace Quorvel {

class ServerProfile;

//! The product web site's pages the app opens inside itself (terms, privacy, app privacy, contact),
//! each marked with the query item embed=app so that the site shows them without its own navigation.
//! The paths are always those of the English section.
namespace AppWebLinks {

//! The product web site, without a path: the product server's own web site
//! (APIConfiguration::defaultSiteURL, from the KESTRIO_PRODUCT_SITE_HOST build setting).
[[nodiscard]] const QUrl &siteBase();

[[nodiscard]] const QUrl &terms();
[[nodiscard]] const QUrl &privacy();
[[nodiscard]] const QUrl &appPrivacy();
[[nodiscard]] const QUrl &contact();
//! The four pages: terms, privacy, app privacy, contact.
[[nodiscard]] const QList<QUrl> &all();

//! The contact page for an account's server: the product's for the product's own server and for a
//! server without a web site, else the one of the server's own web site.
[[nodiscard]] QUrl contactURL(const ServerProfile &profile);

//! The address with exactly one query item embed=app, placed last; other items stay as they were,
//! in their order. An invalid address comes back unchanged.
[[nodiscard]] QUrl withEmbedMarker(const QUrl &url);
//! Whether the address has a query item named exactly "embed" whose value is exactly "app".
[[nodiscard]] bool hasEmbedMarker(const QUrl &url);

} // namespace AppWebLinks

} // namespace Quorvel
