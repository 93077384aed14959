#pragma once

#include "QuorvelKit/Models/ConversationHeaderState.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! The handler or status entry of the conversation header: its text, its tone and the hint a
//! screen reader adds to the header.
struct ConversationHeaderStateLabel {
    //! The colour the label takes from the theme.
    enum class Tone { secondary, orange, green, blue, purple };

    Quorvel::ConversationHeaderState state;
    //! The assigned teammate's name; read only for `teammate`.
    std::optional<QString> teammateName;

    bool operator==(const ConversationHeaderStateLabel &) const = default;

    [[nodiscard]] QString text() const;
    [[nodiscard]] Tone tone() const;
    //! What the handler badge means for the agent; empty for a plain status.
    [[nodiscard]] QString handlerHint() const;
};

//! "%1 is handling", with the teammate's name.
[[nodiscard]] QString localizedHandlerNamed(const QString &teammateName);

} // namespace Kestrio
