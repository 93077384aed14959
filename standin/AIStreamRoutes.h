#pragma once

#include <QString>

class QHttpServer;
class QJsonObject;

namespace StandIn {

class ConversationStore;
class RealtimeHub;

//! The loopback-only control "/test/realtime/ai-stream" (POST, 204): the AI writes a reply into a
//! conversation as the server streams one, over the same sockets "/test/realtime/frame" drives.
//! Body {"workspaceId", "conversationId", "text", "aborted" (optional, false)}: an
//! "ai:stream:start", then "ai:stream:delta" frames of the text in four pieces (the third repeats
//! the whole text so far instead of its own piece), then "ai:stream:end" (with the content, or
//! aborted), and, unless aborted, the reply itself as a new message with a trace in its metadata
//! ("message:new" on the sockets, whose message a client takes without metadata). All frames go out at once, in order.
class AIStreamRoutes {
public:
    AIStreamRoutes(ConversationStore &conversations, RealtimeHub &hub);

    void addTo(QHttpServer &http);

private:
    [[nodiscard]] QString stream(const QJsonObject &body);

    ConversationStore &m_conversations;
    RealtimeHub &m_hub;
};

} // namespace StandIn
