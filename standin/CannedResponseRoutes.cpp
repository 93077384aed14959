/*
 * Serves each workspace's list of canned responses and counts how often each one is used. The
 * items come from a replacement list when the workspace has one and from the built-in seed
 * otherwise; the counts are kept apart from them and merged in when a list is sent. Both routes
 * take the workspace from the authenticated session, so an agent reaches only the responses of the
 * workspace they signed in to.
 */
#include "CannedResponseRoutes.h"

#include "HttpJson.h"

#include <QHttpServer>
#include <QJsonObject>

#include <algorithm>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

// The content is read as UTF-8 because the seeded texts hold curly quotes and dashes. The id,
// shortcut and title are read as Latin-1, so they must stay plain ASCII.
QJsonObject response(const char *id, const char *shortcut, const char *title, const char *content)
{
    return {
        {QStringLiteral("id"), QLatin1String(id)},
        {QStringLiteral("shortcut"), QLatin1String(shortcut)},
        {QStringLiteral("title"), QLatin1String(title)},
        {QStringLiteral("content"), QString::fromUtf8(content)},
        {QStringLiteral("usageCount"), 0},
        {QStringLiteral("createdAt"), QStringLiteral("2026-01-05T09:00:00.000Z")},
        {QStringLiteral("updatedAt"), QStringLiteral("2026-02-10T14:30:00.000Z")},
    };
}

//! The seeded lists; the first workspace's ranks "ref" in all of the filter's tiers.
QJsonArray seeded(const QString &workspaceId)
{
    if (workspaceId == u"ws-harbor") {
        return {
            response("cr-policy", "policy", "Refund policy",
                     "You can return any item within 30 days for a full refund."),
            response("cr-xrefs", "xrefs", "Cross references", "See also our size guide and care instructions."),
            response("cr-refund", "refund", "Refund issued",
                     "I’ve issued your refund; it should reach your account in 3–5 business days."),
            response("cr-ref", "ref", "Reference number", "Could you send me your order reference number?"),
            response("cr-greet", "greet", "Greeting", "Hi there, thanks for reaching out! How can I help?"),
            response("cr-thanks", "thanks", "", "Thanks for your patience while I looked into this."),
            response("cr-ship", "ship", "Shipping times", "Orders ship within two business days."),
            response("cr-size", "size", "Size guide", "Our size guide is on every product page."),
            response("cr-care", "care", "Care instructions", "Wash cold and hang to dry."),
            response("cr-store", "store", "Store hours", "Our stores are open 9–18 on weekdays."),
            // Unreadable elements a client skips: no content, and an id that is a number.
            QJsonObject{{QStringLiteral("id"), QStringLiteral("cr-broken")}, {QStringLiteral("shortcut"), 1}},
            QJsonObject{{QStringLiteral("id"), 42}, {QStringLiteral("content"), QStringLiteral("Numeric id")}},
            response("cr-bye", "bye", "Goodbye", "Have a lovely day!"),
        };
    }
    if (workspaceId == u"ws-lumen") {
        return {
            response("lr-order", "order", "Order status", "Your books are on their way."),
            response("lr-ebook", "ebook", "E-book download", "You’ll find the download link in your account."),
        };
    }
    // Any other workspace has an empty list, which is sent as an ordinary answer and not as an
    // error.
    return {};
}

} // namespace

CannedResponseRoutes::CannedResponseRoutes(const AgentSessions &sessions) : m_sessions(sessions)
{
}

void CannedResponseRoutes::addTo(QHttpServer &http)
{
    using Method = QHttpServerRequest::Method;
    http.route(QStringLiteral("/api/v1/canned-responses"), Method::Get,
               [this](const QHttpServerRequest &request) { return list(request); });
    http.route(QStringLiteral("/api/v1/canned-responses/<arg>/use"), Method::Post,
               [this](const QString &id, const QHttpServerRequest &request) { return recordUse(id, request); });
}

int CannedResponseRoutes::useCount(const QString &workspaceId, const QString &id) const
{
    // Looking up with `value` adds no entries, so a response or a workspace that was never used
    // simply counts 0.
    return m_uses.value(workspaceId).value(id);
}

QJsonArray CannedResponseRoutes::itemsOf(const QString &workspaceId) const
{
    // The presence of an entry decides, not its size: a workspace whose list was replaced by an
    // empty one stays empty and does not fall back to the seed.
    const auto replaced = m_replaced.constFind(workspaceId);
    return replaced != m_replaced.cend() ? *replaced : seeded(workspaceId);
}

QJsonArray CannedResponseRoutes::listOf(const QString &workspaceId) const
{
    // This is a working copy; the counts written below reach neither the replacement list nor the
    // seed.
    QJsonArray items = itemsOf(workspaceId);
    for (qsizetype index = 0; index < items.size(); ++index) {
        QJsonObject item = items.at(index).toObject();
        const QString id = item.value(u"id").toString();
        // The count is only refreshed where the item already has one, so the deliberately
        // unreadable elements keep their shape: "cr-broken" is sent without a "usageCount".
        if (item.contains(u"usageCount"))
            item.insert(QStringLiteral("usageCount"), useCount(workspaceId, id));
        items.replace(index, item);
    }
    return items;
}

QHttpServerResponse CannedResponseRoutes::list(const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    return QHttpServerResponse(QJsonObject{{QStringLiteral("data"), listOf(session->workspaceId)}});
}

QHttpServerResponse CannedResponseRoutes::recordUse(const QString &id, const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    // The items are read without their counts, since only the id and the content matter for the
    // check.
    const QJsonArray items = itemsOf(session->workspaceId);
    // An item must have a content to be usable, so "cr-broken" answers 404 although its id is in
    // the list. The id 42 is a number and never equals the text from the path, so it answers 404
    // as well.
    const bool known = std::any_of(items.begin(), items.end(), [&id](const QJsonValue &item) {
        return item.toObject().value(u"id") == id && item.toObject().contains(u"content");
    });
    if (!known)
        return HttpJson::errorResponse(StatusCode::NotFound, QStringLiteral("not_found"),
                                       QStringLiteral("Canned response not found."));
    // Both lookups create a missing entry, and a new count starts at 0. The first use of "cr-ref"
    // stores 1, and the next list shows that as its "usageCount"; the same id in another workspace
    // is counted separately.
    ++m_uses[session->workspaceId][id];
    return QHttpServerResponse(StatusCode::NoContent);
}

} // namespace StandIn
