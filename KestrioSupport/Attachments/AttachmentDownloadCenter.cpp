/*
 * Runs the downloads behind message attachments and keeps where each address stands. A start takes
 * a ticket from the registry, files it under the address and detaches a coroutine that makes a
 * folder, awaits the transfer and then records ready, failed or idle. The ticket filed for an
 * address decides which run may write its state; a run that has lost its place only deletes its
 * folder. State changes pass through setState or forgetAll, which emit stateChanged, so views read
 * state again instead of following the coroutine.
 */
#include "Attachments/AttachmentDownloadCenter.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Attachments/AttachmentFileName.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPointer>

#include <utility>

namespace Kestrio {

namespace {

void removeFolder(const QString &folder)
{
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

} // namespace

AttachmentDownloadCenter &AttachmentDownloadCenter::shared()
{
    // A session of the centre's own: a download never shares a connection or a cookie with the API.
    static auto *network = new QNetworkAccessManager();
    static auto *center = new AttachmentDownloadCenter(AttachmentDownloadRegistry::shared(), *network);
    return *center;
}

AttachmentDownloadCenter::AttachmentDownloadCenter(AttachmentDownloadRegistry &registry, QNetworkAccessManager &network,
                                                   FileLauncher launcher, Quorvel::FileDownloader::Limits limits,
                                                   QObject *parent)
    : QObject(parent), m_registry(registry), m_downloader(network, limits), m_launcher(std::move(launcher))
{
    // The registry raises its generation and cancels the running downloads before it emits this,
    // so forgetAll comes last in a reset.
    connect(&registry, &AttachmentDownloadRegistry::didReset, this, &AttachmentDownloadCenter::forgetAll);
}

AttachmentDownloadCenter::State AttachmentDownloadCenter::state(const QUrl &url) const
{
    const auto found = m_states.constFind(url);
    if (found == m_states.cend())
        return {};
    // The file can vanish without a signal, so the disk is asked on each read. The stored entry
    // stays as it was; present goes through here too and then does nothing.
    if (found->kind == State::Kind::ready && !QFileInfo::exists(found->localFile))
        return {};
    return *found;
}

void AttachmentDownloadCenter::start(const Quorvel::Attachment &attachment, const QUrl &url,
                                     const std::optional<QString> &conversationId)
{
    const Ticket ticket = m_registry.takeTicket(conversationId);
    // Replaces the ticket of an earlier run for the same address, whose result then fails
    // isCurrentTicket and whose folder is deleted.
    m_tickets.insert(url, ticket);
    setState(url, State::downloading());
    const QString fileName
        = Quorvel::localFileName(attachment, Quorvel::AttachmentMedia::preferredExtension(attachment.mimeType));
    // A ticket of an older generation is cancelled at once; the download then only cleans up.
    Quorvel::detach(this, [this, ticket, url, fileName, size = attachment.size, token = m_registry.trackStop(ticket)] {
        return download(ticket, url, fileName, size, token);
    });
}

void AttachmentDownloadCenter::cancel(const QUrl &url)
{
    // The ticket leaves the table before the stop is requested, so a download that resumes inside
    // that call no longer owns the address.
    if (m_tickets.contains(url))
        m_registry.cancel(m_tickets.take(url));
    setState(url, {});
}

QCoro::Task<> AttachmentDownloadCenter::download(Ticket ticket, QUrl url, QString fileName, qint64 declaredSize,
                                                 std::stop_token stop)
{
    const QPointer<AttachmentDownloadCenter> self(this);
    const std::optional<QString> folder = m_registry.makeDestinationFolder();
    std::optional<Quorvel::Settled<QString>> outcome;
    if (folder) {
        const QString destination = *folder + QLatin1Char('/') + fileName;
        auto progress = [self, ticket, url](std::optional<double> fraction) {
            if (self)
                self->updateProgress(ticket, url, fraction);
        };
        outcome = co_await Quorvel::settle(
            self, m_downloader.download(url, destination, declaredSize, std::move(progress), stop));
        // Without an outcome only the coroutine's own locals are used: the folder goes, and no
        // member is touched.
        if (!outcome) {
            removeFolder(*folder);
            co_return;
        }
    }
    const bool current = !stop.stop_requested() && isCurrentTicket(ticket, url);
    if (outcome && outcome->succeeded() && current) {
        // Dropped before the state changes, so a late progress report cannot turn ready back into
        // downloading.
        m_tickets.remove(url);
        const QString file = outcome->value();
        setState(url, State::ready(file));
        if (m_registry.isCurrent(ticket))
            present(url);
    } else {
        if (folder)
            removeFolder(*folder);
        if (isCurrentTicket(ticket, url)) {
            m_tickets.remove(url);
            // Without a folder there is no outcome, which counts as failed unless a stop was
            // requested.
            const bool cancelled
                = stop.stop_requested() || (outcome && Quorvel::isCancellationError(outcome->failure()));
            setState(url, cancelled ? State() : State::failed());
        }
    }
    m_registry.finish(ticket);
}

void AttachmentDownloadCenter::present(const QUrl &url)
{
    const State current = state(url);
    if (current.kind != State::Kind::ready)
        return;
    const FileLauncher::Outcome outcome = m_launcher.present(current.localFile);
    // Written back so the flag tells of the latest showing; setState stays silent when it did not
    // change.
    setState(url, State::ready(current.localFile, outcome == FileLauncher::Outcome::noApplication));
}

bool AttachmentDownloadCenter::isCurrentTicket(const Ticket &ticket, const QUrl &url) const
{
    const auto stored = m_tickets.constFind(url);
    // The generation is compared as well because, during a reset, old tickets are still stored
    // here until forgetAll runs.
    return ticket.generation == m_registry.generation() && stored != m_tickets.cend() && *stored == ticket;
}

void AttachmentDownloadCenter::updateProgress(const Ticket &ticket, const QUrl &url, std::optional<double> fraction)
{
    // A late report (after the download ended or was replaced) changes nothing.
    if (!isCurrentTicket(ticket, url) || m_states.value(url).kind != State::Kind::downloading)
        return;
    setState(url, State::downloading(fraction));
}

void AttachmentDownloadCenter::setState(const QUrl &url, const State &state)
{
    if (m_states.value(url) == state)
        return;
    // Idle is kept as absence, which matches the default state that a lookup of an unknown address
    // returns.
    if (state.kind == State::Kind::idle)
        m_states.remove(url);
    else
        m_states.insert(url, state);
    emit stateChanged(url);
}

void AttachmentDownloadCenter::forgetAll()
{
    m_tickets.clear();
    // The addresses are copied and the table emptied before any signal, so a slot that asks for a
    // state already reads idle.
    const QList<QUrl> urls = m_states.keys();
    m_states.clear();
    for (const QUrl &url : urls)
        emit stateChanged(url);
}

} // namespace Kestrio
