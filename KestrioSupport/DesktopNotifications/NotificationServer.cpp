/*
 * Talks to the desktop's notification service over D-Bus without blocking. notify sends the call
 * and returns; a watcher later hands the id, or none on an error or timeout, to the caller's
 * callback. Clicks and closings arrive as D-Bus signals on the two private slots, which emit them
 * again as Qt signals.
 */
#include "DesktopNotifications/NotificationServer.h"

#include "Session/AppLog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

#include <utility>

namespace Kestrio {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The program's desktop entry and name, as the desktop knows them.
const QString desktopEntry = QStringLiteral("kestrio-support");
const QString applicationName = QStringLiteral("Kestrio Support");
// Longer than any server takes to answer, short enough that a hung one cannot pile up calls.
constexpr int answerTimeoutMs = 5000;

} // namespace

NotificationServer::NotificationServer(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus))
{
    // Slots are given by name here, so the signatures in SLOT() must match the declared slots; the
    // compiler does not catch a mismatch.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

void NotificationServer::notify(const Request &request, Shown shown)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The server finds the program's name and icon through its desktop entry.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry}};
    // Order and types must fit the signature of Notify, hence the explicit qint32; -1 leaves the
    // time on screen to the server.
    call << applicationName << request.replacesId << QString() << request.summary << request.body
         << QStringList{QString::fromLatin1(defaultAction), QString()} << hints << qint32{-1};
    // Being a child of this object, the watcher is destroyed with it, and the callback is then not
    // called.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, answerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, shown = std::move(shown)](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    if (!std::exchange(m_loggedFailure, true))
                        AppLog::push.info(QStringLiteral("無法顯示桌面通知：") + reply.error().message());
                    shown(std::nullopt);
                    return;
                }
                m_loggedFailure = false;
                shown(reply.value());
            });
}

// Ids are passed on unfiltered, so a receiver must check that it knows them, as DesktopNotifier
// does.
void NotificationServer::onActionInvoked(uint id, const QString &action)
{
    emit actionInvoked(id, action);
}

void NotificationServer::onNotificationClosed(uint id, uint)
{
    emit closed(id);
}

} // namespace Kestrio
