/*
 * Holds an address with the function that opens it, and words the question by the address's
 * display host.
 */
#include "Attachments/ExternalOpenRequest.h"

#include "Attachments/MediaStrings.h"
#include "QuorvelKit/Attachments/AttachmentURLPolicy.h"

#include <utility>

namespace Kestrio {

ExternalOpenRequest::ExternalOpenRequest(QUrl url, FileLauncher::OpenURL openURL, QObject *parent)
    : QObject(parent), m_url(std::move(url)), m_openURL(std::move(openURL))
{
}

QString ExternalOpenRequest::message() const
{
    return MediaStrings::externalOpenMessage(Quorvel::AttachmentURLPolicy::displayHost(m_url));
}

void ExternalOpenRequest::confirm()
{
    if (!m_openURL)
        return;
    // Emptied before the call, so even a confirm made during it does nothing.
    std::exchange(m_openURL, {})(m_url);
}

} // namespace Kestrio
