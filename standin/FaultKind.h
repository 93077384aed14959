#pragma once

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>

class QJsonObject;

namespace StandIn {

//! What the fault injector does to a request in place of its route, once any delay has passed.
enum class FaultKind {
    //! A status, with the fault's body and Retry-After when it has them.
    status,
    //! The route's own answer, late.
    slow,
    //! A status line, headers and the first bytes of a longer body, then the connection closes.
    truncated,
    //! The connection closes without a word.
    noAnswer,
    //! The route runs (and keeps what the request changes), then the connection closes before its
    //! answer leaves: a change the server made that the client never hears about.
    unanswered,
};

inline constexpr std::array faultKinds{FaultKind::status, FaultKind::slow, FaultKind::truncated, FaultKind::noAnswer,
                                       FaultKind::unanswered};

//! The kind's name in the control routes' JSON: "status", "slow", "truncated", "noAnswer" or
//! "unanswered".
[[nodiscard]] QString faultKindName(FaultKind kind);
//! The kind with that name; none for a name that no kind has.
[[nodiscard]] std::optional<FaultKind> faultKindNamed(const QString &name);

//! The "kind" member of a fault's JSON, "status" when it is absent. None, with the reason in error,
//! for a name that no kind has, for "slow" without a delay, and for another kind with any of the
//! members that only the kind "status" takes (a late status is the kind "status" with a delay).
[[nodiscard]] std::optional<FaultKind> faultKindFromJson(const QJsonObject &object, int delayMilliseconds,
                                                         std::initializer_list<QString> statusMembers, QString &error);

} // namespace StandIn
