/*
 * Carries out an attachment upload in three steps: ask the server for a ticket, send the bytes to
 * the storage address in it, then have the server confirm the file. The public methods are not
 * coroutines themselves; they copy the members and move the arguments into static coroutines,
 * whose frames own what they need, so the UploadAPI object may go away while one is suspended.
 * uploadWith chains the steps and notes each success in a shared UploadStage, so a later call with
 * the same stage can resume.
 */
#include "QuorvelKit/Attachments/UploadAPI.h"

#include "QuorvelKit/Attachments/UploadPolicy.h"
#include "QuorvelKit/Networking/OrderedJSONWriter.h"
#include "QuorvelKit/Networking/URLPath.h"
#include "QuorvelKit/Networking/UploadProgressTransport.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

constexpr qsizetype storageMessageLength = 300; // characters

QString firstCharacters(const QString &text, qsizetype count)
{
    // Counting by grapheme keeps a surrogate pair or a combined emoji whole where the text is cut.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // toNextBoundary gives -1 once the end is reached, so a shorter text comes back whole: with a
    // count of 3, "ab" stays "ab" and "abcd" becomes "abc".
    for (qsizetype taken = 0; taken < count; ++taken) {
        if (characters.toNextBoundary() < 0)
            return text;
    }
    return text.left(characters.position());
}

} // namespace

UploadAPI::UploadAPI(APIClient client, std::shared_ptr<HTTPTransport> storage)
    : m_client(std::move(client)), m_storage(std::move(storage))
{
}

QCoro::Task<UploadTicket> UploadAPI::ticket(QString fileName, QString contentType, qint64 sizeBytes,
                                            std::optional<QString> conversationId, std::stop_token stop) const
{
    return ticketWith(m_client, std::move(fileName), std::move(contentType), sizeBytes, std::move(conversationId),
                      std::move(stop));
}

QCoro::Task<> UploadAPI::putObject(QByteArray data, UploadTicket ticket, Progress onProgress,
                                   std::stop_token stop) const
{
    return putWith(m_storage, std::move(data), std::move(ticket), std::move(onProgress), std::move(stop));
}

QCoro::Task<ConfirmedUpload> UploadAPI::confirm(QString fileId, std::stop_token stop) const
{
    return confirmWith(m_client, std::move(fileId), std::move(stop));
}

QCoro::Task<Attachment> UploadAPI::upload(QByteArray data, QString fileName, QString contentType,
                                          std::optional<QString> conversationId, Progress onProgress,
                                          std::shared_ptr<UploadStage> stage, std::stop_token stop) const
{
    // uploadWith dereferences the stage without a check, so a missing one is replaced by a new one
    // that lasts only for this call.
    return uploadWith(*this, std::move(data), std::move(fileName), std::move(contentType), std::move(conversationId),
                      std::move(onProgress), stage ? std::move(stage) : std::make_shared<UploadStage>(),
                      std::move(stop));
}

QCoro::Task<UploadTicket> UploadAPI::ticketWith(APIClient client, QString fileName, QString contentType,
                                                qint64 sizeBytes, std::optional<QString> conversationId,
                                                std::stop_token stop)
{
    // An Ok verdict has no message and lets the request go ahead. The throw happens inside a
    // coroutine, so the caller sees it when awaiting the task, not at the call.
    if (const std::optional<QString> refusal
        = UploadPolicy::rejectionMessage(UploadPolicy::check(contentType, sizeBytes), fileName))
        throw QuorvelError(QuorvelError::Validation{std::nullopt, *refusal});
    Endpoint endpoint{
        .method = u"POST"_s,
        .path = u"api/v1/upload"_s,
        .query = {},
        .body = OrderedJSONWriter()
                    .set(u"fileName", fileName)
                    .set(u"contentType", contentType)
                    .set(u"sizeBytes", sizeBytes)
                    .set(u"conversationId", conversationId)
                    .toJson(),
        .expectedStatus = 201,
        .contentType = std::nullopt,
    };
    UploadTicket::Wire wire = co_await client.sendDecoding<UploadTicket::Wire>(std::move(endpoint), std::move(stop));
    co_return UploadTicket::fromWire(std::move(wire));
}

QCoro::Task<> UploadAPI::putWith(std::shared_ptr<HTTPTransport> transport, QByteArray data, UploadTicket ticket,
                                 Progress onProgress, std::stop_token stop)
{
    // Exactly the ticket's headers: the storage signed them, and the account's token stays home.
    HTTPRequest request{.method = ticket.method, .url = ticket.uploadURL, .headers = ticket.headers, .body = data};
    // Only a transport that also implements UploadProgressTransport can report bytes sent. With
    // any other, or without a callback, the same request goes through plain send and no fraction
    // is reported.
    auto *reporting = dynamic_cast<UploadProgressTransport *>(transport.get());
    HTTPResponse response;
    if (reporting && onProgress) {
        auto progress = [onProgress = std::move(onProgress)](qint64 sent, qint64 total) {
            // A total below 1 gives no usable fraction and would divide by zero, so that report is
            // dropped; 512 of 1024 is passed on as 0.5.
            if (total >= 1)
                onProgress(double(sent) / double(total));
        };
        response = co_await reporting->upload(std::move(request), std::move(progress), std::move(stop));
    } else {
        response = co_await transport->send(std::move(request), std::move(stop));
    }
    if (!response.isSuccess())
        throw QuorvelError(
            QuorvelError::Unexpected{response.statusCode, storageRejectionMessage(response.statusCode, response.body)});
}

QCoro::Task<ConfirmedUpload> UploadAPI::confirmWith(APIClient client, QString fileId, std::stop_token stop)
{
    Endpoint endpoint{
        .method = u"POST"_s,
        .path = u"api/v1/upload/"_s + URLPath::segment(fileId) + u"/confirm"_s,
        .query = {},
        .body = std::nullopt,
        .expectedStatus = 200,
        .contentType = std::nullopt,
    };
    try {
        ConfirmedUpload confirmed = co_await client.sendDecoding<ConfirmedUpload>(std::move(endpoint), std::move(stop));
        co_return confirmed;
    } catch (const QuorvelError &error) {
        // The server words a file too large for storage as 413, which the pipeline leaves unexpected.
        const auto *unexpected = error.as<QuorvelError::Unexpected>();
        // Only a 413 is translated; any other error, such as a 500, is rethrown unchanged.
        if (!unexpected || unexpected->status != 413)
            throw;
        throw QuorvelError(QuorvelError::Validation{std::nullopt, unexpected->message});
    }
}

QCoro::Task<Attachment> UploadAPI::uploadWith(UploadAPI api, QByteArray data, QString fileName, QString contentType,
                                              std::optional<QString> conversationId, Progress onProgress,
                                              std::shared_ptr<UploadStage> stage, std::stop_token stop)
{
    // When an earlier call with this stage already stored the bytes, both the ticket and the
    // transfer are skipped, and the data, name and type passed now go unused.
    if (!stage->stored) {
        std::optional<UploadTicket> ticket = stage->usableTicket();
        if (!ticket) {
            const qint64 size = data.size();
            UploadTicket fresh = co_await ticketWith(api.m_client, std::move(fileName), std::move(contentType), size,
                                                     std::move(conversationId), stop);
            // Noted before the transfer starts, so that if the transfer fails the next call with
            // this stage finds the ticket and may reuse it.
            stage->begin(fresh);
            ticket = std::move(fresh);
        }
        // Stays empty when the caller wants no progress, which makes putWith take the plain send
        // path. Wrapping an empty callback would hide that and throw on the first report.
        Progress transferProgress;
        if (onProgress) {
            // onProgress is copied, not moved, because it is needed again after the confirmation.
            // The cap keeps the transfer within its share: 0.5 is reported as 0.475, and anything
            // from 1.0 up as 0.95.
            transferProgress
                = [onProgress](double fraction) { onProgress(std::min(fraction, 1.0) * putProgressCeiling); };
        }
        co_await putWith(api.m_storage, std::move(data), *ticket, std::move(transferProgress), stop);
        // Reached only when putWith returned without throwing; after a failure or a stop the flag
        // stays false and the next call sends the bytes again.
        stage->stored = true;
    }
    // Read from the stage because the local ticket does not exist when the transfer was skipped. A
    // stage marked as stored must therefore still hold its ticket.
    const QString fileId = stage->ticket->fileId;
    const ConfirmedUpload confirmed = co_await confirmWith(api.m_client, fileId, std::move(stop));
    if (onProgress)
        onProgress(1.0);
    // Built from what the server confirmed, not from the caller's arguments, so the reply carries
    // the server's own name, type and size.
    co_return Attachment{
        .fileId = confirmed.fileId,
        .url = confirmed.publicUrl,
        .name = confirmed.fileName,
        .mimeType = confirmed.contentType,
        .size = confirmed.sizeBytes,
        .thumbnailUrl = std::nullopt,
    };
}

QString UploadAPI::storageRejectionMessage(int status, const QByteArray &body)
{
    // The decoding takes place when the result is converted to QString, so hasError must be asked
    // after that. A body that is not valid UTF-8 leaves just the sentence with the status.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = QString(decoder.decode(body)).trimmed();
    QString head = u"存储服务拒绝了这次上传（HTTP "_s + QString::number(status) + u"）"_s;
    if (decoder.hasError() || text.isEmpty())
        return head;
    return head + u"："_s + firstCharacters(text, storageMessageLength);
}

} // namespace Quorvel
