#pragma once

#include <QList>
#include <QUrl>

namespace Quorvel {

//! The product web site's pages the app opens inside itself (terms, privacy, app privacy, contact),
//! each marked with the query item embed=app so that the site shows them without its own navigation.
//! The paths are always those of the English section.
namespace AppWebLinks {

//! The product web site: "https://" + the KESTRIO_PRODUCT_SITE_HOST build setting, without a path.
[[nodiscard]] const QUrl &siteBase();

[[nodiscard]] const QUrl &terms();
[[nodiscard]] const QUrl &privacy();
[[nodiscard]] const QUrl &appPrivacy();
[[nodiscard]] const QUrl &contact();
//! The four pages: terms, privacy, app privacy, contact.
[[nodiscard]] const QList<QUrl> &all();

//! The address with exactly one query item embed=app, placed last; other items stay as they were,
//! in their order. An invalid address comes back unchanged.
[[nodiscard]] QUrl withEmbedMarker(const QUrl &url);
//! Whether the address has a query item named exactly "embed" whose value is exactly "app".
[[nodiscard]] bool hasEmbedMarker(const QUrl &url);

} // namespace AppWebLinks

} // namespace Quorvel
