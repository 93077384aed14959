#pragma once

#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/JSONNode.h"
#include "QuorvelKit/Networking/JSONPath.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvel {

//! How one type is read from and written to a JSON value. `decode` throws DecodingError naming the
//! key path (made into text only then) when the value is null or of another type; nothing is coerced
//! ("1" is no number). Object types get theirs from JSONReader.h through `fromJson` / `toJson`.
//! A coder may also read a JSONNode of a parsed body (see decodeJSON), exactly as it reads the
//! QJsonValue of the same text.
template<typename T>
struct JSONCoder;

//! Reads a T from a value of a parsed body; a coder that reads only QJsonValue gets the value as one.
template<typename T>
[[nodiscard]] T decodeJSON(const JSONNode &value, const JSONPath &path)
{
    if constexpr (requires { JSONCoder<T>::decode(value, path); })
        return JSONCoder<T>::decode(value, path);
    else
        return JSONCoder<T>::decode(value.toJsonValue(), path);
}

template<typename T>
[[nodiscard]] T decodeJSON(const QJsonValue &value, const JSONPath &path)
{
    return JSONCoder<T>::decode(value, path);
}

template<>
struct JSONCoder<QString> {
    [[nodiscard]] static QString decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QString decode(const JSONNode &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(const QString &value) { return value; }
};

template<>
struct JSONCoder<bool> {
    [[nodiscard]] static bool decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static bool decode(const JSONNode &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(bool value) { return value; }
};

template<>
struct JSONCoder<double> {
    [[nodiscard]] static double decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static double decode(const JSONNode &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(double value) { return value; }
};

//! Whole numbers only: 1.5, a non-finite value or one outside the type's range is refused.
template<>
struct JSONCoder<qint64> {
    [[nodiscard]] static qint64 decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static qint64 decode(const JSONNode &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(qint64 value) { return value; }
};

template<>
struct JSONCoder<int> {
    [[nodiscard]] static int decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static int decode(const JSONNode &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(int value) { return value; }
};

//! Strict ISO-8601 text in, "yyyy-MM-ddTHH:mm:ss.zzzZ" out (see QuorvelJSON).
template<>
struct JSONCoder<QDateTime> {
    [[nodiscard]] static QDateTime decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QDateTime decode(const JSONNode &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(const QDateTime &value);
};

//! A non-empty string that parses as a URL.
template<>
struct JSONCoder<QUrl> {
    [[nodiscard]] static QUrl decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QUrl decode(const JSONNode &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(const QUrl &value) { return value.toString(QUrl::FullyEncoded); }
};

//! Throws the DecodingError for a value that is not of the expected kind ("a string", "an object").
[[noreturn]] void throwJSONTypeMismatch(QJsonValue::Type found, const JSONPath &path, QStringView expected);
[[noreturn]] inline void throwJSONTypeMismatch(const QJsonValue &value, const JSONPath &path, QStringView expected)
{
    throwJSONTypeMismatch(value.type(), path, expected);
}

//! The integer a double holds when it is whole and within 64 bits; none otherwise, non-finite included.
[[nodiscard]] std::optional<qint64> wholeNumberOf(double value);

template<typename T>
struct JSONCoder<QList<T>> {
    [[nodiscard]] static QList<T> decode(const QJsonValue &value, const JSONPath &path) { return read(value, path); }
    [[nodiscard]] static QList<T> decode(const JSONNode &value, const JSONPath &path) { return read(value, path); }
    [[nodiscard]] static QJsonValue encode(const QList<T> &values)
    {
        QJsonArray array;
        for (const T &value : values)
            array.append(JSONCoder<T>::encode(value));
        return array;
    }

private:
    template<typename Value>
    [[nodiscard]] static QList<T> read(const Value &value, const JSONPath &path)
    {
        if (!value.isArray())
            throwJSONTypeMismatch(value.type(), path, u"an array");
        const auto array = value.toArray();
        QList<T> result;
        result.reserve(array.size());
        qsizetype index = 0;
        for (const auto &element : array) {
            result.append(decodeJSON<T>(Value(element), path.element(index)));
            ++index;
        }
        return result;
    }
};

} // namespace Quorvel
