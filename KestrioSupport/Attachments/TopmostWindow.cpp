/*
 * Finds the window to ask in and builds a QML popup there. openPrompt() uses the engine of the
 * window that find() returns, so the prompt lives in the same QML world as the window's content.
 */
#include "Attachments/TopmostWindow.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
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

QObject *openPrompt(const QUrl &component, const QVariantMap &properties)
{
    QQuickWindow *window = find();
    // A window that QML did not create has no engine, which counts as having no window.
    QQmlEngine *engine = window ? qmlEngine(window) : nullptr;
    if (!engine)
        return nullptr;
    QQmlComponent made(engine, component);
    QVariantMap withParent = properties;
    // Given at creation, so the popup already belongs to this window when open() is called.
    withParent.insert(QStringLiteral("parent"), QVariant::fromValue(window->contentItem()));
    QObject *prompt = made.createWithInitialProperties(withParent);
    if (!prompt) {
        qWarning() << "A prompt could not be made:" << made.errors();
        return nullptr;
    }
    // An object created from C++ would otherwise stay until C++ deletes it.
    QQmlEngine::setObjectOwnership(prompt, QQmlEngine::JavaScriptOwnership);
    QMetaObject::invokeMethod(prompt, "open");
    return prompt;
}

} // namespace Kestrio::TopmostWindow
