#include "Attachments/ImageBodyCache.h"

#include <QMutexLocker>

namespace Kestrio {

ImageBodyCache::ImageBodyCache(qint64 capacityBytes) : m_bodies(capacityBytes)
{
}

std::optional<ImageBodyCache::Body> ImageBodyCache::find(const QUrl &url) const
{
    const QMutexLocker lock(&m_mutex);
    if (const Body *body = m_bodies.object(url))
        return *body;
    return std::nullopt;
}

void ImageBodyCache::insert(const QUrl &url, const Body &body)
{
    const QMutexLocker lock(&m_mutex);
    // QCache drops (and deletes) a body over its whole capacity at once.
    m_bodies.insert(url, new Body(body), std::max<qsizetype>(1, body.data.size()));
}

} // namespace Kestrio
