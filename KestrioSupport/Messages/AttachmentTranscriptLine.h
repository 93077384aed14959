#pragma once

#include "Media/TranscriptOverlayStore.h"
#include "Messages/MessageAttachmentPiece.h"
#include "Messages/MessageDisplayContext.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! What the line under a voice message shows: its transcript, "Transcribing…" while the server
//! works on it, or nothing. Inside a conversation it follows the conversation's live transcripts;
//! outside one it shows the message's own and never changes. Main thread only.
class AttachmentTranscriptLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::MessageAttachmentPiece attachment READ attachment WRITE setAttachment NOTIFY changed)
    Q_PROPERTY(Kestrio::MessageDisplayContext *context READ context WRITE setContext NOTIFY changed)
    Q_PROPERTY(Shown shown READ shown NOTIFY changed)
    //! The transcript, as the server wrote it less the white space around it.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)
    Q_PROPERTY(QString pendingText READ pendingText NOTIFY changed)

public:
    enum class Shown { Nothing, Text, Transcribing };
    Q_ENUM(Shown)

    explicit AttachmentTranscriptLine(QObject *parent = nullptr);

    [[nodiscard]] const MessageAttachmentPiece &attachment() const { return m_attachment; }
    void setAttachment(const MessageAttachmentPiece &attachment);
    [[nodiscard]] MessageDisplayContext *context() const { return m_context; }
    void setContext(MessageDisplayContext *context);

    [[nodiscard]] Shown shown() const;
    [[nodiscard]] QString text() const;
    [[nodiscard]] QString accessibleName() const;
    [[nodiscard]] static QString pendingText();

signals:
    void changed();

private:
    [[nodiscard]] std::optional<Quorvel::TranscriptDisplay> display() const;

    MessageAttachmentPiece m_attachment;
    QPointer<MessageDisplayContext> m_context;
    QMetaObject::Connection m_storeConnection;
};

} // namespace Kestrio
