#pragma once

#include "QuorvelKit/Attachments/ConfirmedUpload.h"
#include "QuorvelKit/Attachments/UploadStage.h"
#include "QuorvelKit/Attachments/UploadTicket.h"
#include "QuorvelKit/Models/Attachment.h"
#include "QuorvelKit/Networking/APIClient.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace Quorvel {

//! The server's three-step upload of a reply attachment: a ticket (after the upload policy's local
//! checks), the transfer of the bytes to the storage the ticket names, with the ticket's method
//! and exactly its headers but never the account's token, and the confirmation. A copyable value.
class UploadAPI {
public:
    //! The share of the progress given to the transfer; the rest comes with the confirmation.
    static constexpr double putProgressCeiling = 0.95;

    //! A fraction of the upload done, from 0 to 1.
    using Progress = std::function<void(double fraction)>;

    //! Ticket and confirmation go through the client; the transfer goes out on `storage`, a transport
    //! that adds no token (the one under the client), with progress where it can tell it.
    UploadAPI(APIClient client, std::shared_ptr<HTTPTransport> storage);

    //! POST "api/v1/upload". Throws `validation` with the policy's text, before anything is sent,
    //! for a file the policy refuses; `decoding` for a ticket whose upload address is no https URL.
    [[nodiscard]] QCoro::Task<UploadTicket> ticket(QString fileName, QString contentType, qint64 sizeBytes,
                                                   std::optional<QString> conversationId,
                                                   std::stop_token stop = {}) const;
    //! The transfer. A status outside 2xx is `unexpected` with that status and the storage's
    //! words (storageRejectionMessage); a failed or cancelled load is the transport's error.
    [[nodiscard]] QCoro::Task<> putObject(QByteArray data, UploadTicket ticket, Progress onProgress,
                                          std::stop_token stop = {}) const;
    //! POST "api/v1/upload/<fileId>/confirm", the id as one encoded segment. A 413 becomes
    //! `validation` with the server's message.
    [[nodiscard]] QCoro::Task<ConfirmedUpload> confirm(QString fileId, std::stop_token stop = {}) const;
    //! The three steps in order, the transfer reported up to 0.95 and the confirmation as 1.0; the
    //! attachment a reply carries. The first failing step ends it with its error. With a `stage`,
    //! the steps that already succeeded on it are not run again (a usable ticket is not asked for
    //! anew, stored bytes are not sent again), and each success is noted in it.
    [[nodiscard]] QCoro::Task<Attachment> upload(QByteArray data, QString fileName, QString contentType,
                                                 std::optional<QString> conversationId, Progress onProgress,
                                                 std::shared_ptr<UploadStage> stage = {},
                                                 std::stop_token stop = {}) const;

    //! "存储服务拒绝了这次上传（HTTP <status>）", then "：" and the body's first 300 characters,
    //! trimmed, when it is UTF-8 text that is not blank.
    [[nodiscard]] static QString storageRejectionMessage(int status, const QByteArray &body);

private:
    [[nodiscard]] static QCoro::Task<UploadTicket> ticketWith(APIClient client, QString fileName, QString contentType,
                                                              qint64 sizeBytes, std::optional<QString> conversationId,
                                                              std::stop_token stop);
    [[nodiscard]] static QCoro::Task<> putWith(std::shared_ptr<HTTPTransport> transport, QByteArray data,
                                               UploadTicket ticket, Progress onProgress, std::stop_token stop);
    [[nodiscard]] static QCoro::Task<ConfirmedUpload> confirmWith(APIClient client, QString fileId,
                                                                  std::stop_token stop);
    [[nodiscard]] static QCoro::Task<Attachment> uploadWith(UploadAPI api, QByteArray data, QString fileName,
                                                            QString contentType, std::optional<QString> conversationId,
                                                            Progress onProgress, std::shared_ptr<UploadStage> stage,
                                                            std::stop_token stop);

    APIClient m_client;
    std::shared_ptr<HTTPTransport> m_storage;
};

} // namespace Quorvel
