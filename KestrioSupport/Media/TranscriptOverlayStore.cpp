/*
 * Lays realtime transcript updates over the transcripts that messages bring. Each change is made
 * on a copy of the overlay, and setOverlay announces it only if the copy differs. When an update
 * needs the server's text, apply starts a refetch that waits, fetches and seeds the overlay. The
 * stop source belongs to the newest refetch, so a newer one or the destructor can end it.
 */
#include "Media/TranscriptOverlayStore.h"

#include "QuorvelKit/Async/CancellableSleep.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Models/Message.h"

#include <QPointer>

namespace Kestrio {

TranscriptOverlayStore::TranscriptOverlayStore(QObject *parent) : TranscriptOverlayStore(Quorvel::sleepFor, parent)
{
}

TranscriptOverlayStore::TranscriptOverlayStore(Wait wait, QObject *parent) : QObject(parent), m_wait(std::move(wait))
{
}

TranscriptOverlayStore::~TranscriptOverlayStore()
{
    m_refetch.request_stop();
}

std::optional<Quorvel::TranscriptDisplay>
TranscriptOverlayStore::display(const QString &messageId, qint64 attachmentIndex,
                                const std::optional<Quorvel::AttachmentTranscript> &own) const
{
    // The overlay decides from the message's own transcript of this one attachment.
    Quorvel::Message message;
    message.id = messageId;
    if (own) {
        Quorvel::MessageTranscripts transcripts;
        transcripts.byAttachmentIndex.insert(attachmentIndex, *own);
        message.transcripts = transcripts;
    }
    const std::optional<Quorvel::AttachmentTranscript> shown = m_overlay.transcript(message, attachmentIndex);
    return shown ? Quorvel::TranscriptDisplay::of(*shown) : std::nullopt;
}

void TranscriptOverlayStore::apply(const Quorvel::TranscriptUpdatedData &update, FetchMessages fetch)
{
    Quorvel::TranscriptOverlay next = m_overlay;
    const bool needsRefetch = next.apply(update);
    setOverlay(std::move(next));
    if (!needsRefetch || !fetch)
        return;
    // Replacing the source does not stop the old one, so that is asked first. With such updates at
    // 0 and 400 ms, the first wait is stopped and the fetch goes out at about 1000 ms.
    m_refetch.request_stop();
    m_refetch = std::stop_source();
    Quorvel::detachNow(this,
                       [this, id = update.conversationId, fetch = std::move(fetch), stop = m_refetch.get_token()] {
                           return refetch(id, fetch, stop);
                       });
}

QCoro::Task<> TranscriptOverlayStore::refetch(QString conversationId, FetchMessages fetch, std::stop_token stop)
{
    const QPointer<TranscriptOverlayStore> self(this);
    try {
        co_await m_wait(refetchDelay, stop);
    } catch (...) {
        // An interrupted wait goes on to the check below.
    }
    if (!self || stop.stop_requested())
        co_return;
    QList<Quorvel::Message> messages;
    try {
        messages = co_await fetch(conversationId);
    } catch (...) {
        // Work the agent did not ask for: a failure shows nothing and waits for the next update.
        co_return;
    }
    // Checked again because the store may go, or a newer refetch may start, during the fetch.
    if (!self || stop.stop_requested())
        co_return;
    // Copied after the fetch, not before it, so updates applied in the meantime are kept and seed
    // works on top of them.
    Quorvel::TranscriptOverlay next = m_overlay;
    next.seed(messages);
    setOverlay(std::move(next));
}

void TranscriptOverlayStore::setOverlay(Quorvel::TranscriptOverlay overlay)
{
    if (overlay == m_overlay)
        return;
    m_overlay = std::move(overlay);
    emit overlayChanged();
}

} // namespace Kestrio
