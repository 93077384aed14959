#pragma once

#include "QuorvelKit/Models/MessageSenderType.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace Quorvel {

//! The short form of the message a reply quotes. Strict by itself; a Message reads it leniently.
struct QuotedMessage {
    QString id;
    MessageSenderType senderType{QString()};
    //! No value when the quoted message had no text.
    std::optional<QString> content;

    bool operator==(const QuotedMessage &) const = default;

    [[nodiscard]] static QuotedMessage fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;

    //! The quote of a live message: the value of its "quotedMessage" key (undefined when the key
    //! was absent). Needs an object with a non-empty string "id"; a missing or non-string
    //! "senderType" gives the unknown sender type with the empty text, a non-string "content" none.
    [[nodiscard]] static std::optional<QuotedMessage> fromRealtimePayload(const QJsonValue &value);
};

} // namespace Quorvel
