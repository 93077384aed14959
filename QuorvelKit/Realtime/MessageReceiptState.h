#pragma once

#include <QDateTime>

#include <optional>

namespace Quorvel {

//! The receipt mark under one outgoing message: read at a time, or only delivered.
struct MessageReceiptState {
    //! None means delivered.
    std::optional<QDateTime> readAt;

    bool operator==(const MessageReceiptState &) const = default;

    [[nodiscard]] static MessageReceiptState delivered() { return {}; }
    [[nodiscard]] static MessageReceiptState read(const QDateTime &at) { return {at}; }
    [[nodiscard]] bool isRead() const { return readAt.has_value(); }
};

} // namespace Quorvel
