/*
 * Decides whether a request falls under a method and path pattern, and builds such patterns from
 * JSON.
 */
#include "RequestPattern.h"

#include <QJsonObject>

namespace StandIn {

bool RequestPattern::matches(const QString &requestMethod, const QString &requestPath) const
{
    if (!method.isEmpty() && method != requestMethod)
        return false;
    return path.endsWith(u'*') ? requestPath.startsWith(path.chopped(1)) : requestPath == path;
}

std::optional<RequestPattern> RequestPattern::fromJson(const QJsonObject &object, QString &error)
{
    const QJsonValue path = object.value(u"path");
    if (!path.isString() || path.toString().isEmpty()) {
        error = QStringLiteral("\"path\" must be a non-empty text");
        return std::nullopt;
    }
    // A method that is missing or no text becomes empty and so matches any method.
    return RequestPattern{.method = object.value(u"method").toString().toUpper(),
                          .path = path.toString().startsWith(u'/') ? path.toString() : u'/' + path.toString()};
}

} // namespace StandIn
