#pragma once

#include "QuorvelKit/Models/AIReplyTrace.h"
#include "QuorvelKit/Models/AISkipRecord.h"
#include "QuorvelKit/Models/MessageSenderType.h"
#include "QuorvelKit/Networking/JSONCoder.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace Quorvel {

//! What a message's optional "metadata" object carries, read so leniently that no shape of it can
//! make the message fail. Never written back.
struct MessageMetadata {
    //! The message object had the key "metadata", whatever its value (null included).
    bool included = false;
    //! From "metadata"."aiTrace", read only for a message whose sender type is AI.
    std::optional<AIReplyTrace> aiTrace;
    //! From "metadata"."aiSkipped", for every sender type.
    std::optional<AISkipRecord> aiSkip;

    bool operator==(const MessageMetadata &) const = default;

    //! Reads the value of a message's "metadata" member (undefined when the message has none);
    //! never fails.
    [[nodiscard]] static MessageMetadata read(const QJsonValue &metadata, const MessageSenderType &senderType);
};

//! A list element that accepts any JSON value: a string gives its text, anything else none.
struct LenientStringElement {
    std::optional<QString> value;

    bool operator==(const LenientStringElement &) const = default;

    [[nodiscard]] static LenientStringElement read(const QJsonValue &element);
};

//! Reading never fails, so a list of them reads every element of an array.
template<>
struct JSONCoder<LenientStringElement> {
    [[nodiscard]] static LenientStringElement decode(const QJsonValue &value, const QString &)
    {
        return LenientStringElement::read(value);
    }
};

} // namespace Quorvel
