#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvel {

//! Header fields by name, as they go on the wire; setting a name again replaces its value.
using HTTPHeaders = QMap<QString, QString>;

//! One HTTP request as the kit builds it: method, absolute URL, headers and an optional body.
struct HTTPRequest {
    QString method{};
    QUrl url{};
    HTTPHeaders headers{};
    //! Absent means the request carries no body at all.
    std::optional<QByteArray> body{};

    bool operator==(const HTTPRequest &) const = default;
};

} // namespace Quorvel
