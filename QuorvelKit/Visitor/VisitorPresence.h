#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Quorvel {

struct Contact;
struct Visitor;

//! How present a visitor is: connected, away (gone less than 15 minutes ago) or offline.
enum class VisitorPresenceState { online, away, offline };

[[nodiscard]] QString rawValue(VisitorPresenceState state);
//! "online", "away" or "offline", exactly; none for any other text.
[[nodiscard]] std::optional<VisitorPresenceState> visitorPresenceState(QStringView rawValue);

//! Whether a visitor is connected and when they were last seen. Every rule takes the present moment.
class VisitorPresence {
public:
    //! Below this many seconds an offline visitor counts as away.
    static constexpr double awayThreshold = 900;
    //! 2015-01-01T00:00:00Z: an earlier last-seen date is treated as none.
    [[nodiscard]] static const QDateTime &lastSeenFloor();

    //! Keeps `lastSeenAt` only when it is not earlier than `lastSeenFloor()`.
    VisitorPresence(bool online, const std::optional<QDateTime> &lastSeenAt);
    explicit VisitorPresence(const Contact &contact);
    explicit VisitorPresence(const Visitor &visitor);

    [[nodiscard]] bool online() const { return m_online; }
    [[nodiscard]] const std::optional<QDateTime> &lastSeenAt() const { return m_lastSeenAt; }

    //! A realtime presence event: going offline records `at` as the last-seen date (no floor);
    //! coming online keeps the last-seen date.
    void update(bool online, const QDateTime &at);

    //! Online; offline without a last-seen date; away when seen less than 900 s ago (a future date
    //! included); otherwise offline.
    [[nodiscard]] VisitorPresenceState state(const QDateTime &now) const;
    //! None while online or without a last-seen date; otherwise the seconds since, at least 0.
    [[nodiscard]] std::optional<double> secondsSinceLastSeen(const QDateTime &now) const;
    //! How long a presence text stays correct: 15 s in the first minute, 30 s in the first hour,
    //! 300 s in the first day, then none; none while online or without a last-seen date.
    [[nodiscard]] std::optional<double> refreshInterval(const QDateTime &now) const;

    bool operator==(const VisitorPresence &) const = default;

private:
    bool m_online;
    std::optional<QDateTime> m_lastSeenAt;
};

} // namespace Quorvel
