#pragma once

#include <QObject>

class QCoreApplication;

namespace Kestrio {

//! Lets Return and Enter press the focused button as Space does, as desktop users expect. Installed
//! once for the whole program, so every button has it without code of its own. Menu items and
//! toggles keep their own keys.
class ReturnKeyClicks : public QObject {
    Q_OBJECT

public:
    //! Installs the behaviour on the application; a second call changes nothing.
    static void install(QCoreApplication &application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ReturnKeyClicks(QObject *parent) : QObject(parent) { }
};

} // namespace Kestrio
