#pragma once

#include "FindItem.h"
#include "StandInSeed.h"

#include "Conversation/ConversationScreen.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace AppTest {

//! A conversation opened in the program's window: its screen's view and the screen.
struct OpenedConversation {
    QQuickItem *view = nullptr;
    Kestrio::ConversationScreen *screen = nullptr;
};

//! Clicks the conversation's inbox row and waits until its screen shows the conversation's
//! detail; nulls when any step takes longer than the tests' patience.
inline OpenedConversation openConversation(QQuickWindow &window, const QString &conversationId)
{
    using Kestrio::Testing::StandInSeed::patience;
    QQuickItem *row = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                return (row = findItem(window.contentItem(), QStringLiteral("conversationRow-") + conversationId,
                                       Shown::only));
            },
            patience))
        return {};
    QTest::mouseClick(&window, Qt::LeftButton, {}, row->mapToScene(row->boundingRect().center()).toPoint());
    QQuickItem *view = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (view = findItem(window.contentItem(), QStringLiteral("conversationScreen"), Shown::only)); },
            patience))
        return {};
    auto *screen = qvariant_cast<Kestrio::ConversationScreen *>(view->property("screen"));
    if (!screen || !QTest::qWaitFor([screen] { return screen->model()->hasDetail(); }, patience))
        return {};
    return {view, screen};
}

} // namespace AppTest
