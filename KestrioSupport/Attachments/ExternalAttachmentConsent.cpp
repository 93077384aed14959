/*
 * Keeps a set of agreed addresses and signals only real changes: an address agreed to twice, or a
 * reset of an empty set, stays silent.
 */
#include "Attachments/ExternalAttachmentConsent.h"

#include "Attachments/AttachmentDownloadRegistry.h"

namespace Kestrio {

ExternalAttachmentConsent &ExternalAttachmentConsent::shared()
{
    // Never deleted, so it has no part in the destruction of statics at exit.
    static auto *consent = new ExternalAttachmentConsent(AttachmentDownloadRegistry::shared());
    return *consent;
}

ExternalAttachmentConsent::ExternalAttachmentConsent(AttachmentDownloadRegistry &registry, QObject *parent)
    : QObject(parent)
{
    connect(&registry, &AttachmentDownloadRegistry::didReset, this, &ExternalAttachmentConsent::forgetAll);
}

void ExternalAttachmentConsent::allow(const QUrl &url)
{
    if (!url.isValid() || m_allowed.contains(url))
        return;
    m_allowed.insert(url);
    emit allowedChanged();
}

void ExternalAttachmentConsent::forgetAll()
{
    if (m_allowed.isEmpty())
        return;
    m_allowed.clear();
    emit allowedChanged();
}

} // namespace Kestrio
