#pragma once

#include <QString>

#include <chrono>

namespace Kestrio::Soak {

//! One fault a schedule sets off: on a route of the stand-in (an error answer, after a wait or at
//! once, or no answer after the route ran), on its realtime side, on its sign-in sessions, or on
//! the program's machine (its sleep and its network).
struct PlannedFault {
    enum class Kind {
        //! The next `times` requests of the route are answered with `status`.
        serverError,
        //! The same, after `delay`: a slow answer that ends in failure.
        slowFailure,
        //! Every realtime socket ends without a closing handshake.
        realtimeDrop,
        //! Every realtime socket is closed cleanly, as by a server going away.
        realtimeClose,
        //! The sockets are told their sign-in is refused.
        realtimeUnauthorized,
        //! The next `times` socket-token requests are refused, and the sockets dropped.
        socketTokenRefused,
        //! Every socket token issued so far stops working, and the sockets are told.
        socketTokensExpired,
        //! Every access token issued so far expires; refresh tokens still work.
        accessTokensExpired,
        //! The same, and the next renewal is answered only after `delay`.
        slowRenewal,
        //! The machine sleeps for `delay` by its clock: its timers stop and nothing is read for a
        //! moment, then it wakes with its clock moved on by `delay`.
        suspendResume,
        //! The next `times` changes to conversations (replies, notes, statuses, pins, reads) are
        //! made on the stand-in, and the connection closes before their answer leaves.
        changeUnanswered,
        //! The machine's network is down for `delay`: requests fail at once and the sockets drop.
        networkLost,
    };

    Kind kind = Kind::serverError;
    //! For route faults: the method ("GET", "POST"; empty for any) and the path (a trailing "*"
    //! matches every path that starts with the rest).
    QString method;
    QString path;
    int status = 0;
    int times = 1;
    std::chrono::milliseconds delay{0};

    //! A short name of the kind, for the summary.
    [[nodiscard]] static QString name(Kind kind);
};

} // namespace Kestrio::Soak
