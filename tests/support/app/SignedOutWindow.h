#pragma once

#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

namespace AppTest {

//! The program's window on its first screen, over a session with no account whose server answers
//! nothing, with the engine's QML warnings collected. `window` is null when it did not show.
struct SignedOutWindow {
    const SessionFixture fixture{std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>()};
    QQmlApplicationEngine engine;
    Kestrio::Testing::QmlWarningGuard guard{engine};
    QQuickWindow *const window = Kestrio::Testing::loadMainWindow(engine);
};

} // namespace AppTest
