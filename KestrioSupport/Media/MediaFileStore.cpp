/*
 * Turns an address into the path of a local copy. localFile() finds or starts a shared fetch,
 * fetch() downloads into a folder obtained from the registry, and untrack() waits for the same
 * task to hand the ticket back. The map and the generation counter tie them together: a registry
 * reset raises the counter, so a caller that was waiting across it gets none instead of a path
 * from before the reset.
 */
#include "Media/MediaFileStore.h"

#include "Attachments/AttachmentDownloadRegistry.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRegularExpression>

namespace Kestrio {

namespace {

qint64 inlineLimit(MediaFileStore::Kind kind)
{
    return kind == MediaFileStore::Kind::audio ? Quorvel::AttachmentMedia::inlineAudioMaxBytes
                                               : Quorvel::AttachmentMedia::inlineVideoMaxBytes;
}

//! The address's own extension when it is a plain one: some demuxers go by it when the content
//! alone is ambiguous.
QString localName(const QUrl &url)
{
    static const QRegularExpression plainExtension(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString suffix = QFileInfo(url.path()).suffix();
    // A path ending in voice.OGG gives media.ogg; a missing suffix, or one like "mp-3", gives
    // plain media.
    return plainExtension.match(suffix).hasMatch() ? QStringLiteral("media.") + suffix.toLower()
                                                   : QStringLiteral("media");
}

} // namespace

MediaFileStore &MediaFileStore::shared()
{
    static auto *network = new QNetworkAccessManager();
    static auto *store = new MediaFileStore(AttachmentDownloadRegistry::shared(), *network);
    return *store;
}

MediaFileStore::MediaFileStore(AttachmentDownloadRegistry &registry, QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), m_registry(registry), m_audio(network, limits(Kind::audio)),
      m_video(network, limits(Kind::video))
{
    connect(&registry, &AttachmentDownloadRegistry::didReset, this, &MediaFileStore::forgetAll);
}

MediaFileStore::~MediaFileStore() = default;

Quorvel::FileDownloader::Limits MediaFileStore::limits(Kind kind)
{
    Quorvel::FileDownloader::Limits limits;
    limits.unknownSizeCap = inlineLimit(kind);
    return limits;
}

QCoro::Task<std::optional<QString>> MediaFileStore::localFile(QUrl url, qint64 declaredSize, Kind kind)
{
    // A size equal to the limit still passes, and so does an unknown one (below 1), which is left
    // to the downloader's cap.
    if (declaredSize > inlineLimit(kind))
        co_return std::nullopt;
    auto found = m_files.find(url);
    if (found == m_files.end() || found->generation != m_generation) {
        const AttachmentDownloadRegistry::Ticket ticket = m_registry.takeTicket(std::nullopt);
        Quorvel::SharedTask<std::optional<QString>> task(fetch(url, declaredSize, kind, m_registry.trackStop(ticket)));
        found = m_files.insert(url, Fetch{task, m_generation});
        // Dropping the handle does not stop it: a QCoro task starts at once and runs on without
        // being awaited, so the ticket goes back even when no caller waits any more.
        [[maybe_unused]] const QCoro::Task<> untracked = untrack(QPointer(&m_registry), task, ticket);
    }
    // Copied before the wait, because other calls or a reset may change the map meanwhile and
    // leave the iterator invalid.
    const Quorvel::SharedTask<std::optional<QString>> task = found->task;
    const quint64 generation = found->generation;
    const QPointer<MediaFileStore> self(this);
    std::optional<QString> path;
    try {
        path = co_await task.result();
    } catch (...) {
        path.reset();
    }
    if (!self || generation != m_generation)
        co_return std::nullopt;
    // A copy that is gone (its folder deleted) or a failed fetch is fetched again next time.
    if (!path || !QFileInfo::exists(*path)) {
        // Looked up afresh, because another caller sharing this fetch may have removed the entry
        // already.
        const auto stored = m_files.constFind(url);
        if (stored != m_files.cend() && stored->generation == generation)
            m_files.remove(url);
        co_return std::nullopt;
    }
    co_return path;
}

QCoro::Task<std::optional<QString>> MediaFileStore::fetch(QUrl url, qint64 declaredSize, Kind kind,
                                                          std::stop_token stop)
{
    const std::optional<QString> folder = m_registry.makeDestinationFolder();
    if (!folder)
        co_return std::nullopt;
    Quorvel::FileDownloader &downloader = kind == Kind::audio ? m_audio : m_video;
    const QString destination = *folder + QLatin1Char('/') + localName(url);
    std::optional<QString> path;
    try {
        path = co_await downloader.download(url, destination, declaredSize, {}, stop);
    } catch (...) {
        // Whatever stopped it, nothing of it stays.
        path.reset();
    }
    // A failure removes the whole folder, with whatever part of the file had arrived.
    if (!path)
        QDir(*folder).removeRecursively();
    co_return path;
}

QCoro::Task<> MediaFileStore::untrack(QPointer<AttachmentDownloadRegistry> registry,
                                      Quorvel::SharedTask<std::optional<QString>> fetch,
                                      AttachmentDownloadRegistry::Ticket ticket)
{
    try {
        (void)co_await fetch.result();
    } catch (...) {
        // How it ended makes no difference here.
    }
    if (registry)
        registry->finish(ticket);
}

void MediaFileStore::forgetAll()
{
    // Clearing the map alone would not reach callers already waiting; the raised counter tells
    // them that their result is stale.
    ++m_generation;
    m_files.clear();
}

} // namespace Kestrio
