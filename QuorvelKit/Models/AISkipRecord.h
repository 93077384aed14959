#pragma once

#include "QuorvelKit/Networking/JSONValue.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>

namespace Quorvel {

//! Why the AI did not answer a visitor's message, as the message's metadata records it: the rule
//! that stood in for it, whether that rule's canned reply went out, and whether the message went to
//! the AI after all. Only read, never sent. A rule id is kept only for a keyword rule, and never empty.
class AISkipRecord {
public:
    enum class Reason { keywordRule, outsideBusinessHours };

    //! The metadata key that holds the record.
    static constexpr QStringView metadataKey = u"aiSkipped";

    AISkipRecord(Reason reason, bool replied, std::optional<QString> ruleId = std::nullopt, bool aiQueued = false,
                 std::optional<QDateTime> at = std::nullopt);

    //! "keyword_rule" or "outside_business_hours", exactly; none for any other text.
    [[nodiscard]] static std::optional<Reason> reasonFromRawValue(QStringView raw);
    [[nodiscard]] static QString rawValue(Reason reason);

    //! The record under "aiSkipped" of a whole metadata object; none for anything else.
    [[nodiscard]] static std::optional<AISkipRecord> fromMetadata(const JSONValue &metadata);
    //! The record of an "aiSkipped" value, read as leniently as the message decoder reads it.
    [[nodiscard]] static std::optional<AISkipRecord> fromJsonValue(const JSONValue &value);

    [[nodiscard]] Reason reason() const { return m_reason; }
    //! The rule's canned reply was sent to the visitor.
    [[nodiscard]] bool replied() const { return m_replied; }
    [[nodiscard]] const std::optional<QString> &ruleId() const { return m_ruleId; }
    //! The message was handed to the AI after all.
    [[nodiscard]] bool aiQueued() const { return m_aiQueued; }
    //! When the server recorded the decision.
    [[nodiscard]] const std::optional<QDateTime> &at() const { return m_at; }

    bool operator==(const AISkipRecord &) const = default;

    struct LenientBox;

private:
    Reason m_reason;
    bool m_replied;
    std::optional<QString> m_ruleId;
    bool m_aiQueued;
    std::optional<QDateTime> m_at;
};

//! The lenient reader's box: any JSON value reads and none fails. `record` is none when the value is
//! no object, or its "reason" or "replied" is missing, null, of the wrong type or unknown; any other
//! malformed key costs only its own field.
struct AISkipRecord::LenientBox {
    std::optional<AISkipRecord> record;

    [[nodiscard]] static LenientBox read(const QJsonValue &value);
};

} // namespace Quorvel
