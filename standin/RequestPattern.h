#pragma once

#include <QString>

#include <optional>

class QJsonObject;

namespace StandIn {

//! The requests a fault is for: a method and a path.
struct RequestPattern {
    //! "GET", "POST", ...; empty matches any method.
    QString method;
    //! The path with its leading "/"; a trailing "*" matches every path that starts with the rest.
    QString path;

    [[nodiscard]] bool matches(const QString &requestMethod, const QString &requestPath) const;

    //! {"method", "path"}: "path" is required and gains a leading "/" when it has none; the method
    //! is upper-cased. None, with the reason in error, when "path" is missing or empty.
    [[nodiscard]] static std::optional<RequestPattern> fromJson(const QJsonObject &object, QString &error);
};

} // namespace StandIn
