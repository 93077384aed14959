/*
 * Assembles and runs the help-desk server: start loads the seed, issues certificates, builds the
 * route objects around a fresh QHttpServer, listens, and then fills the conversation store. The
 * route objects share the seed, the sessions, the store, the request log and the realtime hub by
 * reference, so addRoutes creates each of these before the objects that use it. Changes in the
 * store travel by signal to the hub, which stands for the open sockets. stop drops the listeners
 * and the hub but leaves the other objects, so the store and the log can still be read until the
 * next start.
 */
#include "StandInServer.h"

#include "AIStreamRoutes.h"
#include "AccountDeletionRoutes.h"
#include "AgentSessions.h"
#include "AuthRoutes.h"
#include "CannedResponseRoutes.h"
#include "ConversationActionRoutes.h"
#include "ConversationStore.h"
#include "DiscoveryRoutes.h"
#include "FileRoutes.h"
#include "InboxRoutes.h"
#include "InboxSyncRoutes.h"
#include "ModerationRoutes.h"
#include "NotificationPreferenceRoutes.h"
#include "PasswordResetRoutes.h"
#include "PushTokenRoutes.h"
#include "RealtimeHub.h"
#include "RealtimeRoutes.h"
#include "RequestLog.h"
#include "SavedMessageRoutes.h"
#include "SeedConversations.h"
#include "TeamMemberRoutes.h"
#include "TeamReportRoutes.h"
#include "TestRoutes.h"
#include "TranslationRoutes.h"
#include "UploadRoutes.h"
#include "WorkspaceRoutes.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QStandardPaths>
#include <QWebSocket>

namespace StandIn {

namespace {
const auto localHost = QStringLiteral("127.0.0.1");
}

StandInServer::StandInServer(QObject *parent) : QObject(parent)
{
}

// Members are destroyed in reverse order of declaration, which would leave m_http, declared first,
// until after the route objects its handlers point to. Stopping here drops it while they still
// exist.
StandInServer::~StandInServer()
{
    stop();
}

// Can be called again on a running server, which is stopped first. The early failures return
// without another stop because nothing listens yet; from addRoutes on, each failure has to stop
// what was already opened.
bool StandInServer::start(const Options &options, QString &error)
{
    stop();
    m_seed = SeedData::load(options.seedPath, error);
    if (!m_seed)
        return false;
    // The fault injector is a plain member that lives across starts, unlike the route objects, so
    // it has to be cleared by hand.
    m_faults.reset();

    QString stateDirectory = options.stateDirectory;
    if (stateDirectory.isEmpty()) {
        // The user's runtime folder is private to them, unlike the shared /tmp.
        const auto runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        // The folder is held as a member because QTemporaryDir deletes it on destruction: it has
        // to last as long as caCertificatePath is handed out. A stop does not remove it.
        m_temporaryState = std::make_unique<QTemporaryDir>(runtime + QStringLiteral("/kestrio-standin-XXXXXX"));
        if (!m_temporaryState->isValid()) {
            error = QStringLiteral("cannot create a private folder under %1").arg(runtime);
            return false;
        }
        stateDirectory = m_temporaryState->path();
    }
    m_certificates = CertificateAuthority::issue(stateDirectory, error);
    if (!m_certificates)
        return false;

    // The conversations are laid out last: their attachments name the storage, whose port is known
    // only once it listens. No request is answered before start returns.
    m_conversations = std::make_unique<ConversationStore>();
    // The store already exists at this point, since addRoutes connects to its signals and hands
    // out references to it.
    m_http = std::make_unique<QHttpServer>();
    m_http->sslSetup(m_certificates->serverCertificate, m_certificates->serverKey);
    if (!addRoutes(error)) {
        stop();
        return false;
    }
    connect(m_http.get(), &QHttpServer::newWebSocketConnection, this, &StandInServer::acceptWebSockets);
    // With port 0 the system picks a free port and listen returns the one chosen, so the result is
    // stored and not options.port. A result of 0 means that listening failed.
    m_port = m_http->listen(QHostAddress::LocalHost, options.port);
    if (m_port == 0) {
        error = QStringLiteral("cannot listen on %1:%2").arg(localHost).arg(options.port);
        stop();
        return false;
    }
    // Both addresses come from the storage that addRoutes started.
    const SeedAttachments::OriginUrls origins{.storage = m_uploads->storageUrl(),
                                              .external = m_uploads->localhostUrl()};
    if (!SeedConversations::populate(*m_conversations, *m_files, origins, *m_seed, error)) {
        stop();
        return false;
    }
    // The store was still empty when addRoutes built m_savedMessages, so the flags can be seeded
    // only after populate has filled it.
    m_savedMessages->seedFlags();
    return true;
}

// Can be called repeatedly, also before the first start. Destroying the hub cuts its connections
// to the store, so later changes in the store reach no socket. References from realtime() and
// uploads() end here, while the other route objects stay until a later start replaces them.
void StandInServer::stop()
{
    m_uploads.reset();
    m_realtime.reset();
    m_http.reset();
    m_port = 0;
}

qsizetype StandInServer::webSocketCount() const
{
    // The hub is missing before the first start and after a stop.
    return m_realtime ? m_realtime->connectionCount() : 0;
}

QString StandInServer::caCertificatePath() const
{
    // Certificates outlive a stop, so this path stays filled until a later start issues new ones;
    // it is empty before the first start.
    return m_certificates ? m_certificates->caCertificatePath : QString();
}

QSslCertificate StandInServer::caCertificate() const
{
    return m_certificates ? m_certificates->caCertificate : QSslCertificate();
}

QSslConfiguration StandInServer::serverTlsConfiguration() const
{
    // Before certificates are issued the caller gets Qt's default configuration, without a
    // certificate or key.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (m_certificates) {
        configuration.setLocalCertificate(m_certificates->serverCertificate);
        configuration.setPrivateKey(m_certificates->serverKey);
    }
    return configuration;
}

QUrl StandInServer::baseUrl() const
{
    // While the server is stopped the port in this address is 0, so the address is worth reading
    // only after start has succeeded.
    return QUrl(QStringLiteral("https://%1:%2").arg(localHost).arg(m_port));
}

QUrl StandInServer::webSocketUrl() const
{
    // The path has to match the route that addRoutes registers for the upgrade.
    return QUrl(QStringLiteral("wss://%1:%2/v1/ws").arg(localHost).arg(m_port));
}

QUrl StandInServer::storageUrl() const
{
    return m_uploads ? m_uploads->storageUrl() : QUrl();
}

// Replaces the route objects of an earlier start one by one. The old m_http is already gone by
// then, so no handler is left that could call an object whose session or store has just been
// destroyed. The order of creation matters, as the constructors take references to the objects
// made before them.
bool StandInServer::addRoutes(QString &error)
{
    m_requests = std::make_unique<RequestLog>();
    // The callback looks m_requests up when it runs, so it writes to the log of the current start.
    m_faults.install(*m_http, [this](const QHttpServerRequest &request) { m_requests->record(request); });
    m_discovery = std::make_unique<DiscoveryRoutes>(*this, m_seed->passwordLogin());
    m_discovery->addTo(*m_http);
    m_passwordReset = std::make_unique<PasswordResetRoutes>(*m_seed);
    m_passwordReset->addTo(*m_http);
    m_sessions = std::make_unique<AgentSessions>();
    // The address is passed as a function because the port is not known until start listens, after
    // the routes are added.
    m_auth = std::make_unique<AuthRoutes>(*m_seed, *m_sessions, [this] { return baseUrl(); });
    m_auth->addTo(*m_http);
    m_teamMembers = std::make_unique<TeamMemberRoutes>(*m_seed, *m_sessions);
    m_teamMembers->addTo(*m_http);
    m_teamReport = std::make_unique<TeamReportRoutes>(*m_seed, *m_sessions);
    m_teamReport->addTo(*m_http);
    m_workspaces = std::make_unique<WorkspaceRoutes>(*m_seed, *m_sessions);
    m_workspaces->addTo(*m_http);
    m_accountDeletion = std::make_unique<AccountDeletionRoutes>(*m_seed, *m_sessions);
    m_accountDeletion->addTo(*m_http);
    m_pushTokens = std::make_unique<PushTokenRoutes>(*m_sessions);
    m_pushTokens->addTo(*m_http);
    m_realtime = std::make_unique<RealtimeHub>();
    connect(m_realtime.get(), &RealtimeHub::connected, this, &StandInServer::webSocketConnected);
    m_realtimeRoutes = std::make_unique<RealtimeRoutes>(*m_sessions, *m_realtime, [this] { return baseUrl(); });
    m_realtimeRoutes->addTo(*m_http);
    // What the inbox's state does reaches the subscribed sockets, as a real server's events would.
    connect(m_conversations.get(), &ConversationStore::messageAdded, m_realtime.get(),
            [this](const QString &workspaceId, const QString &conversationId, const QJsonObject &message) {
                // A live message names its conversation's assignee and visitor, as the subscription filter needs.
                QJsonObject data = message;
                // The extra fields go into a copy of the message. If the conversation is not
                // found, the message is sent on without them.
                if (const auto *conversation = m_conversations->conversation(workspaceId, conversationId)) {
                    // An unassigned conversation gets no key at all, not a null.
                    if (conversation->assignedAgentId)
                        data.insert(QStringLiteral("assignedAgentId"), *conversation->assignedAgentId);
                    const QJsonValue name = ConversationStore::contactJson(*conversation).value(QStringLiteral("name"));
                    if (name.isString())
                        data.insert(QStringLiteral("contactName"), name);
                }
                m_realtime->messageAdded(workspaceId, conversationId, data);
            });
    // Deletions and updates need no extra fields, so they go straight to the hub.
    connect(m_conversations.get(), &ConversationStore::messageDeleted, m_realtime.get(), &RealtimeHub::messageDeleted);
    connect(m_conversations.get(), &ConversationStore::conversationUpdated, m_realtime.get(),
            &RealtimeHub::conversationUpdated);
    m_aiStream = std::make_unique<AIStreamRoutes>(*m_conversations, *m_realtime);
    m_aiStream->addTo(*m_http);
    m_inbox = std::make_unique<InboxRoutes>(*m_conversations, *m_sessions);
    m_inbox->addTo(*m_http);
    m_inboxSync = std::make_unique<InboxSyncRoutes>(*m_conversations, *m_sessions);
    m_inboxSync->addTo(*m_http);
    m_conversationActions = std::make_unique<ConversationActionRoutes>(*m_conversations, *m_seed, *m_sessions);
    m_conversationActions->addTo(*m_http);
    m_savedMessages = std::make_unique<SavedMessageRoutes>(*m_conversations, *m_seed, *m_sessions);
    m_savedMessages->addTo(*m_http);
    m_moderation = std::make_unique<ModerationRoutes>(*m_conversations, *m_sessions);
    m_moderation->addTo(*m_http);
    m_translations = std::make_unique<TranslationRoutes>(*m_conversations, *m_sessions);
    m_translations->addTo(*m_http);
    m_notificationPreferences = std::make_unique<NotificationPreferenceRoutes>(*m_sessions);
    m_notificationPreferences->addTo(*m_http);
    m_cannedResponses = std::make_unique<CannedResponseRoutes>(*m_sessions);
    m_cannedResponses->addTo(*m_http);
    m_composerAssist = std::make_unique<ComposerAssistRoutes>(*m_conversations, *m_sessions);
    m_composerAssist->addTo(*m_http);
    // The storage has to be started before m_files is set up, because the file routes are also
    // added to the server that storage() returns. It uses the same certificate and key as the API.
    m_uploads = std::make_unique<UploadRoutes>(*m_sessions, *m_requests);
    if (!m_uploads->start(*m_http, m_certificates->serverCertificate, m_certificates->serverKey)) {
        error = QStringLiteral("the storage cannot listen on %1").arg(localHost);
        return false;
    }
    m_files = std::make_unique<FileRoutes>(*m_requests);
    m_files->addTo(*m_http, m_uploads->storage());
    // Logs the request once its response is made and passes the response on unchanged.
    m_http->afterRequest([this](QHttpServerResponse &&response, const QHttpServerRequest &request) {
        m_requests->record(request);
        return std::move(response);
    });
    // An unmatched path is logged here, since its 404 is written straight to the responder and no
    // response object is made.
    m_http->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        m_requests->record(request);
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    });
    // The upgrade happens only for a path that has a route; the route itself answers nothing.
    m_http->route(QStringLiteral("/v1/ws"), [](const QHttpServerRequest &, QHttpServerResponder &&) {});
    addTestRoutes(*m_http);
    return true;
}

void StandInServer::acceptWebSockets()
{
    // One signal may stand for several waiting sockets, so the queue is emptied each time.
    // Ownership of each socket passes to the hub.
    while (m_http->hasPendingWebSocketConnections())
        m_realtime->accept(m_http->nextPendingWebSocketConnection());
}

} // namespace StandIn
