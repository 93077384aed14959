#pragma once

#include "AccountTestSupport.h"
#include "ScriptedAccountClient.h"
#include "ScriptedHTTPTransport.h"

#include "Attachments/AttachmentSourceError.h"
#include "Attachments/PendingSource.h"
#include "QuorvelKit/Attachments/UploadAPI.h"
#include "QuorvelKit/Networking/UploadProgressTransport.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QJsonDocument>
#include <QJsonObject>

//! Sources and a transport whose steps the test lets go one at a time, for the attachment tray.
namespace AttachmentTest {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Kestrio::ImagePayload;
using Kestrio::PendingSource;
using Kestrio::Testing::ScriptedHTTPTransport;
using Quorvel::HTTPResponse;

//! Opens the preparations and transfers that wait on it.
class Gate final : public QObject {
    Q_OBJECT

public:
    void open() { emit opened(); }

signals:
    void opened();
};

//! The scripted transport; while `holdTransfers` is set, each transfer waits for the gate (`held`
//! counts those waiting). Keeps the last transfer's progress function, for reports the test makes itself.
class HoldingTransport final : public Quorvel::HTTPTransport, public Quorvel::UploadProgressTransport {
public:
    ScriptedHTTPTransport scripted;
    Gate gate;
    bool holdTransfers = false;
    int held = 0;
    UploadProgress progress;

    QCoro::Task<HTTPResponse> send(Quorvel::HTTPRequest request, std::stop_token stop = {}) override
    {
        return scripted.send(std::move(request), std::move(stop));
    }
    QCoro::Task<HTTPResponse> upload(Quorvel::HTTPRequest request, UploadProgress onProgress,
                                     std::stop_token stop = {}) override
    {
        progress = std::move(onProgress);
        return transfer(this, std::move(request), std::move(stop));
    }

private:
    static QCoro::Task<HTTPResponse> transfer(HoldingTransport *self, Quorvel::HTTPRequest request,
                                              std::stop_token stop)
    {
        if (self->holdTransfers) {
            ++self->held;
            co_await qCoro(&self->gate, &Gate::opened);
            --self->held;
        }
        HTTPResponse response = co_await self->scripted.send(std::move(request), std::move(stop));
        co_return response;
    }
};

inline QCoro::Task<PendingSource::Prepared> preparedAfterGate(Gate *gate, ImagePayload payload)
{
    if (gate)
        co_await qCoro(gate, &Gate::opened);
    else
        co_await QCoro::sleepFor(0ms);
    co_return PendingSource::Prepared{.payload = std::move(payload), .preview = {}};
}

inline QCoro::Task<PendingSource::Prepared> failing(QString message)
{
    co_await QCoro::sleepFor(0ms);
    throw Kestrio::AttachmentSourceError(message);
}

inline PendingSource source(const QString &name, Gate *gate = nullptr)
{
    const ImagePayload payload{"bytes of " + name.toUtf8(), name, u"application/pdf"_s};
    return PendingSource{.name = name, .prepare = [gate, payload] { return preparedAfterGate(gate, payload); }};
}

inline PendingSource broken(const QString &name)
{
    return PendingSource{.name = name, .prepare = [name] { return failing(u"Couldn’t read “"_s + name + u"”."_s); }};
}

inline QList<PendingSource> broken(int count)
{
    QList<PendingSource> sources;
    for (int index = 0; index < count; ++index)
        sources.append(broken(u"f%1.pdf"_s.arg(index)));
    return sources;
}

inline HTTPResponse answer(int status, const QByteArray &body = {})
{
    return HTTPResponse{.statusCode = status, .headers = {}, .body = body};
}

inline QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

//! A ticket to upload to the storage.
inline void enqueueTicket(ScriptedHTTPTransport &transport, const QString &fileId)
{
    transport.enqueue(
        answer(201,
               json({{u"file_id"_s, fileId},
                     {u"public_url"_s, u"https://files.example.com/"_s + fileId},
                     {u"upload"_s, QJsonObject{{u"url"_s, u"https://storage.example.com/"_s + fileId}}}})));
}

//! The confirmation of a stored file.
inline void enqueueConfirmation(ScriptedHTTPTransport &transport, const QString &fileId)
{
    transport.enqueue(answer(200,
                             json({{u"file_id"_s, fileId},
                                   {u"public_url"_s, u"https://files.example.com/"_s + fileId},
                                   {u"file_name"_s, fileId + u".pdf"_s},
                                   {u"content_type"_s, u"application/pdf"_s},
                                   {u"size_bytes"_s, 10}})));
}

//! The ticket, transfer and confirmation of one upload that goes well.
inline void enqueueUpload(ScriptedHTTPTransport &transport, const QString &fileId)
{
    enqueueTicket(transport, fileId);
    transport.enqueue(answer(200));
    enqueueConfirmation(transport, fileId);
}

//! The upload client of a signed-in account over the transport.
inline Quorvel::UploadAPI uploadOver(const std::shared_ptr<Quorvel::HTTPTransport> &transport)
{
    return Quorvel::UploadAPI(Kestrio::Testing::scriptedAccountClient(transport, AccountTest::at(2)), transport);
}

} // namespace AttachmentTest
