#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace Quorvel {

//! One conversation's unsent composer text, kept across leaving the conversation and restarts.
struct ComposerDraft {
    //! As typed, blanks kept.
    QString text;
    bool isInternalNote = false;
    //! When the text or the mode last changed.
    QDateTime updatedAt;

    bool operator==(const ComposerDraft &) const = default;

    //! The drafts file's form: "updatedAt" in milliseconds since 1970, a fraction allowed.
    [[nodiscard]] static ComposerDraft fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel
