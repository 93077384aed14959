#pragma once

// Decoding and encoding helpers for the tests of the kit's wire models.

#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace Kestrio::Testing {

//! A JSON object literal written in a test.
inline QJsonObject jsonObject(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

//! Decodes a value from JSON text, as the kit decodes a server body.
template<typename T>
T decoded(const char *json)
{
    return Quorvel::QuorvelJSON::decode<T>(QByteArray(json));
}

//! The key path where decoding stopped, or none when the text decoded.
template<typename T>
std::optional<QString> decodingFailure(const char *json)
{
    try {
        (void)decoded<T>(json);
        return std::nullopt;
    } catch (const Quorvel::DecodingError &error) {
        return error.path();
    }
}

//! A UTC instant written in a test.
inline QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), QTimeZone::utc());
}

} // namespace Kestrio::Testing
