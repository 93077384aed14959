/*
 * Reads skip records out of message metadata and maps reasons to and from their texts.
 * `fromMetadata` picks the value under `metadataKey` and hands it to `fromJsonValue`, which goes
 * through `LenientBox::read`. That read settles the reason and the replied flag before it looks at
 * the other keys, and the constructor has the last word on the rule id.
 */
#include "QuorvelKit/Models/AISkipRecord.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonObject>

namespace Quorvel {

namespace {

const QString keywordRuleRaw = QStringLiteral("keyword_rule");
const QString outsideBusinessHoursRaw = QStringLiteral("outside_business_hours");

// A missing key yields an undefined value, which is no string, so missing, null and wrongly typed
// members all end as none.
std::optional<QString> stringMember(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

// Nothing is converted: 1 or "true" gives none, not true.
std::optional<bool> boolMember(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

} // namespace

AISkipRecord::AISkipRecord(Reason reason, bool replied, std::optional<QString> ruleId, bool aiQueued,
                           std::optional<QDateTime> at)
    : m_reason(reason), m_replied(replied), m_aiQueued(aiQueued), m_at(std::move(at))
{
    // Only a keyword rule has an id; white space counts as an id, the empty text does not.
    if (reason == Reason::keywordRule && ruleId && !ruleId->isEmpty())
        m_ruleId = std::move(ruleId);
}

std::optional<AISkipRecord::Reason> AISkipRecord::reasonFromRawValue(QStringView raw)
{
    if (raw == keywordRuleRaw)
        return Reason::keywordRule;
    if (raw == outsideBusinessHoursRaw)
        return Reason::outsideBusinessHours;
    return std::nullopt;
}

QString AISkipRecord::rawValue(Reason reason)
{
    // Every reason but keywordRule takes the second text, so a new enumerator needs its own case
    // here and in `reasonFromRawValue`.
    return reason == Reason::keywordRule ? keywordRuleRaw : outsideBusinessHoursRaw;
}

std::optional<AISkipRecord> AISkipRecord::fromMetadata(const JSONValue &metadata)
{
    const std::optional<JSONValue> value = metadata[metadataKey];
    return value ? fromJsonValue(*value) : std::nullopt;
}

std::optional<AISkipRecord> AISkipRecord::fromJsonValue(const JSONValue &value)
{
    return LenientBox::read(value.toJson()).record;
}

AISkipRecord::LenientBox AISkipRecord::LenientBox::read(const QJsonValue &value)
{
    if (!value.isObject())
        return {};
    const QJsonObject object = value.toObject();
    const std::optional<QString> reasonText = stringMember(object, u"reason");
    const std::optional<Reason> reason = reasonText ? reasonFromRawValue(*reasonText) : std::nullopt;
    const std::optional<bool> replied = boolMember(object, u"replied");
    if (!reason || !replied)
        return {};
    const std::optional<QString> at = stringMember(object, u"at");
    // The rule id is passed on whatever the reason, since the constructor drops it for
    // outsideBusinessHours; an absent or non-boolean "aiQueued" counts as false.
    return {.record = AISkipRecord(*reason, *replied, stringMember(object, u"ruleId"),
                                   boolMember(object, u"aiQueued").value_or(false),
                                   at ? QuorvelJSON::parseISO8601(*at) : std::nullopt)};
}

} // namespace Quorvel
