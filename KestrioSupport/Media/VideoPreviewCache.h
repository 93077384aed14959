#pragma once

#include "QuorvelKit/Async/SharedTask.h"

#include <QCache>
#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace Kestrio {

class MediaFileStore;

//! The frames and playing times of video tiles, read from the videos themselves: each video once,
//! however many tiles show it (a tile asking while a read runs joins it), up to 60 kept in memory.
//! A clear (every reset of the download registry) forgets them all, and a read that was running
//! then neither reaches its caller nor the cache, so nothing of one account shows in the next.
//! Main thread only.
class VideoPreviewCache : public QObject {
    Q_OBJECT

public:
    //! At least one of the two is there.
    struct Preview {
        //! A frame near the start; null when none could be made.
        QImage image;
        std::optional<double> duration;
    };
    //! Reads one video; none when nothing could be read. Never throws.
    using MakePreview = std::function<QCoro::Task<std::optional<Preview>>(QUrl url, qint64 declaredSize)>;

    static constexpr int capacity = 60;

    //! The process's cache over the shared media store; cleared by the shared registry's resets.
    [[nodiscard]] static VideoPreviewCache &shared();
    //! Reads the local copy from `files` with the desktop's media framework.
    [[nodiscard]] static MakePreview reader(MediaFileStore &files);

    explicit VideoPreviewCache(MakePreview makePreview, QObject *parent = nullptr);

    //! The finished preview of `url`, without waiting.
    [[nodiscard]] std::optional<Preview> cachedPreview(const QUrl &url) const;
    //! The preview of `url`: cached, joined or newly read. None when nothing could be read (and
    //! then not kept: the next call reads again) or when a clear came while it was read.
    [[nodiscard]] QCoro::Task<std::optional<Preview>> preview(QUrl url, qint64 declaredSize);
    void clear();

private:
    MakePreview m_makePreview;
    QCache<QUrl, Preview> m_cache{capacity};
    QHash<QUrl, Quorvel::SharedTask<std::optional<Preview>>> m_inFlight;
    quint64 m_generation = 0;
};

} // namespace Kestrio
