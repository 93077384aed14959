/*
 * Reads JSON values as strings, Booleans, numbers, dates and URLs, and writes dates back as text.
 * Each decode here, given a QJsonValue or a JSONNode, forwards to one read template, so both
 * sources meet the same checks. Integers pass through wholeNumber, dates and URLs through
 * readString, and a value that does not fit ends in a DecodingError carrying the path.
 */
#include "QuorvelKit/Networking/JSONCoder.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QCborValue>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

QString kindName(QJsonValue::Type type)
{
    switch (type) {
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
    // Undefined, which a QJsonObject lookup gives for a missing key, leaves the switch and is
    // named here.
    return u"nothing"_s;
}

// The exact integer a JSON number holds, if it is whole and fits in 64 bits. Qt keeps a number
// written as a 64-bit integer as that integer: it is taken before any rounding to a double, which
// would carry 2^63 - 1 up to 2^63 and out of range. Any other number is a double, checked for range
// before it is converted.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    const QCborValue number = QCborValue::fromJsonValue(value);
    if (number.isInteger())
        return number.toInteger();
    // Strings, Booleans and null end here, so "1" is never taken for a number.
    if (!number.isDouble())
        return std::nullopt;
    return wholeNumberOf(number.toDouble());
}

std::optional<qint64> wholeNumber(const JSONNode &value)
{
    // The node makes the same choice itself; an integer from 2^63 up gives none.
    return value.toInteger();
}

// The coders' rules, the same for a QJsonValue and for a node of a parsed body.

template<typename Value>
QString readString(const Value &value, const JSONPath &path)
{
    // Tested before converting, because toString() turns any other kind into an empty string and a
    // null would pass as text.
    if (!value.isString())
        throwJSONTypeMismatch(value.type(), path, u"a string");
    return value.toString();
}

template<typename Value>
bool readBool(const Value &value, const JSONPath &path)
{
    if (!value.isBool())
        throwJSONTypeMismatch(value.type(), path, u"a Boolean");
    return value.toBool();
}

template<typename Value>
double readDouble(const Value &value, const JSONPath &path)
{
    if (!value.isDouble())
        throwJSONTypeMismatch(value.type(), path, u"a number");
    // Integers are accepted too, but beyond 2^53 they may be rounded: 2^53 + 1 reads as 2^53.
    // readInteger keeps them exact.
    return value.toDouble();
}

template<typename Value>
qint64 readInteger(const Value &value, const JSONPath &path)
{
    const std::optional<qint64> number = wholeNumber(value);
    // The error names only the kind found, so 1.5 reports "expected a whole number, found a
    // number".
    if (!number)
        throwJSONTypeMismatch(value.type(), path, u"a whole number");
    return *number;
}

template<typename Value>
int readInt(const Value &value, const JSONPath &path)
{
    const std::optional<qint64> number = wholeNumber(value);
    // The narrowing cast below relies on this check: 2147483648 is a whole number but one above
    // the int maximum, so it throws instead of wrapping.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        throwJSONTypeMismatch(value.type(), path, u"a whole number in the 32-bit range");
    return static_cast<int>(*number);
}

template<typename Value>
QDateTime readDate(const Value &value, const JSONPath &path)
{
    const QString text = readString(value, path);
    std::optional<QDateTime> date = QuorvelJSON::parseISO8601(text);
    if (!date)
        throw DecodingError(path, u"无法解析为 ISO8601 时间戳: "_s + text);
    return *std::move(date);
}

template<typename Value>
QUrl readURL(const Value &value, const JSONPath &path)
{
    const QString text = readString(value, path);
    // Strict mode refuses what the default tolerant mode would mend, such as a percent sign
    // without two hex digits. A relative reference like "a/b" still passes, as no scheme is
    // required.
    QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        throw DecodingError(path, u"expected a URL"_s);
    return url;
}

} // namespace

void throwJSONTypeMismatch(QJsonValue::Type found, const JSONPath &path, QStringView expected)
{
    throw DecodingError(path, u"expected "_s + expected.toString() + u", found "_s + kindName(found));
}

std::optional<qint64> wholeNumberOf(double value)
{
    // Converting an out-of-range or non-finite double to an integer is undefined.
    constexpr double limit = 9223372036854775808.0; // 2^63
    // The bounds are uneven on purpose: -2^63 fits in qint64, 2^63 does not. Comparing with the
    // qint64 maximum instead would round it up to 2^63 and let that value through. 2.0 gives 2,
    // while 1.5 differs from its truncation and gives none.
    if (!std::isfinite(value) || std::trunc(value) != value || value < -limit || value >= limit)
        return std::nullopt;
    return static_cast<qint64>(value);
}

QString JSONCoder<QString>::decode(const QJsonValue &value, const JSONPath &path)
{
    return readString(value, path);
}

// Because this overload exists, decodeJSON hands a node over directly; without it the node would
// first be converted to a QJsonValue.
QString JSONCoder<QString>::decode(const JSONNode &value, const JSONPath &path)
{
    return readString(value, path);
}

bool JSONCoder<bool>::decode(const QJsonValue &value, const JSONPath &path)
{
    return readBool(value, path);
}

bool JSONCoder<bool>::decode(const JSONNode &value, const JSONPath &path)
{
    return readBool(value, path);
}

double JSONCoder<double>::decode(const QJsonValue &value, const JSONPath &path)
{
    return readDouble(value, path);
}

double JSONCoder<double>::decode(const JSONNode &value, const JSONPath &path)
{
    return readDouble(value, path);
}

qint64 JSONCoder<qint64>::decode(const QJsonValue &value, const JSONPath &path)
{
    return readInteger(value, path);
}

qint64 JSONCoder<qint64>::decode(const JSONNode &value, const JSONPath &path)
{
    return readInteger(value, path);
}

int JSONCoder<int>::decode(const QJsonValue &value, const JSONPath &path)
{
    return readInt(value, path);
}

int JSONCoder<int>::decode(const JSONNode &value, const JSONPath &path)
{
    return readInt(value, path);
}

QDateTime JSONCoder<QDateTime>::decode(const QJsonValue &value, const JSONPath &path)
{
    return readDate(value, path);
}

QDateTime JSONCoder<QDateTime>::decode(const JSONNode &value, const JSONPath &path)
{
    return readDate(value, path);
}

QUrl JSONCoder<QUrl>::decode(const QJsonValue &value, const JSONPath &path)
{
    return readURL(value, path);
}

QUrl JSONCoder<QUrl>::decode(const JSONNode &value, const JSONPath &path)
{
    return readURL(value, path);
}

QJsonValue JSONCoder<QDateTime>::encode(const QDateTime &value)
{
    // The counterpart of the parser in readDate, so both directions take the date format from
    // QuorvelJSON.
    return QuorvelJSON::formatISO8601(value);
}

} // namespace Quorvel
