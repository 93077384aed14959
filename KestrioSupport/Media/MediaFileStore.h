#pragma once

#include "Attachments/AttachmentDownloadRegistry.h"
#include "QuorvelKit/Async/SharedTask.h"
#include "QuorvelKit/Attachments/FileDownloader.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>
#include <stop_token>

class QNetworkAccessManager;

namespace Kestrio {

//! The local copies of voice messages and videos: each address is fetched once, with our own
//! network stack (the desktop's media framework trusts neither our authorities nor our redirect
//! rules), into a private folder of the download registry, and the probe, the frame and the player
//! all read that copy. A registry reset stops every fetch and forgets every copy (the registry
//! deletes the folders). Main thread only.
class MediaFileStore : public QObject {
    Q_OBJECT

public:
    enum class Kind { audio, video };

    //! The process's store over the shared registry, with a network session of its own.
    [[nodiscard]] static MediaFileStore &shared();

    MediaFileStore(AttachmentDownloadRegistry &registry, QNetworkAccessManager &network, QObject *parent = nullptr);
    ~MediaFileStore() override;

    //! What a fetch of this kind may bring: no more than the largest file the app plays inline
    //! (25 MiB of audio, 90 MiB of video) when the message gave no size, and the given size plus
    //! the downloader's margin otherwise, so that an endless body cannot fill the disk.
    [[nodiscard]] static Quorvel::FileDownloader::Limits limits(Kind kind);

    //! The path of the local copy; none when the fetch failed, was stopped, or the message gives a
    //! size above what the app plays inline. Callers of the same address share one fetch; a failed
    //! fetch is forgotten, so the next call tries again.
    [[nodiscard]] QCoro::Task<std::optional<QString>> localFile(QUrl url, qint64 declaredSize, Kind kind);

private:
    struct Fetch {
        Quorvel::SharedTask<std::optional<QString>> task;
        quint64 generation = 0;
    };

    QCoro::Task<std::optional<QString>> fetch(QUrl url, qint64 declaredSize, Kind kind, std::stop_token stop);
    //! Tells the registry once the fetch ended, however it ended.
    static QCoro::Task<> untrack(QPointer<AttachmentDownloadRegistry> registry,
                                 Quorvel::SharedTask<std::optional<QString>> fetch,
                                 AttachmentDownloadRegistry::Ticket ticket);
    void forgetAll();

    AttachmentDownloadRegistry &m_registry;
    Quorvel::FileDownloader m_audio;
    Quorvel::FileDownloader m_video;
    QHash<QUrl, Fetch> m_files;
    quint64 m_generation = 0;
};

} // namespace Kestrio
