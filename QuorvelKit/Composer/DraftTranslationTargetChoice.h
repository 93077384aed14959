#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace Quorvel {

//! The language the agent last chose for translating one conversation's draft.
struct DraftTranslationTargetChoice {
    //! Stored as the translation controls hand it over.
    QString locale;
    QDateTime updatedAt;

    bool operator==(const DraftTranslationTargetChoice &) const = default;

    [[nodiscard]] static DraftTranslationTargetChoice fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel
