#pragma once

#include "QuorvelKit/Realtime/TranscriptOverlay.h"
#include "QuorvelKit/Realtime/TranscriptUpdatedData.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

namespace Quorvel {
struct Message;
}

namespace Kestrio {

//! The live transcripts of one open conversation's voice messages: the realtime updates layered
//! over what each message brought, and, a moment after an update whose text only the server has,
//! one fetch of the conversation that refreshes them. A burst of such updates leads to one fetch,
//! 0.6 s after the last. Publishes only a real change. Main thread only.
class TranscriptOverlayStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each conversation has its own")

public:
    //! The conversation's newest messages, for their transcripts; may throw.
    using FetchMessages = std::function<QCoro::Task<QList<Quorvel::Message>>(QString conversationId)>;
    //! Waits the given time or until the stop (then throws); tests drive it by hand.
    using Wait = std::function<QCoro::Task<>(std::chrono::milliseconds, std::stop_token)>;

    static constexpr std::chrono::milliseconds refetchDelay{600};
    //! How many of the newest messages the refetch asks for.
    static constexpr int refetchWindow = 50;

    explicit TranscriptOverlayStore(QObject *parent = nullptr);
    TranscriptOverlayStore(Wait wait, QObject *parent = nullptr);
    //! Cancels a pending refetch: no request goes out for a store that is gone.
    ~TranscriptOverlayStore() override;

    [[nodiscard]] const Quorvel::TranscriptOverlay &overlay() const { return m_overlay; }
    //! What the line under an attachment shows: the overlay's transcript over the message's own.
    [[nodiscard]] std::optional<Quorvel::TranscriptDisplay>
    display(const QString &messageId, qint64 attachmentIndex,
            const std::optional<Quorvel::AttachmentTranscript> &own) const;

    //! Applies a realtime update; one the overlay cannot apply by itself (pending, done, unknown)
    //! restarts the wait before one fetch of the conversation through `fetch`. Never fails.
    void apply(const Quorvel::TranscriptUpdatedData &update, FetchMessages fetch);

signals:
    void overlayChanged();

private:
    void setOverlay(Quorvel::TranscriptOverlay overlay);
    QCoro::Task<> refetch(QString conversationId, FetchMessages fetch, std::stop_token stop);

    Wait m_wait;
    Quorvel::TranscriptOverlay m_overlay;
    std::stop_source m_refetch;
};

} // namespace Kestrio
