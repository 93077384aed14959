#include "Shell/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace Kestrio {

namespace {

constexpr QLatin1String linkScheme("kestrio");
// A forwarded message is a few links; anything longer is not ours.
constexpr qint64 largestMessage = qint64(64) * 1024;

bool isOurLink(const QUrl &url)
{
    return url.isValid() && url.scheme().compare(linkScheme, Qt::CaseInsensitive) == 0;
}

} // namespace

QString SingleInstance::defaultName()
{
    // The runtime folder belongs to the user alone (mode 0700), unlike the shared socket folder.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QStringLiteral("kestrio-support-") + qEnvironmentVariable("USER");
    return QDir(runtime).filePath(QStringLiteral("kestrio-support.socket"));
}

QList<QUrl> SingleInstance::linksIn(const QStringList &arguments)
{
    QList<QUrl> links;
    for (const QString &argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        if (isOurLink(url))
            links.append(url);
    }
    return links;
}

SingleInstance::SingleInstance(QString name, QObject *parent) : QObject(parent), m_name(std::move(name))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

bool SingleInstance::listen()
{
    // Asked first: listening would replace the running instance's socket file with ours.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(500))
        return false;
    // A socket nobody answers on was left by a program that ended without closing it.
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

bool SingleInstance::forward(const QList<QUrl> &links, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray message;
    for (const QUrl &link : links)
        message += link.toEncoded() + '\n';
    socket.write(message);
    const bool written = socket.waitForBytesWritten(timeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return written;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readLinks(*socket); });
        // A short message may arrive together with the end of the connection.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readLinks(*socket);
            socket->deleteLater();
        });
    }
}

void SingleInstance::readLinks(QLocalSocket &socket)
{
    while (socket.canReadLine()) {
        const QUrl url = QUrl::fromEncoded(socket.readLine().trimmed(), QUrl::StrictMode);
        if (isOurLink(url))
            emit linkReceived(url);
    }
    if (socket.bytesAvailable() > largestMessage)
        socket.abort();
}

} // namespace Kestrio
