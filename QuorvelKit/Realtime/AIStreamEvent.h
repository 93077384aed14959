#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace Quorvel {

//! An AI reply being written piece by piece ("ai:stream:start", "ai:stream:delta",
//! "ai:stream:end"); every case names the conversation and the reply message.
struct AIStreamEvent {
    struct Start {
        std::optional<QDateTime> createdAt;
        bool operator==(const Start &) const = default;
    };
    struct Delta {
        //! The piece to append; may be empty.
        QString text;
        bool operator==(const Delta &) const = default;
    };
    struct End {
        //! The whole reply, when sent.
        std::optional<QString> content;
        bool aborted = false;
        bool operator==(const End &) const = default;
    };
    using Case = std::variant<Start, Delta, End>;

    QString conversationId;
    QString messageId;
    Case value;

    bool operator==(const AIStreamEvent &) const = default;
};

} // namespace Quorvel
