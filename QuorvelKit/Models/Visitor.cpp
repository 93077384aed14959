/*
 * Reads and writes a visitor's profile, with its time-zone source and attribute rows.
 * Visitor::fromJson takes the core fields through the reader's required and optional calls, then
 * the extra ones leniently, so that a bad extra costs only itself. The time-zone source goes
 * through one text table in both directions, and the attribute rows are picked out of the raw
 * array by a helper. toJson writes every member back under the key it was read from.
 */
#include "QuorvelKit/Models/Visitor.h"

#include "QuorvelKit/Networking/JSONWriter.h"
#include "QuorvelKit/Networking/WireEnum.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// The one table behind both directions: rawValue and visitorTimezoneSource look texts up here. A
// new source needs its entry and the size raised here, and also a change to the message in decode,
// which spells the accepted texts out by hand.
constexpr WireEnum<VisitorTimezoneSource, 2> timezoneSourceTexts({
    {VisitorTimezoneSource::browser, u"browser"},
    {VisitorTimezoneSource::ip, u"ip"},
});

} // namespace

QString rawValue(VisitorTimezoneSource source)
{
    return timezoneSourceTexts.toWire(source);
}

std::optional<VisitorTimezoneSource> visitorTimezoneSource(QStringView rawValue)
{
    return timezoneSourceTexts.fromWire(rawValue);
}

// The strict way to read a source: text outside the table throws with the path of the value.
// Visitor::fromJson does not come through here for its own source.
VisitorTimezoneSource JSONCoder<VisitorTimezoneSource>::decode(const QJsonValue &value, const JSONPath &path)
{
    const QString text = JSONCoder<QString>::decode(value, path);
    const std::optional<VisitorTimezoneSource> source = visitorTimezoneSource(text);
    if (!source)
        throw DecodingError(path, u"expected \"browser\" or \"ip\""_s);
    return *source;
}

// Both fields are required here, unlike in readAttributeRows, which builds its rows without this
// method so that one bad element does not cost the others.
VisitorAttributeRow VisitorAttributeRow::fromJson(const JSONReader &reader)
{
    return {.key = reader.required<QString>(u"key"), .value = reader.required<QString>(u"value")};
}

QJsonObject VisitorAttributeRow::toJson() const
{
    return JSONWriter().set(u"key", key).set(u"value", value).object();
}

namespace {

// Rows come ready to display: an element that is not an object with a string "key" and a string
// "value" is dropped; anything but an array gives no rows at all.
std::optional<QList<VisitorAttributeRow>> readAttributeRows(const QJsonValue &value)
{
    // An absent key arrives as an undefined value and ends here too. An empty array passes and
    // gives an empty list, which stays distinct from no value.
    if (!value.isArray())
        return std::nullopt;
    QList<VisitorAttributeRow> rows;
    const QJsonArray array = value.toArray();
    for (const QJsonValueConstRef element : array) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        const QJsonValue key = object.value(u"key");
        const QJsonValue text = object.value(u"value");
        // Nothing is converted: of [{"key": "plan", "value": "pro"}, {"key": "seats", "value": 3},
        // 7] only the first becomes a row, as 3 is not a string and 7 is not an object. Empty
        // strings are kept, and so are repeated keys, in the order received.
        if (key.isString() && text.isString())
            rows.append({.key = key.toString(), .value = text.toString()});
    }
    return rows;
}

} // namespace

Visitor Visitor::fromJson(const JSONReader &reader)
{
    Visitor visitor;
    visitor.id = reader.required<QString>(u"id");
    visitor.name = reader.optional<QString>(u"name");
    visitor.email = reader.optional<QString>(u"email");
    visitor.emailVerified = reader.optional<bool>(u"emailVerified");
    visitor.avatarUrl = reader.optional<QString>(u"avatarUrl");
    visitor.platform = reader.optional<QString>(u"platform");
    visitor.appVersion = reader.optional<QString>(u"appVersion");
    visitor.deviceModel = reader.optional<QString>(u"deviceModel");
    visitor.os = reader.optional<QString>(u"os");
    visitor.browser = reader.optional<QString>(u"browser");
    visitor.country = reader.optional<QString>(u"country");
    visitor.city = reader.optional<QString>(u"city");
    visitor.region = reader.optional<QString>(u"region");
    visitor.timezone = reader.optional<QString>(u"timezone");
    visitor.domain = reader.optional<QString>(u"domain");
    visitor.online = reader.required<bool>(u"online");
    visitor.lastSeenAt = reader.optional<QDateTime>(u"lastSeenAt");
    visitor.firstSeenAt = reader.optional<QDateTime>(u"firstSeenAt");
    visitor.customAttributes = reader.optional<JSONValue>(u"customAttributes");

    // Read as plain text and then looked up, instead of as a VisitorTimezoneSource, whose decoder
    // throws: a text such as "gps" simply leaves the member empty.
    if (const std::optional<QString> source = reader.lenient<QString>(u"timezoneSource"))
        visitor.timezoneSource = visitorTimezoneSource(*source);
    visitor.timezoneCountryConflict = reader.lenient<bool>(u"timezoneCountryConflict");
    visitor.ip = reader.lenient<QString>(u"ip");
    visitor.platformLabel = reader.lenient<QString>(u"platformLabel");
    visitor.deviceModelName = reader.lenient<QString>(u"deviceModelName");
    visitor.isAppEmbed = reader.lenient<bool>(u"isAppEmbed");
    // The raw value is handed over so that the helper can judge each element by itself.
    visitor.customAttributeRows = readAttributeRows(reader.value(u"customAttributeRows"));
    return visitor;
}

QJsonObject Visitor::toJson() const
{
    // Writes what was kept, not what was received: attribute rows dropped on reading and a
    // time-zone source outside the table do not come back.
    return JSONWriter()
        .set(u"id", id)
        .set(u"name", name)
        .set(u"email", email)
        .set(u"emailVerified", emailVerified)
        .set(u"avatarUrl", avatarUrl)
        .set(u"platform", platform)
        .set(u"appVersion", appVersion)
        .set(u"deviceModel", deviceModel)
        .set(u"os", os)
        .set(u"browser", browser)
        .set(u"country", country)
        .set(u"city", city)
        .set(u"region", region)
        .set(u"timezone", timezone)
        .set(u"timezoneSource", timezoneSource)
        .set(u"timezoneCountryConflict", timezoneCountryConflict)
        .set(u"domain", domain)
        .set(u"online", online)
        .set(u"lastSeenAt", lastSeenAt)
        .set(u"firstSeenAt", firstSeenAt)
        .set(u"customAttributes", customAttributes)
        .set(u"ip", ip)
        .set(u"platformLabel", platformLabel)
        .set(u"deviceModelName", deviceModelName)
        .set(u"isAppEmbed", isAppEmbed)
        .set(u"customAttributeRows", customAttributeRows)
        .object();
}

} // namespace Quorvel
