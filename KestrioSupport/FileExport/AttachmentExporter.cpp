#include "FileExport/AttachmentExporter.h"

#include "Attachments/AttachmentDownloadCenter.h"
#include "Attachments/ExternalAttachmentConsent.h"
#include "Attachments/TopmostWindow.h"
#include "FileExport/ExternalDownloadRequest.h"
#include "FileExport/SaveFileRequest.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Attachments/AttachmentFileName.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QStandardPaths>

#include <utility>

namespace Kestrio {

namespace {

QUrl promptFile(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/Kestrio/FileExport/") + name);
}

// The prompt goes once it has closed, and takes the request with it.
template<typename Request>
void openPromptFor(const QString &file, std::unique_ptr<Request> request)
{
    if (QObject *prompt = TopmostWindow::openPrompt(promptFile(file),
                                                    {{QStringLiteral("request"), QVariant::fromValue(request.get())}}))
        request.release()->setParent(prompt);
}

AttachmentExporter::Prompts promptsOverTopmostWindow()
{
    return {
        .confirmDownload =
            [](std::unique_ptr<ExternalDownloadRequest> request) {
                openPromptFor(QStringLiteral("ExternalDownloadConfirmation.qml"), std::move(request));
            },
        .chooseDestination =
            [](std::unique_ptr<SaveFileRequest> request) {
                openPromptFor(QStringLiteral("AttachmentSavePanel.qml"), std::move(request));
            },
        .showFailure =
            [](const QString &message) {
                TopmostWindow::openPrompt(promptFile(QStringLiteral("SaveFailedAlert.qml")),
                                          {{QStringLiteral("message"), message}});
            },
    };
}

void removeFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
}

} // namespace

AttachmentExporter &AttachmentExporter::shared()
{
    // A session of its own, as the in-app downloads have: never a connection or cookie of the API.
    static auto *network = new QNetworkAccessManager();
    static auto *exporter = new AttachmentExporter(
        AttachmentDownloadRegistry::shared(), AttachmentDownloadCenter::shared(), ExternalAttachmentConsent::shared(),
        *network, promptsOverTopmostWindow(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    return *exporter;
}

AttachmentExporter::AttachmentExporter(AttachmentDownloadRegistry &registry, const AttachmentDownloadCenter &center,
                                       ExternalAttachmentConsent &consent, QNetworkAccessManager &network,
                                       Prompts prompts, QString downloadsFolder, QObject *parent)
    : QObject(parent), m_registry(registry), m_center(center), m_consent(consent), m_downloader(network),
      m_prompts(std::move(prompts)), m_downloadsFolder(std::move(downloadsFolder))
{
}

QString AttachmentExporter::saveFailedText()
{
    //: Save As: alert after the file could not be downloaded
    //% "Couldn’t download this file. Check your connection and try again."
    return qtTrId("mac.attachment.saveFailed");
}

void AttachmentExporter::exportAttachment(const Quorvel::Attachment &attachment, const QUrl &url,
                                          const Quorvel::AttachmentURLPolicy &policy)
{
    // The preview's own download, still on disk, needs no other.
    if (const AttachmentDownloadCenter::State state = m_center.state(url);
        state.kind == AttachmentDownloadCenter::State::Kind::ready) {
        chooseDestination(state.localFile);
        return;
    }
    if (policy.isTrusted(url) || m_consent.isAllowed(url)) {
        startDownload(attachment, url);
        return;
    }
    // Agreeing counts for the in-app views of the file too, for as long as the workspace stays.
    m_prompts.confirmDownload(std::make_unique<ExternalDownloadRequest>(
        Quorvel::AttachmentURLPolicy::displayHost(url), [self = QPointer<AttachmentExporter>(this), attachment, url] {
            if (!self)
                return;
            self->m_consent.allow(url);
            self->startDownload(attachment, url);
        }));
}

void AttachmentExporter::startDownload(const Quorvel::Attachment &attachment, const QUrl &url)
{
    if (m_inFlight.contains(url))
        return;
    m_inFlight.insert(url);
    const Ticket ticket = m_registry.takeTicket(std::nullopt);
    const QString fileName
        = Quorvel::localFileName(attachment, Quorvel::AttachmentMedia::preferredExtension(attachment.mimeType));
    // A workspace switch or sign-out stops it with the others.
    Quorvel::detach(this, [this, ticket, url, fileName, size = attachment.size, token = m_registry.trackStop(ticket)] {
        return download(ticket, url, fileName, size, token);
    });
}

QCoro::Task<> AttachmentExporter::download(Ticket ticket, QUrl url, QString fileName, qint64 declaredSize,
                                           std::stop_token stop)
{
    const QPointer<AttachmentExporter> self(this);
    const std::optional<QString> folder = m_registry.makeDestinationFolder();
    std::optional<Quorvel::Settled<QString>> outcome;
    if (folder) {
        // Save As shows no progress.
        auto noProgress = [](std::optional<double>) {};
        outcome = co_await Quorvel::settle(
            self, m_downloader.download(url, *folder + QLatin1Char('/') + fileName, declaredSize, noProgress, stop));
        if (!outcome) {
            removeFolder(*folder);
            co_return;
        }
    }
    m_registry.finish(ticket);
    m_inFlight.remove(url);
    // Nothing of a workspace the agent has left shows in the next one.
    const bool current = !stop.stop_requested() && ticket.generation == m_registry.generation();
    if (outcome && outcome->succeeded() && current) {
        // The file stays until the registry clears its folder; the agent saves a copy of it.
        chooseDestination(outcome->value());
        co_return;
    }
    if (folder)
        removeFolder(*folder);
    if (!current || (outcome && Quorvel::isCancellationError(outcome->failure())))
        co_return;
    m_prompts.showFailure(saveFailedText());
}

void AttachmentExporter::chooseDestination(const QString &file)
{
    m_prompts.chooseDestination(std::make_unique<SaveFileRequest>(
        file, m_downloadsFolder, [self = QPointer<AttachmentExporter>(this)](const QString &message) {
            if (self)
                self->m_prompts.showFailure(message);
        }));
}

} // namespace Kestrio
