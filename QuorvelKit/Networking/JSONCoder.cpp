#include "QuorvelKit/Networking/JSONCoder.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QCborValue>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

QString kindName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Bool:
        return u"a Boolean"_s;
    case QJsonValue::Double:
        return u"a number"_s;
    case QJsonValue::String:
        return u"a string"_s;
    case QJsonValue::Array:
        return u"an array"_s;
    case QJsonValue::Object:
        return u"an object"_s;
    case QJsonValue::Undefined:
        break;
    }
    return u"nothing"_s;
}

// The exact integer a JSON number holds, if it is whole and fits in 64 bits. Qt keeps a number
// written as a 64-bit integer as that integer: it is taken before any rounding to a double, which
// would carry 2^63 - 1 up to 2^63 and out of range. Any other number is a double, checked for range
// before it is converted: converting an out-of-range or non-finite double to an integer is undefined.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    const QCborValue number = QCborValue::fromJsonValue(value);
    if (number.isInteger())
        return number.toInteger();
    if (!number.isDouble())
        return std::nullopt;
    const double real = number.toDouble();
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(real) || std::trunc(real) != real || real < -limit || real >= limit)
        return std::nullopt;
    return static_cast<qint64>(real);
}

} // namespace

void throwJSONTypeMismatch(const QJsonValue &value, const JSONPath &path, QStringView expected)
{
    throw DecodingError(path, u"expected "_s + expected.toString() + u", found "_s + kindName(value));
}

QString JSONCoder<QString>::decode(const QJsonValue &value, const JSONPath &path)
{
    if (!value.isString())
        throwJSONTypeMismatch(value, path, u"a string");
    return value.toString();
}

bool JSONCoder<bool>::decode(const QJsonValue &value, const JSONPath &path)
{
    if (!value.isBool())
        throwJSONTypeMismatch(value, path, u"a Boolean");
    return value.toBool();
}

double JSONCoder<double>::decode(const QJsonValue &value, const JSONPath &path)
{
    if (!value.isDouble())
        throwJSONTypeMismatch(value, path, u"a number");
    return value.toDouble();
}

qint64 JSONCoder<qint64>::decode(const QJsonValue &value, const JSONPath &path)
{
    const std::optional<qint64> number = wholeNumber(value);
    if (!number)
        throwJSONTypeMismatch(value, path, u"a whole number");
    return *number;
}

int JSONCoder<int>::decode(const QJsonValue &value, const JSONPath &path)
{
    const std::optional<qint64> number = wholeNumber(value);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        throwJSONTypeMismatch(value, path, u"a whole number in the 32-bit range");
    return static_cast<int>(*number);
}

QDateTime JSONCoder<QDateTime>::decode(const QJsonValue &value, const JSONPath &path)
{
    const QString text = JSONCoder<QString>::decode(value, path);
    std::optional<QDateTime> date = QuorvelJSON::parseISO8601(text);
    if (!date)
        throw DecodingError(path, u"无法解析为 ISO8601 时间戳: "_s + text);
    return *std::move(date);
}

QJsonValue JSONCoder<QDateTime>::encode(const QDateTime &value)
{
    return QuorvelJSON::formatISO8601(value);
}

QUrl JSONCoder<QUrl>::decode(const QJsonValue &value, const JSONPath &path)
{
    const QString text = JSONCoder<QString>::decode(value, path);
    QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        throw DecodingError(path, u"expected a URL"_s);
    return url;
}

} // namespace Quorvel
