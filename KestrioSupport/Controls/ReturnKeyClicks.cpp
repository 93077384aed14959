#include "Controls/ReturnKeyClicks.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Kestrio {

namespace {

bool isPlainReturn(const QKeyEvent &key)
{
    // With a modifier the key belongs to shortcuts such as Ctrl+Return.
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isFocusedPushButton(const QObject *watched)
{
    const auto *item = qobject_cast<const QQuickItem *>(watched);
    return item && item->window() && item->window()->activeFocusItem() == item && item->inherits("QQuickAbstractButton")
        && !item->inherits("QQuickMenuItem") && !item->property("checkable").toBool();
}

} // namespace

void ReturnKeyClicks::install(QCoreApplication &application)
{
    if (application.findChild<ReturnKeyClicks *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application.installEventFilter(new ReturnKeyClicks(&application));
}

bool ReturnKeyClicks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (!isPlainReturn(key) || !isFocusedPushButton(watched))
        return false;
    // The button's own Space handling presses and releases it, with its pressed look and auto-repeat.
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key.isAutoRepeat());
    QCoreApplication::sendEvent(watched, &space);
    return space.isAccepted();
}

} // namespace Kestrio
