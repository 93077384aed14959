#include "FindItem.h"
#include "HarborSession.h"
#include "QmlWarningGuard.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Networking/ServerProfile.h"
#include "Shell/QuickStyle.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::Testing::waitForTask;

namespace {

const QByteArray perAccountWindowQml = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Shell

ApplicationWindow {
    width: 1000
    height: 700
    visible: true

    RootView {
        anchors.fill: parent
    }
}
)";

} // namespace

// The window's root view builds the inbox anew for each account: nothing of one account's screen,
// its filter included, reaches the next account's.
class TstInboxPerAccount : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    // Owned by m_engine as its root object, so it must not be used once the engine is reset.
    QQuickWindow *m_window = nullptr;

    //! The screen model of the inbox shown now; none while no inbox shows.
    QObject *shownScreen()
    {
        QQuickItem *view = AppTest::findItem(m_window->contentItem(), u"inboxView"_s);
        return view ? view->property("screen").value<QObject *>() : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        // Has to come before the first QML import of Qt Quick Controls, which fixes the style for
        // the process.
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_fixture.reset();
    }

    void anotherAccountGetsAnInboxOfItsOwn()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Attached before loading, so that warnings raised while the QML loads are kept and can
        // explain a missing root object.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_engine->loadData(perAccountWindowQml);
        QVERIFY2(m_engine->rootObjects().size() == 1, qPrintable(m_guard->warnings().join(u'\n')));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
        QVERIFY(QTest::qWaitFor([this] { return shownScreen() != nullptr; }, patience));
        // A QPointer turns null if the old screen is deleted; a plain pointer could equal a new
        // screen allocated at the same address.
        const QPointer<QObject> harborScreen = shownScreen();
        harborScreen->setProperty("unreadOnly", true);
        QVERIFY(!harborScreen->property("filterIsDefault").toBool());

        waitForTask(m_fixture->session->signIn(u"mira@harbor.test"_s, password, u"lumen"_s, std::nullopt,
                                               Quorvel::ServerProfile::fallbackCustom(m_standIn.baseUrl())));
        QCOMPARE(m_fixture->session->activeAccount()->workspaceSlug, u"lumen"_s);
        // The first condition rules out a gap with no inbox, since a null result also differs from
        // the old screen.
        QVERIFY(QTest::qWaitFor([&] { return shownScreen() && shownScreen() != harborScreen; }, patience));
        QVERIFY(shownScreen()->property("filterIsDefault").toBool());
        QVERIFY(!shownScreen()->property("unreadOnly").toBool());
        QVERIFY(m_fixture->settle());
        QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstInboxPerAccount> registeredInboxPerAccount{"InboxPerAccount"};
#include "tst_InboxPerAccount.moc"
