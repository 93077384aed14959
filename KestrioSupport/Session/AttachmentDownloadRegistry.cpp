#include "Session/AttachmentDownloadRegistry.h"

#include "Session/PushCoordinator.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <utility>

namespace Kestrio {

AttachmentDownloadRegistry &AttachmentDownloadRegistry::shared()
{
    // The app's own cache folder rather than the shared temporary one, which other users can list.
    static auto *registry = new AttachmentDownloadRegistry(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/attachment-previews"),
        [] { return PushCoordinator::shared().visibleConversationId(); });
    return *registry;
}

AttachmentDownloadRegistry::AttachmentDownloadRegistry(QString root, VisibleConversationId visibleConversationId)
    : m_root(std::move(root)), m_visibleConversationId(std::move(visibleConversationId))
{
    removeRoot();
}

AttachmentDownloadRegistry::Ticket
AttachmentDownloadRegistry::takeTicket(const std::optional<QString> &conversationId) const
{
    return {.id = QUuid::createUuid(), .generation = m_generation, .conversationId = conversationId};
}

QString AttachmentDownloadRegistry::makeDestinationFolder() const
{
    QString folder = m_root + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(folder);
    // Downloads may be private to the agent: only the owner reads the folders.
    QFile::setPermissions(m_root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
}

void AttachmentDownloadRegistry::removeRoot() const
{
    QDir(m_root).removeRecursively();
}

} // namespace Kestrio
