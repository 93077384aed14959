/*
 * Sets the backend variable at most once per process, through a static's initialiser, and keeps a
 * value already set.
 */
#include "Media/MediaBackend.h"

#include <QByteArray>
#include <QtGlobal>

namespace Kestrio {

void MediaBackend::pin()
{
    static const bool pinned = [] {
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("gstreamer"));
        return true;
    }();
    (void)pinned;
}

} // namespace Kestrio
