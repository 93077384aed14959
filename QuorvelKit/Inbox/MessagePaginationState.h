#pragma once

#include "QuorvelKit/Inbox/MessagesPageInfo.h"
#include "QuorvelKit/Models/Message.h"

#include <QList>
#include <QSet>
#include <QString>

#include <exception>
#include <optional>
#include <variant>

namespace Quorvel {

//! The older history of one open conversation: the messages loaded before its latest window,
//! whether more exist, the page request in flight and the place to scroll back to. Pure state: the
//! conversation's view model runs the requests and feeds their outcomes back. Every answer is
//! matched against the ticket of the request that was started, so a late answer never lands in a
//! state it does not belong to.
class MessagePaginationState {
public:
    //! One older-page request: a serial unique to it and the cursor it asked before.
    struct Ticket {
        qint64 serial = 0;
        QString before;
        bool operator==(const Ticket &) const = default;
    };

    struct Idle {
        bool operator==(const Idle &) const = default;
    };
    struct Loading {
        Ticket ticket;
        bool operator==(const Loading &) const = default;
    };
    struct Failed {
        QString message;
        bool operator==(const Failed &) const = default;
    };
    using Phase = std::variant<Idle, Loading, Failed>;

    //! What the top of the timeline shows.
    struct Header {
        enum class Kind { hidden, more, loading, beginning, failed };
        Kind kind = Kind::hidden;
        QString message{}; //!< for failed
        bool operator==(const Header &) const = default;
    };

    enum class StaleCursorRecovery { ignored, reloadLatest, failed };

    [[nodiscard]] Header header() const;
    [[nodiscard]] bool isLoading() const { return std::holds_alternative<Loading>(m_phase); }

    //! The timeline: the older messages not in the latest window, then the whole latest window.
    [[nodiscard]] QList<Message> combinedMessages(const QList<Message> &latest) const;

    //! Takes in a (re)loaded latest window. Messages that slid out of it since the previous timeline
    //! move to the older ones; a window that does not overlap the previous timeline starts afresh.
    void applyLatestWindow(const QList<Message> &previous, const QList<Message> &latest,
                           const std::optional<MessagesPageInfo> &pageInfo);

    //! A ticket for the page before `cursor`, or none when no request may start now.
    [[nodiscard]] std::optional<Ticket> beginOlderPage(const std::optional<QString> &cursor, bool retry);
    //! Puts a page in front of the older messages; the number added (0 for a stale ticket).
    qsizetype applyOlderPage(const Ticket &ticket, const QList<Message> &messages,
                             const std::optional<MessagesPageInfo> &pageInfo, const QSet<QString> &shownIds);
    void failOlderPage(const Ticket &ticket, const QString &message);
    void cancelOlderPage(const Ticket &ticket);

    //! Whether a failed page request means the server no longer accepts its cursor.
    [[nodiscard]] static bool isStaleCursorError(const std::exception_ptr &error);
    //! One silent reload of the latest window per stale cursor; the same cursor again shows the failure.
    StaleCursorRecovery recoverFromStaleCursor(const Ticket &ticket, const QString &message);

    //! The message to scroll back to after a page was prepended, once.
    [[nodiscard]] std::optional<QString> takePendingScrollAnchor();

    [[nodiscard]] const QList<Message> &older() const { return m_older; }
    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    [[nodiscard]] bool isInitialized() const { return m_isInitialized; }
    [[nodiscard]] bool isSupported() const { return m_isSupported; }
    [[nodiscard]] const Phase &phase() const { return m_phase; }
    [[nodiscard]] const std::optional<QString> &pendingScrollAnchorId() const { return m_pendingScrollAnchorId; }
    [[nodiscard]] qint64 serial() const { return m_serial; }
    [[nodiscard]] const std::optional<QString> &lastStaleCursor() const { return m_lastStaleCursor; }

    bool operator==(const MessagePaginationState &) const = default;

private:
    [[nodiscard]] bool isLoading(const Ticket &ticket) const;
    void resetOlder(const std::optional<MessagesPageInfo> &pageInfo);

    QList<Message> m_older;
    bool m_hasMore = false;
    bool m_isInitialized = false;
    bool m_isSupported = true;
    Phase m_phase = Idle{};
    std::optional<QString> m_pendingScrollAnchorId;
    qint64 m_serial = 0;
    std::optional<QString> m_lastStaleCursor;
};

} // namespace Quorvel
