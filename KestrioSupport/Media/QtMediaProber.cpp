/*
 * Chains two waits, first for the store's local copy and then for a reading without a frame, and
 * maps how they end to an outcome.
 */
#include "Media/QtMediaProber.h"

#include "Media/MediaFileStore.h"
#include "Media/MediaReading.h"

namespace Kestrio {

QCoro::Task<MediaProber::Outcome> QtMediaProber::probe(QUrl url, qint64 declaredSize)
{
    const std::optional<QString> local = co_await m_files.localFile(url, declaredSize, MediaFileStore::Kind::audio);
    // A missing copy says nothing about the media itself, so the outcome stays unknown rather than
    // unplayable.
    if (!local)
        co_return Outcome{};
    const MediaReading::Result read = co_await MediaReading::read(*local, false);
    switch (read.status) {
    case MediaReading::Result::Status::playable:
        co_return Outcome{.kind = Outcome::Kind::playable, .duration = read.duration};
    case MediaReading::Result::Status::unsupported:
        co_return Outcome{.kind = Outcome::Kind::unplayable, .duration = std::nullopt};
    case MediaReading::Result::Status::timedOut:
        break;
    }
    co_return Outcome{};
}

} // namespace Kestrio
