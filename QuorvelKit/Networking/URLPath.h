#pragma once

#include <QString>
#include <QUrl>

//! Building request paths so that an id can never change where a request goes.
namespace Quorvel::URLPath {

//! The base with `path` appended as path components, one "/" between them. The path's "/" stay
//! separators and its percent escapes stay as they are ("%2F" is not turned back into "/").
[[nodiscard]] QUrl appending(const QUrl &base, QStringView path);

//! An id as one path segment: everything but the RFC 3986 unreserved characters percent-encoded.
//! Throws QuorvelError (transport, bad URL) for an empty id, "." and "..".
[[nodiscard]] QString segment(const QString &id);

} // namespace Quorvel::URLPath
