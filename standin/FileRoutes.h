#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QHttpServerResponse;
class QJsonObject;

namespace StandIn {

class RequestLog;

//! The files of message attachments, each served with its content type and length: on the API under
//! "/files/", and on the storage (reached as 127.0.0.1 or as "localhost") under "/bucket/". The seed
//! puts its files here; tests add files at run time and order a fault per file: a 404, a body that
//! trickles, or one that never ends. Every request of a file goes into the request log.
class FileRoutes {
public:
    //! The server a file is on.
    enum class Place { api, storage };

    struct ServedFile {
        QByteArray contentType;
        QByteArray bytes;
    };

    //! How a file is answered instead of at once; it holds until the faults are cleared.
    struct Fault {
        enum class Kind {
            //! 404.
            notFound,
            //! The whole file with its Content-Length, one piece per interval.
            slow,
            //! A chunked body without a length: the file, then filler, one piece per interval for as
            //! long as the client reads.
            endless,
        };

        Kind kind = Kind::notFound;
        qint64 pieceBytes = qint64(16) * 1024;
        int intervalMilliseconds = 100;

        //! {"kind": "notFound" | "slow" | "endless", "pieceBytes", "intervalMs"}; only "kind" is
        //! required. None, with the reason in error, when the object does not describe a fault.
        [[nodiscard]] static std::optional<Fault> fromJson(const QJsonObject &object, QString &error);
    };

    static constexpr auto apiPrefix = "/files/";
    static constexpr auto storagePrefix = "/bucket/";

    explicit FileRoutes(RequestLog &log);

    //! Serves the file at its place's prefix followed by the segments, in place of any file there;
    //! returns that path as a URL carries it, each segment percent-encoded.
    QString add(Place place, const QStringList &segments, const ServedFile &file);
    //! Orders the fault for the file at the URL's path: an address of any origin, or a server path.
    void setFault(const QUrl &file, Fault fault);
    void clearFaults() { m_faults.clear(); }

    //! Adds the files' routes to both servers, and to the API the test controls (loopback peers only):
    //! "PUT /test/files?path=<path>" serves the body with its Content-Type at a path under "/files/"
    //! or "/bucket/"; "POST /test/files/faults" orders a fault ({"path"} and the fault's members) and
    //! "DELETE /test/files/faults" clears them.
    void addTo(QHttpServer &api, QHttpServer &storage);

private:
    void serve(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    [[nodiscard]] QHttpServerResponse addFromRequest(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse addFaultFromRequest(const QHttpServerRequest &request);

    RequestLog &m_log;
    //! By the decoded path, as a request's URL gives it.
    QHash<QString, ServedFile> m_files;
    QHash<QString, Fault> m_faults;
};

} // namespace StandIn
