#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

namespace Kestrio::Testing {

//! A notification server on the test's own bus, on a connection of its own so that calls and
//! signals travel through the bus as the desktop's would: records each Notify, keeps which
//! notifications are on screen, and clicks or closes one on request.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString appName;
        uint replacesId = 0;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        //! The id it answered with.
        uint id = 0;
    };

    FakeNotificationService() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) { }
    ~FakeNotificationService() override
    {
        m_bus.unregisterService(service);
        m_bus.unregisterObject(path);
        QDBusConnection::disconnectFromBus(connectionName);
    }

    bool publish()
    {
        return m_bus.isConnected() && m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots)
            && m_bus.registerService(service);
    }

    [[nodiscard]] const QList<Call> &calls() const { return m_calls; }
    //! The ids of the notifications on screen.
    [[nodiscard]] const QSet<uint> &onScreen() const { return m_onScreen; }

    void click(uint id) { emitSignal(QStringLiteral("ActionInvoked"), {id, QStringLiteral("default")}); }
    void close(uint id)
    {
        m_onScreen.remove(id);
        emitSignal(QStringLiteral("NotificationClosed"), {id, 2U});
    }

public slots:
    // NOLINTNEXTLINE(readability-identifier-naming): the interface's own name
    uint Notify(const QString &appName, uint replacesId, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int)
    {
        const uint id = replacesId != 0 && m_onScreen.contains(replacesId) ? replacesId : ++m_lastId;
        m_onScreen.insert(id);
        m_calls.append({appName, replacesId, summary, body, actions, hints, id});
        return id;
    }

private:
    void emitSignal(const QString &name, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(path, service, name);
        message.setArguments(arguments);
        m_bus.send(message);
    }

    static constexpr auto connectionName = "fake-notification-service";
    inline static const QString service = QStringLiteral("org.freedesktop.Notifications");
    inline static const QString path = QStringLiteral("/org/freedesktop/Notifications");
    QDBusConnection m_bus;
    QList<Call> m_calls;
    QSet<uint> m_onScreen;
    uint m_lastId = 0;
};

} // namespace Kestrio::Testing
