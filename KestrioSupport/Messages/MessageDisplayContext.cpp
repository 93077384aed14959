/*
 * Ties the stores behind one conversation's message views to the session, the server and the
 * realtime feed. Events enter through handleRealtimeEvent, which re-emits those of this
 * conversation as conversationEvent; the constructor's connections pass them on to the transcript,
 * streaming and translation helpers. The session's active account gives the server, and the server
 * gives the policy that resolving and saving attachments need. Set the conversation id before
 * events arrive, and the session and consent prompt before appear.
 */
#include "Messages/MessageDisplayContext.h"

#include "AIConsent/AIConsentPrompt.h"
#include "Attachments/MediaStrings.h"
#include "Controls/LanguageChange.h"
#include "FileExport/AttachmentExporter.h"
#include "Media/AudioPlaybackCenter.h"
#include "Messages/MessageStrings.h"
#include "Realtime/RealtimeStore.h"
#include "Session/AppSession.h"

namespace Kestrio {

namespace {

// Takes the API and the id by value: a coroutine's reference parameters could dangle once it
// suspends at co_await.
QCoro::Task<QList<Quorvel::Message>> newestMessages(Quorvel::InboxAPI api, QString conversationId)
{
    const Quorvel::ConversationDetail detail
        = co_await api.conversationDetail(conversationId, TranscriptOverlayStore::refetchWindow);
    co_return detail.messages;
}

} // namespace

MessageDisplayContext::MessageDisplayContext(QObject *parent)
    : QObject(parent), m_transcripts(new TranscriptOverlayStore(this)), m_aiStreaming(new AIStreamingTracker(this)),
      m_aiTrace(new AITraceHost(this)),
      m_translation(new MessageTranslationController(&MessageStrings::translationError, this))
{
    connect(this, &MessageDisplayContext::conversationEvent, this, &MessageDisplayContext::applyTranscriptUpdate);
    connect(this, &MessageDisplayContext::conversationEvent, m_aiStreaming,
            [this](const Quorvel::RealtimeEvent &event) {
                // When the message itself arrives, the entry streamed under its id is dropped, so
                // the reply does not stand there twice.
                if (const auto *stream = event.as<Quorvel::RealtimeEvent::AIStream>())
                    m_aiStreaming->apply(stream->event);
                else if (const auto *added = event.as<Quorvel::RealtimeEvent::MessageNew>())
                    m_aiStreaming->remove(added->message.id);
            });
    connect(this, &MessageDisplayContext::conversationEvent, m_translation,
            [this](const Quorvel::RealtimeEvent &event) {
                if (const auto *deleted = event.as<Quorvel::RealtimeEvent::MessageDeleted>())
                    m_translation->discardTranslation(deleted->id);
            });
    LanguageChange::notify(this, &MessageDisplayContext::aiReplyBadgeChanged);
}

void MessageDisplayContext::setConversationId(const QString &conversationId)
{
    // An empty id does not use up the one setting: after "", "a" is still taken, and a following
    // "b" is ignored.
    if (!m_conversationId.isEmpty())
        return;
    m_conversationId = conversationId;
    m_aiTrace->setConversationId(conversationId);
}

void MessageDisplayContext::setSession(AppSession *session)
{
    // Without this, the previous session's account changes would go on triggering updateServer.
    disconnect(m_accountConnection);
    m_session = session;
    m_aiTrace->setSession(session);
    if (session)
        m_accountConnection
            = connect(session, &AppSession::activeAccountChanged, this, &MessageDisplayContext::updateServer);
    // The signal reports only later changes, so the present account is read at once; a null
    // session clears the server here.
    updateServer();
}

void MessageDisplayContext::setConsentPrompt(AIConsentPrompt *prompt)
{
    m_consentPrompt = prompt;
}

void MessageDisplayContext::appear()
{
    // Hands over what is held now; a session or prompt set later reaches the translations only at
    // the next appear.
    m_translation->configure(m_session, m_consentPrompt);
}

void MessageDisplayContext::setRealtime(RealtimeStore *realtime)
{
    disconnect(m_eventsConnection);
    if (realtime)
        m_eventsConnection
            = connect(realtime, &RealtimeStore::events, this, &MessageDisplayContext::handleRealtimeEvent);
}

void MessageDisplayContext::setServer(const std::optional<Quorvel::ServerProfile> &server)
{
    if (server == m_server)
        return;
    m_server = server;
    // Server and policy change together before the signal, so listeners never see the policy of
    // the previous server.
    m_policy = server ? std::optional(Quorvel::AttachmentURLPolicy::forServer(*server)) : std::nullopt;
    emit serverChanged();
}

QUrl MessageDisplayContext::addressOf(const MessageAttachmentPiece &attachment) const
{
    if (!m_policy)
        return {};
    return Quorvel::AttachmentLocation::resolvedURL(attachment.attachment, m_policy->baseURL()).value_or(QUrl());
}

void MessageDisplayContext::openImage(const MessageAttachmentPiece &attachment)
{
    emit imageOpenRequested(attachment);
}

void MessageDisplayContext::handleRealtimeEvent(const Quorvel::RealtimeEvent &event)
{
    const std::optional<QString> conversationId = event.conversationId();
    // The emptiness check keeps an event with an empty id from matching a context whose own id is
    // not set yet.
    if (conversationId && !m_conversationId.isEmpty() && *conversationId == m_conversationId)
        emit conversationEvent(event);
}

QVariantList MessageDisplayContext::savableFiles(const MessageRowContent &message) const
{
    QVariantList files;
    for (const MessageAttachmentPiece &piece : message.attachments) {
        if (piece.kind != Quorvel::AttachmentKind::file || addressOf(piece).isEmpty())
            continue;
        // The name as the sender gave it, never looked up.
        const QString title = piece.name().isEmpty() ? MediaStrings::attachmentFallbackName() : piece.name();
        files.append(
            QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("attachment"), QVariant::fromValue(piece)}});
    }
    return files;
}

void MessageDisplayContext::saveAs(const MessageAttachmentPiece &attachment) const
{
    const QUrl url = addressOf(attachment);
    if (!m_policy || url.isEmpty())
        return;
    AttachmentExporter::shared().exportAttachment(attachment.attachment, url, *m_policy);
}

void MessageDisplayContext::applyTranscriptUpdate(const Quorvel::RealtimeEvent &event)
{
    const auto *update = event.as<Quorvel::RealtimeEvent::TranscriptUpdated>();
    if (!update)
        return;
    TranscriptOverlayStore::FetchMessages fetch;
    // Captures the API by value, so a later fetch does not depend on m_session still being there.
    // The lambda is not a coroutine itself: newestMessages holds its own copies, so the lambda may
    // be destroyed while the fetch runs. Without a session, fetch stays empty and the update is
    // still applied.
    if (m_session)
        fetch = [api = m_session->clients().api](QString conversationId) {
            return newestMessages(api, std::move(conversationId));
        };
    m_transcripts->apply(update->data, std::move(fetch));
}

void MessageDisplayContext::stopPlayback()
{
    AudioPlaybackCenter::stopShared();
}

MessageOriginBadgePiece MessageDisplayContext::aiReplyBadge()
{
    // Relies on the aiReply origin having a badge, since value() throws on an empty optional.
    return MessageOriginBadgePiece::of(Quorvel::MessageOrigin(Quorvel::MessageOrigin::Kind::aiReply)).value();
}

void MessageDisplayContext::updateServer()
{
    if (m_session && m_session->activeAccount())
        setServer(m_session->activeAccount()->server);
    else
        setServer(std::nullopt);
}

} // namespace Kestrio
