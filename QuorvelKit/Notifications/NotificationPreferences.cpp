/*
 * Turns the preferences into JSON and back, one key per field. Reading starts from the shared
 * defaults and replaces a field when its key carries a value, so a partial object still gives
 * complete preferences. The envelope reader unwraps the outer key and leaves the inner object to
 * the same reading code.
 */
#include "QuorvelKit/Notifications/NotificationPreferences.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

const NotificationPreferences &NotificationPreferences::defaults()
{
    // Built once, on first use, from the member initialisers in the header; a default changed
    // there also changes the fallback used when reading.
    static const NotificationPreferences value;
    return value;
}

NotificationPreferences NotificationPreferences::fromJson(const JSONReader &reader)
{
    const NotificationPreferences &fallback = defaults();
    NotificationPreferences preferences;
    preferences.pushEnabled = reader.optional<bool>(u"pushEnabled").value_or(fallback.pushEnabled);
    preferences.assignedOnly = reader.optional<bool>(u"assignedOnly").value_or(fallback.assignedOnly);
    preferences.muteAiHandled = reader.optional<bool>(u"muteAiHandled").value_or(fallback.muteAiHandled);
    preferences.inboxIds = reader.optional<QList<QString>>(u"inboxIds").value_or(fallback.inboxIds);
    preferences.dndEnabled = reader.optional<bool>(u"dndEnabled").value_or(fallback.dndEnabled);
    preferences.dndStart = reader.optional<QString>(u"dndStart").value_or(fallback.dndStart);
    preferences.dndEnd = reader.optional<QString>(u"dndEnd").value_or(fallback.dndEnd);
    preferences.dndTimezone = reader.optional<QString>(u"dndTimezone").value_or(fallback.dndTimezone);
    // Needs no fallback, since none already means that no mute is set.
    preferences.muteUntil = reader.optional<QDateTime>(u"muteUntil");
    return preferences;
}

QJsonObject NotificationPreferences::toJson() const
{
    // An unset mute leaves no key here, so this form cannot ask for a mute to end; the patch
    // writes an explicit null for that.
    return JSONWriter()
        .set(u"pushEnabled", pushEnabled)
        .set(u"assignedOnly", assignedOnly)
        .set(u"muteAiHandled", muteAiHandled)
        .set(u"inboxIds", QList<QString>(inboxIds))
        .set(u"dndEnabled", dndEnabled)
        .set(u"dndStart", dndStart)
        .set(u"dndEnd", dndEnd)
        .set(u"dndTimezone", dndTimezone)
        .set(u"muteUntil", muteUntil)
        .object();
}

PreferencesEnvelope PreferencesEnvelope::fromJson(const JSONReader &reader)
{
    return {reader.required<NotificationPreferences>(u"preferences")};
}

} // namespace Quorvel
