#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Quorvel {

//! An "application/x-www-form-urlencoded" body: the fields sorted by name, each name and value
//! percent-encoded (Unicode letters, marks and digits and "-._~" stay; everything else becomes
//! %XX per UTF-8 byte, so a space is %20 and "+" is %2B), joined with "=" and "&".
[[nodiscard]] QByteArray formEncode(const QMap<QString, QString> &fields);

} // namespace Quorvel
