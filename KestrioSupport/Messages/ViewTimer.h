#pragma once

#include "Messages/ViewTiming.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Kestrio {

//! A QML timer on the message list's timing, so tests step it on their own clock. Counts from zero
//! when it starts running and again after every change of its interval.
class ViewTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool repeat READ repeats WRITE setRepeat NOTIFY repeatChanged)

public:
    explicit ViewTimer(QObject *parent = nullptr);

    [[nodiscard]] int interval() const { return m_interval; }
    void setInterval(int interval);
    [[nodiscard]] bool isRunning() const { return m_running; }
    void setRunning(bool running);
    [[nodiscard]] bool repeats() const { return m_repeat; }
    void setRepeat(bool repeat);

signals:
    void triggered();
    void intervalChanged();
    void runningChanged();
    void repeatChanged();

private:
    void schedule();
    void fire(quint64 generation);

    std::shared_ptr<ViewTiming> m_timing;
    int m_interval = 1000;
    bool m_running = false;
    bool m_repeat = false;
    //! Raised on every stop and restart, so a wait that was already scheduled fires for nothing.
    quint64 m_generation = 0;
};

} // namespace Kestrio
