#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

class QNetworkAccessManager;

namespace Quorvel {

//! Downloads one file attachment to a chosen path, streaming its body to disk as it arrives.
class FileDownloader {
public:
    //! The fraction done, 0…1; none while the total is unknown.
    using Progress = std::function<void(std::optional<double> fraction)>;

    struct Limits {
        //! How far a body may run past the size the caller was told before it is refused.
        qint64 sizeMargin = qint64{1024} * 1024;
        //! The most a body of unknown size may bring.
        qint64 unknownSizeCap = qint64{512} * 1024 * 1024;
        //! How long the download may go without receiving anything.
        std::chrono::milliseconds inactivityTimeout{30'000};
    };

    // Two constructors rather than a default argument: Limits' defaults are not usable before the
    // end of this class.
    explicit FileDownloader(QNetworkAccessManager &session);
    //! Downloads run on the session's thread. The downloader may be destroyed while they run; the
    //! session must outlive them.
    FileDownloader(QNetworkAccessManager &session, Limits limits);

    //! Downloads `url` (http or https only) to `destination` and returns `destination`:
    //! `declaredSize` is the size the message gave for the file (below 1 when unknown). A plain GET
    //! that sends and keeps no cookies, skips any cache and follows only same-origin redirects. The
    //! body streams into "<destination>.part" (owner read/write only), which replaces the
    //! destination once complete and is removed on any failure or stop; one download per
    //! destination at a time. `progress` is told on the session's thread after each piece of the
    //! body, never once the call has ended, and must not throw.
    //!
    //! Throws QuorvelError, transport: badURL or unsupportedURL (nothing sent); badServerResponse
    //! (a status outside 200–299, a redirect to another origin, a body over the size limit);
    //! cannotCreateFile (the file could not be created, written or moved into place); timedOut (no
    //! data for the inactivity time-out); cancelled (the stop); otherwise the network error.
    [[nodiscard]] QCoro::Task<QString> download(QUrl url, QString destination, qint64 declaredSize, Progress progress,
                                                std::stop_token stop = {});

private:
    QPointer<QNetworkAccessManager> m_session;
    Limits m_limits;
};

} // namespace Quorvel
