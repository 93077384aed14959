#pragma once

#include "AgentSessions.h"
#include "ConversationStore.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

//! Dictation and draft translation: the transcription of an uploaded recording (the multipart form
//! checked part by part, answered with a set transcript) and, per conversation, whether drafts can
//! be translated with the visitor's language, and a translation a test can recognise: "[es] " and
//! the draft. Errors and slow answers come from the fault injector.
class ComposerAssistRoutes {
public:
    //! What the last accepted recording was.
    struct Upload {
        QString fileName;
        QString contentType;
        qint64 size = 0;
        std::optional<qint64> durationMs;
    };

    ComposerAssistRoutes(const ConversationStore &conversations, const AgentSessions &sessions);

    void addTo(QHttpServer &http);

    void setTranscript(const QString &text) { m_transcript = text; }
    [[nodiscard]] const std::optional<Upload> &lastUpload() const { return m_lastUpload; }
    [[nodiscard]] int transcriptions() const { return m_transcriptions; }
    [[nodiscard]] int translations() const { return m_translations; }
    //! The availability answer of one conversation in place of the seeded one.
    void setAvailability(const QString &conversationId, const QJsonObject &answer)
    {
        m_availability.insert(conversationId, answer);
    }

    //! The parts of a multipart form, or none when it is not one by the boundary.
    struct Part {
        QString name;
        std::optional<QString> fileName;
        QString contentType;
        QByteArray body;
    };
    [[nodiscard]] static std::optional<QList<Part>> parseForm(const QByteArray &body, const QByteArray &boundary);

private:
    [[nodiscard]] QHttpServerResponse transcribe(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse availability(const QString &conversationId,
                                                   const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse translate(const QString &conversationId, const QHttpServerRequest &request);

    const ConversationStore &m_conversations;
    const AgentSessions &m_sessions;
    QString m_transcript = QStringLiteral("Thanks for waiting, your order ships today.");
    std::optional<Upload> m_lastUpload;
    int m_transcriptions = 0;
    int m_translations = 0;
    QHash<QString, QJsonObject> m_availability;
};

} // namespace StandIn
