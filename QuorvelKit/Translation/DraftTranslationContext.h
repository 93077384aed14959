#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! Whether a conversation's drafts can be translated, and into which language the server thinks
//! the visitor reads.
struct DraftTranslationContext {
    bool available = false;
    //! The server's reason when not; carried, not interpreted.
    std::optional<QString> reason;
    std::optional<QString> targetLocale;

    bool operator==(const DraftTranslationContext &) const = default;
};

} // namespace Quorvel
