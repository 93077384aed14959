/*
 * Answers a request for a video's preview from the finished cache, from a read already running for
 * the same address, or from a new read through m_makePreview. The shared instance reads by way of
 * the media store, whose local file is opened for a frame and a duration. clear raises
 * m_generation, which tells a starter still waiting that its result is out of date.
 */
#include "Media/VideoPreviewCache.h"

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Media/MediaFileStore.h"
#include "Media/MediaReading.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include <QPointer>

namespace Kestrio {

namespace {

QCoro::Task<std::optional<VideoPreviewCache::Preview>> readPreview(QPointer<MediaFileStore> files, QUrl url,
                                                                   qint64 declaredSize)
{
    // The reader holds a guarded pointer, so a store that has gone gives no preview instead of a
    // dangling access.
    if (!files)
        co_return std::nullopt;
    const std::optional<QString> local = co_await files->localFile(url, declaredSize, MediaFileStore::Kind::video);
    if (!local)
        co_return std::nullopt;
    const MediaReading::Result read = co_await MediaReading::read(*local, true);
    VideoPreviewCache::Preview preview{read.frame, Quorvel::AttachmentMedia::usableDuration(read.duration)};
    // One of the two is enough: no frame but a duration of 12.5 s is still a preview.
    if (preview.image.isNull() && !preview.duration)
        co_return std::nullopt;
    co_return preview;
}

} // namespace

VideoPreviewCache &VideoPreviewCache::shared()
{
    // Made on the first call and never deleted, so no static destructor runs for it at exit. The
    // reset connection is made in the same initialiser, hence once.
    static auto *cache = [] {
        auto *made = new VideoPreviewCache(reader(MediaFileStore::shared()));
        QObject::connect(&AttachmentDownloadRegistry::shared(), &AttachmentDownloadRegistry::didReset, made,
                         &VideoPreviewCache::clear);
        return made;
    }();
    return *cache;
}

VideoPreviewCache::MakePreview VideoPreviewCache::reader(MediaFileStore &files)
{
    return [files = QPointer(&files)](QUrl url, qint64 declaredSize) {
        return readPreview(files, std::move(url), declaredSize);
    };
}

VideoPreviewCache::VideoPreviewCache(MakePreview makePreview, QObject *parent)
    : QObject(parent), m_makePreview(std::move(makePreview))
{
}

std::optional<VideoPreviewCache::Preview> VideoPreviewCache::cachedPreview(const QUrl &url) const
{
    if (const Preview *cached = m_cache.object(url))
        return *cached;
    return std::nullopt;
}

QCoro::Task<std::optional<VideoPreviewCache::Preview>> VideoPreviewCache::preview(QUrl url, qint64 declaredSize)
{
    if (std::optional<Preview> cached = cachedPreview(url))
        co_return cached;
    if (const auto running = m_inFlight.constFind(url); running != m_inFlight.cend()) {
        // A joiner takes the starter's result as it is; the starter alone keeps it. A copy, not a
        // reference: the table may change while this waits.
        const Quorvel::SharedTask<std::optional<Preview>> joined // NOLINT(performance-unnecessary-copy-initialization)
            = *running;
        std::optional<Preview> shared;
        try {
            shared = co_await joined.result();
        } catch (...) {
            shared.reset();
        }
        co_return shared;
    }
    const Quorvel::SharedTask<std::optional<Preview>> task(m_makePreview(url, declaredSize));
    // Entered before the wait below, so a second request for the address joins this read.
    m_inFlight.insert(url, task);
    const quint64 generation = m_generation;
    const QPointer<VideoPreviewCache> self(this);
    std::optional<Preview> made;
    try {
        made = co_await task.result();
    } catch (...) {
        // A clear abandoned it.
        made.reset();
    }
    // If the generation was 3 at the start and a clear made it 4, the result is dropped. The
    // tables are left alone too, as the entry under this address may by now belong to a newer
    // read.
    if (!self || generation != m_generation)
        co_return std::nullopt;
    m_inFlight.remove(url);
    // QCache takes ownership of the pointer. Each entry has the default cost of 1, so the capacity
    // counts previews.
    if (made)
        m_cache.insert(url, new Preview(*made));
    co_return made;
}

void VideoPreviewCache::clear()
{
    ++m_generation;
    m_cache.clear();
    // The reads themselves stop with the media store's fetches, which the same reset stops.
    m_inFlight.clear();
}

} // namespace Kestrio
