/*
 * Turns logind's sleep signal on the system bus and Qt's reachability changes into this object's
 * own signals, with m_online holding the last known reachability so that only a return to Online
 * is announced.
 */
#include "Realtime/SystemLifecycle.h"

#include <QDBusConnection>
#include <QNetworkInformation>

namespace Kestrio {

SystemLifecycle::SystemLifecycle(QObject *parent) : QObject(parent)
{
}

void SystemLifecycle::watchSystem()
{
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
                                         QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    QNetworkInformation *network = QNetworkInformation::instance();
    // Taken before any change is reported, so a program that starts online does not announce a
    // regained network.
    m_online = network->reachability() == QNetworkInformation::Reachability::Online;
    connect(network, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                const bool online = reachability == QNetworkInformation::Reachability::Online;
                // A change from Local to Online counts as regained, since m_online is false for
                // everything but Online.
                if (online && !m_online)
                    emit networkRegained();
                m_online = online;
            });
}

void SystemLifecycle::prepareForSleep(bool sleeping)
{
    if (sleeping)
        emit suspending();
    else
        emit resumed();
}

} // namespace Kestrio
