#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Kestrio {

//! Keeps one running program per user: the first start listens on a local socket in the user's
//! runtime folder; a later start hands its add-server links to it and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    //! The socket's name for this user's program.
    [[nodiscard]] static QString defaultName();
    //! The links among the program's arguments that it acts on ("kestrio:" links).
    [[nodiscard]] static QList<QUrl> linksIn(const QStringList &arguments);

    explicit SingleInstance(QString name = defaultName(), QObject *parent = nullptr);

    //! Becomes the running instance; false when another one already answers on the socket.
    [[nodiscard]] bool listen();
    //! Hands the links to the running instance; false when none took them.
    [[nodiscard]] bool forward(const QList<QUrl> &links, int timeoutMs = 3000) const;

signals:
    //! A later start handed on this link.
    void linkReceived(const QUrl &link);

private:
    void acceptConnections();
    void readLinks(QLocalSocket &socket);

    QString m_name;
    QLocalServer m_server;
};

} // namespace Kestrio
