#pragma once

#include "QuorvelKit/Notifications/NotificationPreferences.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quorvel {

//! A partial change of the preferences: only the keys it carries reach the server.
struct NotificationPreferencesPatch {
    //! Mute until an instant, or end the mute (sent as JSON null).
    struct MuteUntil {
        //! None ends the mute.
        std::optional<QDateTime> date;

        [[nodiscard]] static MuteUntil at(QDateTime date) { return {std::move(date)}; }
        [[nodiscard]] static MuteUntil clear() { return {}; }
        bool operator==(const MuteUntil &) const = default;
    };

    std::optional<bool> pushEnabled;
    std::optional<bool> assignedOnly;
    std::optional<bool> muteAiHandled;
    std::optional<QStringList> inboxIds;
    std::optional<bool> dndEnabled;
    std::optional<QString> dndStart;
    std::optional<QString> dndEnd;
    std::optional<QString> dndTimezone;
    std::optional<MuteUntil> muteUntil;

    bool operator==(const NotificationPreferencesPatch &) const = default;

    //! Carries no key at all.
    [[nodiscard]] bool isEmpty() const;
    //! The keys of both; where both carry a key, the newer one's value.
    [[nodiscard]] NotificationPreferencesPatch merging(const NotificationPreferencesPatch &newer) const;
    //! The preferences with every key of the patch applied (a cleared mute is none).
    [[nodiscard]] NotificationPreferences applied(NotificationPreferences preferences) const;

    //! The carried keys only; a cleared mute as null, nothing else ever null.
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel
