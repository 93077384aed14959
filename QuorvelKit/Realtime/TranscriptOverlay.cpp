/*
 * Keeps transcript patches keyed by message id and attachment position and merges them with what a
 * fetched message carries. Fetches and realtime updates both write to the same hash, the later
 * write winning, while the lookup weighs the stored entry against the message's own transcript and
 * changes neither.
 */
#include "QuorvelKit/Realtime/TranscriptOverlay.h"

#include "QuorvelKit/Attachments/AttachmentKind.h"
#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/TranscriptUpdatedData.h"

namespace Quorvel {

void TranscriptOverlay::seed(const QList<Message> &messages)
{
    for (const Message &message : messages) {
        for (qsizetype index = 0; index < message.attachments.size(); ++index) {
            if (attachmentKindForMIMEType(message.attachments.at(index).mimeType) != AttachmentKind::audio)
                continue;
            const std::optional<AttachmentTranscript> own = message.transcript(index);
            // Inserting replaces, so a fetch overrides an earlier patch, even when that turns the
            // entry absent.
            m_entries.insert({message.id, index}, own ? Entry::present(*own) : Entry::absent());
        }
    }
}

bool TranscriptOverlay::apply(const QString &messageId, qint64 attachmentIndex,
                              const AttachmentTranscript::Status &status)
{
    if (status == AttachmentTranscript::Status::skipped) {
        m_entries.insert({messageId, attachmentIndex}, Entry::absent());
        return false;
    }
    if (status == AttachmentTranscript::Status::failed) {
        const AttachmentTranscript failed{.status = AttachmentTranscript::Status(AttachmentTranscript::Status::failed),
                                          .text = std::nullopt};
        m_entries.insert({messageId, attachmentIndex}, Entry::present(failed));
        return false;
    }
    // An update brings a status but no text, so the entry stays as it was until a fetch seeds it
    // again.
    return true;
}

bool TranscriptOverlay::apply(const TranscriptUpdatedData &update)
{
    return apply(update.messageId, update.attachmentIndex, update.status);
}

std::optional<AttachmentTranscript> TranscriptOverlay::transcript(const Message &message, qint64 attachmentIndex) const
{
    std::optional<AttachmentTranscript> own = message.transcript(attachmentIndex);
    const auto entry = m_entries.constFind({message.id, attachmentIndex});
    if (entry == m_entries.constEnd())
        return own;
    const bool ownSettled = own && own->status.isSettled();
    if (entry->isAbsent())
        return ownSettled ? own : std::nullopt;
    const AttachmentTranscript &patched = *entry->transcript;
    // Two settled transcripts show the patch, and so do two unsettled ones; only a settled own
    // transcript beats an unsettled patch.
    if (patched.status.isSettled() || !ownSettled)
        return patched;
    return own;
}

} // namespace Quorvel
