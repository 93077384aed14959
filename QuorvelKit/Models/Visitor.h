#pragma once

#include "QuorvelKit/Networking/JSONReader.h"
#include "QuorvelKit/Networking/JSONValue.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! Where a visitor's time zone came from. Not a tolerant enumeration: by itself any other text
//! fails to decode; inside Visitor it is read leniently.
enum class VisitorTimezoneSource { browser, ip };

[[nodiscard]] QString rawValue(VisitorTimezoneSource source);
//! "browser" or "ip", exactly; none for any other text.
[[nodiscard]] std::optional<VisitorTimezoneSource> visitorTimezoneSource(QStringView rawValue);

template<>
struct JSONCoder<VisitorTimezoneSource> {
    [[nodiscard]] static VisitorTimezoneSource decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(VisitorTimezoneSource value) { return rawValue(value); }
};

//! One custom attribute of a visitor, ready to display as the server sent it.
struct VisitorAttributeRow {
    QString key;
    QString value;

    bool operator==(const VisitorAttributeRow &) const = default;

    [[nodiscard]] static VisitorAttributeRow fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! A visitor's full profile. Strict fields fail the visitor; the lenient ones (time-zone source and
//! conflict, ip, platform label, device model name, app embed, attribute rows) give no value instead.
struct Visitor {
    QString id;
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<bool> emailVerified;
    std::optional<QString> avatarUrl;
    std::optional<QString> platform;
    std::optional<QString> appVersion;
    std::optional<QString> deviceModel;
    std::optional<QString> os;
    std::optional<QString> browser;
    std::optional<QString> country;
    std::optional<QString> city;
    std::optional<QString> region;
    std::optional<QString> timezone;
    std::optional<VisitorTimezoneSource> timezoneSource;
    std::optional<bool> timezoneCountryConflict;
    std::optional<QString> domain;
    bool online = false;
    std::optional<QDateTime> lastSeenAt;
    std::optional<QDateTime> firstSeenAt;
    //! Whatever the server sent under "customAttributes", uninterpreted; JSON null gives none.
    std::optional<JSONValue> customAttributes;
    std::optional<QString> ip;
    std::optional<QString> platformLabel;
    std::optional<QString> deviceModelName;
    std::optional<bool> isAppEmbed;
    //! The rows the visitor panel lists; elements that are not {"key": text, "value": text} are dropped.
    std::optional<QList<VisitorAttributeRow>> customAttributeRows;

    bool operator==(const Visitor &) const = default;

    [[nodiscard]] static Visitor fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel
