#pragma once

#include "QuorvelKit/Networking/JSONCoder.h"

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace Quorvel {

//! A free-form JSON value, for data whose shape the client does not fix (custom attributes,
//! transcripts, parts of the AI trace). Every number is a double; 1 equals 1.0, "1" equals no number.
class JSONValue {
public:
    enum class Kind { boolean, number, string, array, object, null };

    //! JSON null.
    JSONValue() = default;
    //! An undefined QJsonValue (a missing member) becomes null.
    explicit JSONValue(QJsonValue value);

    [[nodiscard]] Kind kind() const;

    //! The member of an object; none for a missing member or when this is no object.
    [[nodiscard]] std::optional<JSONValue> operator[](QStringView key) const;
    [[nodiscard]] std::optional<QMap<QString, JSONValue>> objectValue() const;
    [[nodiscard]] std::optional<QList<JSONValue>> arrayValue() const;
    [[nodiscard]] std::optional<QString> stringValue() const;
    [[nodiscard]] std::optional<double> numberValue() const;
    [[nodiscard]] std::optional<bool> boolValue() const;

    [[nodiscard]] const QJsonValue &toJson() const noexcept { return m_value; }

    //! Same kind and equal payload; numbers compare as doubles, objects as maps.
    [[nodiscard]] bool operator==(const JSONValue &other) const { return m_value == other.m_value; }

private:
    QJsonValue m_value{QJsonValue::Null};
};

//! Any JSON value reads as a JSONValue, null included.
template<>
struct JSONCoder<JSONValue> {
    [[nodiscard]] static JSONValue decode(const QJsonValue &value, const JSONPath &) { return JSONValue(value); }
    [[nodiscard]] static QJsonValue encode(const JSONValue &value) { return value.toJson(); }
};

} // namespace Quorvel
