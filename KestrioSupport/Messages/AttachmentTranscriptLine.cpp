/*
 * Decides what the line under a voice message shows. The getters ask display() anew at each call,
 * so no derived value is stored that could go stale. The setters, the transcript store and a
 * language change all end in the one changed() signal, on which bindings read everything again.
 */
#include "Messages/AttachmentTranscriptLine.h"

#include "Controls/LanguageChange.h"

namespace Kestrio {

AttachmentTranscriptLine::AttachmentTranscriptLine(QObject *parent) : QObject(parent)
{
    LanguageChange::notify(this, &AttachmentTranscriptLine::changed);
}

void AttachmentTranscriptLine::setAttachment(const MessageAttachmentPiece &attachment)
{
    if (attachment == m_attachment)
        return;
    m_attachment = attachment;
    emit changed();
}

void AttachmentTranscriptLine::setContext(MessageDisplayContext *context)
{
    if (context == m_context)
        return;
    // Otherwise the store of the previous conversation would go on signalling this line.
    disconnect(m_storeConnection);
    m_context = context;
    if (context)
        m_storeConnection = connect(context->transcripts(), &TranscriptOverlayStore::overlayChanged, this,
                                    &AttachmentTranscriptLine::changed);
    emit changed();
}

std::optional<Quorvel::TranscriptDisplay> AttachmentTranscriptLine::display() const
{
    // The store also receives the attachment's own transcript, and the index tells apart several
    // attachments of one message.
    if (m_context)
        return m_context->transcripts()->display(m_attachment.messageId, m_attachment.index, m_attachment.transcript);
    return m_attachment.transcript ? Quorvel::TranscriptDisplay::of(*m_attachment.transcript) : std::nullopt;
}

AttachmentTranscriptLine::Shown AttachmentTranscriptLine::shown() const
{
    const std::optional<Quorvel::TranscriptDisplay> shown = display();
    if (!shown)
        return Shown::Nothing;
    // Whatever is not text counts as still transcribing.
    return shown->kind() == Quorvel::TranscriptDisplay::Kind::text ? Shown::Text : Shown::Transcribing;
}

QString AttachmentTranscriptLine::text() const
{
    const std::optional<Quorvel::TranscriptDisplay> shown = display();
    return shown ? shown->text() : QString();
}

QString AttachmentTranscriptLine::accessibleName() const
{
    // Pending lines get no name here; a finished "Hello" is read as "Transcript: Hello".
    if (shown() != Shown::Text)
        return {};
    //: Label before the transcript of a voice message, read by screen readers
    //% "Transcript"
    return qtTrId("message.transcript.label") + QStringLiteral(": ") + text();
}

QString AttachmentTranscriptLine::pendingText()
{
    //: A voice message's transcript is being made
    //% "Transcribing…"
    return qtTrId("message.transcript.pending");
}

} // namespace Kestrio
