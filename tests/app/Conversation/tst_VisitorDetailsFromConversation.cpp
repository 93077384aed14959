#include "ConversationStore.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "SeedConversations.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Shell/QuickStyle.h"
#include "VisitorProfile/VisitorProfileViewModel.h"

#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;

// The conversation's header in the program's window opens the visitor's profile; a conversation
// picked in it opens once, over the one shown, only after the profile has closed.
class TstVisitorDetailsFromConversation : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        // Sends the standard paths to test locations, so a run doesn't touch the user's own
        // settings. It has to come before anything asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        // Quick Controls fixes its style when its QML is first loaded, so the choice comes before
        // any engine exists.
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
    }

    void theHeaderOpensTheProfileAndAPickOpensAfterItClosed()
    {
        AppTest::LiveHarborSession live(m_network, m_standIn.baseUrl());
        AppTest::SessionFixture &fixture = live.fixture;
        QVERIFY(fixture.settle());
        QStringList ids;
        // Collects the conversations of one visitor. The dash belongs to the match: for a visitor
        // numbered 7, an id ending in "-17" must not count.
        for (const auto *conversation : m_standIn.server().conversations().conversations(harbor)) {
            if (conversation->visitor.value(u"id").toString().endsWith(
                    u'-' + QString::number(StandIn::SeedConversations::attributeExampleVisitor)))
                ids.append(conversation->id);
        }
        // The first is shown in the window, the second is picked from the profile's history.
        QVERIFY(ids.size() >= 2);

        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY2(window, qPrintable(guard.warnings().join(u'\n')));
        QQuickItem *inboxView = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (inboxView = AppTest::findItem(window->contentItem(), u"inboxView"_s)) != nullptr; },
            patience));
        inboxView->property("screen").value<QObject *>()->setProperty("selectedConversationId", ids.first());
        QQuickItem *header = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                header = AppTest::findItem(window->contentItem(), u"conversationHeader"_s, AppTest::Shown::only);
                return header != nullptr;
            },
            patience));
        QVERIFY(fixture.settle());
        // The click is given in window coordinates, so the header's centre is mapped from its own.
        QTest::mouseClick(window, Qt::LeftButton, {}, header->mapToScene(header->boundingRect().center()).toPoint());

        QObject *sheet = window->findChild<QObject *>(u"visitorProfileSheet"_s);
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(sheet->property("conversationId").toString(), ids.first());
        Kestrio::VisitorProfileViewModel *profile = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Looked up anew on each try, since the view model may appear later than the sheet
                // and gets its visitor later still.
                profile = sheet->findChild<Kestrio::VisitorProfileViewModel *>();
                return profile && profile->hasVisitor();
            },
            patience));
        const auto &rows = profile->rows()->shownRows();
        const auto other = std::find_if(rows.cbegin(), rows.cend(), [&](const Kestrio::VisitorProfileRow &row) {
            return row.kind == Kestrio::VisitorProfileRow::Kind::history && row.conversationId == ids.at(1);
        });
        QVERIFY(other != rows.cend());

        // Each conversation opened over the shown one, with whether the profile was still up then.
        QQuickItem *stack
            = AppTest::findItem(window->contentItem(), u"conversationDetailStack"_s, AppTest::Shown::only);
        QVERIFY(stack);
        QList<bool> openedWhileProfileShown;
        // Connected by name because depthChanged() belongs to a QML type without a public C++
        // class. This form needs a real slot, so noteDepth() passes the call on to the function
        // set below.
        connect(stack, SIGNAL(depthChanged()), this, SLOT(noteDepth()));
        m_onDepth = [&] { openedWhileProfileShown.append(sheet->property("visible").toBool()); };
        // The call takes a position among the shown rows, hence the distance from the first row.
        profile->openConversation(static_cast<int>(other - rows.cbegin()));

        QVERIFY(QTest::qWaitFor([&] { return stack->property("depth").toInt() == 2; }, patience));
        QVERIFY(fixture.settle());
        // Gives a second, unwanted opening time to show itself. The list must then hold a single
        // false: opening twice would give two entries, and opening before the profile closed would
        // give true.
        QTest::qWait(200);
        QCOMPARE(openedWhileProfileShown, QList<bool>{false});
        QCOMPARE(stack->property("depth").toInt(), 2);
        // The function refers to this test's local variables, so it is dropped before they go and
        // a later depth change can't reach them.
        m_onDepth = {};
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
        Kestrio::Testing::waitForTask(fixture.session->signOutAll());
    }

public slots:
    //! The stack's depth changed: a conversation was opened over the shown one, or went.
    void noteDepth()
    {
        // A public slot, since Qt Test runs the private ones as tests. Outside the watched stretch
        // the function is empty, and calling it then would throw.
        if (m_onDepth)
            m_onDepth();
    }

private:
    std::function<void()> m_onDepth;
};

static const Kestrio::Testing::Registration<TstVisitorDetailsFromConversation> registeredVisitorDetailsFromConversation{
    "VisitorDetailsFromConversation"};
#include "tst_VisitorDetailsFromConversation.moc"
