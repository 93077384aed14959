/*
 * Turns a loosely written host name into a host key by running it through the API-base rules as an
 * https address.
 */
#include "QuorvelKit/Accounts/RelatedHostKey.h"

#include "QuorvelKit/Networking/ServerHostKey.h"
#include "QuorvelKit/Networking/ServerProfile.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

std::optional<QString> relatedHostKey(const QString &host)
{
    const QString trimmed = host.trimmed();
    // Checked before the scheme is added, since "/" would start a path and "@" would end
    // credentials there.
    if (trimmed.isEmpty() || trimmed.contains(u'/') || trimmed.contains(u'@'))
        return std::nullopt;
    const std::variant<QUrl, ServerAddressError> url = ServerProfile::normalizedAPIBaseURL(u"https://"_s + trimmed);
    if (!std::holds_alternative<QUrl>(url))
        return std::nullopt;
    return serverHostKey(std::get<QUrl>(url));
}

} // namespace Quorvel
