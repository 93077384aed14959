#include "Attachments/TopmostWindow.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace Kestrio::TopmostWindow {

QQuickWindow *find()
{
    auto *focused = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    if (focused && focused->isVisible())
        return focused;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

} // namespace Kestrio::TopmostWindow
