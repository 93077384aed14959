/*
 * Serves files held in memory from two HTTP servers and makes chosen ones fail: not found, sent
 * slowly, or sent without end. Files and faults sit in two maps under the same key, the decoded
 * path, so either can be set first and a fault stays in force for later requests. A request is
 * logged, looked up in both maps, and then answered whole or handed to a body that a timer writes
 * in pieces. The control routes, which fill the same maps, are on the API server only and refuse
 * foreign peers before doing anything.
 */
#include "FileRoutes.h"

#include "HttpJson.h"
#include "MatchingRoute.h"
#include "RequestLog.h"

#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QSslSocket>
#include <QTimer>

#include <memory>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;
using Fault = FileRoutes::Fault;

// Also bounds the memory that a stalled client can hold, since `writeNextPiece` waits by multiples
// of the piece size.
constexpr qint64 maxPieceBytes = qint64(1024) * 1024;
constexpr int maxIntervalMilliseconds = 10000;

QHttpServerResponse invalid(const QString &code, const QString &message)
{
    return HttpJson::errorResponse(StatusCode::BadRequest, code, message);
}

//! A body that leaves a piece at a time. Its timer belongs to the connection, so that a client that
//! goes away, or a server that stops, takes the timer and the responder with it: nothing writes to
//! a socket that is gone.
class PouredBody {
public:
    // Holds its own handle on the bytes, so a file replaced under the same path while this body is
    // being sent does not change what the client gets. Each kind other than endless is sent to its
    // end; `serve` answers notFound before it gets here.
    PouredBody(QHttpServerResponder &&responder, QByteArray bytes, const Fault &fault)
        : m_responder(std::move(responder)), m_bytes(std::move(bytes)), m_pieceBytes(fault.pieceBytes),
          m_endless(fault.kind == Fault::Kind::endless)
    {
    }

    //! Writes the status line and headers, the first piece at once so that the client sees the
    //! answer begin, and the others on the timer.
    static void start(QHttpServerResponder &&responder, const FileRoutes::ServedFile &file, const Fault &fault)
    {
        // Taken before the responder moves into the body below, after which this reference must
        // not be used.
        QTcpSocket *const socket = responder.socket();
        responder.writeStatusLine();
        // An endless body has no length to announce, so it goes out in chunks, and the zero-length
        // chunk that would end it is never written. A slow one announces its full size, so the
        // client can tell how much is still to come.
        if (fault.kind == Fault::Kind::endless)
            responder.writeHeaders({{QByteArrayLiteral("Content-Type"), file.contentType},
                                    {QByteArrayLiteral("Transfer-Encoding"), QByteArrayLiteral("chunked")}});
        else
            responder.writeHeaders({{QByteArrayLiteral("Content-Type"), file.contentType},
                                    {QByteArrayLiteral("Content-Length"), QByteArray::number(file.bytes.size())}});
        // Shared because the responder can only be moved, while the lambda that holds the body is
        // copied into the connection. The timer's connection keeps the last copy, and the body
        // goes when the timer does.
        auto body = std::make_shared<PouredBody>(std::move(responder), file.bytes, fault);
        auto *timer = new QTimer(socket);
        const auto pour = [body, timer, socket] {
            if (socket->state() == QAbstractSocket::ConnectedState && body->writeNextPiece(*socket))
                return;
            timer->stop();
            // Deleted later, not at once: this usually runs inside the timer's own signal, and
            // deleting the timer there would destroy the lambda while it runs.
            timer->deleteLater();
        };
        QObject::connect(timer, &QTimer::timeout, timer, pour);
        timer->start(fault.intervalMilliseconds);
        // Comes after the start so that a body that fits in one piece stops a running timer. Ten
        // bytes with pieces of 1024 are finished in this call.
        pour();
    }

private:
    //! False once the last piece is out. A client that does not read leaves pieces in the socket's
    //! buffers (before and after encryption); more wait until they drain, so that they never grow
    //! without bound.
    [[nodiscard]] bool writeNextPiece(const QTcpSocket &socket)
    {
        // Null on a plain connection, where there is no second buffer to count.
        const auto *tls = qobject_cast<const QSslSocket *>(&socket);
        // True without moving the offset means "try again at the next tick". With pieces of 1024
        // bytes, nothing more is written while over 4096 are pending.
        if (socket.bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0) > 4 * m_pieceBytes)
            return true;
        QByteArray piece = m_bytes.mid(m_offset, m_pieceBytes);
        m_offset += piece.size();
        if (!m_endless) {
            m_responder.writeBody(piece);
            // 2500 bytes in pieces of 1024 leave as 1024, 1024 and 452, and the third call returns
            // false. An empty file ends on its first call, as 0 < 0 is false.
            return m_offset < m_bytes.size();
        }
        // The file's bytes come first, then zeros for ever. With 10 bytes and pieces of 16, the
        // first piece is those 10 and 6 zeros; after that `mid` finds nothing and the whole piece
        // is zeros. The offset was advanced before the padding, so it stops at the file's size.
        piece.append(QByteArray(m_pieceBytes - piece.size(), '\0'));
        // A chunk's length is written in hexadecimal and counts the data without the line ends: 16
        // bytes are announced as "10".
        m_responder.writeBody(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        return true;
    }

    QHttpServerResponder m_responder;
    QByteArray m_bytes;
    qint64 m_pieceBytes;
    bool m_endless;
    qint64 m_offset = 0;
};

//! The key of a file: its decoded path, as a request's URL gives it.
QString keyOf(const QUrl &url)
{
    return url.path();
}

} // namespace

std::optional<Fault> Fault::fromJson(const QJsonObject &object, QString &error)
{
    static const QHash<QString, Kind> kinds{
        {QStringLiteral("notFound"), Kind::notFound},
        {QStringLiteral("slow"), Kind::slow},
        {QStringLiteral("endless"), Kind::endless},
    };
    // A missing kind, or one that is not text, looks up the empty string, which is not in the
    // table.
    const auto kind = kinds.constFind(object.value(u"kind").toString());
    const Fault defaults;
    // Both numbers are checked for every kind, so a bad "pieceBytes" is refused even with
    // "notFound", which does not use it.
    const std::optional<qint64> pieceBytes
        = HttpJson::boundedInteger(object, u"pieceBytes", defaults.pieceBytes, 1, maxPieceBytes);
    const std::optional<qint64> interval
        = HttpJson::boundedInteger(object, u"intervalMs", defaults.intervalMilliseconds, 1, maxIntervalMilliseconds);
    if (kind == kinds.cend()) {
        error = QStringLiteral("\"kind\" must be \"notFound\", \"slow\" or \"endless\"");
        return std::nullopt;
    }
    if (!pieceBytes || !interval) {
        error = QStringLiteral("\"pieceBytes\" must be a whole number 1-%1 and \"intervalMs\" 1-%2")
                    .arg(maxPieceBytes)
                    .arg(maxIntervalMilliseconds);
        return std::nullopt;
    }
    return Fault{.kind = *kind, .pieceBytes = *pieceBytes, .intervalMilliseconds = int(*interval)};
}

FileRoutes::FileRoutes(RequestLog &log) : m_log(log)
{
}

// Builds two forms of one path: the encoded one is returned for use in a URL, the decoded one is
// the key that `keyOf` yields for a request to that URL. The segments "a b" and "c" return
// "a%20b/c" after the prefix and are stored under "a b/c". A file already under the key is
// replaced.
QString FileRoutes::add(Place place, const QStringList &segments, const ServedFile &file)
{
    QString path = QString::fromLatin1(place == Place::api ? apiPrefix : storagePrefix);
    QString key = path;
    for (qsizetype index = 0; index < segments.size(); ++index) {
        const QString separator = index == 0 ? QString() : QStringLiteral("/");
        path += separator + QString::fromLatin1(QUrl::toPercentEncoding(segments.at(index)));
        key += separator + segments.at(index);
    }
    m_files.insert(key, file);
    return path;
}

// Only the path of the URL counts, not its host or query. The file need not exist yet, and an
// earlier fault for the same path is replaced.
void FileRoutes::setFault(const QUrl &file, Fault fault)
{
    m_faults.insert(keyOf(file), fault);
}

void FileRoutes::addTo(QHttpServer &api, QHttpServer &storage)
{
    const auto addFileRoute = [this](QHttpServer &http, const char *prefix) {
        // Matched by prefix, since files can be added at any time and at any depth. The handlers
        // keep `this`, so this object must outlive the routes.
        addMatchingRoute(
            http,
            [prefix](const QHttpServerRequest &request) {
                return request.method() == QHttpServerRequest::Method::Get
                    && request.url().path().startsWith(QLatin1String(prefix));
            },
            [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                serve(request, std::move(responder));
            });
    };
    addFileRoute(api, apiPrefix);
    addFileRoute(storage, storagePrefix);
    api.route(QStringLiteral("/test/files"), QHttpServerRequest::Method::Put,
              [this](const QHttpServerRequest &request) { return addFromRequest(request); });
    api.route(QStringLiteral("/test/files/faults"), QHttpServerRequest::Method::Post,
              [this](const QHttpServerRequest &request) { return addFaultFromRequest(request); });
    api.route(QStringLiteral("/test/files/faults"), QHttpServerRequest::Method::Delete,
              [this](const QHttpServerRequest &request) {
                  if (auto refusal = HttpJson::refusalOfForeignPeer(request))
                      return std::move(*refusal);
                  clearFaults();
                  return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}});
              });
}

void FileRoutes::serve(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // Logged before the lookup, so requests that end in 404 are recorded as well.
    m_log.record(request);
    const QString key = keyOf(request.url());
    const auto file = m_files.constFind(key);
    const auto fault = m_faults.constFind(key);
    // A file that was never added is not found whatever its fault. The fault is only looked up,
    // not used up, so it applies to every request until it is replaced or cleared.
    if (file == m_files.cend() || (fault != m_faults.cend() && fault->kind == Fault::Kind::notFound))
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    else if (fault == m_faults.cend())
        responder.write(file->bytes, {{QByteArrayLiteral("Content-Type"), file->contentType}});
    else
        PouredBody::start(std::move(responder), *file, *fault);
}

QHttpServerResponse FileRoutes::addFromRequest(const QHttpServerRequest &request)
{
    if (auto refusal = HttpJson::refusalOfForeignPeer(request))
        return std::move(*refusal);
    // The query value is decoded once and then parsed as a URL, so a full address works too and
    // only its path is kept.
    const QString path = keyOf(QUrl(request.query().queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded)));
    const QByteArray contentType = request.value(QByteArrayLiteral("content-type"));
    std::optional<Place> place;
    QString rest;
    if (path.startsWith(QLatin1String(apiPrefix))) {
        place = Place::api;
        rest = path.mid(qsizetype(qstrlen(apiPrefix)));
    } else if (path.startsWith(QLatin1String(storagePrefix))) {
        place = Place::storage;
        rest = path.mid(qsizetype(qstrlen(storagePrefix)));
    }
    // With neither prefix, `rest` stays empty and splits into one empty segment. The same check
    // refuses a bare prefix, a doubled slash and a trailing slash.
    const QStringList segments = rest.split(u'/');
    if (!place || segments.contains(QString()))
        return invalid(QStringLiteral("invalid_path"),
                       QStringLiteral("\"path\" must name a file under %1 or %2").arg(apiPrefix, storagePrefix));
    // Required because `serve` sends the stored type back with the file.
    if (contentType.isEmpty())
        return invalid(QStringLiteral("invalid_content_type"), QStringLiteral("A Content-Type is required."));
    const qsizetype size = request.body().size();
    const QString served = add(*place, segments, ServedFile{contentType, request.body()});
    return QHttpServerResponse(QJsonObject{{QStringLiteral("path"), served}, {QStringLiteral("size"), size}},
                               StatusCode::Created);
}

QHttpServerResponse FileRoutes::addFaultFromRequest(const QHttpServerRequest &request)
{
    if (auto refusal = HttpJson::refusalOfForeignPeer(request))
        return std::move(*refusal);
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    const QJsonValue path = body ? body->value(u"path") : QJsonValue();
    // Without a body the path is null and ends here, which is what makes `*body` below valid. An
    // address with no path, only a host, is refused too, but whether the file exists is not
    // checked.
    if (!path.isString() || keyOf(QUrl(path.toString())).isEmpty())
        return invalid(QStringLiteral("invalid_fault"), QStringLiteral("\"path\" must be a file's path or address"));
    QString error;
    const std::optional<Fault> fault = Fault::fromJson(*body, error);
    if (!fault)
        return invalid(QStringLiteral("invalid_fault"), error);
    setFault(QUrl(path.toString()), *fault);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}});
}

} // namespace StandIn
