#pragma once

#include <QObject>

namespace Kestrio {

//! What the system tells the app about its own lifecycle: the machine is about to sleep, has woken
//! up, or the network came back. A window losing focus is none of these. Tests emit the signals.
class SystemLifecycle : public QObject {
    Q_OBJECT

public:
    explicit SystemLifecycle(QObject *parent = nullptr);

    //! Follows the login manager's sleep announcements and the network's reachability. Without a
    //! system bus or a reachability backend the matching signals simply never come.
    void watchSystem();

signals:
    void suspending();
    void resumed();
    void networkRegained();

private slots:
    void prepareForSleep(bool sleeping);

private:
    bool m_online = true;
};

} // namespace Kestrio
