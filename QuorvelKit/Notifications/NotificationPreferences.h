#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quorvel {

//! The push-notification preferences the server keeps for the signed-in agent. The kit holds, reads
//! and sends them; the server applies them.
struct NotificationPreferences {
    bool pushEnabled = true;
    bool assignedOnly = false;
    bool muteAiHandled = false;
    //! Read and kept; never changed by the app.
    QStringList inboxIds;
    bool dndEnabled = false;
    //! "HH:mm", 24-hour; an end earlier than the start crosses midnight.
    QString dndStart = QStringLiteral("22:00");
    QString dndEnd = QStringLiteral("08:00");
    //! A tz database identifier in which the window is read.
    QString dndTimezone = QStringLiteral("UTC");
    std::optional<QDateTime> muteUntil;

    bool operator==(const NotificationPreferences &) const = default;

    //! Every value at its default.
    [[nodiscard]] static const NotificationPreferences &defaults();

    //! An absent or null key takes its default; a value of another type fails the whole value.
    [[nodiscard]] static NotificationPreferences fromJson(const JSONReader &reader);
    //! Every key but an absent `muteUntil`.
    [[nodiscard]] QJsonObject toJson() const;
};

//! The body of both preference requests: {"preferences": {...}}, the key required.
struct PreferencesEnvelope {
    NotificationPreferences preferences;

    [[nodiscard]] static PreferencesEnvelope fromJson(const JSONReader &reader);
};

} // namespace Quorvel
