/*
 * Combines partial changes, applies them to full preferences and writes them as JSON. An empty
 * optional means that the patch says nothing about that key, so merging and applying both skip it.
 * The mute has a second level inside, because ending it differs from not mentioning it. A new key
 * has to be added to merging, applying and writing alike.
 */
#include "QuorvelKit/Notifications/NotificationPreferencesPatch.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

namespace {

template<typename T>
void mergeKey(std::optional<T> &into, const std::optional<T> &newer)
{
    if (newer)
        into = newer;
}

template<typename T>
void applyKey(T &into, const std::optional<T> &value)
{
    if (value)
        into = *value;
}

} // namespace

bool NotificationPreferencesPatch::isEmpty() const
{
    // Compares with a default patch, so a patch that only clears the mute is not empty.
    return *this == NotificationPreferencesPatch();
}

NotificationPreferencesPatch NotificationPreferencesPatch::merging(const NotificationPreferencesPatch &newer) const
{
    NotificationPreferencesPatch merged = *this;
    mergeKey(merged.pushEnabled, newer.pushEnabled);
    mergeKey(merged.assignedOnly, newer.assignedOnly);
    mergeKey(merged.muteAiHandled, newer.muteAiHandled);
    mergeKey(merged.inboxIds, newer.inboxIds);
    mergeKey(merged.dndEnabled, newer.dndEnabled);
    mergeKey(merged.dndStart, newer.dndStart);
    mergeKey(merged.dndEnd, newer.dndEnd);
    mergeKey(merged.dndTimezone, newer.dndTimezone);
    // A newer clear counts as a carried key and replaces an older mute time.
    mergeKey(merged.muteUntil, newer.muteUntil);
    return merged;
}

NotificationPreferences NotificationPreferencesPatch::applied(NotificationPreferences preferences) const
{
    applyKey(preferences.pushEnabled, pushEnabled);
    applyKey(preferences.assignedOnly, assignedOnly);
    applyKey(preferences.muteAiHandled, muteAiHandled);
    applyKey(preferences.inboxIds, inboxIds);
    applyKey(preferences.dndEnabled, dndEnabled);
    applyKey(preferences.dndStart, dndStart);
    applyKey(preferences.dndEnd, dndEnd);
    applyKey(preferences.dndTimezone, dndTimezone);
    // The outer optional says whether the key is carried, the inner date what it becomes: with a
    // mute until 18:00, a clear leaves none, while a patch without the key keeps 18:00.
    if (muteUntil)
        preferences.muteUntil = muteUntil->date;
    return preferences;
}

QJsonObject NotificationPreferencesPatch::toJson() const
{
    JSONWriter writer;
    writer.set(u"pushEnabled", pushEnabled)
        .set(u"assignedOnly", assignedOnly)
        .set(u"muteAiHandled", muteAiHandled)
        .set(u"inboxIds", inboxIds ? std::optional<QList<QString>>(*inboxIds) : std::nullopt)
        .set(u"dndEnabled", dndEnabled)
        .set(u"dndStart", dndStart)
        .set(u"dndEnd", dndEnd)
        .set(u"dndTimezone", dndTimezone);
    QJsonObject object = writer.object();
    // Inserted by hand because the writer leaves out empty optionals, while a cleared mute must
    // reach the server as null.
    if (muteUntil) {
        object.insert(u"muteUntil",
                      muteUntil->date ? JSONCoder<QDateTime>::encode(*muteUntil->date) : QJsonValue(QJsonValue::Null));
    }
    return object;
}

} // namespace Quorvel
