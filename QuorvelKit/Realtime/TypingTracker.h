#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Quorvel {

struct TypingEventData;

//! When each conversation's visitor was last heard typing, and which conversations still count as
//! typing at a given moment: a visitor who stops without sending often sends no stop event, so an
//! indicator also goes out by itself after `timeout`. Agents' typing is ignored.
class TypingTracker {
public:
    static constexpr double defaultTimeout = 6.0;

    explicit TypingTracker(double timeout = defaultTimeout) : m_timeout(timeout) { }

    [[nodiscard]] double timeout() const { return m_timeout; }
    [[nodiscard]] const QHash<QString, QDateTime> &lastHeard() const { return m_lastHeard; }

    //! Notes a visitor's typing at `at`; false (nothing changes) for an agent's.
    bool record(const TypingEventData &event, const QDateTime &at);
    //! Forgets a visitor's typing; false for an agent's event or when nothing was noted.
    bool stop(const TypingEventData &event);
    //! Forgets the conversation; false when nothing was noted.
    bool clear(const QString &conversationId);
    void reset() { m_lastHeard.clear(); }

    //! Heard less than `timeout` seconds before `now` (an entry in the future of `now` counts).
    [[nodiscard]] bool isTyping(const QString &conversationId, const QDateTime &now) const;
    //! Every conversation that is typing at `now`; expired entries stay.
    [[nodiscard]] QSet<QString> typingConversationIds(const QDateTime &now) const;
    //! Removes the entries `timeout` seconds old or older at `now` and returns their ids, unordered.
    QStringList expire(const QDateTime &now);

    bool operator==(const TypingTracker &) const = default;

private:
    [[nodiscard]] bool isLive(const QDateTime &heard, const QDateTime &now) const;

    double m_timeout = defaultTimeout;
    QHash<QString, QDateTime> m_lastHeard;
};

} // namespace Quorvel
