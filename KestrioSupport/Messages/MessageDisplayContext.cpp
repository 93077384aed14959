#include "Messages/MessageDisplayContext.h"

#include "Attachments/MediaStrings.h"
#include "FileExport/AttachmentExporter.h"
#include "Realtime/RealtimeStore.h"
#include "Session/AppSession.h"

namespace Kestrio {

MessageDisplayContext::MessageDisplayContext(QObject *parent) : QObject(parent)
{
}

void MessageDisplayContext::setConversationId(const QString &conversationId)
{
    if (m_conversationId.isEmpty())
        m_conversationId = conversationId;
}

void MessageDisplayContext::setSession(AppSession *session)
{
    disconnect(m_accountConnection);
    m_session = session;
    if (session)
        m_accountConnection
            = connect(session, &AppSession::activeAccountChanged, this, &MessageDisplayContext::updateServer);
    updateServer();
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

void MessageDisplayContext::updateServer()
{
    if (m_session && m_session->activeAccount())
        setServer(m_session->activeAccount()->server);
    else
        setServer(std::nullopt);
}

} // namespace Kestrio
