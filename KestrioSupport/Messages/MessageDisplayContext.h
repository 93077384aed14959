#pragma once

#include "AIInsight/AIStreamingTracker.h"
#include "AIInsight/AITraceHost.h"
#include "Media/TranscriptOverlayStore.h"
#include "MessageTranslation/MessageTranslationController.h"
#include "Messages/MessageAttachmentPiece.h"
#include "Messages/MessageOriginBadgePiece.h"
#include "Messages/MessageRowContent.h"
#include "QuorvelKit/Attachments/AttachmentURLPolicy.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Realtime/RealtimeEvent.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

class AIConsentPrompt;
class AppSession;
class RealtimeStore;

//! What the message views of one open conversation share besides the messages: the conversation's
//! id (downloads started from its file cards carry it), the account's server (attachment addresses
//! resolve and are trusted against it), the request to open an image full screen, and the realtime
//! events of this conversation alone, for the stores of its message views. Views outside a
//! conversation have none and show nothing that depends on it. Main thread only.
class MessageDisplayContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each conversation screen has its own")
    // Voice messages and videos.
    Q_PROPERTY(Kestrio::TranscriptOverlayStore *transcripts READ transcripts CONSTANT)
    // The AI insight of the conversation.
    Q_PROPERTY(Kestrio::AIStreamingTracker *aiStreaming READ aiStreaming CONSTANT)
    Q_PROPERTY(Kestrio::AITraceHost *aiTrace READ aiTrace CONSTANT)
    Q_PROPERTY(Kestrio::MessageOriginBadgePiece aiReplyBadge READ aiReplyBadge NOTIFY aiReplyBadgeChanged)
    // The translations of the conversation's messages.
    Q_PROPERTY(Kestrio::MessageTranslationController *translation READ translation CONSTANT)

public:
    explicit MessageDisplayContext(QObject *parent = nullptr);

    [[nodiscard]] const QString &conversationId() const { return m_conversationId; }
    //! Set once; a later value is ignored.
    void setConversationId(const QString &conversationId);
    //! Follows the session's active account for its server.
    void setSession(AppSession *session);
    //! Passes on the store's events of this conversation.
    void setRealtime(RealtimeStore *realtime);

    //! The signed-in account's server; none without a session or an account.
    [[nodiscard]] const std::optional<Quorvel::ServerProfile> &server() const { return m_server; }
    //! Which attachment addresses load unasked; none without a server.
    [[nodiscard]] const std::optional<Quorvel::AttachmentURLPolicy> &policy() const { return m_policy; }
    void setServer(const std::optional<Quorvel::ServerProfile> &server);

    //! The attachment's address resolved against the server; empty when it has none.
    Q_INVOKABLE QUrl addressOf(const Kestrio::MessageAttachmentPiece &attachment) const;
    //! An image of a message asks to be shown full screen.
    Q_INVOKABLE void openImage(const Kestrio::MessageAttachmentPiece &attachment);
    //! Passes the event on when it belongs to this conversation; others, and those of no
    //! conversation, go nowhere.
    void handleRealtimeEvent(const Quorvel::RealtimeEvent &event);

    // Save As of a message's files.
    //! The message's files that Save As offers, in order, each {"title": its name or the fallback
    //! name, "attachment": the piece}: not images, videos or audio, nor a file whose address does
    //! not resolve. None without a server.
    Q_INVOKABLE QVariantList savableFiles(const Kestrio::MessageRowContent &message) const;
    //! Downloads the file when needed and lets the agent save a copy of it.
    Q_INVOKABLE void saveAs(const Kestrio::MessageAttachmentPiece &attachment) const;

    // Voice messages and videos.
    //! The live transcripts of this conversation's voice messages, fed by its transcript updates.
    [[nodiscard]] TranscriptOverlayStore *transcripts() const { return m_transcripts; }
    //! The conversation leaves the screen: a voice message playing stops.
    static void stopPlayback();

    // The AI insight of the conversation: the replies being streamed into it (fed its "ai:stream"
    // and "message:new" events) and the action that opens a reply's trace.
    [[nodiscard]] AIStreamingTracker *aiStreaming() const { return m_aiStreaming; }
    [[nodiscard]] AITraceHost *aiTrace() const { return m_aiTrace; }
    //! The badge under a streamed AI reply.
    [[nodiscard]] static MessageOriginBadgePiece aiReplyBadge();

    // The translations of the conversation's messages (a deleted message's go with it).
    [[nodiscard]] MessageTranslationController *translation() const { return m_translation; }
    //! Where the translations ask for the AI consent; none: they do not ask.
    void setConsentPrompt(AIConsentPrompt *prompt);
    //! The conversation came on screen: the translations take the session and the prompt.
    void appear();

signals:
    void serverChanged();
    void aiReplyBadgeChanged();
    void imageOpenRequested(const Kestrio::MessageAttachmentPiece &attachment);
    //! A realtime event of this conversation, in the order the store published it.
    void conversationEvent(const Quorvel::RealtimeEvent &event);

private:
    void updateServer();

    QString m_conversationId;
    QPointer<AppSession> m_session;
    std::optional<Quorvel::ServerProfile> m_server;
    std::optional<Quorvel::AttachmentURLPolicy> m_policy;
    QMetaObject::Connection m_accountConnection;
    QMetaObject::Connection m_eventsConnection;

    // Voice messages and videos.
    void applyTranscriptUpdate(const Quorvel::RealtimeEvent &event);
    TranscriptOverlayStore *m_transcripts;
    AIStreamingTracker *m_aiStreaming;
    AITraceHost *m_aiTrace;

    MessageTranslationController *m_translation;
    QPointer<AIConsentPrompt> m_consentPrompt;
};

} // namespace Kestrio
