#pragma once

#include "QuorvelKit/Networking/JSONParser.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>

#include <optional>

//! The JSON rules shared by every body the kit reads or writes: strict types (see JSONCoder) and
//! ISO-8601 dates in UTC.
namespace Quorvel::QuorvelJSON {

//! Accepts "yyyy-MM-ddTHH:mm:ss", an optional fraction of a second, and a zone that is "Z" or an
//! offset written "+hh:mm" or "+hhmm". Date, time and zone are all required. Gives UTC.
[[nodiscard]] std::optional<QDateTime> parseISO8601(QStringView text);

//! Writes UTC with milliseconds: 2024-05-01T08:30:00.123Z.
[[nodiscard]] QString formatISO8601(const QDateTime &date);

//! A value's compact JSON text, as QJsonDocument writes it but for U+FEFF, which is written as the
//! escape `\ufeff`: QJsonDocument drops the raw mark where it opens a string it reads, so a text
//! starting with it would lose it each time it is stored and read back. A value that is no array
//! or object is written bare (a string with its quotes).
[[nodiscard]] QByteArray compact(const QJsonValue &value);

//! The top-level object or array of a JSON text; throws DecodingError for anything else.
[[nodiscard]] QJsonValue parse(const QByteArray &data);

//! Reads a T from a JSON text as `JSONCoder<T>::decode(parse(data), {})` does, the same value or the
//! same error, but through the parser when it takes the text, which is several times faster. One
//! text at a time: what a parse gave lives until the parser's next one.
template<typename T>
[[nodiscard]] T decode(const QByteArray &data, JSONParser &parser)
{
    if (const std::optional<JSONNode> root = parser.parse(data))
        return decodeJSON<T>(*root, {});
    return JSONCoder<T>::decode(parse(data), {});
}

//! `decode` with a parser of its own, for a text read once in a while.
template<typename T>
[[nodiscard]] T decode(const QByteArray &data)
{
    JSONParser parser;
    return decode<T>(data, parser);
}

template<typename T>
[[nodiscard]] QByteArray encode(const T &value)
{
    return compact(JSONCoder<T>::encode(value));
}

} // namespace Quorvel::QuorvelJSON
