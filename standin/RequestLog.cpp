/*
 * Copies each recorded request into a list in memory and finds the copies again by path. The list
 * grows until it is cleared.
 */
#include "RequestLog.h"

#include <QHttpServerRequest>
#include <QMetaEnum>

namespace StandIn {

// Names compare without regard to case and the first match wins. An absent header gives the same
// empty result as one sent without a value.
QByteArray RequestLog::Entry::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void RequestLog::record(const QHttpServerRequest &request)
{
    // The enum's key is spelled like "Get", hence the upper-casing below to "GET".
    const char *method
        = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(request.method()));
    m_entries.append(Entry{.method = QString::fromLatin1(method).toUpper(),
                           .path = request.url().path(),
                           .query = request.url().query(QUrl::FullyEncoded),
                           .headers = request.headers(),
                           .body = request.body()});
}

QList<RequestLog::Entry> RequestLog::entries(const QString &path) const
{
    // "inbox" and "/inbox" ask for the same path; the comparison below is exact, with no prefix
    // match.
    const QString wanted = path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
    QList<Entry> found;
    for (const Entry &entry : m_entries) {
        if (entry.path == wanted)
            found.append(entry);
    }
    return found;
}

} // namespace StandIn
