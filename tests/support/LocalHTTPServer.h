#pragma once

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace AttachmentsTest {

//! What the server answers on a path: `start` (status line, headers and any body sent at once),
//! then `fed` bytes made as the client takes them (read from `feed` at their offset, or "x"s),
//! framed as chunks when `chunked`, then the connection closed, or left open and silent.
struct Answer {
    //! Bytes at an offset of the fed body; an empty piece ends the connection.
    using Feed = std::function<QByteArray(qint64 offset, qint64 count)>;

    QByteArray start;
    qint64 fed = 0;
    bool chunked = false;
    bool close = true;
    Feed feed = {};

    //! 200 with the body and its length.
    static Answer withLength(const QByteArray &body, const QByteArray &extraHeaders = {})
    {
        return {.start = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size())
                    + "\r\n" + extraHeaders + "\r\n" + body};
    }
    //! 200 with the body in chunks, without a length.
    static Answer inChunks(const QList<QByteArray> &pieces)
    {
        QByteArray start = "HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
        for (const QByteArray &piece : pieces)
            start += chunk(piece);
        return {.start = start + chunk({})};
    }
    //! The status with a short body.
    static Answer status(const QByteArray &statusLine, const QByteArray &extraHeaders = {})
    {
        return {.start = "HTTP/1.1 " + statusLine + "\r\nConnection: close\r\nContent-Length: 4\r\n" + extraHeaders
                    + "\r\nnope"};
    }
    //! 200 announcing `length` bytes; sends `sent` of them, then closes or goes silent.
    static Answer announcing(qint64 length, qint64 sent, bool close)
    {
        return {.start
                = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n",
                .fed = sent,
                .close = close};
    }
    //! 200 with the type and length of a body of `size` bytes read piece by piece from `feed`, which
    //! the server never holds whole.
    static Answer streamed(const QByteArray &contentType, qint64 size, Feed feed)
    {
        return {.start = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: " + contentType
                    + "\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n",
                .fed = size,
                .feed = std::move(feed)};
    }
    //! 200 with `size` bytes in chunks, without a length: a body that runs on as long as a client
    //! takes it, yet ends, so that a client that never stops reading fails its test rather than
    //! filling the disk.
    static Answer runningOn(qint64 size)
    {
        return {.start = "HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n",
                .fed = size,
                .chunked = true};
    }

    static QByteArray chunk(const QByteArray &piece)
    {
        return QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
};

//! A plain HTTP/1.1 server on 127.0.0.1 that answers each path as told (404 otherwise), makes the
//! bytes it feeds only as fast as the client takes them, and keeps the heads of the requests.
class LocalHTTPServer {
public:
    LocalHTTPServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    [[nodiscard]] bool isListening() const { return m_server.isListening(); }
    void answer(const QByteArray &path, const Answer &answer) { m_answers.insert(path, answer); }
    [[nodiscard]] QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    [[nodiscard]] int connections() const { return m_connections; }
    [[nodiscard]] const QList<QByteArray> &requests() const { return m_requests; }

private:
    static constexpr qint64 pieceSize = qint64{64} * 1024;
    // The most the server keeps waiting in its socket: it must not hold a large body either.
    static constexpr qint64 pendingMost = qint64{256} * 1024;

    void serve(QTcpSocket *socket)
    {
        ++m_connections;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const qsizetype headEnd = socket->peek(socket->bytesAvailable()).indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = socket->read(headEnd + 4);
            m_requests.append(head);
            const QByteArray path = head.split(' ').value(1);
            start(socket, m_answers.value(path, Answer::status("404 Not Found")));
        });
    }

    static void start(QTcpSocket *socket, const Answer &answer)
    {
        socket->write(answer.start);
        if (answer.fed == 0) {
            if (answer.close)
                socket->disconnectFromHost();
            return;
        }
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, answer, left = answer.fed]() mutable {
            if (left == 0)
                return;
            const QByteArray filler(pieceSize, 'x');
            while (left != 0 && socket->bytesToWrite() < pendingMost) {
                const qint64 size = std::min(left, pieceSize);
                const QByteArray piece = answer.feed ? answer.feed(answer.fed - left, size) : filler.first(size);
                if (piece.isEmpty()) {
                    socket->abort();
                    return;
                }
                socket->write(answer.chunked ? Answer::chunk(piece) : piece);
                left -= piece.size();
            }
            if (left != 0)
                return;
            if (answer.chunked)
                socket->write(Answer::chunk({}));
            if (answer.close)
                socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QList<QByteArray> m_requests;
    int m_connections = 0;
};

} // namespace AttachmentsTest
