#pragma once

#include "QuorvelKit/Realtime/AIStreamEvent.h"
#include "QuorvelKit/Realtime/ConversationReadData.h"
#include "QuorvelKit/Realtime/ConversationUpdatedData.h"
#include "QuorvelKit/Realtime/RealtimeMessage.h"
#include "QuorvelKit/Realtime/RealtimeSubscription.h"
#include "QuorvelKit/Realtime/TranscriptUpdatedData.h"
#include "QuorvelKit/Realtime/TypingEventData.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace Quorvel {

//! One decoded realtime frame. A frame that breaks its type's rules is `Unknown` carrying that
//! type, so a consumer can tell which kind was lost; input that is no frame at all has an empty type.
struct RealtimeEvent {
    struct Connected {
        std::optional<QString> userId;
        QStringList channels;
        bool operator==(const Connected &) const = default;
    };
    //! The subscription the server applied.
    struct Subscribed {
        RealtimeSubscription subscription;
        bool operator==(const Subscribed &) const = default;
    };
    struct MessageNew {
        RealtimeMessage message;
        bool operator==(const MessageNew &) const = default;
    };
    struct MessageDeleted {
        QString id;
        QString conversationId;
        bool operator==(const MessageDeleted &) const = default;
    };
    struct Typing {
        TypingEventData data;
        bool operator==(const Typing &) const = default;
    };
    struct TypingStop {
        TypingEventData data;
        bool operator==(const TypingStop &) const = default;
    };
    struct PresenceChanged {
        QString contactId;
        bool online = false;
        bool operator==(const PresenceChanged &) const = default;
    };
    struct ConversationUpdated {
        ConversationUpdatedData data;
        bool operator==(const ConversationUpdated &) const = default;
    };
    struct ConversationRead {
        ConversationReadData data;
        bool operator==(const ConversationRead &) const = default;
    };
    struct TranscriptUpdated {
        TranscriptUpdatedData data;
        bool operator==(const TranscriptUpdated &) const = default;
    };
    struct AIStream {
        AIStreamEvent event;
        bool operator==(const AIStream &) const = default;
    };
    struct ServerError {
        QString code;
        QString message;
        bool operator==(const ServerError &) const = default;
    };
    struct Unknown {
        QString type;
        bool operator==(const Unknown &) const = default;
    };
    struct Pong {
        bool operator==(const Pong &) const = default;
    };
    using Case
        = std::variant<Connected, Subscribed, MessageNew, MessageDeleted, Typing, TypingStop, PresenceChanged,
                       ConversationUpdated, ConversationRead, TranscriptUpdated, AIStream, ServerError, Unknown, Pong>;

    Case value;

    bool operator==(const RealtimeEvent &) const = default;

    template<typename T>
    [[nodiscard]] const T *as() const noexcept
    {
        return std::get_if<T>(&value);
    }

    //! The conversation the event concerns; none for connection, subscription, presence, error,
    //! unknown and pong events.
    [[nodiscard]] std::optional<QString> conversationId() const;
};

} // namespace Quorvel
