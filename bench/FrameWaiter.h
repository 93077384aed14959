#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            m_swapped = true;
            m_loop.quit();
        });
    }
    FrameWaiter(const FrameWaiter &) = delete;
    FrameWaiter &operator=(const FrameWaiter &) = delete;

    //! From now on, only a frame drawn after this counts.
    void expectFrame() { m_swapped = false; }
    //! Runs an event loop until a frame counted has been drawn. A loop of its own, as the program's:
    //! objects let go with deleteLater are deleted in it, which bare processEvents calls never do.
    void wait()
    {
        if (!m_swapped)
            m_loop.exec();
    }

    //! Flings the view (a Flickable) frame by frame, by `pixelsPerFrame` (upwards when negative), until
    //! it reaches that end and `more` (when given) says no more is coming; the time of each frame,
    //! from the move to the frame on screen, sorted.
    [[nodiscard]] std::vector<qint64> fling(QQuickWindow &window, QQuickItem &view, qreal pixelsPerFrame,
                                            const std::function<bool()> &more = {})
    {
        const char *const end = pixelsPerFrame > 0 ? "atYEnd" : "atYBeginning";
        std::vector<qint64> frameTimes;
        QElapsedTimer frame;
        while (!view.property(end).toBool() || (more && more())) {
            expectFrame();
            frame.start();
            view.setProperty("contentY", view.property("contentY").toReal() + pixelsPerFrame);
            window.update();
            wait();
            frameTimes.push_back(frame.nsecsElapsed());
        }
        std::sort(frameTimes.begin(), frameTimes.end());
        return frameTimes;
    }

    //! The slowest and the 99th-percentile frame of sorted frame times, in milliseconds.
    [[nodiscard]] static std::pair<double, double> slowestAndPercentile99(const std::vector<qint64> &sorted)
    {
        if (sorted.empty())
            return {0, 0};
        return {static_cast<double>(sorted.back()) / 1e6,
                static_cast<double>(sorted.at(sorted.size() * 99 / 100)) / 1e6};
    }

private:
    bool m_swapped = false;
    QEventLoop m_loop;
};
