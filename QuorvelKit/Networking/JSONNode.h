#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <cstddef>
#include <optional>

namespace Quorvel {

struct JSONNodeMember;

//! One value of a body parsed by JSONParser, read as the QJsonValue of the same text reads: every
//! number is a double, strings are UTF-16. It borrows the parsed body and lives only as long as it.
class JSONNode {
public:
    [[nodiscard]] QJsonValue::Type type() const;
    [[nodiscard]] bool isNull() const { return type() == QJsonValue::Null; }
    [[nodiscard]] bool isBool() const { return type() == QJsonValue::Bool; }
    [[nodiscard]] bool isDouble() const { return type() == QJsonValue::Double; }
    [[nodiscard]] bool isString() const { return type() == QJsonValue::String; }
    [[nodiscard]] bool isArray() const { return type() == QJsonValue::Array; }
    [[nodiscard]] bool isObject() const { return type() == QJsonValue::Object; }

    //! False for anything but true.
    [[nodiscard]] bool toBool() const;
    //! 0 for anything but a number.
    [[nodiscard]] double toDouble() const;
    //! The number as QJsonDocument keeps it: whole numbers that fit in 64 bits exactly, as integers.
    [[nodiscard]] std::optional<qint64> toInteger() const;
    //! Empty for anything but a string.
    [[nodiscard]] QString toString() const;
    //! The elements of an array; none for anything else.
    [[nodiscard]] QVarLengthArray<JSONNode, 16> toArray() const;
    //! The members of an object in the order written, repeated keys included; none for anything else.
    [[nodiscard]] QVarLengthArray<JSONNodeMember, 16> members() const;
    //! The same value as QJsonDocument reads it from the same text.
    [[nodiscard]] QJsonValue toJsonValue() const;

private:
    friend struct JSONNodeAccess;

    JSONNode() = default;

    // The parser's own handle on the value (a document and a position in it), kept as bytes so that
    // the kit's headers need not include the parser's.
    alignas(void *) std::array<std::byte, 2 * sizeof(void *)> m_handle{};
};

//! A member of an object of a parsed body: its key as written (UTF-8, escapes resolved) and its value.
struct JSONNodeMember {
    QByteArrayView key;
    JSONNode value;
};

} // namespace Quorvel

// Plain handles: arrays of them are copied as bytes and need no default value.
Q_DECLARE_TYPEINFO(Quorvel::JSONNode, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(Quorvel::JSONNodeMember, Q_PRIMITIVE_TYPE);
