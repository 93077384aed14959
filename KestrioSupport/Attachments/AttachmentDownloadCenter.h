#pragma once

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Attachments/FileLauncher.h"
#include "QuorvelKit/Attachments/FileDownloader.h"
#include "QuorvelKit/Models/Attachment.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QUrl>

#include <optional>
#include <stop_token>

class QNetworkAccessManager;

namespace Kestrio {

//! Where each file attachment of the messages stands: idle, downloading (with progress), ready
//! (with its local copy) or failed, one state per remote address, so two messages with the same
//! file share it. Starts and cancels downloads into a new private folder of the registry each,
//! and opens a finished file by itself while its conversation is still on screen. A registry reset
//! forgets every state and ticket. Main thread only.
class AttachmentDownloadCenter : public QObject {
    Q_OBJECT

public:
    //! Where one address stands.
    struct State {
        enum class Kind { idle, downloading, ready, failed };

        Kind kind = Kind::idle;
        //! While downloading: the fraction done, none while the total is unknown.
        std::optional<double> fraction;
        //! When ready: the local copy.
        QString localFile;
        //! When ready: the desktop had no application for the file when it was last shown, so its
        //! folder was shown instead.
        bool noApplication = false;

        bool operator==(const State &) const = default;

        [[nodiscard]] static State downloading(std::optional<double> fraction = std::nullopt)
        {
            return {.kind = Kind::downloading, .fraction = fraction, .localFile = {}, .noApplication = false};
        }
        [[nodiscard]] static State ready(QString localFile, bool noApplication = false)
        {
            return {.kind = Kind::ready,
                    .fraction = std::nullopt,
                    .localFile = std::move(localFile),
                    .noApplication = noApplication};
        }
        [[nodiscard]] static State failed()
        {
            return {.kind = Kind::failed, .fraction = std::nullopt, .localFile = {}, .noApplication = false};
        }
    };

    //! The process's centre over the shared registry and the app's network session, opening files
    //! with the desktop; made on first use.
    [[nodiscard]] static AttachmentDownloadCenter &shared();

    AttachmentDownloadCenter(AttachmentDownloadRegistry &registry, QNetworkAccessManager &network,
                             FileLauncher launcher = FileLauncher(), Quorvel::FileDownloader::Limits limits = {},
                             QObject *parent = nullptr);

    //! Idle for an address never started, and for a ready one whose file is gone from disk.
    [[nodiscard]] State state(const QUrl &url) const;
    //! Downloads the attachment's file from `url` (its resolved address) in the background. The file
    //! opens by itself when it finishes while `conversationId` is on screen; without one it never does.
    void start(const Quorvel::Attachment &attachment, const QUrl &url, const std::optional<QString> &conversationId);
    //! Stops the address's download; it reads idle at once.
    void cancel(const QUrl &url);
    //! Shows the address's ready file with the desktop, and notes in its state whether any
    //! application opened it; nothing for an address that is not ready.
    void present(const QUrl &url);

signals:
    //! The state of `url` may have changed.
    void stateChanged(const QUrl &url);

private:
    using Ticket = AttachmentDownloadRegistry::Ticket;

    [[nodiscard]] QCoro::Task<> download(Ticket ticket, QUrl url, QString fileName, qint64 declaredSize,
                                         std::stop_token stop);
    [[nodiscard]] bool isCurrentTicket(const Ticket &ticket, const QUrl &url) const;
    void updateProgress(const Ticket &ticket, const QUrl &url, std::optional<double> fraction);
    void setState(const QUrl &url, const State &state);
    void forgetAll();

    AttachmentDownloadRegistry &m_registry;
    Quorvel::FileDownloader m_downloader;
    FileLauncher m_launcher;
    QHash<QUrl, State> m_states;
    QHash<QUrl, Ticket> m_tickets;
};

} // namespace Kestrio
