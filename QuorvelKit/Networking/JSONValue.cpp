/*
 * Wraps one QJsonValue and answers typed questions about it. Each accessor checks the stored type
 * first and gives none on a mismatch, so a string "1" is not converted to a number. Arrays and
 * objects are unpacked one level at a time, each child wrapped again as a JSONValue.
 */
#include "QuorvelKit/Networking/JSONValue.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Quorvel {

JSONValue::JSONValue(QJsonValue value) : m_value(value.isUndefined() ? QJsonValue(QJsonValue::Null) : std::move(value))
{
}

JSONValue::Kind JSONValue::kind() const
{
    switch (m_value.type()) {
    case QJsonValue::Bool:
        return Kind::boolean;
    case QJsonValue::Double:
        return Kind::number;
    case QJsonValue::String:
        return Kind::string;
    case QJsonValue::Array:
        return Kind::array;
    case QJsonValue::Object:
        return Kind::object;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return Kind::null;
}

std::optional<JSONValue> JSONValue::operator[](QStringView key) const
{
    if (!m_value.isObject())
        return std::nullopt;
    const QJsonObject object = m_value.toObject();
    // Looked up by iterator to keep two cases apart: a member that holds null comes back as a null
    // JSONValue, an absent one as none.
    const auto member = object.constFind(key);
    if (member == object.constEnd())
        return std::nullopt;
    return JSONValue(*member);
}

std::optional<QMap<QString, JSONValue>> JSONValue::objectValue() const
{
    if (!m_value.isObject())
        return std::nullopt;
    const QJsonObject object = m_value.toObject();
    QMap<QString, JSONValue> members;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        members.insert(it.key(), JSONValue(*it));
    return members;
}

std::optional<QList<JSONValue>> JSONValue::arrayValue() const
{
    if (!m_value.isArray())
        return std::nullopt;
    QList<JSONValue> elements;
    // The loop yields references into the array, so each element is made a QJsonValue of its own
    // before it is wrapped.
    for (const auto &element : m_value.toArray())
        elements.append(JSONValue(QJsonValue(element)));
    return elements;
}

std::optional<QString> JSONValue::stringValue() const
{
    return m_value.isString() ? std::optional<QString>(m_value.toString()) : std::nullopt;
}

std::optional<double> JSONValue::numberValue() const
{
    return m_value.isDouble() ? std::optional<double>(m_value.toDouble()) : std::nullopt;
}

std::optional<bool> JSONValue::boolValue() const
{
    // A stored false is an engaged optional, so callers must test for presence apart from the
    // value.
    return m_value.isBool() ? std::optional<bool>(m_value.toBool()) : std::nullopt;
}

} // namespace Quorvel
