/*
 * Builds one run of the program over a state folder, drives its screens, and tears it down as a
 * kill would. The constructor stacks the transports, then makes the session on top of them and the
 * realtime store on top of the session. After showInbox(), each change of the inbox's selection
 * goes through showSelection(), which swaps the conversation screen. The destructor first copies
 * the state files, then takes the parts down, users before what they use; the copies are written
 * back last of all.
 */
#include "ProgramInstance.h"

#include "Inbox/InboxSelectionMemory.h"

#include "QuorvelKit/Accounts/RememberedWorkspaceStore.h"
#include "QuorvelKit/Composer/FileComposerDraftPersistence.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Session/InstallIdStore.h"
#include "Session/KeychainAccountVault.h"
#include "Session/SecretServiceKeychain.h"

#include <QFile>
#include <QSaveFile>
#include <QUuid>

#include <chrono>
#include <initializer_list>

namespace Kestrio::Soak {

namespace {

//! As the program's drafts: written within half a second of a change.
constexpr std::chrono::milliseconds draftSaveDelay{500};

const QString settingsFile = QStringLiteral("settings.ini");
const QString draftsFile = QStringLiteral("drafts.json");

} // namespace

// Members are built in the header's order, not in this list's: m_settings has to come before
// m_memory and m_library, which take it, and m_draftStore before m_draftService.
ProgramInstance::ProgramInstance(const QDir &stateFolder, const Machine &machine, QObject *parent)
    : QObject(parent), m_stateAtKill(stateFolder), m_settings(stateFolder.filePath(settingsFile), QSettings::IniFormat),
      m_memory(m_settings, Quorvel::RememberedWorkspaceStore::defaultKey.toString()), m_library(m_settings),
      m_downloads(stateFolder.filePath(QStringLiteral("attachment-previews")),
                  [this] { return m_push.visibleConversationId(); }),
      m_draftStore(std::make_unique<Quorvel::ComposerDraftStore>(
          std::make_shared<Quorvel::FileComposerDraftPersistence>(stateFolder.filePath(draftsFile)), draftSaveDelay,
          [clock = machine.clock] { return clock->now(); })),
      m_draftService(*m_draftStore)
{
    // From the outside in: request tracking, the refusal counter, the network link, the real
    // transport. While the network is down the link throws beneath the counter, so such a request
    // has no status to count, yet it still passes through the tracking.
    m_transport = std::make_shared<Testing::RequestTrackingTransport>(std::make_shared<RefusedReplyCounter>(
        std::make_shared<NetworkLink>(std::make_shared<Quorvel::URLSessionTransport>(m_network), machine.network),
        machine.refusedReplies));
    const auto keychain = std::make_shared<SecretServiceKeychain>(keychainService.toString());
    // The session gets plain pointers to members of this object, so it has to be gone before they
    // are; the destructor resets it explicitly.
    m_session = std::make_unique<AppSession>(AppSession::Dependencies{
        .transport = m_transport,
        .vault = std::make_shared<KeychainAccountVault>(keychain),
        .installIds = std::make_shared<InstallIdStore>(keychain),
        .settings = &m_settings,
        .push = &m_push,
        .servers = &m_library,
        .memory = &m_memory,
        .aiConsent = std::make_shared<Quorvel::FixedAIConsent>(true),
        .now = [clock = machine.clock] { return clock->now(); },
        .makeId = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); },
    });
    // In the program's order: the downloads stop first at each change of account.
    for (SessionService *service :
         std::initializer_list<SessionService *>{&m_downloads, &m_pins, &m_titles, &m_draftService})
        m_session->addService(service);
    // Needs the finished session. Only the clock is replaced, so that realtime goes by the
    // machine's time, as the session and the drafts do.
    RealtimeStore::Dependencies realtime = RealtimeStore::dependenciesFor(*m_session, m_lifecycle);
    realtime.now = [clock = machine.clock] { return clock->now(); };
    m_realtime = std::make_unique<RealtimeStore>(std::move(realtime));
}

ProgramInstance::~ProgramInstance()
{
    // Has to come first: any later step may write to the files, and the copy would then hold what
    // a killed program never wrote.
    m_stateAtKill.take();
    // The drafts store goes before the composer, which would write its draft on the way out.
    m_draftStore.reset();
    // What the process alone remembered goes with it.
    InboxSelectionMemory::shared().remember(std::nullopt, m_session->activeAccountId());
    // Each part goes before those it was given: the conversation uses the inbox, realtime and
    // session, the inbox uses realtime and session, and realtime was made from the session.
    m_conversation.reset();
    m_inbox.reset();
    m_realtime.reset();
    m_session.reset();
}

void ProgramInstance::StateAtKill::take()
{
    // Reads what is on disk, so a settings change that QSettings still holds in memory is lost, as
    // in a kill.
    for (const QString &name : {settingsFile, draftsFile}) {
        QFile file(m_folder.filePath(name));
        m_files.insert(name, file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt);
    }
}

ProgramInstance::StateAtKill::~StateAtKill()
{
    // Without a call to take() the hash is empty and no file is touched. A name with no content is
    // removed, since the teardown may have created that file.
    for (auto entry = m_files.cbegin(); entry != m_files.cend(); ++entry) {
        const QString path = m_folder.filePath(entry.key());
        if (!entry.value()) {
            QFile::remove(path);
            continue;
        }
        // QSaveFile replaces the target only on commit, so a failed write leaves the file as the
        // teardown left it, not half written.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(*entry.value()) != entry.value()->size() || !file.commit())
            qWarning("soak: could not put back %s as it was at the kill", qPrintable(path));
    }
}

QCoro::Task<> ProgramInstance::restore()
{
    co_await m_session->restore();
}

QCoro::Task<> ProgramInstance::signIn(QString email, QString password, QString workspaceSlug, QUrl server)
{
    co_await m_session->signIn(std::move(email), std::move(password), std::move(workspaceSlug), std::nullopt,
                               Quorvel::ServerProfile::fallbackCustom(server));
}

void ProgramInstance::showInbox()
{
    m_inbox = std::make_unique<InboxScreenModel>(*m_session, m_realtime.get());
    // As the window's root view: a read reaches the inbox even after its screen went, and a
    // status the screen reports shows in the inbox's row.
    connect(&m_reads, &ConversationReadRelay::read, m_inbox.get(),
            [inbox = m_inbox.get()](const QString &id) { inbox->inbox()->markReadLocally(id); });
    // Connected before start() so that a selection made while starting is seen. The direct call
    // after it covers a selection that was there already; if both happen, the second finds the
    // same conversation open and returns.
    connect(m_inbox.get(), &InboxScreenModel::selectedConversationIdChanged, this, &ProgramInstance::showSelection);
    m_inbox->start();
    showSelection();
}

void ProgramInstance::showSelection()
{
    const QString selected = m_inbox->selectedConversationIdText();
    // A repeated signal for the open conversation must not rebuild its screen. Going from "a" to
    // "b" closes "a", announces null, then builds and announces "b"; an empty selection stops
    // after the null.
    if (m_conversation && m_conversation->conversationId() == selected)
        return;
    if (m_conversation) {
        m_conversation->disappear();
        // Reset before the signal, so that conversation() already gives null when listeners hear
        // of it.
        m_conversation.reset();
        emit conversationShown(nullptr);
    }
    if (selected.isEmpty())
        return;
    // The new screen gets its session, realtime, id and read relay before appear(), and is
    // announced only after it, so listeners meet a screen that is fully set up.
    m_conversation = std::make_unique<ConversationScreen>();
    m_conversation->setSession(m_session.get());
    m_conversation->setRealtime(m_realtime.get());
    m_conversation->setConversationId(selected);
    m_conversation->setReads(&m_reads);
    connect(m_conversation.get(), &ConversationScreen::statusChanged, m_inbox.get(),
            [inbox = m_inbox.get()](const QString &id, const QString &status) {
                inbox->inbox()->setStatusOverrideText(id, status);
            });
    m_conversation->appear();
    emit conversationShown(m_conversation.get());
}

} // namespace Kestrio::Soak
