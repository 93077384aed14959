#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! What the server heard in a dictated recording.
struct Transcript {
    //! As the server sent it, neither trimmed nor checked.
    QString text;
    std::optional<QString> language;

    bool operator==(const Transcript &) const = default;

    [[nodiscard]] static Transcript fromJson(const JSONReader &reader);
};

} // namespace Quorvel
