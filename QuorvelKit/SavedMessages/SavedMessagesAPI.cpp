/*
 * Builds the requests for flagged messages and hands them to the API client, which decodes each
 * answer into the type named in the call. Listing is a GET with optional query items; the changes
 * are POSTs that share one helper. The note and status changes check their argument first and
 * throw before a request is built.
 */
#include "QuorvelKit/SavedMessages/SavedMessagesAPI.h"

#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/URLPath.h"

#include <QJsonObject>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

QString basePath()
{
    // Has no slash at its end, because flagPath and toggle add their own.
    return u"api/v1/inbox/saved-messages"_s;
}

Endpoint post(QString path, const QString &key, const QString &value)
{
    // The pair becomes the whole body: key "note" with value "hi" sends {"note":"hi"}.
    return {
        .method = u"POST"_s,
        .path = std::move(path),
        .query = {},
        .body = QuorvelJSON::compact(QJsonObject{{key, value}}),
        .expectedStatus = 200,
        .contentType = std::nullopt,
    };
}

//! The path of one flag's sub-resource; the id is one segment whatever it holds.
QString flagPath(const QString &id, const QString &action)
{
    return basePath() + u'/' + URLPath::segment(id) + u'/' + action;
}

} // namespace

SavedMessagesAPI::SavedMessagesAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<SavedMessagePage> SavedMessagesAPI::list(SavedMessageStatusFilter filter, std::optional<int> limit,
                                                     std::optional<QString> cursor, std::stop_token stop) const
{
    QList<Endpoint::QueryItem> query;
    // No filtering is expressed by leaving the status out, so the table's text "all" is not sent
    // here.
    if (filter != SavedMessageStatusFilter::all)
        query.append({u"status"_s, rawValue(filter)});
    // Out-of-range limits are adjusted, not refused: 0 is sent as 1 and 500 as 100.
    if (limit)
        query.append({u"limit"_s, QString::number(std::clamp(*limit, 1, 100))});
    // An empty cursor is treated like no cursor at all.
    if (cursor && !cursor->isEmpty())
        query.append({u"cursor"_s, *cursor});
    return m_client.sendDecoding<SavedMessagePage>(
        Endpoint{
            .method = u"GET"_s,
            .path = basePath(),
            .query = std::move(query),
            .body = std::nullopt,
            .expectedStatus = 200,
            .contentType = std::nullopt,
        },
        std::move(stop));
}

QCoro::Task<SavedMessageToggleResult> SavedMessagesAPI::toggle(const QString &messageId, std::stop_token stop) const
{
    // The body is built from messageId before the task is returned, so the reference need not
    // outlive the call.
    return m_client.sendDecoding<SavedMessageToggleResult>(post(basePath() + u"/toggle"_s, u"messageId"_s, messageId),
                                                           std::move(stop));
}

// A coroutine, so that the throw below lands in the task and not at the call. The texts are taken
// by value to live in its frame across the await.
QCoro::Task<SavedMessageNoteResult> SavedMessagesAPI::updateNote(QString id, QString note, std::stop_token stop) const
{
    // A note of 2000 units passes and 2001 is refused; a character outside the basic plane, such
    // as most emoji, counts as two.
    if (note.size() > SavedMessageLimits::maxNoteLength) {
        throw QuorvelError(QuorvelError::Validation{
            u"note"_s, u"备注最多 "_s + QString::number(SavedMessageLimits::maxNoteLength) + u" 个字符"_s});
    }
    co_return co_await m_client.sendDecoding<SavedMessageNoteResult>(post(flagPath(id, u"note"_s), u"note"_s, note),
                                                                     std::move(stop));
}

QCoro::Task<SavedMessageStatusResult> SavedMessagesAPI::updateStatus(QString id, SavedMessageStatus status,
                                                                     std::stop_token stop) const
{
    // Only a known status goes out, as "OPEN" or "DONE"; the raw text of an unknown one appears in
    // the error instead.
    if (!status.known()) {
        throw QuorvelError(QuorvelError::Validation{
            u"status"_s, u"这个版本不认识状态「"_s + status.rawValue() + u"」，无法写回服务端"_s});
    }
    co_return co_await m_client.sendDecoding<SavedMessageStatusResult>(
        post(flagPath(id, u"status"_s), u"status"_s, status.rawValue()), std::move(stop));
}

} // namespace Quorvel
