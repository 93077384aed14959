#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace Kestrio {

//! Holds back the work that the window's first screen does not show (the realtime socket, the
//! workspace's refresh, the push report), so that the first frame with content comes as early as
//! it can. Open unless the program closes it before its window loads; it then opens for good once
//! the first frame begun after the first screen is ready has been drawn, or after `longestHold`
//! whatever happens.
//! Main thread only.
class FirstScreenGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session's")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    //! Long enough for a first page from a slow server; short enough that live updates never wait
    //! on a screen that does not come.
    static constexpr std::chrono::milliseconds longestHold{3000};

    explicit FirstScreenGate(QObject *parent = nullptr);

    [[nodiscard]] bool isOpen() const { return m_isOpen; }
    //! Holds the work back from now on; only the first time.
    void close();
    //! The first screen shows what it first shows: the inbox its first page (or why it has none),
    //! the sign-in screen its form. The gate opens once the next frame begun has been drawn.
    Q_INVOKABLE void screenReady();
    //! The window begins a frame: it lays out and draws what the screen holds now.
    void frameStarted();
    //! The window drew a frame. The news comes later than the frame began, and may come after the
    //! screen became ready for a frame that was begun before: that frame opens nothing.
    void frameDrawn();
    //! Runs the work now when open, else once the gate opens; not at all when the context has gone
    //! by then.
    void whenOpen(QObject *context, std::function<void()> work);
    //! Starts the coroutine on its own (Quorvel::detach) now when open, else once the gate opens; not
    //! at all when the context has gone by then.
    void detachWhenOpen(QObject *context, std::function<QCoro::Task<>()> start);

signals:
    void isOpenChanged();

private:
    void open();

    bool m_isOpen = true;
    bool m_wasClosed = false;
    bool m_screenReady = false;
    bool m_readyFrameStarted = false;
    QTimer m_hold;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

} // namespace Kestrio
