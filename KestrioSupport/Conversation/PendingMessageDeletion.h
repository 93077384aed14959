#pragma once

#include "QuorvelKit/Models/Message.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! A message waiting for the agent to confirm its deletion, with the one-line excerpt the
//! confirmation quotes.
struct PendingMessageDeletion {
    //! The excerpt keeps this many characters (grapheme clusters) before its "…".
    static constexpr qsizetype previewLength = 80;

    QString id;
    std::optional<QString> preview;

    bool operator==(const PendingMessageDeletion &) const = default;

    //! The excerpt is the trimmed content on one line (each line feed one space), cut after
    //! `previewLength` characters; none for a message without text.
    [[nodiscard]] static PendingMessageDeletion from(const Quorvel::Message &message);

    //! The confirmation's text: the quoted excerpt, a blank line, then what deleting does.
    [[nodiscard]] QString confirmationMessage() const;
};

} // namespace Kestrio
