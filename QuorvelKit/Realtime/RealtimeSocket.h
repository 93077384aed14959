#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

namespace Quorvel {

//! One realtime WebSocket as the client uses it: text frames out, text frames in, protocol pings,
//! close. One send and one receive may be outstanding at a time.
class RealtimeSocket {
public:
    virtual ~RealtimeSocket() = default;

    //! Sends one text frame once the socket is open. Throws QuorvelError (`transport`) when the
    //! socket fails or was closed.
    [[nodiscard]] virtual QCoro::Task<> send(QString text) = 0;
    //! The next text frame; binary frames are skipped. Throws QuorvelError (`transport`) when the
    //! socket fails or is closed, also while waiting.
    [[nodiscard]] virtual QCoro::Task<QString> receive() = 0;
    //! Closes with "going away" (1001) without waiting for the handshake.
    virtual void close() = 0;

    //! Sends a WebSocket protocol ping, which every server answers by itself; nothing unless open.
    //! A socket that has no protocol level of its own (a test double) sends nothing.
    virtual void sendProtocolPing() { }
    //! Called, on the socket's thread, each time the peer is heard from: any frame (text, binary,
    //! a part of either) and every protocol pong. Replaces the listener set before.
    virtual void setActivityListener(const std::function<void()> & /*listener*/) { }
};

} // namespace Quorvel
