#pragma once

#include "QuorvelKit/Realtime/AIStreamEvent.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <optional>

namespace Quorvel {

//! The AI replies of a screen while the server streams them, by message id: each grows from its
//! deltas, a finished or abandoned one is remembered (tombstoned) so late events cannot bring it
//! back, and one whose events stopped is dropped by `prune`. A value with no clock of its own: the
//! caller hands in the time, read from a monotonic clock so that setting the wall clock back
//! never keeps a reply on screen. The caller serialises all access.
class AIStreamingState {
public:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    struct Stream {
        enum class Phase { streaming, finished };

        QString messageId{};
        QString conversationId{};
        QString text{};
        Phase phase = Phase::streaming;
        Clock::time_point startedAt{};
        Clock::time_point updatedAt{};

        bool operator==(const Stream &) const = default;
    };

    static constexpr Seconds defaultStreamingTimeout{60.0};
    static constexpr Seconds defaultFinishedTimeout{8.0};

    //! A limit below 1 becomes 1.
    explicit AIStreamingState(qsizetype tombstoneLimit);

    //! Whether the streams changed in a way a viewer can see.
    bool apply(const AIStreamEvent &event, Clock::time_point now);
    //! The reply's real message arrived: its stream goes and its id is tombstoned. Whether a
    //! stream went.
    bool remove(const QString &messageId);
    //! Drops every stream that had no event for its phase's timeout (an age equal to it counts).
    //! Whether any went.
    bool prune(Clock::time_point now, Seconds streamingTimeout = defaultStreamingTimeout,
               Seconds finishedTimeout = defaultFinishedTimeout);
    //! The conversation's streams, oldest start first, then by message id.
    [[nodiscard]] QList<Stream> streamsInConversation(const QString &conversationId) const;
    [[nodiscard]] bool isEmpty() const { return m_streams.isEmpty(); }
    [[nodiscard]] std::optional<Stream> stream(const QString &messageId) const;
    //! Empties the streams and keeps the tombstones.
    void reset() { m_streams.clear(); }

    [[nodiscard]] const QList<QString> &tombstones() const { return m_tombstones; }
    [[nodiscard]] qsizetype tombstoneLimit() const { return m_tombstoneLimit; }

    bool operator==(const AIStreamingState &) const = default;

    //! A delta's effect on the text so far: appended, or taken whole when it repeats the text so
    //! far and goes on.
    [[nodiscard]] static QString mergeDelta(const QString &text, const QString &delta);

private:
    void tombstone(const QString &messageId);

    QHash<QString, Stream> m_streams;
    QList<QString> m_tombstones;
    QSet<QString> m_tombstoneSet;
    qsizetype m_tombstoneLimit;
};

} // namespace Quorvel
