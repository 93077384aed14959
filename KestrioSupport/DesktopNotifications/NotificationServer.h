#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace Kestrio {

//! The desktop's notification server (org.freedesktop.Notifications on the session bus): shows and
//! replaces notifications without waiting for the server, and reports which one the agent clicked
//! and which ones went away. Main thread only.
class NotificationServer : public QObject {
    Q_OBJECT

public:
    //! One notification as the server takes it.
    struct Request {
        //! The notification it takes the place of; 0 for a new one.
        uint replacesId = 0;
        //! Plain text.
        QString summary;
        //! May be read as markup by the server: escaped by the caller.
        QString body;
    };
    //! The server's id of the notification shown; none when no server took it.
    using Shown = std::function<void(std::optional<uint> id)>;

    //! The action a click on the notification itself invokes.
    static constexpr auto defaultAction = "default";

    explicit NotificationServer(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    //! Asks the server to show the notification, carrying a default action and this program's
    //! desktop entry; `shown` hears the answer later, and not once this object is gone.
    void notify(const Request &request, Shown shown);

signals:
    //! The agent invoked an action of a notification this program showed (`defaultAction` for a click).
    void actionInvoked(uint id, const QString &action);
    //! The notification is gone from the screen, however it went.
    void closed(uint id);

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    //! A failure is logged once, until a notification shows again.
    bool m_loggedFailure = false;
};

} // namespace Kestrio
