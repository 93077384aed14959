/*
 * Fills the conversation store with made-up conversations for each workspace, from a JSON file of
 * templates. populate reads the file, loads the sample attachments and runs one WorkspaceBuilder
 * per workspace. The builder lays out the written showcase first, then a long thread in the first
 * workspace, then drawn conversations up to a set total, with the rating cases last. Each
 * conversation ends in finish, which derives its read marks and dates and hands it to the store.
 * The random generator, the conversation count and the file serial are shared by these steps, so a
 * change to one step can alter what the later ones produce.
 */
#include "SeedConversations.h"

#include "ConversationStore.h"
#include "HttpJson.h"
#include "SeedAttachments.h"
#include "SeedData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <cmath>

namespace StandIn {

namespace {

using Conversation = ConversationStore::Conversation;

// An agent of one workspace. One that is not assignable gets no conversations, but its name can
// still appear, as resolveName picks from the full list.
struct Agent {
    QString id;
    QString name;
    bool assignable = true;
};

// Reads a JSON array of strings. A missing or different value gives an empty list, and an entry
// that is no string becomes an empty string, so the list is as long as the array.
QStringList texts(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue entry : value.toArray())
        list.append(entry.toString());
    return list;
}

//! Expands the conversation seed for one workspace. Every choice comes from its own generator with
//! a fixed seed, so the data set is the same at every start.
class WorkspaceBuilder {
public:
    // The store, the attachments and the templates are kept by reference and must outlive the
    // builder. The time is taken once from the store, so all relative times of a workspace count
    // back from the same moment.
    WorkspaceBuilder(ConversationStore &store, SeedAttachments &attachments, const QJsonObject &templates,
                     const QString &workspaceId, const QString &slug, QList<Agent> agents, quint32 seed)
        : m_store(store), m_attachments(attachments), m_templates(templates), m_workspaceId(workspaceId), m_slug(slug),
          m_agents(std::move(agents)), m_random(seed), m_now(store.startedAt())
    {
        // The assignable agents are copied to a list of their own, so that assignments can index
        // it directly while names are still looked up among all agents.
        for (const Agent &agent : std::as_const(m_agents)) {
            if (agent.assignable)
                m_assignable.append(agent);
        }
    }

    //! False, with the reason in error, when a showcase conversation of the seed is wrong.
    [[nodiscard]] bool build(bool withLongHistory, QString &error)
    {
        // The showcase comes first and so gets the lowest conversation numbers. Its AI replies may
        // draw from the generator for their traces, so adding such a reply also changes the
        // choices made for the bulk.
        const QJsonArray showcase = m_templates.value(u"showcase").toArray();
        for (const QJsonValue entry : showcase) {
            if (!addShowcase(entry.toObject(), error))
                return false;
        }
        if (withLongHistory)
            addLongHistory();
        // The rating cases take the place of the bulk's last conversations, which come last anyway.
        const int bulk
            = SeedConversations::conversationsPerWorkspace - m_count - (withLongHistory ? ratingCaseCount : 0);
        for (int index = 0; index < bulk; ++index)
            addBulk(index);
        // After the bulk, so its generated conversations stay as they were.
        if (withLongHistory)
            addRatingCases();
        return true;
    }

private:
    // Hands out ids such as "c-<slug>-0001". The increment happens here, so until the next call
    // m_count is the number of the current conversation, counted from 1; callers use it to choose
    // the agent and the visitor.
    QString nextConversationId()
    {
        return QStringLiteral("c-%1-%2").arg(m_slug).arg(++m_count, 4, 10, QLatin1Char('0'));
    }

    // Draws a number from 0 to size - 1. A size of 0 is treated as 1 and gives 0, so a caller that
    // indexes a list must know that an empty one is acceptable there. Every draw moves the
    // generator on, so adding, removing or reordering draws changes all that follow.
    int pick(qsizetype size)
    {
        return static_cast<int>(m_random.bounded(static_cast<quint32>(std::max<qsizetype>(size, 1))));
    }
    // True for the draws below percent: chance(25) holds for 0 to 24 out of 0 to 99. Behind a &&
    // or || the draw is skipped when the left side already decides.
    bool chance(int percent) { return pick(100) < percent; }

    // Fractions count down to whole seconds: 1.5 minutes is 90 seconds before the start.
    QDateTime minutesAgo(double minutes) const { return m_now.addSecs(-static_cast<qint64>(minutes * 60)); }

    // Finds the assigned agent among all agents of the workspace. An unassigned conversation gets
    // the first assignable agent, so that its agent messages still have a sender. The result is
    // null when there is neither, and it points into the builder's lists, which must not change
    // while it is in use.
    const Agent *agentFor(const Conversation &conversation) const
    {
        for (const Agent &agent : m_agents) {
            if (conversation.assignedAgentId && agent.id == *conversation.assignedAgentId)
                return &agent;
        }
        return m_assignable.isEmpty() ? nullptr : &m_assignable.first();
    }

    // Derives a profile from the index, so that the same index gives the same visitor id, presence
    // and blocked state in each conversation of the workspace. For index 7 the visitor is online
    // (7 % 6 is 1), has no blocked state (7 % 4 is 3), is on the Standard plan and has 8 orders.
    // The dates follow the activity passed in, unless a special case replaces them.
    QJsonObject visitorProfile(int index, double lastActivityMinutes)
    {
        const QJsonArray visitors = m_templates.value(u"visitors").toArray();
        // The templates repeat once the index passes their number, while the id inserted next
        // keeps the visitors distinct. The modulo needs at least one template, which populate
        // checks before it creates a builder.
        QJsonObject visitor = visitors.at(index % visitors.size()).toObject();
        visitor.insert(QStringLiteral("id"), QStringLiteral("v-%1-%2").arg(m_slug).arg(index));
        // Presence belongs to the visitor, not to one of their conversations.
        const bool online = index % 6 == 1;
        visitor.insert(QStringLiteral("online"), online);
        visitor.insert(QStringLiteral("lastSeenAt"), HttpJson::isoText(minutesAgo(online ? 0 : lastActivityMinutes)));
        // A higher index means an older acquaintance: index 0 was first seen 3 days before the
        // last activity, index 7 ten days before.
        visitor.insert(QStringLiteral("firstSeenAt"),
                       HttpJson::isoText(minutesAgo(lastActivityMinutes + 60.0 * 24 * (3 + index))));
        // A verification state makes sense only beside an address, so templates without an email
        // get none. Every third index is left unverified.
        if (visitor.contains(u"email"))
            visitor.insert(QStringLiteral("emailVerified"), index % 3 != 0);
        // Blocked, not blocked, and a server that does not say: the three states the menu tells apart.
        if (index % 4 == 2) {
            // Indexes 2, 6, 10 and so on are blocked and 0, 4, 8 are not; the odd ones are left
            // without the key, which is the third state.
            visitor.insert(QStringLiteral("blocked"), true);
            visitor.insert(QStringLiteral("blockedAt"), HttpJson::isoText(minutesAgo(60.0 * 24)));
        } else if (index % 4 == 0) {
            visitor.insert(QStringLiteral("blocked"), false);
        }
        visitor.insert(
            QStringLiteral("customAttributeRows"),
            QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("Plan")},
                                   {QStringLiteral("value"),
                                    index % 4 == 0 ? QStringLiteral("Premium") : QStringLiteral("Standard")}},
                       QJsonObject{{QStringLiteral("key"), QStringLiteral("Orders")},
                                   {QStringLiteral("value"), QString::number(1 + index % 9)}}});
        // This must stay the last step, because a special case may remove or overwrite what was
        // set above.
        return withProfileCase(std::move(visitor), index);
    }

    //! The few visitors whose profiles show the profile's less common cases.
    static QJsonObject withProfileCase(QJsonObject visitor, int index)
    {
        // Works on the function's own copy of the visitor. The country is the same in both uses,
        // and the time zone passed in is one that does not belong to it.
        const auto conflict = [&visitor](const QString &timezone) {
            visitor.insert(QStringLiteral("country"), QStringLiteral("SG"));
            visitor.insert(QStringLiteral("city"), QStringLiteral("Singapore"));
            visitor.insert(QStringLiteral("ip"), QStringLiteral("203.0.113.7"));
            visitor.insert(QStringLiteral("timezone"), timezone);
            visitor.insert(QStringLiteral("timezoneSource"), QStringLiteral("browser"));
            visitor.insert(QStringLiteral("timezoneCountryConflict"), true);
        };
        switch (index) {
        case SeedConversations::attributeExampleVisitor:
            conflict(QStringLiteral("Europe/Paris"));
            // The ready-made rows go, so that this visitor carries just the raw attributes, with
            // nested objects, an empty list, a null and a blank tag among them.
            visitor.remove(QStringLiteral("customAttributeRows"));
            visitor.insert(QStringLiteral("customAttributes"),
                           QJsonDocument::fromJson(R"({"plan": {"name": "Pro", "seats": 5,
                               "meta": {"sizes": [1, 2], "empty": []}}, "vip": true, "tags": ["x", " "],
                               "note": null, "site": "https://shop.example/a"})")
                               .object());
            return visitor;
        case SeedConversations::deviceConflictVisitor:
            conflict(QStringLiteral("America/New_York"));
            visitor.insert(QStringLiteral("isAppEmbed"), true);
            visitor.insert(QStringLiteral("browser"), QStringLiteral("Chrome 143.0"));
            return visitor;
        // The profile is built anew instead of trimmed, so a key added in visitorProfile does not
        // leak into this case.
        case SeedConversations::idOnlyVisitor:
            // Presence is the one field every visitor carries.
            return QJsonObject{{QStringLiteral("id"), visitor.value(u"id")}, {QStringLiteral("online"), false}};
        // Both dates are written out rather than counted back, so they stay the same whenever the
        // server starts. The visitor is set offline because the index alone might have made it
        // online.
        case SeedConversations::lastSeen2014Visitor:
            visitor.insert(QStringLiteral("online"), false);
            visitor.insert(QStringLiteral("lastSeenAt"), QStringLiteral("2014-06-01T12:00:00.000Z"));
            visitor.insert(QStringLiteral("firstSeenAt"), QStringLiteral("2014-05-01T12:00:00.000Z"));
            return visitor;
        default:
            return visitor;
        }
    }

    // Builds the part that all messages share and takes the next message id from the store, so ids
    // follow the order in which messages are built. Callers then change the content type or add
    // their own keys.
    QJsonObject message(const QString &senderType, const std::optional<QString> &senderId, const QString &content,
                        const QDateTime &at)
    {
        // Filling a copy of a finished object costs far fewer reallocations than building each
        // message key by key, which dominated the load time.
        static const QJsonObject blank{
            {QStringLiteral("id"), QString()},
            {QStringLiteral("senderType"), QString()},
            {QStringLiteral("contentType"), QStringLiteral("TEXT")},
            {QStringLiteral("attachments"), QJsonArray()},
            {QStringLiteral("isInternal"), false},
            {QStringLiteral("createdAt"), QString()},
        };
        // The copy shares its data with the static object until the first write, so the blank
        // itself is left unchanged.
        QJsonObject message = blank;
        message[QStringLiteral("id")] = m_store.nextMessageId();
        message[QStringLiteral("senderType")] = senderType;
        message[QStringLiteral("createdAt")] = HttpJson::isoText(at);
        // A sender without an id and a message without text leave the key out instead of sending
        // an empty value. quoteOf relies on this when it tests for "content".
        if (senderId)
            message.insert(QStringLiteral("senderId"), *senderId);
        if (!content.isEmpty())
            message.insert(QStringLiteral("content"), content);
        return message;
    }

    // The event travels as compact JSON text inside "content", not as a nested object, so a reader
    // has to parse the string again.
    QJsonObject systemMessage(const QJsonObject &event, const QDateTime &at)
    {
        QJsonObject system = message(QStringLiteral("SYSTEM"), std::nullopt, QString(), at);
        system.insert(QStringLiteral("contentType"), QStringLiteral("SYSTEM_EVENT"));
        system.insert(QStringLiteral("content"),
                      QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)));
        return system;
    }

    // Serves the file under a folder of its own, "f-<slug>-1", "f-<slug>-2" and so on. The serial
    // runs through the whole workspace, so two attachments of the same name do not share a path.
    QJsonObject attachment(const SeedAttachments::Attachment &attachment)
    {
        return m_attachments.serve(attachment, m_slug, QStringLiteral("f-%1-%2").arg(m_slug).arg(++m_fileSerial));
    }

    //! The trace of an AI reply: a knowledge-base answer, a hand-off, small talk or a tool call.
    QJsonObject aiTrace(const QString &kind, const QString &question)
    {
        // The starting point is a reply without a search. A hand-off keeps this as it is, small
        // talk adds why the search was skipped, and the other two kinds replace it.
        QJsonObject retrieval{{QStringLiteral("ran"), false}, {QStringLiteral("method"), QStringLiteral("none")}};
        // The steps grow along the branches below and are put into the trace at the end. A tool
        // call ends up with classify, retrieve, tool_call and generate, a hand-off with classify
        // and handoff.
        QJsonArray steps{QStringLiteral("classify")};
        QJsonArray citations;
        QJsonArray tools;
        if (kind == u"retrieval" || kind == u"tool") {
            // The entries of a braced list are evaluated from left to right, so the draws happen
            // in the order written. Moving a key here moves its draw as well and changes the data
            // set.
            retrieval = QJsonObject{
                {QStringLiteral("ran"), true},
                {QStringLiteral("method"), chance(80) ? QStringLiteral("embedding") : QStringLiteral("keyword")},
                {QStringLiteral("query"), question.left(80)},
                {QStringLiteral("chunks"), 2 + pick(5)},
                {QStringLiteral("cacheHit"), chance(25)},
                {QStringLiteral("failed"), false}};
            steps.append(QStringLiteral("retrieve"));
            // The score lies between 0.60 and 0.94, as pick(35) gives 0 to 34 hundredths on top of
            // 0.6.
            citations.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("cit-1")},
                                         {QStringLiteral("docId"), QStringLiteral("kb-%1").arg(1 + pick(40))},
                                         {QStringLiteral("title"), QStringLiteral("Help centre: orders and delivery")},
                                         {QStringLiteral("score"), 0.6 + pick(35) / 100.0}});
        } else if (kind == u"smalltalk") {
            retrieval.insert(QStringLiteral("skipped"), QStringLiteral("small_talk"));
        }
        if (kind == u"tool") {
            steps.append(QStringLiteral("tool_call"));
            tools.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("order_lookup")},
                                     {QStringLiteral("ok"), true},
                                     {QStringLiteral("ms"), 120 + pick(400)},
                                     {QStringLiteral("detail"), QStringLiteral("1 order found")}});
        }
        // The trace takes copies of retrieval, citations and tools, so these must be complete by
        // now. The steps are left out because the branch below still adds the last one.
        QJsonObject trace{
            {QStringLiteral("v"), 1},
            {QStringLiteral("knowledgeMode"),
             kind == u"smalltalk" ? QStringLiteral("none") : QStringLiteral("optional")},
            {QStringLiteral("supportState"), QStringLiteral("question")},
            {QStringLiteral("retrieval"), retrieval},
            {QStringLiteral("citations"), citations},
            {QStringLiteral("citationsOmitted"), 0},
            {QStringLiteral("tools"), tools},
            {QStringLiteral("toolsOmitted"), 0},
            {QStringLiteral("model"),
             QJsonObject{{QStringLiteral("name"), QStringLiteral("helper-large")},
                         {QStringLiteral("source"), QStringLiteral("llm")},
                         {QStringLiteral("inputTokens"), 900 + pick(2400)},
                         {QStringLiteral("outputTokens"), 40 + pick(160)}}},
            {QStringLiteral("quality"),
             QJsonObject{{QStringLiteral("retries"), chance(10) ? 1 : 0}, {QStringLiteral("fallbackUsed"), false}}},
        };
        // A hand-off is the one kind that ends without a generated answer, so it gets a reason in
        // place of the "generate" step.
        if (kind == u"handoff") {
            steps.append(QStringLiteral("handoff"));
            trace.insert(
                QStringLiteral("handoff"),
                QJsonObject{{QStringLiteral("reason"),
                             chance(50) ? QStringLiteral("customer_request") : QStringLiteral("missing_knowledge")},
                            {QStringLiteral("source"), QStringLiteral("model_directive")}});
        } else {
            steps.append(QStringLiteral("generate"));
        }
        // Inserted last, once the list is complete; an earlier insert would have kept a shorter
        // copy.
        trace.insert(QStringLiteral("steps"), steps);
        return trace;
    }

    //! A trace with every part the sheet can show, fixed rather than drawn at random: "full" a
    //! keyword search with omitted citations, a failed tool call, rewrites, the static fallback and
    //! images retried without; "refusal" an answer refused for want of evidence and handed over.
    static QJsonObject fixedTrace(const QString &kind)
    {
        // Any kind other than "refusal" gets the full trace, so the caller has to sort out the
        // other kinds first, as aiMessage does.
        if (kind == u"refusal") {
            return QJsonObject{
                {QStringLiteral("v"), 1},
                {QStringLiteral("steps"),
                 QJsonArray{QStringLiteral("classify"), QStringLiteral("retrieve"), QStringLiteral("refuse"),
                            QStringLiteral("handoff")}},
                {QStringLiteral("knowledgeMode"), QStringLiteral("required")},
                {QStringLiteral("supportState"), QStringLiteral("product_question")},
                {QStringLiteral("retrieval"),
                 QJsonObject{{QStringLiteral("ran"), true},
                             {QStringLiteral("method"), QStringLiteral("embedding")},
                             {QStringLiteral("query"), QStringLiteral("warranty on the carbon poles")},
                             {QStringLiteral("chunks"), 0}}},
                {QStringLiteral("refusal"),
                 QJsonObject{{QStringLiteral("reason"), QStringLiteral("no_retrieved_knowledge")},
                             {QStringLiteral("handedOff"), true}}},
                {QStringLiteral("handoff"),
                 QJsonObject{{QStringLiteral("reason"), QStringLiteral("missing_knowledge")},
                             {QStringLiteral("source"), QStringLiteral("grounding_refusal")}}},
                {QStringLiteral("model"), QJsonObject{{QStringLiteral("source"), QStringLiteral("refusal")}}},
            };
        }
        // The parts are uneven on purpose of the display: a score with five decimals beside a
        // plain 0.5, a blank citation title, and a failed tool call without a detail.
        return QJsonObject{
            {QStringLiteral("v"), 1},
            {QStringLiteral("steps"),
             QJsonArray{QStringLiteral("classify"), QStringLiteral("retrieve"), QStringLiteral("tool_call"),
                        QStringLiteral("generate"), QStringLiteral("quality_retry"),
                        QStringLiteral("quality_fallback")}},
            {QStringLiteral("knowledgeMode"), QStringLiteral("optional")},
            {QStringLiteral("supportState"), QStringLiteral("order_status")},
            {QStringLiteral("retrieval"),
             QJsonObject{{QStringLiteral("ran"), true},
                         {QStringLiteral("method"), QStringLiteral("keyword")},
                         {QStringLiteral("query"), QStringLiteral("where is my order")},
                         {QStringLiteral("chunks"), 4},
                         {QStringLiteral("cacheHit"), true}}},
            {QStringLiteral("citations"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("cit-1")},
                                    {QStringLiteral("docId"), QStringLiteral("kb-12")},
                                    {QStringLiteral("title"), QStringLiteral("Help centre: tracking a parcel")},
                                    {QStringLiteral("score"), 0.87654}},
                        QJsonObject{{QStringLiteral("id"), QStringLiteral("cit-2")},
                                    {QStringLiteral("docId"), QStringLiteral("kb-31")},
                                    {QStringLiteral("title"), QStringLiteral(" ")},
                                    {QStringLiteral("score"), 0.5}}}},
            {QStringLiteral("citationsOmitted"), 2},
            {QStringLiteral("tools"),
             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("order_lookup")},
                                    {QStringLiteral("ok"), true},
                                    {QStringLiteral("ms"), 1250},
                                    {QStringLiteral("detail"), QStringLiteral("1 order found")}},
                        QJsonObject{{QStringLiteral("name"), QStringLiteral("carrier_tracking")},
                                    {QStringLiteral("ok"), false},
                                    {QStringLiteral("ms"), 3000}}}},
            {QStringLiteral("toolsOmitted"), 1},
            {QStringLiteral("model"),
             QJsonObject{{QStringLiteral("name"), QStringLiteral("helper-large")},
                         {QStringLiteral("source"), QStringLiteral("fallback")},
                         {QStringLiteral("inputTokens"), 2210},
                         {QStringLiteral("outputTokens"), 96}}},
            {QStringLiteral("quality"),
             QJsonObject{{QStringLiteral("retries"), 2}, {QStringLiteral("fallbackUsed"), true}}},
            {QStringLiteral("vision"),
             QJsonObject{{QStringLiteral("imagesSent"), 1},
                         {QStringLiteral("attachments"), 3},
                         {QStringLiteral("degraded"), true},
                         {QStringLiteral("disabledReason"), QStringLiteral("tenant_off")}}},
        };
    }

    //! An AI reply with its trace; the kind "none" gives metadata without a trace, as replies
    //! from before traces were recorded have.
    QJsonObject aiMessage(const QString &content, const QString &traceKind, const QString &question,
                          const QDateTime &at)
    {
        // An AI reply has no sender id. The kind chooses between the fixed traces, which draw
        // nothing, and a drawn one, so switching a reply from one sort to the other shifts all
        // later draws.
        QJsonObject reply = message(QStringLiteral("AI"), std::nullopt, content, at);
        QJsonObject metadata;
        if (traceKind == u"full" || traceKind == u"refusal")
            metadata.insert(QStringLiteral("aiTrace"), fixedTrace(traceKind));
        else if (traceKind != u"none")
            metadata.insert(QStringLiteral("aiTrace"), aiTrace(traceKind, question));
        // The metadata object is inserted even when it is empty, which is what the kind "none"
        // amounts to.
        reply.insert(QStringLiteral("metadata"), metadata);
        return reply;
    }

    // Records that an automatic reply was sent and the AI was not queued. Just the keyword rule
    // has a rule to name. The record replaces any metadata the message had, so it has to be set
    // before anything else is added there.
    static void markSkipped(QJsonObject &visitorMessage, const QString &reason, const QDateTime &at)
    {
        QJsonObject record{{QStringLiteral("reason"), reason},
                           {QStringLiteral("replied"), true},
                           {QStringLiteral("aiQueued"), false},
                           {QStringLiteral("at"), HttpJson::isoText(at)}};
        if (reason == u"keyword_rule")
            record.insert(QStringLiteral("ruleId"), QStringLiteral("rule-hours"));
        visitorMessage.insert(QStringLiteral("metadata"), QJsonObject{{QStringLiteral("aiSkipped"), record}});
    }

    //! A skip record written out in the seed, as the server would record it: `"at": true` stands
    //! for the message's own time, and a missing "at" stays missing.
    static void markSkipped(QJsonObject &visitorMessage, QJsonObject record, const QDateTime &at)
    {
        // The comparison is with the JSON value true, so a time written out as text is kept as it
        // is.
        if (record.value(u"at") == QJsonValue(true))
            record.insert(QStringLiteral("at"), HttpJson::isoText(at));
        visitorMessage.insert(QStringLiteral("metadata"), QJsonObject{{QStringLiteral("aiSkipped"), record}});
    }

    // Takes a snapshot of the quoted message: its id, sender type and text. No date is copied, so
    // the quote stays correct when addBulk later moves the thread in time.
    static QJsonObject quoteOf(const QJsonObject &quoted)
    {
        QJsonObject quote{{QStringLiteral("id"), quoted.value(u"id")},
                          {QStringLiteral("senderType"), quoted.value(u"senderType")}};
        if (quoted.contains(u"content"))
            quote.insert(QStringLiteral("content"), quoted.value(u"content"));
        return quote;
    }

    //! Agent messages before the visitor's last one count as read by the visitor.
    static void markReadByVisitor(Conversation &conversation)
    {
        // Walks from the newest message back. The first visitor message met sets the time, and the
        // public agent and AI messages before it all get that same time. With an agent at 10:00,
        // the visitor at 10:05 and the agent at 10:10, the first is read at 10:05 and the last
        // stays unread.
        QString visitorSeenAt;
        for (auto message = conversation.messages.rbegin(); message != conversation.messages.rend(); ++message) {
            const QString sender = message->value(u"senderType").toString();
            if (sender == u"CONTACT" && visitorSeenAt.isEmpty())
                visitorSeenAt = message->value(u"createdAt").toString();
            else if (!visitorSeenAt.isEmpty() && (sender == u"AGENT" || sender == u"AI")
                     && !message->value(u"isInternal").toBool())
                message->insert(QStringLiteral("readAt"), visitorSeenAt);
        }
    }

    // The last step for a conversation: its messages must be complete, in order and at their final
    // times, because the read marks and the update date are copied from them and do not follow
    // later changes.
    void finish(Conversation conversation)
    {
        markReadByVisitor(conversation);
        conversation.updatedAt = ConversationStore::lastMessageAt(conversation);
        // resolvedAt takes the update date set just before, so a resolved conversation counts as
        // closed at its last message.
        if (conversation.status == u"RESOLVED")
            conversation.resolvedAt = conversation.updatedAt;
        m_store.insert(m_workspaceId, std::move(conversation));
    }

    // Turns a placeholder into a name. "$other" gives the last agent of the workspace if there are
    // at least two; any other text, and "$other" in a smaller workspace, gives the conversation's
    // own agent, or "Support" when there is none.
    QString resolveName(const QString &placeholder, const Conversation &conversation) const
    {
        const Agent *agent = agentFor(conversation);
        if (placeholder == u"$other" && m_agents.size() > 1)
            return m_agents.last().name;
        return agent ? agent->name : QStringLiteral("Support");
    }

    // Builds one conversation written out in the seed. On a false return the conversation itself
    // is not stored, but those finished before it stay in the store and files already served stay
    // registered.
    [[nodiscard]] bool addShowcase(const QJsonObject &spec, QString &error)
    {
        Conversation conversation;
        conversation.id = nextConversationId();
        conversation.status = spec.value(u"status").toString();
        conversation.priority = spec.value(u"priority").toString();
        conversation.aiHandling = spec.value(u"aiHandling").toBool();
        conversation.unreadCount = spec.value(u"unreadCount").toInteger();
        conversation.tags = texts(spec.value(u"tags"));
        // The assignable agents take turns by conversation number: with two of them, conversation
        // 1 goes to the second and conversation 2 to the first. A conversation in the AI's hands
        // stays unassigned.
        if (!m_assignable.isEmpty() && !conversation.aiHandling)
            conversation.assignedAgentId = m_assignable.at(m_count % m_assignable.size()).id;
        if (spec.value(u"title").isString())
            conversation.title = spec.value(u"title").toString();
        if (spec.value(u"rating").isObject())
            conversation.rating = spec.value(u"rating").toObject();
        // The seed must list messages from oldest to newest, as the first gives the creation date,
        // one minute earlier, and the last gives the visitor's last activity.
        const QJsonArray messages = spec.value(u"messages").toArray();
        conversation.visitor = visitorProfile(m_count, messages.last().toObject().value(u"minutesAgo").toDouble());
        conversation.createdAt = minutesAgo(messages.first().toObject().value(u"minutesAgo").toDouble() + 1);
        // This comes after the assignment and the creation date because it uses both. The title
        // counts as set ten minutes after the conversation began.
        if (conversation.title) {
            conversation.titleSetByName = resolveName(QString(), conversation);
            conversation.titleSetAt = conversation.createdAt.addSecs(600);
        }
        const Agent *agent = agentFor(conversation);
        for (const QJsonValue entry : messages) {
            const QJsonObject spec = entry.toObject();
            // The conversation is passed in as far as it is built, with the visitor for the sender
            // id and the earlier messages for quotes.
            const std::optional<QJsonObject> built = showcaseMessage(spec, conversation, agent, error);
            if (!built)
                return false;
            // The flag is tied to the message's id, which exists only now that the message is
            // built. The conversation carries it to the store along with the text given in the
            // seed.
            if (spec.contains(u"flag"))
                conversation.seededFlags.append({built->value(u"id").toString(), spec.value(u"flag").toString()});
            conversation.messages.append(*built);
        }
        finish(std::move(conversation));
        return true;
    }

    // Builds one message from its seed entry: first the sender's part, chosen by "from", then what
    // visitor, AI, bot and agent messages have in common. An empty result means that an attachment
    // was refused, with the reason in error.
    [[nodiscard]] std::optional<QJsonObject> showcaseMessage(const QJsonObject &spec, const Conversation &conversation,
                                                             const Agent *agent, QString &error)
    {
        const QDateTime at = minutesAgo(spec.value(u"minutesAgo").toDouble());
        const QString from = spec.value(u"from").toString();
        const QString content = spec.value(u"content").toString();
        const std::optional<QString> agentId = agent ? std::optional(agent->id) : std::nullopt;
        QJsonObject built;
        // System events return early, so attachments or a quote in such an entry are not read.
        if (from == u"system") {
            QJsonObject event = spec.value(u"event").toObject();
            // Just names that start with a dollar sign are looked up; a plain name in the seed is
            // kept as written.
            if (event.value(u"agentName").toString().startsWith(u'$'))
                event.insert(QStringLiteral("agentName"),
                             resolveName(event.value(u"agentName").toString(), conversation));
            return systemMessage(event, at);
        }
        // A skip record may be given in full as an object or by its reason alone, in which case
        // the record is made up here.
        if (from == u"visitor") {
            built = message(QStringLiteral("CONTACT"), conversation.visitor.value(u"id").toString(), content, at);
            const QJsonValue skip = spec.value(u"skip");
            if (skip.isObject())
                markSkipped(built, skip.toObject(), at);
            else if (skip.isString())
                markSkipped(built, skip.toString(), at);
        } else if (from == u"ai") {
            // The reply's own text also serves as the question, so a drawn trace shows its first
            // 80 characters as the search query. Without a "trace" the reply gets no metadata at
            // all, unlike the kind "none".
            built = spec.contains(u"trace") ? aiMessage(content, spec.value(u"trace").toString(), content, at)
                                            : message(QStringLiteral("AI"), std::nullopt, content, at);
            if (spec.contains(u"autoKind"))
                built.insert(QStringLiteral("autoKind"), spec.value(u"autoKind"));
        } else if (from == u"bot") {
            // A sender type the client does not know.
            built = message(QStringLiteral("BOT"), std::nullopt, content, at);
        } else {
            // Any remaining "from" is taken as an agent's message, and "note" makes it internal.
            // With no agent in the workspace the sender id is left out.
            built = message(QStringLiteral("AGENT"), agentId, content, at);
            built.insert(QStringLiteral("isInternal"), from == u"note");
        }
        QJsonArray attachments;
        QJsonObject transcripts;
        for (const QJsonValue entry : spec.value(u"attachments").toArray()) {
            const QJsonObject attachmentSpec = entry.toObject();
            const std::optional<SeedAttachments::Attachment> seeded = m_attachments.read(attachmentSpec, error);
            if (!seeded)
                return std::nullopt;
            // The key is the attachment's place as text, so it must be taken before the attachment
            // is appended. A transcript for the second file gets the key "1".
            if (attachmentSpec.contains(u"transcript"))
                transcripts.insert(QString::number(attachments.size()), attachmentSpec.value(u"transcript"));
            attachments.append(attachment(*seeded));
        }
        built.insert(QStringLiteral("attachments"), attachments);
        if (!transcripts.isEmpty())
            built.insert(QStringLiteral("transcripts"), transcripts);
        // "quote" is the place of an earlier message in the thread, counted from 0. The current
        // message is not in the list yet, so the number must be smaller than its own place.
        if (spec.contains(u"quote"))
            built.insert(QStringLiteral("quotedMessage"),
                         quoteOf(conversation.messages.at(spec.value(u"quote").toInt())));
        return built;
    }

    //! The AI replies of the long thread, by their place from its newest message: one without a
    //! trace on the newest page of 50, the full trace on the second page, the refusal beyond the
    //! third (out of a trace lookup's reach).
    static QString longHistoryTraceKind(int fromNewest)
    {
        // Place 0 is the newest message, so 18 is on the first page of 50, 72 on the second and
        // 198 on the fourth. The places are even on purpose of the layout: with an even thread
        // length they fall on odd indexes, which are the agent's turns. With an odd length the
        // visitor's turns would hide them.
        switch (fromNewest) {
        case 18:
            return QStringLiteral("none");
        case 72:
            return QStringLiteral("full");
        case 198:
            return QStringLiteral("refusal");
        default:
            return {};
        }
    }

    //! A loyal customer's thread of many months, for paging through old messages.
    void addLongHistory()
    {
        // Nothing in this method draws from the generator, so the bulk's choices do not depend on
        // the thread or its length.
        const QJsonArray topics = m_templates.value(u"topics").toArray();
        Conversation conversation;
        conversation.id = nextConversationId();
        conversation.status = QStringLiteral("OPEN");
        conversation.priority = QStringLiteral("NORMAL");
        conversation.tags = {QStringLiteral("vip"), QStringLiteral("long-term")};
        conversation.assignedAgentId = m_assignable.isEmpty() ? std::nullopt : std::optional(m_assignable.first().id);
        conversation.unreadCount = 1;
        conversation.title = QStringLiteral("Key account – ongoing");
        conversation.titleSetByName = m_assignable.isEmpty() ? QStringLiteral("Support") : m_assignable.first().name;
        const int length = SeedConversations::longHistoryLength;
        const double spacing = 45; // minutes between messages
        conversation.visitor = visitorProfile(m_count, 12);
        // The newest message is 12 minutes old and the oldest 12 + (length - 1) * 45, so the
        // conversation starts 50 minutes before its first message.
        conversation.createdAt = minutesAgo(12 + length * spacing + 5);
        conversation.titleSetAt = conversation.createdAt.addDays(2);
        const std::optional<QString> agentId = conversation.assignedAgentId;
        const QString visitorId = conversation.visitor.value(u"id").toString();
        for (int index = 0; index < length; ++index) {
            // Index 0 is the oldest message. The times fall evenly towards the last index, which
            // lands on 12 minutes ago.
            const QDateTime at = minutesAgo(12 + (length - 1 - index) * spacing);
            // A topic lasts six messages and then the next one follows, starting over after the
            // last. Visitor and agent alternate within it.
            const QJsonObject topic = topics.at((index / 6) % topics.size()).toObject();
            const int turn = index % 6;
            // The newest message is the visitor's whatever its turn, which agrees with the unread
            // count of 1 set above.
            if (turn % 2 == 0 || index == length - 1) {
                const QStringList lines = texts(topic.value(u"visitor"));
                conversation.messages.append(
                    message(QStringLiteral("CONTACT"), visitorId, lines.at(turn / 2 % lines.size()), at));
            } else if (const QString kind = longHistoryTraceKind(length - 1 - index); !kind.isEmpty()) {
                const QStringList lines = texts(topic.value(u"agent"));
                conversation.messages.append(aiMessage(lines.at(turn / 2 % lines.size()), kind, QString(), at));
            } else if (turn == 5 && index % 60 == 5) {
                // One internal note per 60 messages, at indexes 5, 65, 125 and so on, takes the
                // place of the agent's last line on that topic.
                QJsonObject note = message(QStringLiteral("AGENT"), agentId, topic.value(u"note").toString(), at);
                note.insert(QStringLiteral("isInternal"), true);
                conversation.messages.append(note);
            } else {
                const QStringList lines = texts(topic.value(u"agent"));
                conversation.messages.append(
                    message(QStringLiteral("AGENT"), agentId, lines.at(turn / 2 % lines.size()), at));
            }
        }
        finish(std::move(conversation));
    }

    // Chooses a status by age, with one draw in each case. A roll of 60 is OPEN at two hours,
    // SNOOZED at one day and RESOLVED at one week. Conversations under six hours are not resolved,
    // and from two days on 86 in 100 are.
    QString pickStatus(double minutes)
    {
        const int roll = pick(100);
        if (minutes < 60 * 6)
            return roll < 70 ? QStringLiteral("OPEN")
                : roll < 90  ? QStringLiteral("PENDING")
                             : QStringLiteral("SNOOZED");
        if (minutes < 60 * 48)
            return roll < 35 ? QStringLiteral("OPEN")
                : roll < 55  ? QStringLiteral("PENDING")
                : roll < 65  ? QStringLiteral("SNOOZED")
                             : QStringLiteral("RESOLVED");
        return roll < 8 ? QStringLiteral("OPEN") : roll < 14 ? QStringLiteral("SNOOZED") : QStringLiteral("RESOLVED");
    }

    // Draws one conversation about a random topic. Its length is not known in advance, so the
    // messages are first dated from a provisional start and moved to the wanted last activity at
    // the end.
    void addBulk(int index)
    {
        const QJsonArray topics = m_templates.value(u"topics").toArray();
        const QJsonObject topic = topics.at(pick(topics.size())).toObject();
        // The age grows faster than the index, so recent conversations lie close together and old
        // ones far apart. Index 0 is 6 to 25 minutes old, index 10 about 81 to 100 minutes, and
        // index 100 a little over four days. The random part can swap close neighbours.
        const double lastActivity = 6 + std::pow(index, 1.9) * 0.95 + pick(20);
        const QStringList visitorLines = texts(topic.value(u"visitor"));
        const QStringList agentLines = texts(topic.value(u"agent"));
        static const QStringList priorities{QStringLiteral("LOW"), QStringLiteral("NORMAL"), QStringLiteral("HIGH"),
                                            QStringLiteral("URGENT")};

        Conversation conversation;
        conversation.id = nextConversationId();
        conversation.status = pickStatus(lastActivity);
        conversation.priority
            = chance(80) ? topic.value(u"priority").toString() : priorities.at(pick(priorities.size()));
        conversation.tags = texts(topic.value(u"tags"));
        if (chance(25))
            conversation.tags.append(chance(50) ? QStringLiteral("repeat-customer") : QStringLiteral("mobile"));
        if (!m_assignable.isEmpty() && chance(65))
            conversation.assignedAgentId = m_assignable.at(pick(m_assignable.size())).id;
        // The AI handles only what is neither assigned nor resolved. The draw happens just in that
        // case, since the tests before it come first.
        conversation.aiHandling = !conversation.assignedAgentId && conversation.status != u"RESOLVED" && chance(80);
        const QJsonArray titles = m_templates.value(u"titles").toArray();
        // Without any "titles" in the seed the lookup gives an empty title rather than failing.
        if (chance(7)) {
            conversation.title = titles.at(pick(titles.size())).toString();
            conversation.titleSetByName = resolveName(QString(), conversation);
        }
        // The bulk shares 60 visitor indexes, so a visitor can have several conversations.
        conversation.visitor = visitorProfile(pick(60), lastActivity);
        // An unassigned conversation gets the first assignable agent here, so it can still hold
        // agent replies below while staying unassigned.
        const Agent *agent = agentFor(conversation);
        const std::optional<QString> agentId = agent ? std::optional(agent->id) : std::nullopt;
        const QString visitorId = conversation.visitor.value(u"id").toString();

        // The messages are laid out forwards from the start, then the whole thread is shifted to
        // end at the last activity.
        QList<QJsonObject> &messages = conversation.messages;
        // The clock counts minutes since the opening message. The start of 10000 minutes ago is
        // arbitrary, as the shift at the end cancels it out.
        double clock = 0;
        auto at = [&] { return minutesAgo(10000 - clock); };
        // Moves on by 1 to 18 minutes. Each call is followed by a message, so the clock always
        // stands at the newest one, which the shift below relies on.
        auto advance = [&] { clock += 1 + pick(18); };

        QJsonObject opening = message(QStringLiteral("CONTACT"), visitorId, visitorLines.first(), at());
        if (chance(12))
            opening.insert(
                QStringLiteral("attachments"),
                QJsonArray{attachment(m_attachments.photo(QStringLiteral("IMG_%1.jpg").arg(1000 + pick(9000))))});
        // One roll decides the opening's fate: 10 in 100 get the offline reply, 8 a keyword or FAQ
        // reply, and the rest go on to the AI or an agent.
        const int autoRoll = pick(100);
        if (autoRoll < 10) {
            // The mark has to be set before the append, because the list takes a copy. The reply
            // uses the same clock reading and so has the opening's time.
            markSkipped(opening, QStringLiteral("outside_business_hours"), at());
            messages.append(opening);
            QJsonObject reply = message(QStringLiteral("AI"), std::nullopt,
                                        QStringLiteral("Thanks for reaching out! We're offline right now and will "
                                                       "reply as soon as we're back."),
                                        at());
            reply.insert(QStringLiteral("autoKind"), QStringLiteral("OFFLINE"));
            messages.append(reply);
        } else if (autoRoll < 18) {
            markSkipped(opening, QStringLiteral("keyword_rule"), at());
            messages.append(opening);
            QJsonObject reply = message(QStringLiteral("AI"), std::nullopt, topic.value(u"ai").toString(), at());
            reply.insert(QStringLiteral("autoKind"), chance(50) ? QStringLiteral("KEYWORD") : QStringLiteral("FAQ"));
            messages.append(reply);
        } else {
            messages.append(opening);
            // An AI-handled conversation gets a reply in any case, others in 40 of 100 cases.
            if (conversation.aiHandling || chance(40)) {
                advance();
                static const QStringList kinds{QStringLiteral("retrieval"), QStringLiteral("tool"),
                                               QStringLiteral("smalltalk"), QStringLiteral("handoff")};
                // While the AI still handles the conversation the kind is one of the first three.
                // Otherwise it is a hand-off, which explains why the AI is no longer in charge.
                messages.append(aiMessage(topic.value(u"ai").toString(),
                                          conversation.aiHandling ? kinds.at(pick(3)) : QStringLiteral("handoff"),
                                          visitorLines.first(), at()));
            }
        }
        // Agents write only where the AI is not in charge and the workspace has an agent to write
        // as.
        if (agentId && !conversation.aiHandling) {
            if (chance(35)) {
                advance();
                messages.append(systemMessage(QJsonObject{{QStringLiteral("kind"), QStringLiteral("agent_joined")},
                                                          {QStringLiteral("agentName"), agent->name}},
                                              at()));
            }
            // Draws between one turn and as many as the longer of the two line lists.
            const int turns = 1 + pick(std::max(visitorLines.size(), agentLines.size()));
            for (int turn = 0; turn < turns; ++turn) {
                if (turn < agentLines.size()) {
                    advance();
                    QJsonObject reply = message(QStringLiteral("AGENT"), agentId, agentLines.at(turn), at());
                    if (turn == 0 && chance(12))
                        reply.insert(QStringLiteral("quotedMessage"), quoteOf(messages.first()));
                    messages.append(reply);
                }
                if (turn == 0 && chance(20)) {
                    advance();
                    QJsonObject note = message(QStringLiteral("AGENT"), agentId, topic.value(u"note").toString(), at());
                    note.insert(QStringLiteral("isInternal"), true);
                    messages.append(note);
                }
                if (turn + 1 < visitorLines.size()) {
                    advance();
                    messages.append(message(QStringLiteral("CONTACT"), visitorId, visitorLines.at(turn + 1), at()));
                }
            }
        }
        // Ratings add messages of their own, so this must come before the shift, which needs the
        // final clock.
        if (conversation.status == u"RESOLVED" && chance(45))
            addRating(conversation, agent, at, advance);

        // Shift the thread so that it ends at its last activity.
        const qint64 shift = at().secsTo(minutesAgo(lastActivity));
        for (QJsonObject &entry : messages) {
            const QDateTime created = QDateTime::fromString(entry.value(u"createdAt").toString(), Qt::ISODateWithMs);
            entry.insert(QStringLiteral("createdAt"), HttpJson::isoText(created.addSecs(shift)));
        }
        // The opening was dated 10000 minutes ago, so this is one minute before its shifted time.
        conversation.createdAt = minutesAgo(10000).addSecs(shift - 60);
        if (conversation.title)
            conversation.titleSetAt = conversation.createdAt.addSecs(300);
        // The rating holds copies of the provisional times and has to move by the same amount as
        // the messages.
        if (conversation.rating && conversation.rating->contains(u"requestedAt"))
            shiftRatingDates(*conversation.rating, shift);
        const bool visitorSpokeLast = messages.last().value(u"senderType").toString() == u"CONTACT";
        // There is something unread only if the visitor wrote last and the conversation is not
        // resolved; the count is then 1 to 4.
        conversation.unreadCount = visitorSpokeLast && conversation.status != u"RESOLVED" ? 1 + pick(4) : 0;
        // Must follow the shift, because the read marks copy a message's final time.
        finish(std::move(conversation));
    }

    //! Resolved conversations, weeks old, whose ratings show what the rating badge and sheet make of
    //! every status and of odd or missing values.
    static constexpr int ratingCaseCount = 11;

    // Gives each case a short conversation of its own. build sets aside ratingCaseCount places for
    // them, so the constant and the list below have to change together.
    void addRatingCases()
    {
        const auto text = [](const char *value) { return QString::fromUtf8(value); };
        // A date given as true is filled in below with a time that fits the conversation, and
        // "$agent" with a name. Keys left out stay out, as missing values are part of what the
        // cases show.
        const auto cases = {
            QJsonObject{{text("status"), text("RATED")},
                        {text("score"), 4},
                        {text("comment"), text("  Sorted out my refund in minutes, thank you!\n")},
                        {text("ratedParty"), text("AGENT")},
                        {text("ratedAgentName"), text("$agent")},
                        {text("source"), text("AGENT_CARD")},
                        {text("requestedAt"), true},
                        {text("respondedAt"), true}},
            QJsonObject{
                {text("status"), text("REQUESTED")}, {text("source"), text("AUTO_CARD")}, {text("requestedAt"), true}},
            QJsonObject{{text("status"), text("DISMISSED")},
                        {text("source"), text("AGENT_CARD")},
                        {text("requestedAt"), true},
                        {text("respondedAt"), true}},
            QJsonObject{
                {text("status"), text("EXPIRED")}, {text("source"), text("AUTO_CARD")}, {text("requestedAt"), true}},
            QJsonObject{{text("status"), text("RATED")},
                        {text("ratedParty"), text("AI")},
                        {text("source"), text("AUTO_CARD")},
                        {text("requestedAt"), true},
                        {text("respondedAt"), true}},
            QJsonObject{{text("status"), text("RATED")},
                        {text("score"), 0},
                        {text("ratedParty"), text("NONE")},
                        {text("source"), text("VISITOR_SELF")},
                        {text("respondedAt"), true}},
            QJsonObject{{text("status"), text("RATED")},
                        {text("score"), 7},
                        {text("comment"), text(" \n ")},
                        {text("ratedParty"), text("AGENT")},
                        {text("source"), text("AGENT_CARD")},
                        {text("requestedAt"), true},
                        {text("respondedAt"), true}},
            QJsonObject{{text("status"), text("ESCALATED")},
                        {text("score"), 2},
                        {text("comment"), text("Not shown for this status")},
                        {text("requestedAt"), true}},
            QJsonObject{{text("status"), text("RATED")},
                        {text("score"), 3},
                        {text("ratedParty"), text("BOT")},
                        {text("source"), text("EMAIL_SURVEY")},
                        {text("requestedAt"), true},
                        {text("respondedAt"), true}},
            QJsonObject{{text("status"), text("RATED")}, {text("score"), 5}, {text("ratedAgentName"), text("  Sam  ")}},
            QJsonObject{{text("status"), text("RATED")},
                        {text("score"), 4},
                        {text("ratedParty"), text("AGENT")},
                        {text("source"), text("VISITOR_SELF")},
                        {text("respondedAt"), true}},
        };
        // Checked in debug builds only; a different number would make the workspace miss its
        // total.
        Q_ASSERT(cases.size() == ratingCaseCount);
        int serial = 0;
        // The elements of the list are constant, so the loop works on a copy in which the
        // placeholders can be replaced.
        for (QJsonObject rating : cases) {
            // The first case is 21 days old, or 30240 minutes, and each further one is 90 minutes
            // older. The serial is raised here, so the visitor indexes below run from 301 to 311,
            // clear of the bulk's 0 to 59.
            const double lastActivity = 60.0 * 24 * 21 + 90.0 * serial++;
            Conversation conversation;
            conversation.id = nextConversationId();
            conversation.status = QStringLiteral("RESOLVED");
            conversation.priority = QStringLiteral("NORMAL");
            if (!m_assignable.isEmpty())
                conversation.assignedAgentId = m_assignable.first().id;
            conversation.visitor = visitorProfile(300 + serial, lastActivity);
            conversation.createdAt = minutesAgo(lastActivity + 30);
            const Agent *agent = agentFor(conversation);
            if (rating.value(u"ratedAgentName").toString() == u"$agent")
                rating.insert(QStringLiteral("ratedAgentName"), agent ? agent->name : QStringLiteral("Support"));
            // The request falls 10 minutes before the end, after the agent's message, and the
            // response at the very end, together with the closing event.
            if (rating.value(u"requestedAt") == QJsonValue(true))
                rating.insert(QStringLiteral("requestedAt"), HttpJson::isoText(minutesAgo(lastActivity + 10)));
            if (rating.value(u"respondedAt") == QJsonValue(true))
                rating.insert(QStringLiteral("respondedAt"), HttpJson::isoText(minutesAgo(lastActivity)));
            conversation.rating = rating;
            const std::optional<QString> agentId = agent ? std::optional(agent->id) : std::nullopt;
            conversation.messages.append(
                message(QStringLiteral("CONTACT"), conversation.visitor.value(u"id").toString(),
                        QStringLiteral("Hi, could you check where my refund is?"), minutesAgo(lastActivity + 25)));
            conversation.messages.append(message(QStringLiteral("AGENT"), agentId,
                                                 QStringLiteral("It was sent this morning; it shows within two days."),
                                                 minutesAgo(lastActivity + 20)));
            conversation.messages.append(systemMessage(
                QJsonObject{{QStringLiteral("kind"), QStringLiteral("visitor_ended")}}, minutesAgo(lastActivity)));
            finish(std::move(conversation));
        }
    }

    // A template because the two callables are the caller's lambdas. They are passed by value but
    // refer to the caller's clock, so advancing it here also moves it there.
    template<typename At, typename Advance>
    void addRating(Conversation &conversation, const Agent *agent, At at, Advance advance)
    {
        // Without an agent no draw is made and the request counts as automatic.
        const bool byAgent = agent && chance(50);
        advance();
        QJsonObject request{{QStringLiteral("kind"), QStringLiteral("rating_request")},
                            {QStringLiteral("source"), byAgent ? QStringLiteral("agent") : QStringLiteral("auto")}};
        if (byAgent)
            request.insert(QStringLiteral("agentName"), agent->name);
        // The same clock reading as the message below, so the request's date and its event agree;
        // the caller later shifts both.
        const QString requestedAt = HttpJson::isoText(at());
        conversation.messages.append(systemMessage(request, at()));
        QJsonObject rating{
            {QStringLiteral("requestedAt"), requestedAt},
            {QStringLiteral("source"), byAgent ? QStringLiteral("AGENT_CARD") : QStringLiteral("AUTO_CARD")}};
        if (chance(75)) {
            advance();
            // The repeated entries are weights: of eight equal draws three give 5, two give 4, and
            // 3, 2 and 1 come up once each.
            static const QList<int> scores{5, 5, 5, 4, 4, 3, 2, 1};
            const int score = scores.at(pick(scores.size()));
            conversation.messages.append(
                systemMessage(QJsonObject{{QStringLiteral("kind"), QStringLiteral("conversation_rated")},
                                          {QStringLiteral("score"), score}},
                              at()));
            rating.insert(QStringLiteral("status"), QStringLiteral("RATED"));
            rating.insert(QStringLiteral("score"), score);
            rating.insert(QStringLiteral("respondedAt"), HttpJson::isoText(at()));
            rating.insert(QStringLiteral("ratedParty"), agent ? QStringLiteral("AGENT") : QStringLiteral("AI"));
            if (agent)
                rating.insert(QStringLiteral("ratedAgentName"), agent->name);
            // Low scores always come with a complaint, while higher ones get praise in 40 of 100
            // cases.
            if (score <= 2)
                rating.insert(QStringLiteral("comment"), QStringLiteral("Took too long to get an answer."));
            else if (chance(40))
                rating.insert(QStringLiteral("comment"), QStringLiteral("Friendly and quick, thanks!"));
        } else {
            // An unanswered card still moves the clock and adds an event, but the rating gets no
            // "respondedAt", which shiftRatingDates allows for.
            advance();
            conversation.messages.append(
                systemMessage(QJsonObject{{QStringLiteral("kind"), QStringLiteral("rating_card_dismissed")}}, at()));
            rating.insert(QStringLiteral("status"), QStringLiteral("ENDED_WITHOUT_RATING"));
        }
        conversation.rating = rating;
    }

    // Moves the dates that are there. A missing one is skipped, since inserting it would add a key
    // that the rating should not have.
    static void shiftRatingDates(QJsonObject &rating, qint64 shift)
    {
        for (const QString &key : {QStringLiteral("requestedAt"), QStringLiteral("respondedAt")}) {
            if (!rating.contains(key))
                continue;
            const QDateTime moment = QDateTime::fromString(rating.value(key).toString(), Qt::ISODateWithMs);
            rating.insert(key, HttpJson::isoText(moment.addSecs(shift)));
        }
    }

    // The first three members are references to objects that populate or its caller owns.
    ConversationStore &m_store;
    SeedAttachments &m_attachments;
    const QJsonObject &m_templates;
    QString m_workspaceId;
    QString m_slug;
    // All agents in seed order, which decides who is first and last in the lookups.
    QList<Agent> m_agents;
    QList<Agent> m_assignable;
    // The single source of chance for the workspace, seeded once in the constructor.
    QRandomGenerator m_random;
    QDateTime m_now;
    // The number of conversation ids handed out so far.
    int m_count = 0;
    int m_fileSerial = 0;
};

} // namespace

// Returns false with the reason in error as soon as something is missing or wrong. What was
// already put into the store or served by then is not taken back.
bool SeedConversations::populate(ConversationStore &store, FileRoutes &files,
                                 const SeedAttachments::OriginUrls &origins, const SeedData &seed, QString &error,
                                 const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the conversation seed %1: %2").arg(path, file.errorString());
        return false;
    }
    // Text that is not a JSON object gives an empty one here, so it fails the check that follows.
    const QJsonObject templates = QJsonDocument::fromJson(file.readAll()).object();
    // Both lists are used with a modulo or an index by the builder, which therefore relies on
    // their not being empty.
    if (templates.value(u"visitors").toArray().isEmpty() || templates.value(u"topics").toArray().isEmpty()) {
        error = QStringLiteral("the conversation seed %1 needs \"visitors\" and \"topics\"").arg(path);
        return false;
    }
    // Loaded once and shared, as the samples are the same for all workspaces; the slug in each
    // path keeps their files apart.
    std::optional<SeedAttachments> attachments = SeedAttachments::load(files, origins, error);
    if (!attachments)
        return false;
    // Each workspace gets the next number as its seed, so they differ from one another but repeat
    // at every start. Reordering the workspaces changes which data each one gets.
    quint32 workspaceSeed = 20261214;
    bool first = true;
    for (const QJsonValue entry : seed.workspaces()) {
        const QJsonObject workspace = entry.toObject();
        const QString workspaceId = workspace.value(u"id").toString();
        QList<Agent> agents;
        for (const QJsonValue agentEntry : seed.agents()) {
            // An agent may belong to several workspaces and then joins the list of each. One
            // without an "assignable" entry can be given conversations.
            const QJsonObject agent = agentEntry.toObject();
            if (agent.value(u"workspaceIds").toArray().contains(workspaceId))
                agents.append({agent.value(u"id").toString(), agent.value(u"name").toString(),
                               agent.value(u"assignable").toBool(true)});
        }
        // A workspace without a slug uses its id in the conversation, visitor and file ids
        // instead.
        WorkspaceBuilder builder(store, *attachments, templates, workspaceId,
                                 workspace.value(u"slug").toString(workspaceId), agents, workspaceSeed++);
        // Just the first workspace gets the long thread and the rating cases; the others make up
        // the number with bulk conversations.
        if (!builder.build(first, error))
            return false;
        first = false;
    }
    return true;
}

} // namespace StandIn
