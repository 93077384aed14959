#include "QuorvelKit/Networking/APIConfiguration.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::APIConfiguration {

const QUrl &defaultBaseURL()
{
    static const QUrl url(u"https://"_s + QLatin1String(KESTRIO_PRODUCT_API_HOST), QUrl::StrictMode);
    return url;
}

const QUrl &defaultSiteURL()
{
    static const QUrl url(u"https://"_s + QLatin1String(KESTRIO_PRODUCT_SITE_HOST), QUrl::StrictMode);
    return url;
}

} // namespace Quorvel::APIConfiguration
