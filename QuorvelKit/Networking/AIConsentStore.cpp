#include "QuorvelKit/Networking/AIConsentStore.h"

#include <QSettings>

namespace Quorvel {

const std::shared_ptr<AIConsentStore> &AIConsentStore::shared()
{
    static const auto store = std::make_shared<AIConsentStore>(std::make_shared<QSettings>());
    return store;
}

AIConsentStore::AIConsentStore(std::shared_ptr<QSettings> settings, QString key)
    : m_settings(std::move(settings)), m_key(std::move(key))
{
}

bool AIConsentStore::isGranted() const
{
    // Anything that does not read as an integer counts as no consent.
    return m_settings->value(m_key).toInt() > 0;
}

void AIConsentStore::grant()
{
    m_settings->setValue(m_key, currentVersion);
}

void AIConsentStore::revoke()
{
    m_settings->remove(m_key);
}

} // namespace Quorvel
