/*
 * Plays both sides of a file upload: the API that issues and confirms tickets, and a separate
 * HTTPS storage server that takes the bytes. A ticket fixes the method, headers and size of the
 * transfer; the storage checks the transfer against it and keeps the bytes on the ticket.
 * Confirming copies the file into the stored files, and only from there is it served for download.
 * The two servers share these maps through one object, so it must outlive the API server's routes,
 * and the storage exists only once start() has been called.
 */
#include "UploadRoutes.h"

#include "HttpJson.h"
#include "RequestLog.h"

#include <QDateTime>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QTimer>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

const auto localHost = QStringLiteral("127.0.0.1");
// 90 MiB, which is 94,371,840 bytes; a file of exactly this size is still accepted.
constexpr qint64 maxBytes = qint64(90) * 1024 * 1024;

// Header names ignore case in HTTP, while the map's keys do not. Lower case on this side matches
// the lower-case names that tickets use. Of a repeated header the last value wins.
QMap<QByteArray, QByteArray> lowerCaseHeaders(const QHttpServerRequest &request)
{
    QMap<QByteArray, QByteArray> headers;
    for (const auto &[name, value] : request.headers())
        headers.insert(name.toLower(), value);
    return headers;
}

} // namespace

UploadRoutes::UploadRoutes(const AgentSessions &sessions, RequestLog &log) : m_sessions(sessions), m_log(log)
{
}

// Defined here because the header only declares QHttpServer, and deleting it through the
// unique_ptr needs the complete type.
UploadRoutes::~UploadRoutes() = default;

bool UploadRoutes::start(QHttpServer &api, const QSslCertificate &certificate, const QSslKey &key)
{
    using Method = QHttpServerRequest::Method;
    api.route(QStringLiteral("/api/v1/upload"), Method::Post,
              [this](const QHttpServerRequest &request) { return ticket(request); });
    api.route(QStringLiteral("/api/v1/upload/<arg>/confirm"), Method::Post,
              [this](const QString &fileId, const QHttpServerRequest &request) { return confirm(fileId, request); });

    m_storage = std::make_unique<QHttpServer>();
    // Has to come before listen(), so that both loopback listeners below speak TLS.
    m_storage->sslSetup(certificate, key);
    m_storageFaults.install(*m_storage, [this](const QHttpServerRequest &request) { m_log.record(request); });
    m_storage->route(
        QStringLiteral("/storage/<arg>"), Method::Put | Method::Post,
        [this](const QString &fileId, const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            // A handler that writes through the responder itself is not followed by afterRequest,
            // so it has to log the request on its own.
            m_log.record(request);
            // The responder can only be moved, but `respond` is copied into the timer's slot and
            // may run after this handler has returned. Sharing it meets both needs.
            auto answer = std::make_shared<QHttpServerResponder>(std::move(responder));
            // The transfer is checked and stored at once; only the answer is delayed. A
            // confirmation sent during the delay therefore already finds the bytes.
            const std::optional<std::pair<int, QByteArray>> refusal = store(fileId, request);
            auto respond = [answer, refusal] {
                if (!refusal)
                    answer->write(QHttpServerResponder::StatusCode::Ok);
                else
                    answer->write(refusal->second, QByteArrayLiteral("text/plain"),
                                  static_cast<QHttpServerResponder::StatusCode>(refusal->first));
            };
            if (m_storageDelay == 0) {
                respond();
            } else {
                // A timer of the storage's own, so that it goes with the storage.
                auto *timer = new QTimer(m_storage.get());
                timer->setSingleShot(true);
                QObject::connect(timer, &QTimer::timeout, timer, [respond, timer] {
                    respond();
                    timer->deleteLater();
                });
                timer->start(m_storageDelay);
            }
        });
    // The id alone selects the file; the name in the path is ignored. Bytes that were transferred
    // but not yet confirmed are not found here.
    m_storage->route(QStringLiteral("/files/<arg>/<arg>"), Method::Get,
                     [this](const QString &fileId, const QString &, const QHttpServerRequest &) {
                         const auto found = m_stored.constFind(fileId);
                         if (found == m_stored.cend())
                             return QHttpServerResponse(StatusCode::NotFound);
                         // The type is the one declared for the ticket, not a header of the
                         // transfer.
                         return QHttpServerResponse(found->contentType.toUtf8(), found->bytes);
                     });
    // Used for logging only: the response passes through unchanged. It covers the handlers that
    // return a response, such as the download above.
    m_storage->afterRequest([this](QHttpServerResponse &&response, const QHttpServerRequest &request) {
        m_log.record(request);
        return std::move(response);
    });
    m_storage->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        m_log.record(request);
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    });
    // Port 0 lets the system pick a free port, and a result of 0 means that listening failed. The
    // URLs built below need the real number, so they are of use only after this.
    m_storagePort = m_storage->listen(QHostAddress::LocalHost, 0);
    if (m_storagePort == 0)
        return false;
    // Where "localhost" gives ::1 first, a client would otherwise find nobody there. Without IPv6 on
    // the loopback the name has 127.0.0.1 only.
    const QHostAddress ipv6Loopback(QHostAddress::LocalHostIPv6);
    // The same port is needed on both addresses, since one "localhost" URL has to fit either.
    // Failing here only costs the IPv6 address, so the start still succeeds.
    if (QNetworkInterface::allAddresses().contains(ipv6Loopback)
        && m_storage->listen(ipv6Loopback, m_storagePort) != m_storagePort)
        qWarning("The stand-in's storage cannot listen on [::1]:%u; \"localhost\" reaches it on 127.0.0.1 only",
                 m_storagePort);
    return true;
}

QUrl UploadRoutes::storageUrl() const
{
    return QUrl(QStringLiteral("https://%1:%2").arg(localHost).arg(m_storagePort));
}

QUrl UploadRoutes::localhostUrl() const
{
    return QUrl(QStringLiteral("https://localhost:%1").arg(m_storagePort));
}

// Encoding keeps a name within one path segment of the URL: "a b/c.txt" becomes "a%20b%2Fc.txt".
QString UploadRoutes::publicUrl(const QString &fileId, const QString &fileName) const
{
    return storageUrl().toString() + QStringLiteral("/files/") + fileId + u'/'
        + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QHttpServerResponse UploadRoutes::ticket(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body)
        return HttpJson::invalidField(QStringLiteral("body"), QStringLiteral("The body must be a JSON object."));
    const QString fileName = body->value(u"fileName").toString();
    const QString contentType = body->value(u"contentType").toString();
    const QJsonValue size = body->value(u"sizeBytes");
    if (fileName.trimmed().isEmpty())
        return HttpJson::invalidField(QStringLiteral("fileName"), QStringLiteral("A file name is required."));
    if (contentType.isEmpty())
        return HttpJson::invalidField(QStringLiteral("contentType"), QStringLiteral("A content type is required."));
    // A number written as text is refused. The range is checked while the value is still a double,
    // because converting one that does not fit into qint64 is undefined.
    if (!size.isDouble() || size.toDouble() < 1 || size.toDouble() > double(maxBytes))
        return HttpJson::invalidField(QStringLiteral("sizeBytes"), QStringLiteral("The size is out of range."));
    // The id may be left out, but if the key is there its value must be text; a JSON null is
    // refused as well.
    if (body->contains(u"conversationId") && !body->value(u"conversationId").isString())
        return HttpJson::invalidField(QStringLiteral("conversationId"),
                                      QStringLiteral("The conversation id must be text."));

    // Counted up only after the checks, so a refused request uses no number and the first ticket
    // is "file-1".
    const QString fileId = QStringLiteral("file-%1").arg(++m_lastId);
    Ticket ticket{.workspaceId = session->workspaceId,
                  .fileName = fileName,
                  .contentType = contentType,
                  .sizeBytes = qint64(size.toDouble()),
                  .method = {},
                  .headers = {},
                  .bytes = std::nullopt};
    QString url = storageUrl().toString() + QStringLiteral("/storage/") + fileId;
    // The style is read once, here. The method and headers are kept in the ticket, so a later
    // change of style does not affect tickets already given.
    switch (m_style) {
    case TicketStyle::put:
        ticket.method = QStringLiteral("PUT");
        ticket.headers.insert("content-type", contentType.toUtf8());
        break;
    case TicketStyle::postWithOneHeader:
        ticket.method = QStringLiteral("POST");
        // The value depends on the id: "file-3" gets "grant-file-3", so the grant of one ticket
        // does not fit another.
        ticket.headers.insert("x-storage-grant", "grant-" + fileId.toUtf8());
        break;
    case TicketStyle::badURL:
        ticket.method = QStringLiteral("PUT");
        // The space in the host makes the address invalid; the rest of the answer stays well
        // formed.
        url = QStringLiteral("https://exa mple.test/storage/") + fileId;
        break;
    case TicketStyle::plainHTTP:
        ticket.method = QStringLiteral("PUT");
        // Only the scheme changes: the address still names the storage's port, where TLS is
        // spoken.
        url.replace(QStringLiteral("https:"), QStringLiteral("http:"));
        break;
    }
    QJsonObject headers;
    for (auto it = ticket.headers.cbegin(); it != ticket.headers.cend(); ++it)
        headers.insert(QString::fromLatin1(it.key()), QString::fromLatin1(it.value()));
    const QJsonObject answer{
        {QStringLiteral("file_id"), fileId},
        {QStringLiteral("public_url"), publicUrl(fileId, fileName)},
        {QStringLiteral("upload"),
         QJsonObject{{QStringLiteral("url"), url},
                     {QStringLiteral("method"), ticket.method},
                     {QStringLiteral("headers"), headers}}},
        {QStringLiteral("expires_in"), 600},
    };
    m_tickets.insert(fileId, ticket);
    return QHttpServerResponse(answer, StatusCode::Created);
}

// The first failed check decides the answer: a transfer with a bearer token gets 400 even for an
// unknown id, and a wrong method gets 405 before its headers are compared.
std::optional<std::pair<int, QByteArray>> UploadRoutes::store(const QString &fileId, const QHttpServerRequest &request)
{
    // Taken before any check, so that tests can also look at the headers of a refused transfer.
    m_lastHeaders = lowerCaseHeaders(request);
    // Storage takes signed requests only: the help desk's own token has no business here.
    if (m_lastHeaders.contains("authorization"))
        return std::pair(400, QByteArrayLiteral("AuthorizationNotAllowed\n"));
    const auto found = m_tickets.find(fileId);
    if (found == m_tickets.end())
        return std::pair(404, QByteArrayLiteral("NoSuchUpload\n"));
    // The route admits only PUT and POST, so whatever is not POST is PUT.
    const QString method
        = request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST") : QStringLiteral("PUT");
    if (method != found->method)
        return std::pair(405, QByteArrayLiteral("MethodNotAllowed\n"));
    // Every header of the ticket must arrive with exactly its value; a missing one reads as empty
    // and fails. Further headers are ignored.
    for (auto it = found->headers.cbegin(); it != found->headers.cend(); ++it) {
        if (m_lastHeaders.value(it.key()) != it.value())
            return std::pair(403, QByteArrayLiteral("SignatureDoesNotMatch\n"));
    }
    if (request.body().size() != found->sizeBytes)
        return std::pair(400, QByteArrayLiteral("IncompleteBody\n"));
    // A repeated transfer replaces the bytes on the ticket. A file already confirmed keeps its own
    // copy until it is confirmed again.
    found->bytes = request.body();
    return std::nullopt;
}

QHttpServerResponse UploadRoutes::confirm(const QString &fileId, const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const auto found = m_tickets.constFind(fileId);
    // A ticket of another workspace gets the same answer as an unknown id, so the caller cannot
    // tell that it exists.
    if (found == m_tickets.cend() || found->workspaceId != session->workspaceId)
        return HttpJson::errorResponse(StatusCode::NotFound, QStringLiteral("not_found"),
                                       QStringLiteral("No such upload."));
    if (!found->bytes)
        return HttpJson::errorResponse(StatusCode::Conflict, QStringLiteral("upload_incomplete"),
                                       QStringLiteral("The file has not reached the storage."));
    // The ticket stays, so confirming again succeeds and overwrites the entry under the same id.
    // "uploaded_at" is the time of the confirmation, not of the transfer.
    m_stored.insert(fileId, StoredFile{found->fileName, found->contentType, *found->bytes, found->workspaceId});
    return QHttpServerResponse(
        QJsonObject{
            {QStringLiteral("file_id"), fileId},
            {QStringLiteral("public_url"), publicUrl(fileId, found->fileName)},
            {QStringLiteral("file_name"), found->fileName},
            {QStringLiteral("content_type"), found->contentType},
            {QStringLiteral("size_bytes"), found->sizeBytes},
            {QStringLiteral("uploaded_at"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        },
        StatusCode::Ok);
}

} // namespace StandIn
