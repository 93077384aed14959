/*
 * Ties one process-wide draft store to the session's account events. Account removals are turned
 * into a scope, and the store drops the drafts under it. Composers reach the same store through
 * the service registered with their session.
 */
#include "Composer/ComposerDrafts.h"

#include "QuorvelKit/Composer/FileComposerDraftPersistence.h"
#include "Session/AppSession.h"

#include <QCoreApplication>

namespace Kestrio {

ComposerDrafts &ComposerDrafts::shared()
{
    // Neither object is deleted, so references to them stay valid through static destruction.
    static auto *drafts = [] {
        auto *store = new Quorvel::ComposerDraftStore( // lives as long as the process
            Quorvel::FileComposerDraftPersistence::inApplicationData(QStringLiteral("drafts.json")),
            std::chrono::milliseconds(500), [] { return QDateTime::currentDateTimeUtc(); });
        // Connected only during the first call, so the application object must exist by then for
        // the flush at quit.
        if (auto *application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, store, &Quorvel::ComposerDraftStore::flush);
        return new ComposerDrafts(*store);
    }();
    return *drafts;
}

Quorvel::ComposerDraftStore *ComposerDrafts::storeOf(const AppSession &session)
{
    const ComposerDrafts *drafts = session.findService<ComposerDrafts>();
    return drafts ? &drafts->store() : nullptr;
}

// The kind of removal is ignored: each one drops the drafts.
void ComposerDrafts::accountRemoved(const Quorvel::AgentAccount &account, Removal)
{
    if (const std::optional<Quorvel::ComposerDraftScope> scope = Quorvel::ComposerDraftScope::forAccount(account))
        m_store.removeDraftsForScope(*scope);
}

void ComposerDrafts::allAccountsSignedOut()
{
    m_store.removeAllDrafts();
}

std::optional<Quorvel::ComposerDraftScope> draftScope(const AppSession &session)
{
    // An active account for which forAccount gives no scope also yields none.
    const std::optional<Quorvel::AgentAccount> &account = session.activeAccount();
    return account ? Quorvel::ComposerDraftScope::forAccount(*account) : std::nullopt;
}

} // namespace Kestrio
