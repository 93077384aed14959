#include "QuorvelKit/Networking/JSONNode.h"

#include "QuorvelKit/Networking/JSONCoder.h"
#include "QuorvelKit/Networking/JSONNodeAccess.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Quorvel {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// QString::fromUtf8 drops one byte-order mark at the start. Here the mark can only come from an
// escape (a text holding it raw is left to QJsonDocument), and QJsonDocument keeps an escaped one.
QString stringOf(std::string_view text)
{
    QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (text.starts_with("\xef\xbb\xbf"))
        string.prepend(QChar(0xFEFF));
    return string;
}

} // namespace

QJsonValue::Type JSONNode::type() const
{
    switch (JSONNodeAccess::unwrap(*this).type()) {
    case element_type::ARRAY:
        return QJsonValue::Array;
    case element_type::OBJECT:
        return QJsonValue::Object;
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
        return QJsonValue::Double;
    case element_type::STRING:
        return QJsonValue::String;
    case element_type::BOOL:
        return QJsonValue::Bool;
    case element_type::NULL_VALUE:
        break;
    }
    return QJsonValue::Null;
}

bool JSONNode::toBool() const
{
    bool value = false;
    return JSONNodeAccess::unwrap(*this).get_bool().get(value) == simdjson::SUCCESS && value;
}

std::optional<qint64> JSONNode::toInteger() const
{
    const element value = JSONNodeAccess::unwrap(*this);
    switch (value.type()) {
    case element_type::INT64:
        return value.get_int64().value_unsafe();
    case element_type::DOUBLE:
        // QJsonDocument keeps a whole number written with a fraction or an exponent ("1.0", "1e5")
        // as an integer; beyond 64 bits (the parser's unsigned range included) it stays a double.
        return wholeNumberOf(value.get_double().value_unsafe());
    default:
        return std::nullopt;
    }
}

double JSONNode::toDouble() const
{
    if (const std::optional<qint64> integer = toInteger())
        return static_cast<double>(*integer); // -0.0 reads 0, as from the integer QJsonDocument keeps
    const element value = JSONNodeAccess::unwrap(*this);
    switch (value.type()) {
    case element_type::UINT64:
        return static_cast<double>(value.get_uint64().value_unsafe());
    case element_type::DOUBLE:
        return value.get_double().value_unsafe();
    default:
        return 0;
    }
}

QString JSONNode::toString() const
{
    std::string_view text;
    if (JSONNodeAccess::unwrap(*this).get_string().get(text) != simdjson::SUCCESS)
        return {};
    return stringOf(text);
}

QVarLengthArray<JSONNode, 16> JSONNode::toArray() const
{
    QVarLengthArray<JSONNode, 16> elements;
    simdjson::dom::array array;
    if (JSONNodeAccess::unwrap(*this).get_array().get(array) != simdjson::SUCCESS)
        return elements;
    for (const element child : array)
        elements.append(JSONNodeAccess::wrap(child));
    return elements;
}

QVarLengthArray<JSONNodeMember, 16> JSONNode::members() const
{
    QVarLengthArray<JSONNodeMember, 16> members;
    simdjson::dom::object object;
    if (JSONNodeAccess::unwrap(*this).get_object().get(object) != simdjson::SUCCESS)
        return members;
    for (const simdjson::dom::key_value_pair member : object) {
        members.append({.key = QByteArrayView(member.key.data(), static_cast<qsizetype>(member.key.size())),
                        .value = JSONNodeAccess::wrap(member.value)});
    }
    return members;
}

QJsonValue JSONNode::toJsonValue() const
{
    switch (type()) {
    case QJsonValue::Bool:
        return toBool();
    case QJsonValue::Double:
        if (const std::optional<qint64> integer = toInteger())
            return *integer;
        return toDouble();
    case QJsonValue::String:
        return toString();
    case QJsonValue::Array: {
        QJsonArray array;
        for (const JSONNode &child : toArray())
            array.append(child.toJsonValue());
        return array;
    }
    case QJsonValue::Object: {
        // Inserting in the order written keeps the last of repeated keys, as QJsonDocument does.
        QJsonObject object;
        for (const JSONNodeMember &member : members())
            object.insert(stringOf(std::string_view(member.key.data(), static_cast<std::size_t>(member.key.size()))),
                          member.value.toJsonValue());
        return object;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

} // namespace Quorvel
