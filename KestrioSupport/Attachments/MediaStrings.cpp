#include "Attachments/MediaStrings.h"

namespace Kestrio::MediaStrings {

QString attachmentFallbackName()
{
    //: Fallback name of an attachment without a file name
    //% "Attachment"
    return qtTrId("media.attachment");
}

QString externalTapToLoad()
{
    //: Placeholder for an attachment hosted outside the workspace storage
    //% "External file · Click to load"
    return qtTrId("media.external.tapToLoad");
}

QString externalSource(const QString &host)
{
    //: Second line on an external attachment card. %1 = host name
    //% "From %1"
    return qtTrId("media.external.source").arg(host);
}

QString externalA11y(const QString &fileName, const QString &host)
{
    //: Screen-reader label of an external attachment card. %1 = file name, %2 = host name
    //% "External file %1 from %2. Click to load."
    return qtTrId("media.external.a11y").arg(fileName.isEmpty() ? attachmentFallbackName() : fileName, host);
}

QString externalOpenMessage(const QString &host)
{
    //: Confirmation message before opening an external attachment. %1 = full host name
    //% "This file is hosted on %1, outside your workspace’s file storage. Only open it if you trust this site."
    return qtTrId("media.external.openMessage").arg(host);
}

} // namespace Kestrio::MediaStrings
