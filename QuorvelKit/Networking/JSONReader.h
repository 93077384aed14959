#pragma once

#include "QuorvelKit/Networking/JSONCoder.h"

#include <QJsonObject>

#include <concepts>
#include <optional>

namespace Quorvel {

//! Reads the members of one JSON object. `required` fails on an absent key, a null or a wrong
//! type; `optional` gives none for an absent key or null and fails on a wrong type; `lenient`
//! gives none for anything it cannot read. Every failure is a DecodingError naming the key path.
class JSONReader {
public:
    explicit JSONReader(QJsonObject object, QString path = {})
        : m_object(std::move(object)), m_path(std::move(path)) { }
    //! A reader of the object at a path; the path may borrow its parents (see JSONPath), so the
    //! reader lives only within the call that reads them.
    JSONReader(QJsonObject object, const JSONPath &path) : m_object(std::move(object)), m_path(path) { }

    template<typename T>
    [[nodiscard]] T required(QStringView key) const
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined())
            throw DecodingError(m_path.member(key), QStringLiteral("is missing"));
        return JSONCoder<T>::decode(value, m_path.member(key));
    }

    template<typename T>
    [[nodiscard]] std::optional<T> optional(QStringView key) const
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        return JSONCoder<T>::decode(value, m_path.member(key));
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

    [[nodiscard]] const QJsonObject &object() const noexcept { return m_object; }
    //! The path of a member of this object, for error texts.
    [[nodiscard]] QString pathTo(QStringView key) const { return m_path.member(key).toString(); }

private:
    QJsonObject m_object;
    JSONPath m_path;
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

    [[nodiscard]] static QJsonValue encode(const T &value) requires WritableJSONObject<T> { return value.toJson(); }
};

} // namespace Quorvel
