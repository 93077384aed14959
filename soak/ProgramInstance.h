#pragma once

#include "Attachments/AttachmentDownloadRegistry.h"
#include "MachineClock.h"
#include "NetworkLink.h"
#include "RefusedReplyCounter.h"

#include "RequestTrackingTransport.h"

#include "Composer/ComposerDrafts.h"
#include "Conversation/ConversationReadRelay.h"
#include "Conversation/ConversationScreen.h"
#include "Inbox/InboxScreenModel.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"
#include "Session/AppSession.h"
#include "Session/PushCoordinator.h"
#include "Session/ServerLibrary.h"
#include "Session/WorkspaceMemory.h"

#include <QCoroTask>
#include <QDir>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSettings>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace Kestrio::Soak {

//! One run of the program, from a start to a kill: its network, stores, session, realtime
//! connection, inbox screen and the conversation screen of the selection, wired as the program's
//! window wires them, without the window. What outlives it is what outlives a killed program: the
//! keyring, the settings file and the drafts file in the state folder.
class ProgramInstance : public QObject {
    Q_OBJECT

public:
    //! The keyring's service is the soak's own, so that a run never touches the program's items.
    static constexpr QStringView keychainService = u"org.kestrio.KestrioSupport.soak";

    //! What outlives one run of the program: the machine's clock and network, and the count of
    //! reply requests turned away for an expired sign-in.
    struct Machine {
        std::shared_ptr<const MachineClock> clock;
        std::shared_ptr<const NetworkLink::State> network;
        std::shared_ptr<RefusedReplyCounter::Counts> refusedReplies;
    };

    ProgramInstance(const QDir &stateFolder, const Machine &machine, QObject *parent = nullptr);
    //! As a kill: the drafts store goes first, so that nothing unwritten reaches the file, then the
    //! screens, the session and the network, with whatever requests were in flight.
    ~ProgramInstance() override;

    //! Reads the stored accounts, as at every start.
    [[nodiscard]] QCoro::Task<> restore();
    //! Signs the agent in to the workspace on the server.
    [[nodiscard]] QCoro::Task<> signIn(QString email, QString password, QString workspaceSlug, QUrl server);
    //! Puts the inbox on screen; from then on a selection opens its conversation.
    void showInbox();
    //! Runs the event loop until no request is out and none starts; false after `timeout`.
    [[nodiscard]] bool waitUntilQuiet(std::chrono::milliseconds timeout)
    {
        return m_transport->waitUntilQuiet(timeout);
    }

    [[nodiscard]] AppSession &session() { return *m_session; }
    [[nodiscard]] SystemLifecycle &lifecycle() { return m_lifecycle; }
    [[nodiscard]] RealtimeStore &realtime() { return *m_realtime; }
    [[nodiscard]] Quorvel::ComposerDraftStore &drafts() { return *m_draftStore; }
    //! Null until the inbox is shown.
    [[nodiscard]] InboxScreenModel *inbox() { return m_inbox.get(); }
    //! The conversation on screen; null when none is selected.
    [[nodiscard]] ConversationScreen *conversation() { return m_conversation.get(); }

signals:
    //! A conversation came on screen (or left it, with null).
    void conversationShown(Kestrio::ConversationScreen *screen);

private:
    //! The state files as they were when the teardown began, put back once every part is gone: a
    //! killed program writes nothing on its way out, not even the settings' last sync.
    class StateAtKill {
    public:
        explicit StateAtKill(QDir folder) : m_folder(std::move(folder)) { }
        StateAtKill(const StateAtKill &) = delete;
        StateAtKill &operator=(const StateAtKill &) = delete;
        ~StateAtKill();
        void take();

    private:
        QDir m_folder;
        //! By file name; none for a file that was not there.
        QHash<QString, std::optional<QByteArray>> m_files;
    };

    void showSelection();

    //! Before the parts that write on their way out, so that it goes after them.
    StateAtKill m_stateAtKill;
    QNetworkAccessManager m_network;
    std::shared_ptr<Testing::RequestTrackingTransport> m_transport;
    QSettings m_settings;
    WorkspaceMemory m_memory;
    ServerLibrary m_library;
    PushCoordinator m_push;
    AttachmentDownloadRegistry m_downloads;
    ConversationPinStore m_pins;
    ConversationTitleStore m_titles;
    std::unique_ptr<Quorvel::ComposerDraftStore> m_draftStore;
    ComposerDrafts m_draftService;
    std::unique_ptr<AppSession> m_session;
    SystemLifecycle m_lifecycle;
    std::unique_ptr<RealtimeStore> m_realtime;
    ConversationReadRelay m_reads;
    std::unique_ptr<InboxScreenModel> m_inbox;
    std::unique_ptr<ConversationScreen> m_conversation;
};

} // namespace Kestrio::Soak
