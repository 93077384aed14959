#pragma once

#include "CertificateAuthority.h"
#include "ComposerAssistRoutes.h"
#include "FaultInjector.h"
#include "SeedData.h"

#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>

class QHttpServer;

namespace StandIn {

class AccountDeletionRoutes;
class AgentSessions;
class AuthRoutes;
class CannedResponseRoutes;
class ConversationActionRoutes;
class ConversationStore;
class DiscoveryRoutes;
class FileRoutes;
class InboxRoutes;
class InboxSyncRoutes;
class NotificationPreferenceRoutes;
class PasswordResetRoutes;
class PushTokenRoutes;
class RealtimeHub;
class RealtimeRoutes;
class AIStreamRoutes;
class RequestLog;
class ModerationRoutes;
class TranslationRoutes;
class SavedMessageRoutes;
class TeamMemberRoutes;
class TeamReportRoutes;
class UploadRoutes;
class WorkspaceRoutes;

//! The stand-in help-desk server: HTTPS and the realtime WebSocket on one port of 127.0.0.1, and a
//! storage on another port that serves uploads and attachments' files.
class StandInServer : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString seedPath = QString::fromLatin1(SeedData::builtInPath);
        quint16 port = 0; //!< 0 picks a free port
        QString stateDirectory; //!< where the CA is written; empty makes a private temporary folder
    };

    explicit StandInServer(QObject *parent = nullptr);
    ~StandInServer() override;

    //! Issues the certificates, listens, then lays out the seed with the storage's address; on failure
    //! returns false, stopped, and sets error.
    [[nodiscard]] bool start(const Options &options, QString &error);
    void stop();

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QString caCertificatePath() const;
    [[nodiscard]] QSslCertificate caCertificate() const;
    //! The certificate (signed by the CA, for 127.0.0.1 and localhost) and key the server answers with,
    //! for a test's own TLS listener.
    [[nodiscard]] QSslConfiguration serverTlsConfiguration() const;
    //! "https://127.0.0.1:PORT", the API base of the stand-in.
    [[nodiscard]] QUrl baseUrl() const;
    [[nodiscard]] QUrl webSocketUrl() const;
    //! "https://127.0.0.1:PORT" of the storage, whose "/bucket/" the server advertises.
    [[nodiscard]] QUrl storageUrl() const;
    //! The realtime sockets that are open with a valid socket token.
    [[nodiscard]] qsizetype webSocketCount() const;

    //! The route families, made anew (with their default behaviour) at every start.
    [[nodiscard]] DiscoveryRoutes &discovery() { return *m_discovery; }
    [[nodiscard]] PasswordResetRoutes &passwordReset() { return *m_passwordReset; }
    [[nodiscard]] PushTokenRoutes &pushTokens() { return *m_pushTokens; }
    [[nodiscard]] AuthRoutes &auth() { return *m_auth; }
    [[nodiscard]] WorkspaceRoutes &workspaces() { return *m_workspaces; }
    //! Deleted accounts, handed-over and deleted workspaces.
    [[nodiscard]] AccountDeletionRoutes &accountDeletion() { return *m_accountDeletion; }
    //! The sign-in sessions issued since the start; tests expire access tokens here.
    [[nodiscard]] AgentSessions &sessions() { return *m_sessions; }
    //! Socket tokens, the realtime sockets and the frames sent to them.
    [[nodiscard]] RealtimeHub &realtime() { return *m_realtime; }
    //! Every request the API and the storage answered since the start, for counting and reading them.
    [[nodiscard]] const RequestLog &requests() const { return *m_requests; }
    //! The inbox of every workspace, laid out anew at every start; tests read and change it here.
    [[nodiscard]] ConversationStore &conversations() { return *m_conversations; }
    [[nodiscard]] InboxSyncRoutes &inboxSync() { return *m_inboxSync; }
    //! Failures ordered in advance for any route, and faults at random from a plan; cleared, with
    //! their counts, at every start.
    [[nodiscard]] FaultInjector &faults() { return m_faults; }
    //! The workspaces' flagged messages; tests flag messages here.
    [[nodiscard]] SavedMessageRoutes &savedMessages() { return *m_savedMessages; }
    [[nodiscard]] NotificationPreferenceRoutes &notificationPreferences() { return *m_notificationPreferences; }
    //! Reply attachments: tickets, confirmations and the storage on its own port.
    [[nodiscard]] UploadRoutes &uploads() { return *m_uploads; }
    //! The attachments' files on the API and the storage, their faults, and files added at run time.
    [[nodiscard]] FileRoutes &files() { return *m_files; }
    [[nodiscard]] CannedResponseRoutes &cannedResponses() { return *m_cannedResponses; }
    //! Dictation and draft translation; tests set the transcript and availability here.
    [[nodiscard]] ComposerAssistRoutes &composerAssist() { return *m_composerAssist; }
    //! The team report; tests choose the shape of its answers here.
    [[nodiscard]] TeamReportRoutes &teamReport() { return *m_teamReport; }

signals:
    void webSocketConnected();

private:
    [[nodiscard]] bool addRoutes(QString &error);
    void acceptWebSockets();

    std::unique_ptr<QHttpServer> m_http;
    std::unique_ptr<QTemporaryDir> m_temporaryState;
    std::optional<SeedData> m_seed;
    std::optional<IssuedCertificates> m_certificates;
    std::unique_ptr<DiscoveryRoutes> m_discovery;
    std::unique_ptr<PasswordResetRoutes> m_passwordReset;
    std::unique_ptr<PushTokenRoutes> m_pushTokens;
    std::unique_ptr<AgentSessions> m_sessions;
    std::unique_ptr<RequestLog> m_requests;
    std::unique_ptr<AuthRoutes> m_auth;
    std::unique_ptr<TeamMemberRoutes> m_teamMembers;
    std::unique_ptr<TeamReportRoutes> m_teamReport;
    std::unique_ptr<WorkspaceRoutes> m_workspaces;
    std::unique_ptr<AccountDeletionRoutes> m_accountDeletion;
    std::unique_ptr<RealtimeHub> m_realtime;
    std::unique_ptr<RealtimeRoutes> m_realtimeRoutes;
    std::unique_ptr<AIStreamRoutes> m_aiStream;
    std::unique_ptr<ConversationStore> m_conversations;
    std::unique_ptr<InboxRoutes> m_inbox;
    std::unique_ptr<InboxSyncRoutes> m_inboxSync;
    std::unique_ptr<ConversationActionRoutes> m_conversationActions;
    std::unique_ptr<SavedMessageRoutes> m_savedMessages;
    std::unique_ptr<ModerationRoutes> m_moderation;
    std::unique_ptr<TranslationRoutes> m_translations;
    std::unique_ptr<NotificationPreferenceRoutes> m_notificationPreferences;
    std::unique_ptr<UploadRoutes> m_uploads;
    std::unique_ptr<FileRoutes> m_files;
    std::unique_ptr<CannedResponseRoutes> m_cannedResponses;
    std::unique_ptr<ComposerAssistRoutes> m_composerAssist;
    FaultInjector m_faults;
    quint16 m_port = 0;
};

} // namespace StandIn
