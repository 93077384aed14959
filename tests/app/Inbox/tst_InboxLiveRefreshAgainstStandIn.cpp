#include "LiveHarborSession.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "RealtimeHub.h"

#include "Inbox/InboxScreenModel.h"
#include "Realtime/RealtimeStore.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::InboxConversationList;
using Kestrio::RealtimeStore;
using Kestrio::Testing::waitForTask;

// The inbox screen over a live realtime store: the marks its first page already reflects are handed
// back at once, and a later change reaches the rows through a coalesced refresh, after which the
// store no longer holds its mark.
class TstInboxLiveRefreshAgainstStandIn : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::LiveHarborSession> m_live;
    std::unique_ptr<Kestrio::InboxScreenModel> m_screen;

    Kestrio::AppSession &session() { return *m_live->fixture.session; }
    RealtimeStore &store() { return m_live->realtime; }
    StandIn::StandInServer &server() { return m_standIn.server(); }

    //! Changes the conversation's status while the connection is down, so that the catch-up after
    //! the reconnect marks it.
    [[nodiscard]] bool changeWhileDisconnected(const QString &conversationId, const QString &status)
    {
        QSignalSpy subscribed(&server().realtime(), &StandIn::RealtimeHub::subscribed);
        server().realtime().dropAll();
        return server().conversations().setStatus(harbor, conversationId, status) && subscribed.wait(patience);
    }

    [[nodiscard]] bool showsStatus(const QString &conversationId, const QString &status)
    {
        InboxConversationList &list = *m_screen->conversations();
        return QTest::qWaitFor(
            [&] {
                const qsizetype row = list.indexOf(conversationId);
                return row >= 0 && list.at(row)->status.rawValue() == status;
            },
            patience);
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        QVERIFY(m_standIn.start());
        m_live = std::make_unique<AppTest::LiveHarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(QTest::qWaitFor([&] { return store().connectionStateText() == u"connected"; }, patience));
    }

    void cleanup()
    {
        m_screen.reset();
        if (session().isAuthenticated())
            waitForTask(session().signOutAll());
        m_live.reset();
        m_standIn.stop();
    }

    void marksRefreshTheRowsAndLeaveTheStore()
    {
        // The first catch-up gives the store its cursor.
        emit m_live->lifecycle.resumed();
        QVERIFY(QTest::qWaitFor([&] { return store().syncCursor().has_value(); }, patience));
        store().markRefreshed(store().conversationsNeedingRefreshList());
        // One the agent handles, as the connection follows the agent's own conversations.
        const QString changed = server().conversations().conversations(harbor).constFirst()->id;
        server().conversations().assign(harbor, changed, u"agent-mira"_s);

        // A mark raised before the screen comes is what its first page already shows.
        QVERIFY(changeWhileDisconnected(changed, u"PENDING"_s));
        QVERIFY(QTest::qWaitFor([&] { return store().conversationsNeedingRefresh().contains(changed); }, patience));
        m_screen = std::make_unique<Kestrio::InboxScreenModel>(session(), &store());
        waitForTask(m_screen->appear());
        QVERIFY(store().conversationsNeedingRefresh().isEmpty());
        QVERIFY(showsStatus(changed, u"PENDING"_s));

        // A later change comes back as a mark, then as a fresh row, and the mark goes.
        QVERIFY(changeWhileDisconnected(changed, u"SNOOZED"_s));
        QVERIFY(showsStatus(changed, u"SNOOZED"_s));
        QVERIFY(QTest::qWaitFor([&] { return store().conversationsNeedingRefresh().isEmpty(); }, patience));
        QVERIFY(m_live->fixture.settle());
    }
};

static const Kestrio::Testing::Registration<TstInboxLiveRefreshAgainstStandIn> registeredInboxLiveRefreshAgainstStandIn{
    "InboxLiveRefreshAgainstStandIn"};
#include "tst_InboxLiveRefreshAgainstStandIn.moc"
