#pragma once

#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "OpenConversation.h"
#include "QmlWarningGuard.h"
#include "StandInFixture.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace AppTest {

//! The program's window signed in to Harbor on the stand-in, the server described as its discovery
//! describes it (with the storage it advertises), and one conversation open in it: what the tests
//! of attachments in messages start from.
class StorageConversationWindow {
public:
    StorageConversationWindow(QNetworkAccessManager &network, Kestrio::Testing::StandInFixture &standIn)
        : live(network, standIn.baseUrl(), described(standIn))
    {
    }

    //! False when the session did not settle, the window did not load (the guard says why) or the
    //! conversation did not open.
    [[nodiscard]] bool open(const QString &conversationId)
    {
        if (!live.fixture.settle())
            return false;
        window = Kestrio::Testing::loadMainWindow(engine);
        if (!window)
            return false;
        opened = openConversation(*window, conversationId);
        return opened.view != nullptr;
    }

    LiveHarborSession live;
    QQmlApplicationEngine engine;
    Kestrio::Testing::QmlWarningGuard guard{engine};
    QQuickWindow *window = nullptr;
    OpenedConversation opened;

private:
    static Quorvel::ServerProfile described(Kestrio::Testing::StandInFixture &standIn)
    {
        return Quorvel::ServerProfile(Quorvel::ServerProfile::Kind::custom, standIn.baseUrl(),
                                      {standIn.baseUrl().host()},
                                      {standIn.server().storageUrl().toString() + QStringLiteral("/bucket/")},
                                      std::nullopt, QStringLiteral("Stand-in"));
    }
};

} // namespace AppTest
