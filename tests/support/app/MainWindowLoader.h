#pragma once

#include "KestrioQmlModules.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

namespace Kestrio::Testing {

//! Loads the program's main window into engine and waits until it is shown; nothing when it cannot be.
[[nodiscard]] inline QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine)
{
    engine.load(Kestrio::mainWindowUrl());
    if (engine.rootObjects().size() != 1)
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

} // namespace Kestrio::Testing
