#pragma once

#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/JSONPath.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

namespace Quorvel {

//! How one type is read from and written to a JSON value. `decode` throws DecodingError naming the
//! key path (made into text only then) when the value is null or of another type; nothing is coerced
//! ("1" is no number). Object types get theirs from JSONReader.h through `fromJson` / `toJson`.
template<typename T>
struct JSONCoder;

template<>
struct JSONCoder<QString> {
    [[nodiscard]] static QString decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(const QString &value) { return value; }
};

template<>
struct JSONCoder<bool> {
    [[nodiscard]] static bool decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(bool value) { return value; }
};

template<>
struct JSONCoder<double> {
    [[nodiscard]] static double decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(double value) { return value; }
};

//! Whole numbers only: 1.5, a non-finite value or one outside the type's range is refused.
template<>
struct JSONCoder<qint64> {
    [[nodiscard]] static qint64 decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(qint64 value) { return value; }
};

template<>
struct JSONCoder<int> {
    [[nodiscard]] static int decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(int value) { return value; }
};

//! Strict ISO-8601 text in, "yyyy-MM-ddTHH:mm:ss.zzzZ" out (see QuorvelJSON).
template<>
struct JSONCoder<QDateTime> {
    [[nodiscard]] static QDateTime decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(const QDateTime &value);
};

//! A non-empty string that parses as a URL.
template<>
struct JSONCoder<QUrl> {
    [[nodiscard]] static QUrl decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(const QUrl &value) { return value.toString(QUrl::FullyEncoded); }
};

//! Throws the DecodingError for a value that is not of the expected kind ("a string", "an object").
[[noreturn]] void throwJSONTypeMismatch(const QJsonValue &value, const JSONPath &path, QStringView expected);

template<typename T>
struct JSONCoder<QList<T>> {
    [[nodiscard]] static QList<T> decode(const QJsonValue &value, const JSONPath &path)
    {
        if (!value.isArray())
            throwJSONTypeMismatch(value, path, u"an array");
        const QJsonArray array = value.toArray();
        QList<T> result;
        result.reserve(array.size());
        for (qsizetype index = 0; index < array.size(); ++index)
            result.append(JSONCoder<T>::decode(array.at(index), path.element(index)));
        return result;
    }
    [[nodiscard]] static QJsonValue encode(const QList<T> &values)
    {
        QJsonArray array;
        for (const T &value : values)
            array.append(JSONCoder<T>::encode(value));
        return array;
    }
};

} // namespace Quorvel
