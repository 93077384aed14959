#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

//! The window a benchmark's QML made, and waits for the frames it draws.
class FrameWaiter {
public:
    //! The one window the engine loaded; none when it loaded anything else.
    [[nodiscard]] static QQuickWindow *loadedWindow(QQmlApplicationEngine &engine)
    {
        if (engine.rootObjects().size() != 1)
            return nullptr;
        return qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    }

    explicit FrameWaiter(QQuickWindow &window)
    {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { m_swapped = true; });
    }
    FrameWaiter(const FrameWaiter &) = delete;
    FrameWaiter &operator=(const FrameWaiter &) = delete;

    //! From now on, only a frame drawn after this counts.
    void expectFrame() { m_swapped = false; }
    //! Runs the event loop until a frame counted has been drawn.
    void wait()
    {
        while (!m_swapped)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

private:
    bool m_swapped = false;
};
