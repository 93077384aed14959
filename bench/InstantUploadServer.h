/*
 * Stands in for an upload backend without touching the network, choosing each answer from the end
 * of the request's URL path alone, whatever its method, headers or body. The ticket and the
 * confirmation carry the same fixed file id, so concurrent uploads cannot be told apart by it.
 */
#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"

#include <QCoroTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

//! Answers the ticket, the transfer and the confirmation at once, as a server on the same machine would.
class InstantUploadServer final : public Quorvel::HTTPTransport {
public:
    QCoro::Task<Quorvel::HTTPResponse> send(Quorvel::HTTPRequest request, std::stop_token) override
    {
        using namespace Qt::Literals::StringLiterals;
        // Even a zero-length timer suspends the coroutine, so the answer arrives on a later turn
        // of the event loop, which must be running.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        const QString path = request.url.path();
        if (path.endsWith(u"/api/v1/upload"))
            co_return json(201,
                           {{u"file_id"_s, u"f"_s},
                            {u"public_url"_s, u"https://files.example.com/f"_s},
                            {u"upload"_s, QJsonObject{{u"url"_s, u"https://storage.example.com/f"_s}}}});
        if (path.endsWith(u"/confirm"))
            co_return json(200,
                           {{u"file_id"_s, u"f"_s},
                            {u"public_url"_s, u"https://files.example.com/f"_s},
                            {u"file_name"_s, u"photo.jpg"_s},
                            {u"content_type"_s, u"image/jpeg"_s},
                            {u"size_bytes"_s, 1}});
        // Whatever matches neither ending lands here, including a transfer to the storage URL the
        // ticket hands out.
        co_return Quorvel::HTTPResponse{.statusCode = 200, .headers = {}, .body = {}};
    }

private:
    static Quorvel::HTTPResponse json(int status, const QJsonObject &body)
    {
        return {.statusCode = status, .headers = {}, .body = QJsonDocument(body).toJson(QJsonDocument::Compact)};
    }
};
