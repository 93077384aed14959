/*
 * Answers the inbox's HTTP requests from the conversation store. Each handler first turns the
 * request into a session and refuses it without one; the session's workspace then limits what the
 * store is asked for, and its agent decides what "me" and the pinned rows mean. Parameters are
 * checked before rows are gathered, and a bad one ends in a 400 that names it. The list is paged
 * by a cursor that holds the last row's sort key and no position, so the server keeps no state
 * between pages. A conversation's messages are paged by the id of the oldest message the client
 * has.
 */
#include "InboxRoutes.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "HttpJson.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace StandIn {

namespace {

using Conversation = ConversationStore::Conversation;
using StatusCode = QHttpServerResponse::StatusCode;

QHttpServerResponse conversationNotFound()
{
    return HttpJson::errorResponse(StatusCode::NotFound, QStringLiteral("not_found"),
                                   QStringLiteral("No such conversation."));
}

//! Where a page ends in the list's order (latest activity first, then id): opaque to clients.
struct ListCursor {
    qint64 lastMessageAt = 0;
    QString id;

    [[nodiscard]] QString encoded() const
    {
        // The two members are the whole sort key of a row. The URL-safe alphabet without "="
        // padding lets the text stand in a query string with no further escaping.
        const QJsonObject object{{QStringLiteral("t"), lastMessageAt}, {QStringLiteral("id"), id}};
        return QString::fromLatin1(QJsonDocument(object)
                                       .toJson(QJsonDocument::Compact)
                                       .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    }

    [[nodiscard]] static std::optional<ListCursor> decoded(const QString &text)
    {
        // Without the abort option, characters outside the alphabet would be skipped and a damaged
        // cursor could still decode to something. Bytes that are not a JSON object give an empty
        // object, which the type checks below refuse.
        const auto bytes = QByteArray::fromBase64Encoding(
            text.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            return std::nullopt;
        const QJsonObject object = QJsonDocument::fromJson(*bytes).object();
        if (!object.value(u"t").isDouble() || !object.value(u"id").isString())
            return std::nullopt;
        return ListCursor{object.value(u"t").toInteger(), object.value(u"id").toString()};
    }

    //! Whether the row comes after this cursor in the list's order.
    [[nodiscard]] bool precedes(const Conversation &conversation) const
    {
        // The comparison is strict, so the row the cursor was made from is not sent again. Rows of
        // the same millisecond are told apart by id: after the cursor (1000, "b") come (1000, "c")
        // and (900, "a"), but not (1000, "b") or (1000, "a").
        const qint64 time = ConversationStore::lastMessageAt(conversation).toMSecsSinceEpoch();
        return time < lastMessageAt || (time == lastMessageAt && conversation.id > id);
    }
};

//! The list's filters, read from the query.
struct ListFilter {
    std::optional<QString> status;
    QString assignment = QStringLiteral("all");
    QString agentId;
    QString text;
    bool unreadOnly = false;

    [[nodiscard]] bool accepts(const Conversation &conversation) const
    {
        // The status is compared as given and is not checked against a list of known ones, so an
        // unknown status leads to an empty page and not to an error.
        if (status && conversation.status != *status)
            return false;
        // An empty optional differs from every string, so a conversation without an agent is
        // turned away here too.
        if (assignment == u"me" && conversation.assignedAgentId != agentId)
            return false;
        if (assignment == u"unassigned" && conversation.assignedAgentId)
            return false;
        if (unreadOnly && conversation.unreadCount == 0)
            return false;
        if (text.isEmpty())
            return true;
        // A missing title, name, email or preview becomes an empty string, which cannot contain
        // the non-empty search text. Of the messages, only the preview of the last one is
        // searched.
        const QStringList haystack{conversation.title.value_or(QString()),
                                   conversation.visitor.value(u"name").toString(),
                                   conversation.visitor.value(u"email").toString(),
                                   ConversationStore::lastMessagePreview(conversation).value_or(QString())};
        return std::any_of(haystack.cbegin(), haystack.cend(),
                           [this](const QString &field) { return field.contains(text, Qt::CaseInsensitive); });
    }
};

QJsonObject detailJson(const Conversation &conversation, qsizetype first, qsizetype end)
{
    // The window is half-open, [first, end), and the caller must keep 0 <= first <= end <= the
    // number of messages, since at() does not accept an index outside the list.
    QJsonArray messages;
    for (qsizetype index = first; index < end; ++index)
        messages.append(conversation.messages.at(index));
    QJsonObject detail{
        {QStringLiteral("id"), conversation.id},
        {QStringLiteral("status"), conversation.status},
        {QStringLiteral("priority"), conversation.priority},
        {QStringLiteral("aiHandling"), conversation.aiHandling},
        {QStringLiteral("unreadCount"), conversation.unreadCount},
        {QStringLiteral("tags"), QJsonArray::fromStringList(conversation.tags)},
        {QStringLiteral("createdAt"), HttpJson::isoText(conversation.createdAt)},
        {QStringLiteral("contact"), ConversationStore::contactJson(conversation)},
        {QStringLiteral("messages"), messages},
        {QStringLiteral("hasMoreMessages"), first > 0},
    };
    // Optional values are left out when unset, not sent as null, so a client has to test whether
    // the member is there.
    if (conversation.assignedAgentId)
        detail.insert(QStringLiteral("assignedAgentId"), *conversation.assignedAgentId);
    if (conversation.rating)
        detail.insert(QStringLiteral("rating"), *conversation.rating);
    if (conversation.title)
        detail.insert(QStringLiteral("title"), *conversation.title);
    return detail;
}

} // namespace

InboxRoutes::InboxRoutes(ConversationStore &store, const AgentSessions &sessions) : m_store(store), m_sessions(sessions)
{
}

void InboxRoutes::addTo(QHttpServer &http)
{
    using Method = QHttpServerRequest::Method;
    // The handlers capture this object, so it must live as long as the server can call them. A
    // path's <arg> is passed before the request, which fixes the order of the lambdas' parameters.
    // "bulk-resolve" also has the shape of a conversation id, but the two routes differ in method:
    // POST against GET.
    http.route(QStringLiteral("/api/v1/inbox/conversations"), Method::Get,
               [this](const QHttpServerRequest &request) { return list(request); });
    http.route(QStringLiteral("/api/v1/inbox/conversations/bulk-resolve"), Method::Post,
               [this](const QHttpServerRequest &request) { return resolveAll(request); });
    http.route(QStringLiteral("/api/v1/inbox/conversations/<arg>"), Method::Get,
               [this](const QString &id, const QHttpServerRequest &request) { return detail(id, request); });
    http.route(QStringLiteral("/api/v1/inbox/conversations/<arg>/visitor"), Method::Get,
               [this](const QString &id, const QHttpServerRequest &request) { return visitor(id, request); });
    http.route(QStringLiteral("/api/v1/messages/<arg>"), Method::Delete,
               [this](const QString &id, const QHttpServerRequest &request) { return deleteMessage(id, request); });
}

QHttpServerResponse InboxRoutes::list(const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const QUrlQuery query = request.query();
    ListFilter filter;
    filter.agentId = session->agentId;
    // Presence is tested apart from the value: without the parameter there is no status filter,
    // while an empty "status=" asks for conversations whose status is empty.
    if (query.hasQueryItem(QStringLiteral("status")))
        filter.status = query.queryItemValue(QStringLiteral("status"));
    if (query.hasQueryItem(QStringLiteral("assignment"))) {
        filter.assignment = query.queryItemValue(QStringLiteral("assignment"));
        if (filter.assignment != u"all" && filter.assignment != u"me" && filter.assignment != u"unassigned")
            return HttpJson::invalidField(QStringLiteral("assignment"), QStringLiteral("Unknown assignment filter."));
    }
    // Full decoding is needed for a percent sign: a search for "50%" travels as "50%25", and the
    // default decoding would leave the "%25" in place. Text of nothing but spaces is trimmed to
    // empty and filters nothing.
    filter.text = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded).trimmed();
    filter.unreadOnly = query.queryItemValue(QStringLiteral("unread")) == u"1";
    const bool withPins = query.queryItemValue(QStringLiteral("pinned")) == u"1";

    int limit = defaultPageSize;
    if (query.hasQueryItem(QStringLiteral("limit"))) {
        bool number = false;
        limit = query.queryItemValue(QStringLiteral("limit")).toInt(&number);
        if (!number)
            return HttpJson::invalidField(QStringLiteral("limit"), QStringLiteral("The limit is not a number."));
        // A number out of range is pulled in and not refused: 0 becomes 1 and 500 becomes 100. The
        // lower bound of 1 also means that a full page has a last row to make the cursor from.
        limit = std::clamp(limit, 1, 100);
    }
    std::optional<ListCursor> cursor;
    if (const QString text = query.queryItemValue(QStringLiteral("cursor")); !text.isEmpty()) {
        cursor = ListCursor::decoded(text);
        if (!cursor)
            return HttpJson::invalidField(QStringLiteral("cursor"), QStringLiteral("The cursor is not one of ours."));
    }

    // With pins asked for, the agent's pinned rows travel apart on the first page and stay out of
    // every ordinary page.
    const QStringList pinnedIds = m_store.pinnedIds(session->workspaceId, session->agentId);
    QJsonArray rows;
    QJsonArray pinnedRows;
    const Conversation *last = nullptr;
    bool more = false;
    // Paging relies on the store handing out conversations in the order ListCursor::precedes
    // assumes, latest activity first and then by id; in another order, rows would be skipped or
    // repeated. A conversation that gets a new message between two pages moves ahead of the cursor
    // and is not in the later pages.
    for (const Conversation *conversation : m_store.conversations(session->workspaceId)) {
        if (!filter.accepts(*conversation))
            continue;
        // The filter has already been applied, so a pinned row that does not match it is not sent,
        // though its id still appears in "pinnedIds". A client should send "pinned=1" with every
        // page: without it, pinned rows that come after the cursor are listed as ordinary ones.
        if (withPins && pinnedIds.contains(conversation->id)) {
            if (!cursor)
                pinnedRows.append(ConversationStore::summaryJson(*conversation));
            continue;
        }
        if (cursor && !cursor->precedes(*conversation))
            continue;
        // A further match on a full page only proves that another page exists. The loop goes on
        // instead of breaking off because pinned rows may still follow. With a limit of 2 and five
        // unpinned matches, the third sets the flag and the cursor is made from the second.
        if (rows.size() == limit) {
            more = true;
            continue;
        }
        rows.append(ConversationStore::summaryJson(*conversation));
        last = conversation;
    }
    QJsonObject page{{QStringLiteral("conversations"), rows}};
    // The absence of "nextCursor" tells the client that this is the last page; a page that is
    // exactly full with nothing after it has none.
    if (more && last)
        page.insert(QStringLiteral("nextCursor"),
                    ListCursor{ConversationStore::lastMessageAt(*last).toMSecsSinceEpoch(), last->id}.encoded());
    if (withPins && !cursor) {
        page.insert(QStringLiteral("pinnedConversations"), pinnedRows);
        page.insert(QStringLiteral("pinnedIds"), QJsonArray::fromStringList(pinnedIds));
    }
    return QHttpServerResponse(page);
}

QHttpServerResponse InboxRoutes::detail(const QString &id, const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const Conversation *conversation = m_store.conversation(session->workspaceId, id);
    if (!conversation)
        return conversationNotFound();
    const QUrlQuery query = request.query();
    int window = defaultMessageWindow;
    if (query.hasQueryItem(QStringLiteral("messages"))) {
        bool number = false;
        window = query.queryItemValue(QStringLiteral("messages")).toInt(&number);
        if (!number)
            return HttpJson::invalidField(QStringLiteral("messages"),
                                          QStringLiteral("The window size is not a number."));
        window = std::clamp(window, 1, 200);
    }
    qsizetype end = conversation->messages.size();
    // The named message itself is left out, as the window ends just before it. If it has been
    // deleted meanwhile there is no place to count from, so the request is refused and the newest
    // window is not sent in its stead.
    if (const QString before = query.queryItemValue(QStringLiteral("before")); !before.isEmpty()) {
        const auto found = std::find_if(conversation->messages.cbegin(), conversation->messages.cend(),
                                        [&](const QJsonObject &message) { return message.value(u"id") == before; });
        if (found == conversation->messages.cend())
            return HttpJson::invalidField(QStringLiteral("before"),
                                          QStringLiteral("That message is no longer in this conversation."));
        end = found - conversation->messages.cbegin();
    }
    // With 120 messages and a window of 50, the first request covers indexes 70 to 119. Asking for
    // those before message 70 gives 20 to 69, and before message 20 the start is held at 0, which
    // gives 0 to 19 and no more to load.
    const qsizetype first = std::max<qsizetype>(0, end - window);
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("conversation"), detailJson(*conversation, first, end)},
                    {QStringLiteral("messagesPage"), QJsonObject{{QStringLiteral("hasMore"), first > 0}}}});
}

QHttpServerResponse InboxRoutes::visitor(const QString &id, const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const Conversation *conversation = m_store.conversation(session->workspaceId, id);
    if (!conversation)
        return conversationNotFound();
    const QJsonValue visitorId = conversation->visitor.value(u"id");
    QJsonArray history;
    // The history covers the session's workspace only and includes the conversation that was asked
    // about, because its visitor id matches as well.
    for (const Conversation *other : m_store.conversations(session->workspaceId)) {
        if (other->visitor.value(u"id") != visitorId)
            continue;
        QJsonObject item{{QStringLiteral("id"), other->id},
                         {QStringLiteral("status"), other->status},
                         {QStringLiteral("lastMessageAt"), HttpJson::isoText(ConversationStore::lastMessageAt(*other))},
                         {QStringLiteral("createdAt"), HttpJson::isoText(other->createdAt)}};
        if (const std::optional<QString> preview = ConversationStore::lastMessagePreview(*other))
            item.insert(QStringLiteral("lastMessagePreview"), *preview);
        history.append(item);
    }
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("visitor"), conversation->visitor}, {QStringLiteral("history"), history}});
}

QHttpServerResponse InboxRoutes::resolveAll(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const qint64 count = m_store.resolveAll(session->workspaceId);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("count"), count}});
}

QHttpServerResponse InboxRoutes::deleteMessage(const QString &id, const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    // The path names only the message, so the store finds its conversation and returns that id,
    // which the client gets back to know which conversation changed. None means that nothing was
    // found to delete.
    const std::optional<QString> conversationId = m_store.deleteMessage(session->workspaceId, id);
    if (!conversationId)
        return HttpJson::errorResponse(StatusCode::NotFound, QStringLiteral("not_found"),
                                       QStringLiteral("No such message."));
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("conversationId"), *conversationId}});
}

} // namespace StandIn
