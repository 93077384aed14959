/*
 * Holds conversations in nested hashes, workspace id first and conversation id second, and beside
 * them keeps a message-to-conversation index and a cache of last message times. Most changes
 * follow one path: look the conversation up through `find`, alter it in place, then call `touch`,
 * which stamps it, refreshes the cached time and emits the new summary. A signal specific to the
 * change goes out before that general one. The index and the cache must move together with the
 * message lists, since lookups and sorting read them and not the messages.
 */
#include "ConversationStore.h"

#include "HttpJson.h"

#include <QJsonArray>

#include <algorithm>
#include <vector>

namespace StandIn {

namespace {

const QString systemEventType = QStringLiteral("SYSTEM_EVENT");

} // namespace

// The current time is only a starting value, which `setStartedAt` can replace.
ConversationStore::ConversationStore(QObject *parent) : QObject(parent), m_startedAt(QDateTime::currentDateTimeUtc())
{
}

// Fills both side tables along with the conversation, as `conversationOfMessage` and
// `conversations` depend on them.
void ConversationStore::insert(const QString &workspaceId, Conversation conversation)
{
    for (const QJsonObject &message : std::as_const(conversation.messages))
        m_messageHomes.insert(message.value(u"id").toString(), {workspaceId, conversation.id});
    // The id is copied because the conversation is moved from below, in the same call that needs
    // the key. The index and the time must also be taken before that move.
    const QString id = conversation.id;
    m_lastMessageTimes[workspaceId].insert(id, lastMessageAt(conversation));
    // `emplace` on a QHash replaces the value already stored under the key, which is how a second
    // insert with the same id takes the first one's place.
    m_conversations[workspaceId].emplace(id, std::move(conversation));
}

QString ConversationStore::nextMessageId()
{
    // The counter is raised before use, so the first id is "m-1". One counter serves all
    // workspaces.
    return QStringLiteral("m-%1").arg(++m_messageSerial);
}

const ConversationStore::Conversation *ConversationStore::conversation(const QString &workspaceId,
                                                                       const QString &id) const
{
    const auto workspace = m_conversations.constFind(workspaceId);
    if (workspace == m_conversations.constEnd())
        return nullptr;
    const auto found = workspace->constFind(id);
    // The pointer leads into the hash itself. Use it at once and don't keep it across an `insert`,
    // which may move the stored values.
    return found == workspace->constEnd() ? nullptr : &*found;
}

ConversationStore::Conversation *ConversationStore::find(const QString &workspaceId, const QString &id)
{
    // Dropping the const is sound because this method is itself non-const, so the conversation
    // behind the pointer is modifiable. It saves a second copy of the lookup.
    return const_cast<Conversation *>(std::as_const(*this).conversation(workspaceId, id));
}

QList<const ConversationStore::Conversation *> ConversationStore::conversations(const QString &workspaceId) const
{
    QList<const Conversation *> all;
    const auto workspace = m_conversations.constFind(workspaceId);
    if (workspace == m_conversations.constEnd())
        return all;
    // Times are paired with the conversations up front, so that the comparator compares ready
    // values and never parses a message's date text or searches a hash.
    const QHash<QString, QDateTime> times = m_lastMessageTimes.value(workspaceId);
    std::vector<std::pair<QDateTime, const Conversation *>> timed;
    timed.reserve(static_cast<std::size_t>(workspace->size()));
    for (const Conversation &entry : *workspace)
        timed.emplace_back(times.value(entry.id), &entry);
    // Later times sort first: 10:05 comes before 10:00, and of two at 10:00, "c-1" comes before
    // "c-2". The id decides ties because a QHash iterates in no dependable order.
    std::sort(timed.begin(), timed.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second->id < b.second->id;
    });
    all.reserve(static_cast<qsizetype>(timed.size()));
    for (const auto &entry : timed)
        all.append(entry.second);
    return all;
}

const ConversationStore::Conversation *ConversationStore::conversationOfMessage(const QString &workspaceId,
                                                                                const QString &messageId) const
{
    const auto home = m_messageHomes.constFind(messageId);
    // A message known in another workspace is treated just like an unknown one, so an id cannot
    // reach across workspaces.
    if (home == m_messageHomes.constEnd() || home->first != workspaceId)
        return nullptr;
    return conversation(workspaceId, home->second);
}

QJsonObject ConversationStore::contactJson(const Conversation &conversation)
{
    // Only these keys leave the profile; anything else in `visitor` stays inside the store. A key
    // the profile lacks is left out rather than sent as null, so "blockedAt" appears only while
    // the profile has it.
    static const QStringList keys{QStringLiteral("id"),       QStringLiteral("name"),       QStringLiteral("email"),
                                  QStringLiteral("platform"), QStringLiteral("country"),    QStringLiteral("avatarUrl"),
                                  QStringLiteral("online"),   QStringLiteral("lastSeenAt"), QStringLiteral("blocked"),
                                  QStringLiteral("blockedAt")};
    QJsonObject contact;
    for (const QString &key : keys) {
        if (conversation.visitor.contains(key))
            contact.insert(key, conversation.visitor.value(key));
    }
    return contact;
}

QDateTime ConversationStore::lastMessageAt(const Conversation &conversation)
{
    if (conversation.messages.isEmpty())
        return conversation.createdAt;
    // Takes the last element without comparing dates, so it relies on messages being kept oldest
    // first. Internal notes and system events count here, although the preview passes over them.
    return QDateTime::fromString(conversation.messages.last().value(u"createdAt").toString(), Qt::ISODateWithMs);
}

std::optional<QString> ConversationStore::lastMessagePreview(const Conversation &conversation)
{
    // Walks from the newest message back to the first one with something to show. With a visitor's
    // "Hello" followed by an internal note, the note is skipped and the preview is "Hello".
    for (auto message = conversation.messages.crbegin(); message != conversation.messages.crend(); ++message) {
        if (message->value(u"isInternal").toBool() || message->value(u"contentType").toString() == systemEventType)
            continue;
        const QString content = message->value(u"content").toString();
        // Text wins over attachments, cut to 140 UTF-16 units. A message with neither text nor
        // attachments doesn't end the search; the loop goes on to an older one.
        if (!content.isEmpty())
            return content.left(140);
        const QJsonArray attachments = message->value(u"attachments").toArray();
        if (!attachments.isEmpty())
            return QStringLiteral("📎 ") + attachments.first().toObject().value(u"name").toString();
    }
    return std::nullopt;
}

QJsonObject ConversationStore::summaryJson(const Conversation &conversation)
{
    // An unassigned conversation carries an explicit null for its agent, whereas a missing
    // preview, rating or title is left out of the object altogether.
    QJsonObject summary{
        {QStringLiteral("id"), conversation.id},
        {QStringLiteral("status"), conversation.status},
        {QStringLiteral("priority"), conversation.priority},
        {QStringLiteral("aiHandling"), conversation.aiHandling},
        {QStringLiteral("lastMessageAt"), HttpJson::isoText(lastMessageAt(conversation))},
        {QStringLiteral("unreadCount"), conversation.unreadCount},
        {QStringLiteral("tags"), QJsonArray::fromStringList(conversation.tags)},
        {QStringLiteral("contact"), contactJson(conversation)},
        {QStringLiteral("assignedAgentId"),
         conversation.assignedAgentId ? QJsonValue(*conversation.assignedAgentId) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("updatedAt"), HttpJson::isoText(conversation.updatedAt)},
    };
    if (const std::optional<QString> preview = lastMessagePreview(conversation))
        summary.insert(QStringLiteral("lastMessagePreview"), *preview);
    if (conversation.rating)
        summary.insert(QStringLiteral("rating"), *conversation.rating);
    if (conversation.title)
        summary.insert(QStringLiteral("title"), *conversation.title);
    return summary;
}

// Call this last, after the conversation has its new state: both the cached time and the emitted
// summary are read from it here.
void ConversationStore::touch(const QString &workspaceId, Conversation &conversation)
{
    conversation.updatedAt = QDateTime::currentDateTimeUtc();
    m_lastMessageTimes[workspaceId].insert(conversation.id, lastMessageAt(conversation));
    emit conversationUpdated(workspaceId, conversation.id, summaryJson(conversation));
}

bool ConversationStore::addMessage(const QString &workspaceId, const QString &conversationId,
                                   const QJsonObject &message)
{
    Conversation *conversation = find(workspaceId, conversationId);
    if (!conversation)
        return false;
    // The message is stored and indexed before the signal, so a slot that runs directly can
    // already look it up. Listeners get `messageAdded` first and the updated summary second.
    conversation->messages.append(message);
    m_messageHomes.insert(message.value(u"id").toString(), {workspaceId, conversationId});
    emit messageAdded(workspaceId, conversationId, message);
    touch(workspaceId, *conversation);
    return true;
}

bool ConversationStore::addVisitorMessage(const QString &workspaceId, const QString &conversationId,
                                          const QJsonObject &message)
{
    Conversation *conversation = find(workspaceId, conversationId);
    if (!conversation)
        return false;
    // Raised before `addMessage`, because that call emits the summary: with 2 unread, the summary
    // sent for this message says 3. The lookup comes first so that an unknown conversation changes
    // nothing.
    ++conversation->unreadCount;
    return addMessage(workspaceId, conversationId, message);
}

std::optional<QString> ConversationStore::deleteMessage(const QString &workspaceId, const QString &messageId)
{
    // The index gives the conversation, so no message lists have to be searched for it, and it
    // also confirms the workspace.
    const Conversation *home = conversationOfMessage(workspaceId, messageId);
    if (!home)
        return std::nullopt;
    Conversation *conversation = find(workspaceId, home->id);
    conversation->messages.removeIf([&](const QJsonObject &message) { return message.value(u"id") == messageId; });
    m_messageHomes.remove(messageId);
    emit messageDeleted(workspaceId, conversation->id, messageId);
    // If the newest message was removed, this moves the conversation's time back to the message
    // now last, or to its creation time when none is left, and so may lower its place in the list.
    touch(workspaceId, *conversation);
    return conversation->id;
}

bool ConversationStore::setStatus(const QString &workspaceId, const QString &conversationId, const QString &status)
{
    Conversation *conversation = find(workspaceId, conversationId);
    if (!conversation)
        return false;
    // The resolve time is set only on a real transition: resolving twice keeps the first time, and
    // leaving "RESOLVED" clears it. `touch` runs either way, so a repeated status is still
    // announced.
    if (conversation->status != status) {
        conversation->status = status;
        conversation->resolvedAt
            = status == u"RESOLVED" ? std::optional(QDateTime::currentDateTimeUtc()) : std::nullopt;
    }
    touch(workspaceId, *conversation);
    return true;
}

bool ConversationStore::assign(const QString &workspaceId, const QString &conversationId,
                               const std::optional<QString> &agentId)
{
    Conversation *conversation = find(workspaceId, conversationId);
    if (!conversation)
        return false;
    // No agent id means unassigned; whoever held the conversation before is simply replaced.
    conversation->assignedAgentId = agentId;
    touch(workspaceId, *conversation);
    return true;
}

bool ConversationStore::setAIHandling(const QString &workspaceId, const QString &conversationId, bool aiHandling)
{
    Conversation *conversation = find(workspaceId, conversationId);
    if (!conversation)
        return false;
    conversation->aiHandling = aiHandling;
    touch(workspaceId, *conversation);
    return true;
}

bool ConversationStore::setVisitorBlocked(const QString &workspaceId, const QString &contactId, bool blocked,
                                          const QDateTime &at)
{
    const auto workspace = m_conversations.find(workspaceId);
    if (workspace == m_conversations.end())
        return false;
    bool found = false;
    // Each conversation holds its own copy of the profile, so the loop goes on after a match to
    // keep a visitor's copies alike.
    for (Conversation &conversation : *workspace) {
        if (conversation.visitor.value(u"id").toString() != contactId)
            continue;
        found = true;
        conversation.visitor.insert(QStringLiteral("blocked"), blocked);
        // `at` matters only when blocking. Unblocking removes the key, so that the contact form no
        // longer carries a block time.
        if (blocked)
            conversation.visitor.insert(QStringLiteral("blockedAt"), HttpJson::isoText(at));
        else
            conversation.visitor.remove(QStringLiteral("blockedAt"));
    }
    return found;
}

bool ConversationStore::setRating(const QString &workspaceId, const QString &conversationId, const QJsonObject &rating)
{
    Conversation *conversation = find(workspaceId, conversationId);
    if (!conversation)
        return false;
    conversation->rating = rating;
    touch(workspaceId, *conversation);
    return true;
}

bool ConversationStore::setTitle(const QString &workspaceId, const QString &conversationId,
                                 const std::optional<QString> &title, const QString &setByName)
{
    Conversation *conversation = find(workspaceId, conversationId);
    if (!conversation)
        return false;
    conversation->title = title;
    // Clearing the title also clears who set it and when, so these never describe a title that is
    // gone; `setByName` is then ignored.
    conversation->titleSetByName = title ? setByName : QString();
    conversation->titleSetAt = title ? QDateTime::currentDateTimeUtc() : QDateTime();
    touch(workspaceId, *conversation);
    return true;
}

bool ConversationStore::markRead(const QString &workspaceId, const QString &conversationId, const QString &agentId)
{
    Conversation *conversation = find(workspaceId, conversationId);
    // False covers both an unknown conversation and one with nothing unread. In either case no
    // signal goes out, so repeated reads stay silent.
    if (!conversation || conversation->unreadCount == 0)
        return false;
    conversation->unreadCount = 0;
    emit conversationRead(workspaceId, conversationId, agentId, QDateTime::currentDateTimeUtc());
    touch(workspaceId, *conversation);
    return true;
}

qint64 ConversationStore::resolveAll(const QString &workspaceId)
{
    // Ids are gathered first and the changes made afterwards, because `setStatus` emits signals,
    // and slots may act on the store while the second loop runs.
    QStringList unresolved;
    for (const Conversation *conversation : conversations(workspaceId)) {
        if (conversation->status != u"RESOLVED")
            unresolved.append(conversation->id);
    }
    for (const QString &id : std::as_const(unresolved))
        setStatus(workspaceId, id, QStringLiteral("RESOLVED"));
    return unresolved.size();
}

QStringList ConversationStore::pinnedIds(const QString &workspaceId, const QString &agentId) const
{
    return m_pins.value(workspaceId).value(agentId);
}

ConversationStore::PinOutcome ConversationStore::setPinned(const QString &workspaceId, const QString &agentId,
                                                           const QString &conversationId, bool pinned)
{
    QStringList &pins = m_pins[workspaceId][agentId];
    // Catches both pinning what is pinned and unpinning what is not. It comes before the limit
    // check, so pinning an existing pin again at a full list gives `unchanged`, not
    // `limitReached`.
    if (pins.contains(conversationId) == pinned)
        return PinOutcome::unchanged;
    // With the default limit of 5, a fifth pin is accepted and a sixth refused. Unpinning is never
    // held back by the limit.
    if (pinned && pins.size() >= m_pinLimit)
        return PinOutcome::limitReached;
    if (pinned)
        pins.append(conversationId);
    else
        pins.removeAll(conversationId);
    return PinOutcome::changed;
}

} // namespace StandIn
