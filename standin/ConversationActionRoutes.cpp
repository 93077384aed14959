/*
 * Serves the POST actions an agent can take on one conversation, from replying to asking for a
 * rating. Every route goes through run, which authenticates the agent, finds the conversation in
 * the agent's workspace and hands both to the action as a Context. The actions check their input
 * first, then change the ConversationStore and build the answer; the seed data supplies the agents
 * and their names. The context refers to the conversation the store gave, so values from before a
 * change are taken before the store is called.
 */
#include "ConversationActionRoutes.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "HttpJson.h"
#include "SeedData.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextBoundaryFinder>

namespace StandIn {

namespace {

using Conversation = ConversationStore::Conversation;
using StatusCode = QHttpServerResponse::StatusCode;

// Compared exactly, so "open" is refused.
const QStringList knownStatuses{QStringLiteral("OPEN"), QStringLiteral("PENDING"), QStringLiteral("RESOLVED"),
                                QStringLiteral("SNOOZED")};
// The limit is also written out in the refusal text in reply, so the two have to change together.
constexpr qsizetype maxAttachments = 10;

//! A refusal whose reason the client tells apart (quotes, rating cards).
QHttpServerResponse refusal(StatusCode status, const QString &reason, const QString &message)
{
    // The reason goes out twice, as the error code and as details.reason.
    return HttpJson::errorResponse(
        status, reason, message,
        QJsonObject{{QStringLiteral("details"), QJsonObject{{QStringLiteral("reason"), reason}}}});
}

//! A stored title: white space (and the zero width no-break space) runs become one space, the ends
//! are cut; nothing left means no title.
std::optional<QString> normalizedTitle(const QString &text)
{
    // Collects the words and joins them again, so no separate trimming is needed: "  Late \t order
    // " gives "Late" and "order", stored as "Late order". The zero width no-break space is tested
    // by itself because QChar::isSpace() does not cover it.
    QStringList words;
    QString word;
    for (const QChar character : text) {
        if (character.isSpace() || character == QChar(0xFEFF)) {
            if (!word.isEmpty())
                words.append(std::exchange(word, QString()));
        } else {
            word.append(character);
        }
    }
    if (!word.isEmpty())
        words.append(word);
    if (words.isEmpty())
        return std::nullopt;
    return words.join(u' ');
}

// Counts what a reader sees as characters, not UTF-16 units: an "e" followed by a combining accent
// has size 2 but counts as 1. An empty text gives 0, since toNextBoundary() returns -1 once there
// is no further boundary.
qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The result points into the conversation's message list and is null when no message has the id.
// It must not be used after that list changes; reply copies what it needs before it adds its own
// message.
const QJsonObject *findMessage(const Conversation &conversation, const QString &id)
{
    for (const QJsonObject &message : conversation.messages) {
        if (message.value(u"id") == id)
            return &message;
    }
    return nullptr;
}

} // namespace

// Lives only for the duration of one action. The request and the conversation are references, so
// an action must not keep the context; the session is a copy.
struct ConversationActionRoutes::Context {
    const QHttpServerRequest &request;
    AgentSessions::Session session;
    const Conversation &conversation;
};

ConversationActionRoutes::ConversationActionRoutes(ConversationStore &store, const SeedData &seed,
                                                   const AgentSessions &sessions)
    : m_store(store), m_seed(seed), m_sessions(sessions)
{
}

void ConversationActionRoutes::addTo(QHttpServer &http)
{
    // Pairs the last path segment with its handler. A new action needs an entry here and a method
    // that takes a Context.
    const QList<QPair<QString, QHttpServerResponse (ConversationActionRoutes::*)(const Context &)>> actions{
        {QStringLiteral("reply"), &ConversationActionRoutes::reply},
        {QStringLiteral("status"), &ConversationActionRoutes::updateStatus},
        {QStringLiteral("assign"), &ConversationActionRoutes::assign},
        {QStringLiteral("resume-ai"), &ConversationActionRoutes::resumeAI},
        {QStringLiteral("read"), &ConversationActionRoutes::markRead},
        {QStringLiteral("pin"), &ConversationActionRoutes::pin},
        {QStringLiteral("title"), &ConversationActionRoutes::setTitle},
        {QStringLiteral("rating-card"), &ConversationActionRoutes::requestRatingCard},
    };
    for (const auto &entry : actions) {
        // Copied out of the table because the lambdas outlive it: the server calls them after
        // addTo has returned. They also hold this object's address, so it has to live as long as
        // the routes are served.
        const auto action = entry.second;
        http.route(QStringLiteral("/api/v1/inbox/conversations/<arg>/") + entry.first, QHttpServerRequest::Method::Post,
                   [this, action](const QString &id, const QHttpServerRequest &request) {
                       return run(id, request,
                                  [this, action](const Context &context) { return (this->*action)(context); });
                   });
    }
}

// The session is checked before the conversation, so a request without one gets the unauthorized
// answer whether or not the id exists. The lookup is limited to the session's workspace, which
// makes an id from another workspace look like an unknown one. Actions can therefore rely on a
// valid session and an existing conversation.
QHttpServerResponse ConversationActionRoutes::run(const QString &id, const QHttpServerRequest &request,
                                                  const Action &action) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const Conversation *conversation = m_store.conversation(session->workspaceId, id);
    if (!conversation)
        return HttpJson::errorResponse(StatusCode::NotFound, QStringLiteral("not_found"),
                                       QStringLiteral("No such conversation."));
    return action(Context{request, *session, *conversation});
}

// Validates the body, builds the message with its optional quote, and only then touches the
// conversation, so a refused reply adds no message and leaves the AI's handling alone.
QHttpServerResponse ConversationActionRoutes::reply(const Context &context)
{
    const std::optional<QJsonObject> body = HttpJson::objectBody(context.request);
    if (!body)
        return HttpJson::invalidField(QStringLiteral("content"), QStringLiteral("The body is not a JSON object."));
    // Fields of the wrong type fall back to empty text, no attachments and a visible reply instead
    // of being refused one by one; a body with nothing usable is caught by the check below.
    const QString content = body->value(u"content").toString();
    const QJsonArray attachments = body->value(u"attachments").toArray();
    const bool isInternal = body->value(u"isInternal").toBool(false);
    // Trimming only decides whether there is any text; the content is stored as it was sent. Blank
    // text is accepted when an attachment comes with it.
    if (content.trimmed().isEmpty() && attachments.isEmpty())
        return HttpJson::invalidField(QStringLiteral("content"),
                                      QStringLiteral("A reply needs text or an attachment."));
    if (attachments.size() > maxAttachments)
        return HttpJson::invalidField(QStringLiteral("attachments"),
                                      QStringLiteral("A message can carry at most 10 attachments."));
    // Only the presence and type of the four fields are checked. One incomplete entry refuses the
    // whole reply.
    for (const QJsonValue attachment : attachments) {
        const QJsonObject object = attachment.toObject();
        if (!object.value(u"url").isString() || !object.value(u"name").isString()
            || !object.value(u"mimeType").isString() || !object.value(u"size").isDouble())
            return HttpJson::invalidField(QStringLiteral("attachments"),
                                          QStringLiteral("An attachment is incomplete."));
    }

    const QString now = HttpJson::isoText(QDateTime::currentDateTimeUtc());
    QJsonObject message{
        {QStringLiteral("id"), m_store.nextMessageId()},
        {QStringLiteral("senderType"), QStringLiteral("AGENT")},
        {QStringLiteral("senderId"), context.session.agentId},
        {QStringLiteral("contentType"), QStringLiteral("TEXT")},
        {QStringLiteral("attachments"), attachments},
        {QStringLiteral("isInternal"), isInternal},
        {QStringLiteral("createdAt"), now},
    };
    // A message with attachments alone has no content key at all, which is why the quote below
    // tests for the key before copying it.
    if (!content.isEmpty())
        message.insert(QStringLiteral("content"), content);
    // A missing, empty or non-text id means that nothing is quoted.
    if (const QString quotedId = body->value(u"quotedMessageId").toString(); !quotedId.isEmpty()) {
        const QJsonObject *quoted = findMessage(context.conversation, quotedId);
        if (!quoted)
            return refusal(StatusCode::BadRequest, QStringLiteral("quoted_message_not_found"),
                           QStringLiteral("The quoted message is not in this conversation."));
        // Internal notes may be quoted in other internal notes, but not in a reply the visitor can
        // see. A message without the flag counts as visible.
        if (quoted->value(u"isInternal").toBool() && !isInternal)
            return refusal(StatusCode::BadRequest, QStringLiteral("quoted_message_internal"),
                           QStringLiteral("An internal note cannot be quoted to the visitor."));
        // The quote is a copy of the id, sender type and text; attachments of the quoted message
        // are not carried over.
        QJsonObject quote{{QStringLiteral("id"), quotedId},
                          {QStringLiteral("senderType"), quoted->value(u"senderType")}};
        if (quoted->contains(u"content"))
            quote.insert(QStringLiteral("content"), quoted->value(u"content"));
        message.insert(QStringLiteral("quotedMessage"), quote);
    }

    // A visible reply takes the conversation over from the AI.
    const bool flipped = !isInternal && context.conversation.aiHandling;
    // The ids are copied and the flip is settled before the store is changed. An internal note on
    // a conversation the AI handles gives false and leaves the AI in charge; a visible reply there
    // gives true, and the answer reports it as aiHandlingFlipped.
    const QString workspaceId = context.session.workspaceId;
    const QString conversationId = context.conversation.id;
    m_store.addMessage(workspaceId, conversationId, message);
    if (flipped)
        m_store.setAIHandling(workspaceId, conversationId, false);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true},
                                           {QStringLiteral("messageId"), message.value(u"id")},
                                           {QStringLiteral("createdAt"), now},
                                           {QStringLiteral("aiHandlingFlipped"), flipped}},
                               StatusCode::Created);
}

QHttpServerResponse ConversationActionRoutes::updateStatus(const Context &context)
{
    const std::optional<QJsonObject> body = HttpJson::objectBody(context.request);
    // An unreadable body or a non-text status becomes an empty string, which is not a known
    // status, so one check covers these cases.
    const QString status = body ? body->value(u"status").toString() : QString();
    if (!knownStatuses.contains(status))
        return HttpJson::invalidField(QStringLiteral("status"), QStringLiteral("Unknown status."));
    m_store.setStatus(context.session.workspaceId, context.conversation.id, status);
    // Fetched again after the change, so that the status and resolvedAt in the answer are the
    // stored ones. The dereference relies on run having found the conversation under the same ids.
    const Conversation &updated = *m_store.conversation(context.session.workspaceId, context.conversation.id);
    QJsonObject answer{
        {QStringLiteral("ok"), true}, {QStringLiteral("id"), updated.id}, {QStringLiteral("status"), updated.status}};
    if (updated.resolvedAt)
        answer.insert(QStringLiteral("resolvedAt"), HttpJson::isoText(*updated.resolvedAt));
    return QHttpServerResponse(answer);
}

// Gives the conversation to an agent, or to nobody when agentId is null.
QHttpServerResponse ConversationActionRoutes::assign(const Context &context)
{
    const std::optional<QJsonObject> body = HttpJson::objectBody(context.request);
    // A missing key reads as undefined, not null, so leaving agentId out is an error while an
    // explicit null takes the assignment away.
    const QJsonValue agentId = body ? body->value(u"agentId") : QJsonValue(QJsonValue::Undefined);
    if (!agentId.isNull() && !agentId.isString())
        return HttpJson::invalidField(QStringLiteral("agentId"), QStringLiteral("\"agentId\" must be an id or null."));
    if (agentId.isString()) {
        // Kept in a local variable because the iterators below point into it.
        const QJsonArray agents = m_seed.agents();
        const auto agent = std::find_if(agents.cbegin(), agents.cend(), [&](const QJsonValue &entry) {
            const QJsonObject object = entry.toObject();
            return object.value(u"id") == agentId
                && object.value(u"workspaceIds").toArray().contains(context.session.workspaceId);
        });
        // The agent must belong to the session's workspace. Without an assignable field an agent
        // counts as assignable; only an explicit false rules one out.
        if (agent == agents.cend() || !agent->toObject().value(u"assignable").toBool(true))
            return HttpJson::invalidField(QStringLiteral("agentId"),
                                          QStringLiteral("That agent cannot take conversations here."));
    }
    // Copied before the store is changed, as the answer names the former agent.
    const std::optional<QString> previous = context.conversation.assignedAgentId;
    const std::optional<QString> next = agentId.isString() ? std::optional(agentId.toString()) : std::nullopt;
    m_store.assign(context.session.workspaceId, context.conversation.id, next);
    QJsonObject answer{{QStringLiteral("ok"), true}, {QStringLiteral("id"), context.conversation.id}};
    // Either id is left out when there is none. Assigning the same agent again is accepted and
    // reports that id under both keys.
    if (next)
        answer.insert(QStringLiteral("assignedAgentId"), *next);
    if (previous)
        answer.insert(QStringLiteral("previousAgentId"), *previous);
    return QHttpServerResponse(answer);
}

// Hands the conversation back to the AI, the reverse of the flip in reply. A resolved conversation
// is refused first; one the AI already handles gets the same success answer.
QHttpServerResponse ConversationActionRoutes::resumeAI(const Context &context)
{
    if (context.conversation.status == u"RESOLVED")
        return HttpJson::errorResponse(StatusCode::UnprocessableEntity, QStringLiteral("ai_unavailable"),
                                       QStringLiteral("The AI cannot take over a resolved conversation."));
    m_store.setAIHandling(context.session.workspaceId, context.conversation.id, true);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true},
                                           {QStringLiteral("id"), context.conversation.id},
                                           {QStringLiteral("aiHandling"), true}});
}

QHttpServerResponse ConversationActionRoutes::markRead(const Context &context)
{
    // Recorded for the agent of the session. The request succeeds either way; changed passes on
    // what the store reported.
    const bool changed
        = m_store.markRead(context.session.workspaceId, context.conversation.id, context.session.agentId);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("changed"), changed}});
}

QHttpServerResponse ConversationActionRoutes::pin(const Context &context)
{
    const std::optional<QJsonObject> body = HttpJson::objectBody(context.request);
    // Must be a real JSON boolean; the text "true" or the number 1 is refused.
    if (!body || !body->value(u"pinned").isBool())
        return HttpJson::invalidField(QStringLiteral("pinned"), QStringLiteral("\"pinned\" must be true or false."));
    const bool pinned = body->value(u"pinned").toBool();
    const QString &workspaceId = context.session.workspaceId;
    const QString &agentId = context.session.agentId;
    // The store decides whether the limit is reached. The refusal carries the number both in the
    // message and as details.limit, so a client need not read it out of the text.
    if (m_store.setPinned(workspaceId, agentId, context.conversation.id, pinned)
        == ConversationStore::PinOutcome::limitReached) {
        const qsizetype limit = m_store.pinLimit();
        return HttpJson::errorResponse(
            StatusCode::Conflict, QStringLiteral("pin_limit_reached"),
            QStringLiteral("You can pin at most %1 conversations.").arg(limit),
            QJsonObject{{QStringLiteral("details"), QJsonObject{{QStringLiteral("limit"), limit}}}});
    }
    // The count is read after the change, so it already reflects this request, and it covers this
    // agent's pins in this workspace only.
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("id"), context.conversation.id},
                    {QStringLiteral("pinned"), pinned},
                    {QStringLiteral("pinnedCount"), m_store.pinnedIds(workspaceId, agentId).size()}});
}

// Sets or clears the title. Null clears it, and so does a text that normalizes to nothing, such as
// "   "; a missing or otherwise typed title is an error.
QHttpServerResponse ConversationActionRoutes::setTitle(const Context &context)
{
    const std::optional<QJsonObject> body = HttpJson::objectBody(context.request);
    const QJsonValue title = body ? body->value(u"title") : QJsonValue(QJsonValue::Undefined);
    if (!title.isString() && !title.isNull())
        return HttpJson::invalidField(QStringLiteral("title"), QStringLiteral("\"title\" must be a text or null."));
    const std::optional<QString> normalized = title.isString() ? normalizedTitle(title.toString()) : std::nullopt;
    // Measured after normalizing, so surplus white space does not count against the limit. A title
    // of exactly titleMaxLength characters is accepted.
    if (normalized && characterCount(*normalized) > ConversationStore::titleMaxLength)
        return HttpJson::errorResponse(
            StatusCode::BadRequest, QStringLiteral("title_too_long"),
            QStringLiteral("A title can have at most %1 characters.").arg(ConversationStore::titleMaxLength),
            QJsonObject{
                {QStringLiteral("details"), QJsonObject{{QStringLiteral("max"), ConversationStore::titleMaxLength}}}});
    m_store.setTitle(context.session.workspaceId, context.conversation.id, normalized,
                     m_seed.agentName(context.session.agentId));
    // Read back from the store, which holds the name and time recorded with the title. A cleared
    // title is answered as an explicit null, without those two fields.
    const Conversation &updated = *m_store.conversation(context.session.workspaceId, context.conversation.id);
    QJsonObject answer{{QStringLiteral("id"), updated.id},
                       {QStringLiteral("title"), updated.title ? QJsonValue(*updated.title) : QJsonValue::Null}};
    if (updated.title) {
        answer.insert(QStringLiteral("titleSetByName"), updated.titleSetByName);
        answer.insert(QStringLiteral("titleSetAt"), HttpJson::isoText(updated.titleSetAt));
    }
    return QHttpServerResponse(answer);
}

// Adds a system message that asks for a rating and marks the rating as requested. That mark makes
// a second call end in already-requested.
QHttpServerResponse ConversationActionRoutes::requestRatingCard(const Context &context)
{
    // Empty when there is no rating yet, which passes the three checks below. The rating is
    // checked before the conversation's status, so a rated and resolved conversation answers
    // already-rated.
    const QString ratingStatus
        = context.conversation.rating ? context.conversation.rating->value(u"status").toString() : QString();
    if (ratingStatus == u"RATED")
        return refusal(StatusCode::Conflict, QStringLiteral("already-rated"), QStringLiteral("Already rated."));
    if (ratingStatus == u"REQUESTED")
        return refusal(StatusCode::Conflict, QStringLiteral("already-requested"), QStringLiteral("Already requested."));
    if (ratingStatus == u"ENDED_WITHOUT_RATING")
        return refusal(StatusCode::Conflict, QStringLiteral("already-ended"), QStringLiteral("The rating has ended."));
    if (context.conversation.status == u"RESOLVED")
        return refusal(StatusCode::Conflict, QStringLiteral("conversation-resolved"),
                       QStringLiteral("The conversation is resolved."));

    const QString now = HttpJson::isoText(QDateTime::currentDateTimeUtc());
    const QString name = m_seed.agentName(context.session.agentId);
    // The message's content is a text field, so the event is stored in it as compact JSON and a
    // client has to parse the content again.
    const QJsonObject event{{QStringLiteral("kind"), QStringLiteral("rating_request")},
                            {QStringLiteral("source"), QStringLiteral("agent")},
                            {QStringLiteral("agentName"), name}};
    const QString messageId = m_store.nextMessageId();
    const QString workspaceId = context.session.workspaceId;
    const QString conversationId = context.conversation.id;
    m_store.addMessage(
        workspaceId, conversationId,
        QJsonObject{{QStringLiteral("id"), messageId},
                    {QStringLiteral("senderType"), QStringLiteral("SYSTEM")},
                    {QStringLiteral("contentType"), QStringLiteral("SYSTEM_EVENT")},
                    {QStringLiteral("content"), QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact))},
                    {QStringLiteral("attachments"), QJsonArray()},
                    {QStringLiteral("isInternal"), false},
                    {QStringLiteral("createdAt"), now}});
    // Uses the same time as the message's createdAt, so the two records agree exactly.
    m_store.setRating(workspaceId, conversationId,
                      QJsonObject{{QStringLiteral("status"), QStringLiteral("REQUESTED")},
                                  {QStringLiteral("source"), QStringLiteral("AGENT_CARD")},
                                  {QStringLiteral("requestedAt"), now}});
    // The rating's id is derived from the message's: a message "m7" gives "r-m7".
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("ok"), true},
                    {QStringLiteral("data"),
                     QJsonObject{{QStringLiteral("messageId"), messageId},
                                 {QStringLiteral("ratingId"), QStringLiteral("r-") + messageId}}}});
}

} // namespace StandIn
