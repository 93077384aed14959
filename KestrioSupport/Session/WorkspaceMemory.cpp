/*
 * Keeps the last workspace, as slug and name, for a given server, plus an email to prefill once.
 * The choice for the product's server is also held in memory and announced through currentChanged;
 * one for another server goes only to the store. remember and record filter their input, then
 * share rememberFor, which picks between these two paths.
 */
#include "Session/WorkspaceMemory.h"

#include <utility>

namespace Kestrio {

using Quorvel::ServerProfile;
using Quorvel::WorkspaceChoice;

WorkspaceMemory &WorkspaceMemory::shared()
{
    static QSettings *settings = new QSettings(); // lives as long as the process
    static auto *memory = new WorkspaceMemory(*settings, Quorvel::RememberedWorkspaceStore::defaultKey.toString());
    return *memory;
}

WorkspaceMemory::WorkspaceMemory(QSettings &settings, QString key, QObject *parent)
    : QObject(parent), m_store(settings, std::move(key)), m_current(m_store.load(ServerProfile::product()))
{
}

void WorkspaceMemory::setCurrent(const QString &slug, const QString &name)
{
    const WorkspaceChoice choice{slug, name};
    // The signal goes out only on a real change, after m_current is set, so a directly connected
    // slot reads the new choice.
    if (m_current != choice) {
        m_current = choice;
        emit currentChanged();
    }
    m_store.save(slug, name, ServerProfile::product());
}

void WorkspaceMemory::remember(const std::optional<QString> &slug, const std::optional<WorkspaceChoice> &known,
                               const ServerProfile &server)
{
    if (!slug || slug->isEmpty())
        return;
    const auto sameSlug = [&](const std::optional<WorkspaceChoice> &choice) {
        return choice && choice->slug.compare(*slug, Qt::CaseInsensitive) == 0;
    };
    // The name falls back in order: known, remembered, then the slug itself. With slug "Acme" and
    // a known "acme", the known name is kept but "Acme" is stored.
    QString name = *slug;
    if (sameSlug(known)) {
        name = known->name;
    } else if (const auto remembered = server.isKestrio() ? m_current : m_store.load(server); sameSlug(remembered)) {
        name = remembered->name;
    }
    rememberFor(*slug, name, server);
}

void WorkspaceMemory::record(const std::optional<QString> &slug, const std::optional<QString> &name,
                             const ServerProfile &server)
{
    // Unlike remember, a missing or blank name stores nothing, so a name remembered earlier
    // survives.
    if (!slug || slug->isEmpty() || !name)
        return;
    const QString trimmed = name->trimmed();
    if (trimmed.isEmpty())
        return;
    rememberFor(*slug, trimmed, server);
}

void WorkspaceMemory::rememberFor(const QString &slug, const QString &name, const ServerProfile &server)
{
    if (server.isKestrio())
        setCurrent(slug, name);
    else
        m_store.save(slug, name, server);
}

QString WorkspaceMemory::displayName(const QString &slug) const
{
    if (m_current && m_current->slug.compare(slug, Qt::CaseInsensitive) == 0)
        return m_current->name;
    return slug;
}

void WorkspaceMemory::setLoginEmailPrefill(const QString &email)
{
    m_loginEmailPrefill = email.trimmed();
}

std::optional<QString> WorkspaceMemory::takeLoginEmailPrefill()
{
    // The exchange empties the field, so a second call gives nothing.
    std::optional<QString> prefill = std::exchange(m_loginEmailPrefill, std::nullopt);
    if (prefill && prefill->isEmpty())
        return std::nullopt;
    return prefill;
}

} // namespace Kestrio
