/*
 * Keeps the messages that agents flagged in a list in memory and serves it over HTTP: paging
 * through it, switching a flag on or off, and changing its note or status. Every request is
 * authenticated first and sees only the flags of its session's workspace. New flags enter through
 * flag(), which puts them at the front, so code that has just added one reaches it as the first
 * entry. A flag holds only ids for its message and conversation; their texts are looked up in the
 * store whenever a flag is written out. Seeding uses the same path and then adjusts the new
 * entries.
 */
#include "SavedMessageRoutes.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "HttpJson.h"
#include "SeedData.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QUrlQuery>

#include <algorithm>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

QHttpServerResponse notFound(const QString &what)
{
    return HttpJson::errorResponse(StatusCode::NotFound, QStringLiteral("not_found"), what);
}

//! The message with that id in the conversation's wire form.
QJsonObject messageIn(const ConversationStore::Conversation &conversation, const QString &messageId)
{
    const auto found
        = std::find_if(conversation.messages.cbegin(), conversation.messages.cend(),
                       [&messageId](const QJsonObject &message) { return message.value(u"id") == messageId; });
    // An unknown id gives an empty object, whose fields all read as undefined, so json() simply
    // leaves the message's fields out.
    return found == conversation.messages.cend() ? QJsonObject() : *found;
}

} // namespace

SavedMessageRoutes::SavedMessageRoutes(const ConversationStore &store, const SeedData &seed,
                                       const AgentSessions &sessions)
    : m_store(store), m_seed(seed), m_sessions(sessions)
{
}

// The text matched by <arg> reaches the handler as its first parameter, the flag's id. The
// handlers capture this, so the object must outlive the server's use of them.
void SavedMessageRoutes::addTo(QHttpServer &http)
{
    using Method = QHttpServerRequest::Method;
    http.route(QStringLiteral("/api/v1/inbox/saved-messages"), Method::Get,
               [this](const QHttpServerRequest &request) { return list(request); });
    http.route(QStringLiteral("/api/v1/inbox/saved-messages/toggle"), Method::Post,
               [this](const QHttpServerRequest &request) { return toggle(request); });
    http.route(QStringLiteral("/api/v1/inbox/saved-messages/<arg>/note"), Method::Post,
               [this](const QString &id, const QHttpServerRequest &request) { return updateNote(id, request); });
    http.route(QStringLiteral("/api/v1/inbox/saved-messages/<arg>/status"), Method::Post,
               [this](const QString &id, const QHttpServerRequest &request) { return updateStatus(id, request); });
}

void SavedMessageRoutes::seedFlags()
{
    // A few flags on each workspace's liveliest conversations, so that the demo's list is not empty.
    for (const QJsonValue workspace : m_seed.workspaces()) {
        const QString workspaceId = workspace.toObject().value(u"id").toString();
        const QJsonArray agents = m_seed.agents();
        // The first agent who belongs to the workspace becomes the one who set its seeded flags.
        const auto agent = std::find_if(agents.begin(), agents.end(), [&workspaceId](const QJsonValue &entry) {
            return entry.toObject().value(u"workspaceIds").toArray().contains(workspaceId);
        });
        // Without an agent there is no name to flag under, so the workspace stays without flags.
        if (agent == agents.end())
            continue;
        const QList<const ConversationStore::Conversation *> conversations = m_store.conversations(workspaceId);
        const QString agentId = (*agent).toObject().value(u"id").toString();
        // At most four conversations, in the store's order, get their last message flagged.
        // seedBacklog starts at index 4 to leave these alone, so the two numbers must change
        // together.
        for (qsizetype index = 0; index < std::min<qsizetype>(conversations.size(), 4); ++index) {
            const auto &messages = conversations.at(index)->messages;
            if (!messages.isEmpty())
                flag(workspaceId, agentId, messages.last().value(u"id").toString());
        }
        // The flags the seed asks for, with their notes.
        for (const ConversationStore::Conversation *conversation : conversations) {
            for (const auto &[messageId, note] : conversation->seededFlags) {
                // The note may be written only when flag() has added an entry. For a message that
                // is unknown or already flagged it returns false, and the first entry would then
                // be some other flag.
                if (flag(workspaceId, agentId, messageId) && !note.isEmpty())
                    m_flags.first().note = note;
            }
        }
        if (workspace == m_seed.workspaces().at(0))
            seedBacklog(workspaceId, agentId);
    }
    // As flag() prepends, the last entry is the one added first. It becomes the finished example,
    // with a note and a completion one hour ago. The test for empty is needed because last()
    // requires an entry.
    if (!m_flags.isEmpty()) {
        m_flags.last().status = QStringLiteral("DONE");
        m_flags.last().note = QStringLiteral("Refund sent, follow up on Friday");
        m_flags.last().completedByName = m_flags.last().markedByName;
        m_flags.last().completedAt = QDateTime::currentDateTimeUtc().addSecs(-3600);
    }
}

// Tops the workspace up to backlogSize flags, counting those it already has, and varies their
// status, names and notes by the running number of the flag.
void SavedMessageRoutes::seedBacklog(const QString &workspaceId, const QString &agentId)
{
    const auto flagsOfWorkspace = [&] {
        return std::count_if(m_flags.cbegin(), m_flags.cend(),
                             [&](const Flag &flag) { return flag.workspaceId == workspaceId; });
    };
    // The conversations the seed flags, and the first few, keep exactly the flags they have.
    const QList<const ConversationStore::Conversation *> conversations = m_store.conversations(workspaceId);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int added = 0;
    for (qsizetype index = 4; index < conversations.size() && flagsOfWorkspace() < backlogSize; ++index) {
        const ConversationStore::Conversation &conversation = *conversations.at(index);
        if (!conversation.seededFlags.isEmpty())
            continue;
        // A conversation's opening message stays unflagged, as tests of a conversation expect.
        for (const QJsonObject &message :
             conversation.messages.sliced(std::min<qsizetype>(1, conversation.messages.size()))) {
            // Needed besides the outer condition, since the target can be reached in the middle of
            // a conversation.
            if (flagsOfWorkspace() >= backlogSize)
                break;
            // A message that was not added leaves the running number as it is, so the patterns
            // below have no gaps.
            if (!flag(workspaceId, agentId, message.value(u"id").toString()))
                continue;
            // This reference holds only until the next flag() call, which changes the list.
            Flag &flagged = m_flags.first();
            ++added;
            // The first added flag is dated one hour back, the second two hours, and so on. Its
            // place in the list still follows the order of adding, not this time.
            flagged.createdAt = now.addSecs(-3600LL * added);
            // This test must come first: numbers 4, 13 and 22 also leave 1 when divided by 3, so
            // with the order swapped none would be SNOOZED. DONE is left with 1, 7, 10, 16 and so
            // on.
            if (added % 9 == 4) {
                flagged.status = QStringLiteral("SNOOZED");
            } else if (added % 3 == 1) {
                flagged.status = QStringLiteral("DONE");
                // Even numbers such as 10 and 16 name who completed them; odd ones such as 1 and 7
                // are done without a name.
                flagged.completedByName = added % 2 == 0 ? std::optional(m_seed.agentName(agentId)) : std::nullopt;
                flagged.completedAt = flagged.createdAt.addSecs(1800);
            }
            // Numbers 2, 7, 12 and so on carry a name made of blanks only.
            if (added % 5 == 2)
                flagged.markedByName = QStringLiteral("  ");
            // Numbers 4, 8, 12 and so on get a note with blanks around it. updateNote trims its
            // input, so such a note can come only from seeding.
            if (added % 4 == 0)
                flagged.note = QStringLiteral("  Check back with the visitor  \n");
        }
    }
}

// Adds an open flag at the front of the list. Returns false, changing nothing, when the workspace
// has no such message or the message is already flagged, which keeps the list to one flag per
// message in a workspace.
bool SavedMessageRoutes::flag(const QString &workspaceId, const QString &agentId, const QString &messageId)
{
    const auto *conversation = m_store.conversationOfMessage(workspaceId, messageId);
    const bool flagged = std::any_of(m_flags.cbegin(), m_flags.cend(), [&](const Flag &flag) {
        return flag.workspaceId == workspaceId && flag.messageId == messageId;
    });
    if (!conversation || flagged)
        return false;
    // Adding an entry can move the others, so pointers and references into the list must not be
    // kept across this call. The number in the id only grows: a message unflagged and flagged
    // again gets a new id.
    m_flags.prepend(Flag{
        .id = QStringLiteral("sm-%1").arg(++m_lastId),
        .workspaceId = workspaceId,
        .messageId = messageId,
        .conversationId = conversation->id,
        .note = std::nullopt,
        .status = QStringLiteral("OPEN"),
        .markedByName = m_seed.agentName(agentId),
        .completedByName = std::nullopt,
        .completedAt = std::nullopt,
        .createdAt = QDateTime::currentDateTimeUtc(),
    });
    return true;
}

// The wire form of a flag. A note, completer or completion time that is not set is left out, not
// sent as null.
QJsonObject SavedMessageRoutes::json(const Flag &flag) const
{
    QJsonObject object{
        {QStringLiteral("id"), flag.id},
        {QStringLiteral("messageId"), flag.messageId},
        {QStringLiteral("conversationId"), flag.conversationId},
        {QStringLiteral("status"), flag.status},
        {QStringLiteral("markedByName"), flag.markedByName},
        {QStringLiteral("createdAt"), HttpJson::isoText(flag.createdAt)},
    };
    if (flag.note)
        object.insert(QStringLiteral("note"), *flag.note);
    if (flag.completedByName)
        object.insert(QStringLiteral("completedByName"), *flag.completedByName);
    if (flag.completedAt)
        object.insert(QStringLiteral("completedAt"), HttpJson::isoText(*flag.completedAt));
    // Message and contact are read from the store at this moment, so the answer follows later
    // changes there. When the conversation is not found, the flag is still sent, without these
    // fields.
    if (const auto *conversation = m_store.conversation(flag.workspaceId, flag.conversationId)) {
        const QJsonObject message = messageIn(*conversation, flag.messageId);
        for (const auto &[from, to] :
             {std::pair{u"content", u"messageContent"}, std::pair{u"senderType", u"messageSenderType"},
              std::pair{u"contentType", u"messageContentType"}}) {
            // Only texts are copied; a missing or null value leaves its field out.
            if (message.value(from).isString())
                object.insert(QString::fromUtf16(to), message.value(from));
        }
        const QJsonObject contact = ConversationStore::contactJson(*conversation);
        for (const auto &[from, to] : {std::pair{u"name", u"contactName"}, std::pair{u"email", u"contactEmail"}}) {
            if (contact.value(from).isString())
                object.insert(QString::fromUtf16(to), contact.value(from));
        }
    }
    return object;
}

// The id must belong to the given workspace, so a flag of another workspace is reported as not
// found. The pointer leads into m_flags and is good only until the list changes.
SavedMessageRoutes::Flag *SavedMessageRoutes::find(const QString &workspaceId, const QString &id)
{
    const auto found = std::find_if(m_flags.begin(), m_flags.end(),
                                    [&](const Flag &flag) { return flag.workspaceId == workspaceId && flag.id == id; });
    return found == m_flags.end() ? nullptr : &*found;
}

QHttpServerResponse SavedMessageRoutes::list(const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const QUrlQuery query(request.url());
    const QString status = query.queryItemValue(QStringLiteral("status"));
    // An absent or empty status means no filter. SNOOZED cannot be asked for, so such flags appear
    // only in the unfiltered list.
    if (!status.isEmpty() && status != u"OPEN" && status != u"DONE")
        return HttpJson::invalidField(QStringLiteral("status"), QStringLiteral("Unknown status."));
    bool limitIsNumber = true;
    // The default applies only when the item is absent: "limit=" is present but holds no number
    // and is refused below. The cursor is treated the same way.
    const int limit = query.hasQueryItem(QStringLiteral("limit"))
        ? query.queryItemValue(QStringLiteral("limit")).toInt(&limitIsNumber)
        : defaultPageSize;
    // The cursor is the position of the page's first row, as text: opaque enough for a stand-in.
    bool cursorIsNumber = true;
    const qsizetype offset = query.hasQueryItem(QStringLiteral("cursor"))
        ? query.queryItemValue(QStringLiteral("cursor")).toLongLong(&cursorIsNumber)
        : 0;
    if (!limitIsNumber || limit < 1 || limit > 100)
        return HttpJson::invalidField(QStringLiteral("limit"), QStringLiteral("The limit must lie between 1 and 100."));
    if (!cursorIsNumber || offset < 0)
        return HttpJson::invalidField(QStringLiteral("cursor"), QStringLiteral("Unknown cursor."));

    QJsonArray items;
    // Counts the rows that pass the filter, not the entries of m_flags, so a cursor fits only the
    // status it was handed out for.
    qsizetype position = 0;
    bool more = false;
    for (const Flag &flag : m_flags) {
        if (flag.workspaceId != session->workspaceId || (!status.isEmpty() && flag.status != status))
            continue;
        // Reaching one matching row beyond the page proves that another page exists. With cursor
        // 20 and limit 20, rows 20 to 39 are sent and a row at 40 sets nextCursor to "40"; with
        // exactly 40 rows the loop runs out and nextCursor is null.
        if (position >= offset + limit) {
            more = true;
            break;
        }
        if (position++ >= offset)
            items.append(json(flag));
    }
    return QHttpServerResponse(QJsonObject{
        {QStringLiteral("items"), items},
        {QStringLiteral("nextCursor"),
         more ? QJsonValue(QString::number(offset + limit)) : QJsonValue(QJsonValue::Null)},
    });
}

QHttpServerResponse SavedMessageRoutes::toggle(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body || !body->value(u"messageId").isString())
        return HttpJson::invalidField(QStringLiteral("messageId"), QStringLiteral("A message id is required."));
    const QString messageId = body->value(u"messageId").toString();
    // Removal comes first and does not ask the store. The flag's note and status go with it, so
    // flagging the message again starts with an open flag without a note.
    const auto removed = m_flags.removeIf(
        [&](const Flag &flag) { return flag.workspaceId == session->workspaceId && flag.messageId == messageId; });
    // flag() runs only when nothing was removed, or it would set the flag again at once. As no
    // flag exists at that point, false can only mean that the message is unknown.
    if (removed == 0 && !flag(session->workspaceId, session->agentId, messageId))
        return notFound(QStringLiteral("No such message."));
    // "saved" tells the state after the call: true when the flag was just set.
    return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("saved"), removed == 0}});
}

// The steps shared by the note and status changes: session, then flag, then body, so an unknown id
// is reported before a bad field. The change gets a reference into m_flags and must not add or
// remove flags while it uses it.
QHttpServerResponse SavedMessageRoutes::withFlag(const QString &id, const QHttpServerRequest &request,
                                                 const FlagChange &change)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    Flag *flag = find(session->workspaceId, id);
    if (!flag)
        return notFound(QStringLiteral("No such saved message."));
    // A body that is no JSON object is passed on as an empty one, so the change refuses it through
    // its own check for the missing field.
    return change(*session, *flag, HttpJson::objectBody(request).value_or(QJsonObject()));
}

QHttpServerResponse SavedMessageRoutes::updateNote(const QString &id, const QHttpServerRequest &request)
{
    return withFlag(id, request, [](const AgentSessions::Session &, Flag &flag, const QJsonObject &body) {
        if (!body.value(u"note").isString())
            return HttpJson::invalidField(QStringLiteral("note"), QStringLiteral("A note is required."));
        // Trimming comes before the length check, so blanks around the note do not count towards
        // the limit.
        const QString note = body.value(u"note").toString().trimmed();
        if (note.size() > maxNoteLength)
            return HttpJson::invalidField(QStringLiteral("note"),
                                          QStringLiteral("A note holds at most 2000 characters."));
        // A blank note removes the stored one. Here the answer carries an explicit null, unlike
        // json(), which omits the field.
        flag.note = note.isEmpty() ? std::nullopt : std::optional(note);
        QJsonObject answer{{QStringLiteral("ok"), true}, {QStringLiteral("id"), flag.id}};
        answer.insert(QStringLiteral("note"), flag.note ? QJsonValue(*flag.note) : QJsonValue(QJsonValue::Null));
        return QHttpServerResponse(answer);
    });
}

QHttpServerResponse SavedMessageRoutes::updateStatus(const QString &id, const QHttpServerRequest &request)
{
    return withFlag(id, request, [this](const AgentSessions::Session &session, Flag &flag, const QJsonObject &body) {
        // A status that is missing or no text becomes empty and is refused by the check below.
        const QString status = body.value(u"status").toString();
        if (status != u"OPEN" && status != u"DONE")
            return HttpJson::invalidField(QStringLiteral("status"), QStringLiteral("The status is OPEN or DONE."));
        // Repeating the current status changes nothing, so a second DONE keeps the name and time
        // of the first. A real change to DONE records the session's agent and the present time,
        // and a change to OPEN clears both.
        if (status != flag.status) {
            flag.status = status;
            const bool done = status == u"DONE";
            flag.completedByName = done ? std::optional(m_seed.agentName(session.agentId)) : std::nullopt;
            flag.completedAt = done ? std::optional(QDateTime::currentDateTimeUtc()) : std::nullopt;
        }
        return QHttpServerResponse(QJsonObject{
            {QStringLiteral("ok"), true}, {QStringLiteral("id"), flag.id}, {QStringLiteral("status"), flag.status}});
    });
}

} // namespace StandIn
