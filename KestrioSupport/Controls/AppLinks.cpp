#include "Controls/AppLinks.h"

#include "QuorvelKit/Localization/AppWebLinks.h"

#include <QDesktopServices>

namespace Kestrio {

QUrl AppLinks::termsOfService()
{
    return Quorvel::AppWebLinks::terms();
}

QUrl AppLinks::privacyPolicy()
{
    return Quorvel::AppWebLinks::privacy();
}

QUrl AppLinks::appPrivacy()
{
    return Quorvel::AppWebLinks::appPrivacy();
}

QUrl AppLinks::contactSupport()
{
    return Quorvel::AppWebLinks::contact();
}

bool AppLinks::openExternalLink(const QUrl &url)
{
    // Only these schemes are ever opened: a link in a visitor's text must not start another program.
    const QString scheme = url.scheme().toLower();
    if (scheme != u"https" && scheme != u"http" && scheme != u"mailto" && scheme != u"tel")
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace Kestrio
