#pragma once

#include "AgentSessions.h"
#include "FaultInjector.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class RequestLog;

//! The upload of reply attachments: the ticket and the confirmation on the API, and the storage on
//! a second port of 127.0.0.1 (and of ::1, so that "localhost" reaches it whichever address the name
//! gives first), where the bytes go with the ticket's method and headers (and never a bearer token)
//! and from where stored files are served back. Every request of the storage goes into the request
//! log. Tests ask for the odd answers here: a ticket with a bad address or a POST with one header, a
//! slow storage, and any storage fault.
class UploadRoutes {
public:
    //! What the next tickets say about the transfer.
    enum class TicketStyle {
        //! PUT with the content type as its one header.
        put,
        //! POST with one header of the storage's own.
        postWithOneHeader,
        //! An address that is no URL.
        badURL,
        //! An http address.
        plainHTTP,
    };

    struct StoredFile {
        QString fileName;
        QString contentType;
        QByteArray bytes;
        //! The workspace whose agent asked for the ticket.
        QString workspaceId;
    };

    UploadRoutes(const AgentSessions &sessions, RequestLog &log);
    ~UploadRoutes();

    //! Adds the API's routes and starts the storage with the stand-in's certificate; false when the
    //! storage cannot listen.
    [[nodiscard]] bool start(QHttpServer &api, const QSslCertificate &certificate, const QSslKey &key);

    //! "https://127.0.0.1:PORT" of the storage.
    [[nodiscard]] QUrl storageUrl() const;
    //! "https://localhost:PORT": the storage under a name that a client trusts for no server, so
    //! that it stands for a foreign site.
    [[nodiscard]] QUrl localhostUrl() const;
    //! The storage's server, for more routes.
    [[nodiscard]] QHttpServer &storage() { return *m_storage; }
    void setTicketStyle(TicketStyle style) { m_style = style; }
    //! Each transfer is answered only after this long.
    void setStorageDelay(int milliseconds) { m_storageDelay = milliseconds; }
    //! Faults of the storage, as those of the API (its "/test/faults" too).
    [[nodiscard]] FaultInjector &storageFaults() { return m_storageFaults; }
    //! The files stored and confirmed, by file id.
    [[nodiscard]] const QHash<QString, StoredFile> &storedFiles() const { return m_stored; }
    //! The headers of the last transfer, as the storage received them.
    [[nodiscard]] const QMap<QByteArray, QByteArray> &lastTransferHeaders() const { return m_lastHeaders; }

private:
    struct Ticket {
        //! A ticket is confirmed only in the workspace that asked for it.
        QString workspaceId;
        QString fileName;
        QString contentType;
        qint64 sizeBytes = 0;
        QString method;
        QMap<QByteArray, QByteArray> headers;
        std::optional<QByteArray> bytes;
    };

    [[nodiscard]] QHttpServerResponse ticket(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse confirm(const QString &fileId, const QHttpServerRequest &request);
    //! The storage's answer to a transfer; none when it took the bytes.
    [[nodiscard]] std::optional<std::pair<int, QByteArray>> store(const QString &fileId,
                                                                  const QHttpServerRequest &request);
    [[nodiscard]] QString publicUrl(const QString &fileId, const QString &fileName) const;

    const AgentSessions &m_sessions;
    RequestLog &m_log;
    std::unique_ptr<QHttpServer> m_storage;
    FaultInjector m_storageFaults;
    quint16 m_storagePort = 0;
    TicketStyle m_style = TicketStyle::put;
    int m_storageDelay = 0;
    QHash<QString, Ticket> m_tickets;
    QHash<QString, StoredFile> m_stored;
    QMap<QByteArray, QByteArray> m_lastHeaders;
    int m_lastId = 0;
};

} // namespace StandIn
