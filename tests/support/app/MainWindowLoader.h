#pragma once

#include "Attachments/ImageNetworkFactory.h"
#include "Controls/ReturnKeyClicks.h"
#include "KestrioQmlModules.h"
#include "Shell/QuickStyle.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QStandardPaths>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

namespace Kestrio::Testing {

//! The one window engine loaded, once it is shown; nothing when it loaded anything else or the
//! window was not shown (the engine's warnings say why it did not load).
[[nodiscard]] inline QQuickWindow *shownWindow(QQmlApplicationEngine &engine)
{
    if (engine.rootObjects().size() != 1)
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

//! Loads the program's main window into engine, with the program's network session for images, and
//! waits until it is shown; nothing when it cannot be.
[[nodiscard]] inline QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine)
{
    static ImageNetworkFactory imageNetwork;
    if (!engine.networkAccessManagerFactory())
        engine.setNetworkAccessManagerFactory(&imageNetwork);
    engine.load(Kestrio::mainWindowUrl());
    return shownWindow(engine);
}

//! Loads a window a test writes in QML into engine and waits until it is shown; nothing when it
//! cannot be.
[[nodiscard]] inline QQuickWindow *loadWindow(QQmlApplicationEngine &engine, const QByteArray &qml)
{
    engine.loadData(qml);
    return shownWindow(engine);
}

//! What a test that drives the program's window sets up first, as the program does at its start:
//! test paths, the program's style, and Return pressing the focused button.
inline void prepareForTheMainWindow()
{
    QStandardPaths::setTestModeEnabled(true);
    Kestrio::chooseQuickStyle();
    Kestrio::ReturnKeyClicks::install(*QCoreApplication::instance());
}

//! A click in the middle of the item.
inline void clickItem(QQuickWindow *window, QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(window, button, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}

} // namespace Kestrio::Testing
