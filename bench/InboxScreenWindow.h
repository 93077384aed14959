#pragma once

#include "FrameWaiter.h"
#include "HarborSeed.h"
#include "ScriptedRealtime.h"
#include "SessionFixture.h"
#include "StandInThread.h"
#include "WaitForTask.h"

#include "Inbox/InboxScreenModel.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"

#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QTest>

#include <memory>

//! The inbox screen's real list column in a window of the column's size, over its own screen model,
//! in a session signed in to the stand-in with 10,000 conversations in "harbor" (HarborSeed), served
//! from a thread of its own: the frames count the program's work, not the server's. The realtime
//! store the screen listens to reads a socket the benchmark feeds (`socket()`), so that live events
//! reach the screen as the server's frames would. The benchmark chooses the program's Qt Quick style
//! before any QML loads.
class InboxScreenWindow {
public:
    InboxScreenWindow() = default;
    InboxScreenWindow(const InboxScreenWindow &) = delete;
    InboxScreenWindow &operator=(const InboxScreenWindow &) = delete;
    ~InboxScreenWindow()
    {
        engine.reset();
        screen.reset();
        if (realtime && realtime->isActive())
            Kestrio::Testing::waitForTask(realtime->deactivate());
        Kestrio::RealtimeStore::setQmlInstance(nullptr);
        // Before the session it joined, and the lifecycle it listens to.
        realtime.reset();
    }

    //! Starts the stand-in, signs in, connects the realtime store and shows the column with its
    //! first page; none when any of it failed.
    [[nodiscard]] QQuickWindow *show()
    {
        if (!m_standIn.start())
            return nullptr;
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        Kestrio::RealtimeStore::Dependencies dependencies
            = Kestrio::RealtimeStore::dependenciesFor(*m_fixture->session, m_lifecycle);
        dependencies.client
            = std::make_unique<Quorvel::RealtimeClient>(Kestrio::Testing::TokenScript::addresses(m_tokens), m_sockets,
                                                        dependencies.sleeper, Quorvel::RealtimeClient::Options{});
        realtime = std::make_unique<Kestrio::RealtimeStore>(std::move(dependencies));
        Kestrio::RealtimeStore::setQmlInstance(realtime.get());
        Kestrio::Testing::waitForTask(m_fixture->session->restore());
        m_fixture->signInToHarbor(m_standIn.baseUrl());
        if (!m_fixture->session->activeAccount()
            || !QTest::qWaitFor([this] { return realtime->connectionStateText() == u"connected"; }, patience)
            || !m_fixture->settle())
            return nullptr;

        screen = std::make_unique<Kestrio::InboxScreenModel>(*m_fixture->session, realtime.get());
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->setInitialProperties({{QStringLiteral("screen"), QVariant::fromValue(screen.get())}});
        engine->loadData(windowQml);
        QQuickWindow *shown = FrameWaiter::loadedWindow(*engine);
        if (!shown)
            return nullptr;
        Kestrio::Testing::waitForTask(screen->appear());
        return screen->conversations()->rowCount() > 0 ? shown : nullptr;
    }

    //! Pages the screen's list through to its last row without drawing it: the view model asks for
    //! each next page as the column does when its last rows come into view.
    [[nodiscard]] bool pageToTheEnd()
    {
        Kestrio::InboxViewModel &inbox = *screen->inbox();
        while (!inbox.hasReachedEnd()) {
            const qsizetype rows = inbox.conversations()->rowCount();
            Kestrio::Testing::waitForTask(inbox.loadMore(inbox.conversations()->at(rows - 1)->id));
            if (inbox.conversations()->rowCount() == rows)
                return false;
        }
        return true;
    }

    //! The socket the realtime store reads now.
    [[nodiscard]] Kestrio::Testing::ScriptedSocket &socket() { return *m_sockets->sockets.constLast(); }

    std::unique_ptr<Kestrio::RealtimeStore> realtime;
    std::unique_ptr<Kestrio::InboxScreenModel> screen;
    std::unique_ptr<QQmlApplicationEngine> engine;

private:
    static constexpr int patience = 120'000;

    static constexpr char windowQml[] = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Inbox

ApplicationWindow {
    id: root

    required property InboxScreenModel screen

    width: 375
    height: 800
    visible: true

    InboxListColumn {
        anchors.fill: parent
        screen: root.screen
    }
}
)";

    StandInThread m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    Kestrio::SystemLifecycle m_lifecycle;
    std::shared_ptr<Kestrio::Testing::ScriptedFactory> m_sockets
        = std::make_shared<Kestrio::Testing::ScriptedFactory>();
    std::shared_ptr<Kestrio::Testing::TokenScript> m_tokens = std::make_shared<Kestrio::Testing::TokenScript>();
};
