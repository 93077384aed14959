#pragma once

#include "Attachments/AttachmentDownloadRegistry.h"
#include "QuorvelKit/Attachments/AttachmentURLPolicy.h"
#include "QuorvelKit/Attachments/FileDownloader.h"
#include "QuorvelKit/Models/Attachment.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <stop_token>

class QNetworkAccessManager;

namespace Kestrio {

class AttachmentDownloadCenter;
class ExternalAttachmentConsent;
class ExternalDownloadRequest;
class SaveFileRequest;

//! Save As of a message's file: the file the in-app preview already downloaded is offered at once;
//! otherwise, once the agent agreed to a file from outside the workspace's storage, it is
//! downloaded (one download per address at a time, ended silently by a workspace switch) and the
//! agent chooses where its copy goes. A failed download is reported. Main thread only.
class AttachmentExporter : public QObject {
    Q_OBJECT

public:
    //! How the exporter asks and tells the agent; each takes what it shows.
    struct Prompts {
        //! Whether to download a file from outside the workspace's storage.
        std::function<void(std::unique_ptr<ExternalDownloadRequest>)> confirmDownload;
        //! Where the downloaded file's copy goes.
        std::function<void(std::unique_ptr<SaveFileRequest>)> chooseDestination;
        //! A failure, in a sentence.
        std::function<void(const QString &)> showFailure;
    };

    //! The process's exporter over the shared download registry, centre and consents, asking over
    //! the topmost window; made on first use.
    [[nodiscard]] static AttachmentExporter &shared();

    //! `downloadsFolder` is where the agent's choice of place starts.
    AttachmentExporter(AttachmentDownloadRegistry &registry, const AttachmentDownloadCenter &center,
                       ExternalAttachmentConsent &consent, QNetworkAccessManager &network, Prompts prompts,
                       QString downloadsFolder, QObject *parent = nullptr);

    //! Save As of the attachment at `url` (its resolved address), trusted or not by `policy`.
    void exportAttachment(const Quorvel::Attachment &attachment, const QUrl &url,
                          const Quorvel::AttachmentURLPolicy &policy);

    //! The addresses whose Save As download runs.
    [[nodiscard]] const QSet<QUrl> &inFlight() const { return m_inFlight; }

    //! What a failed download says.
    [[nodiscard]] static QString saveFailedText();

private:
    using Ticket = AttachmentDownloadRegistry::Ticket;

    void startDownload(const Quorvel::Attachment &attachment, const QUrl &url);
    [[nodiscard]] QCoro::Task<> download(Ticket ticket, QUrl url, QString fileName, qint64 declaredSize,
                                         std::stop_token stop);
    void chooseDestination(const QString &file);

    AttachmentDownloadRegistry &m_registry;
    const AttachmentDownloadCenter &m_center;
    ExternalAttachmentConsent &m_consent;
    Quorvel::FileDownloader m_downloader;
    Prompts m_prompts;
    QString m_downloadsFolder;
    QSet<QUrl> m_inFlight;
};

} // namespace Kestrio
