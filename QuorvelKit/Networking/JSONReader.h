#pragma once

#include "QuorvelKit/Networking/JSONCoder.h"

#include <QJsonObject>
#include <QVarLengthArray>

#include <concepts>
#include <optional>

namespace Quorvel {

//! Reads the members of one JSON object. `required` fails on an absent key, a null or a wrong
//! type; `optional` gives none for an absent key or null and fails on a wrong type; `lenient`
//! gives none for anything it cannot read. Every failure is a DecodingError naming the key path.
//! It reads a QJsonObject or an object of a parsed body (see JSONParser) with the same results.
class JSONReader {
public:
    explicit JSONReader(QJsonObject object, QString path = {})
        : m_object(std::move(object)), m_path(std::move(path)) { }
    //! A reader of the object at a path; the path may borrow its parents (see JSONPath), so the
    //! reader lives only within the call that reads them.
    JSONReader(QJsonObject object, const JSONPath &path) : m_object(std::move(object)), m_path(path) { }
    //! A reader of an object of a parsed body, which it borrows like the path.
    JSONReader(const JSONNode &object, const JSONPath &path);

    template<typename T>
    [[nodiscard]] T required(QStringView key) const
    {
        return withMember(key, [&](const auto *value) -> T {
            if (!value)
                throw DecodingError(m_path.member(key), QStringLiteral("is missing"));
            return decodeJSON<T>(*value, m_path.member(key));
        });
    }

    template<typename T>
    [[nodiscard]] std::optional<T> optional(QStringView key) const
    {
        return withMember(key, [&](const auto *value) -> std::optional<T> {
            if (!value || value->isNull())
                return std::nullopt;
            return decodeJSON<T>(*value, m_path.member(key));
        });
    }

    template<typename T>
    [[nodiscard]] std::optional<T> lenient(QStringView key) const
    {
        try {
            return optional<T>(key);
        } catch (const DecodingError &) {
            return std::nullopt;
        }
    }

    //! A member as it is, undefined when absent; for readers that judge the value themselves.
    [[nodiscard]] QJsonValue value(QStringView key) const;
    //! The whole object; for an object of a parsed body it is made on first use.
    [[nodiscard]] const QJsonObject &object() const;
    //! The path of a member of this object, for error texts.
    [[nodiscard]] QString pathTo(QStringView key) const { return m_path.member(key).toString(); }

private:
    // Hands `read` the member's value, or null when the key is absent.
    template<typename Read>
    decltype(auto) withMember(QStringView key, Read read) const
    {
        if (m_node)
            return read(findMember(key));
        const QJsonValue value = m_object.value(key);
        return read(value.isUndefined() ? nullptr : &value);
    }

    // The last member with this key, as QJsonDocument keeps the last of repeated keys.
    [[nodiscard]] const JSONNode *findMember(QStringView key) const;

    mutable QJsonObject m_object;
    JSONPath m_path;
    std::optional<JSONNode> m_node;
    QVarLengthArray<JSONNodeMember, 16> m_members;
    mutable bool m_objectMade = false;
};

//! A type read from a JSON object: `static T fromJson(const JSONReader &)`.
template<typename T>
concept ReadableJSONObject = requires(const JSONReader &reader)
{
    {
        T::fromJson(reader)
        } -> std::same_as<T>;
};

//! A type written as a JSON object: `QJsonObject toJson() const`.
template<typename T>
concept WritableJSONObject = requires(const T &value)
{
    {
        value.toJson()
        } -> std::same_as<QJsonObject>;
};

template<typename T>
requires ReadableJSONObject<T> || WritableJSONObject<T>
struct JSONCoder<T> {
    [[nodiscard]] static T decode(const QJsonValue &value, const JSONPath &path) requires ReadableJSONObject<T>
    {
        if (!value.isObject())
            throwJSONTypeMismatch(value, path, u"an object");
        return T::fromJson(JSONReader(value.toObject(), path));
    }
    [[nodiscard]] static T decode(const JSONNode &value, const JSONPath &path) requires ReadableJSONObject<T>
    {
        if (!value.isObject())
            throwJSONTypeMismatch(value.type(), path, u"an object");
        return T::fromJson(JSONReader(value, path));
    }

    [[nodiscard]] static QJsonValue encode(const T &value) requires WritableJSONObject<T> { return value.toJson(); }
};

} // namespace Quorvel
