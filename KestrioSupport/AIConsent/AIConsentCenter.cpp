/*
 * Puts the stored consent answer in front of the screens. A change goes to the store first and is
 * then read back, so the signal fires when the stored answer differs from the one last shown, not
 * on every call. Opening the privacy page touches none of this.
 */
#include "AIConsent/AIConsentCenter.h"

#include "Controls/AppLinks.h"
#include "Controls/SharedForQml.h"
#include "QuorvelKit/Networking/AIConsentStore.h"

#include <QUrl>

namespace Kestrio {

AIConsentCenter &AIConsentCenter::shared()
{
    static auto *center = new AIConsentCenter(Quorvel::AIConsentStore::shared()); // lives as long as the process
    return *center;
}

AIConsentCenter *AIConsentCenter::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

AIConsentCenter::AIConsentCenter(std::shared_ptr<Quorvel::AIConsentStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_isGranted(m_store->isGranted())
{
}

void AIConsentCenter::setGranted(bool granted)
{
    if (granted)
        m_store->grant();
    else
        m_store->revoke();
    reread();
}

void AIConsentCenter::openPrivacyDetails()
{
    const QUrl address = AppLinks::appPrivacy();
    const QString scheme = address.scheme().toLower();
    // The scheme was lowered above, so "HTTPS" passes; an empty address has no scheme and stops
    // here.
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return;
    AppLinks::openExternalLink(address);
}

void AIConsentCenter::reread()
{
    const bool granted = m_store->isGranted();
    if (granted == m_isGranted)
        return;
    m_isGranted = granted;
    emit isGrantedChanged();
}

} // namespace Kestrio
