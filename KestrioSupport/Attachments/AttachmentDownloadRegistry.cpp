#include "Attachments/AttachmentDownloadRegistry.h"

#include "Session/PushCoordinator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace Kestrio {

AttachmentDownloadRegistry &AttachmentDownloadRegistry::shared()
{
    // The app's own cache folder rather than the shared temporary one, which other users can list.
    static auto *registry = new AttachmentDownloadRegistry(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/attachment-previews"),
        [] { return PushCoordinator::shared().visibleConversationId(); });
    return *registry;
}

AttachmentDownloadRegistry::AttachmentDownloadRegistry(QString root, VisibleConversationId visibleConversationId,
                                                       QObject *parent)
    : QObject(parent), m_root(std::move(root)), m_visibleConversationId(std::move(visibleConversationId))
{
    removeRoot();
}

AttachmentDownloadRegistry::Ticket
AttachmentDownloadRegistry::takeTicket(const std::optional<QString> &conversationId) const
{
    return {.id = QUuid::createUuid(), .generation = m_generation, .conversationId = conversationId};
}

std::optional<QString> AttachmentDownloadRegistry::makeDestinationFolder() const
{
    // Downloads may be private to the agent: the folders are the owner's alone from the start.
    if (!QDir().mkpath(QFileInfo(m_root).path()))
        return std::nullopt;
    if (::mkdir(QFile::encodeName(m_root).constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!isRootOurs())
        return std::nullopt;
    QString folder = m_root + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return std::nullopt;
    return folder;
}

void AttachmentDownloadRegistry::track(const Ticket &ticket, Cancel cancel)
{
    if (ticket.generation != m_generation) {
        cancel();
        return;
    }
    m_tasks.emplace(ticket.id, std::move(cancel));
}

std::stop_token AttachmentDownloadRegistry::trackStop(const Ticket &ticket)
{
    std::stop_source stop;
    track(ticket, [stop]() mutable { stop.request_stop(); });
    return stop.get_token();
}

void AttachmentDownloadRegistry::cancel(const Ticket &ticket)
{
    if (const Cancel cancel = m_tasks.take(ticket.id))
        cancel();
}

bool AttachmentDownloadRegistry::isCurrent(const Ticket &ticket) const
{
    if (ticket.generation != m_generation || !ticket.conversationId)
        return false;
    const auto visible = m_visibleConversationId ? m_visibleConversationId() : std::nullopt;
    return visible && *visible == *ticket.conversationId;
}

void AttachmentDownloadRegistry::cancelAll()
{
    ++m_generation;
    // Cancelling may finish a download at once, which then leaves the table: cancel a copy.
    const QHash<QUuid, Cancel> tasks = std::exchange(m_tasks, {});
    for (const Cancel &cancel : tasks)
        cancel();
    removeRoot();
    emit didReset();
}

bool AttachmentDownloadRegistry::isRootOurs() const
{
    // Checked on the path itself: through a link, or in a folder someone else made there, the
    // files (and the deletion of them) would go where another user chose.
    struct stat status { };
    return ::lstat(QFile::encodeName(m_root).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::getuid();
}

void AttachmentDownloadRegistry::removeRoot() const
{
    if (isRootOurs())
        QDir(m_root).removeRecursively();
}

QCoro::Task<> AttachmentDownloadRegistry::deactivate()
{
    cancelAll();
    co_return;
}

void AttachmentDownloadRegistry::accountRemoved(const Quorvel::AgentAccount &, Removal removal)
{
    if (removal == Removal::deletedOnServer)
        cancelAll();
}

} // namespace Kestrio
