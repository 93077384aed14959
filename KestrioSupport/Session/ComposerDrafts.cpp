/*
 * Provides the process's single draft store and the scope of the active account's drafts.
 */
#include "Session/ComposerDrafts.h"

#include "Session/AppSession.h"

#include "QuorvelKit/Composer/FileComposerDraftPersistence.h"

#include <QCoreApplication>

namespace Kestrio {

Quorvel::ComposerDraftStore &sharedDraftStore()
{
    // The pointer is never deleted, so no static destructor runs on the store at exit.
    static auto *store = [] {
        auto *made = new Quorvel::ComposerDraftStore( // lives as long as the process
            Quorvel::FileComposerDraftPersistence::inApplicationData(QStringLiteral("drafts.json")),
            std::chrono::milliseconds(500), [] { return QDateTime::currentDateTimeUtc(); });
        // Quitting flushes changes still inside the 500 ms delay. If the first call comes before
        // the application object exists, this connection is not made.
        if (auto *application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, made, &Quorvel::ComposerDraftStore::flush);
        return made;
    }();
    return *store;
}

std::optional<Quorvel::ComposerDraftScope> draftScope(const AppSession &session)
{
    const std::optional<Quorvel::AgentAccount> &account = session.activeAccount();
    return account ? Quorvel::ComposerDraftScope::forAccount(*account) : std::nullopt;
}

} // namespace Kestrio
