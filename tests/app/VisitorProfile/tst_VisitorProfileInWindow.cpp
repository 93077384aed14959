#include "ConversationStore.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "RealtimeHub.h"
#include "SeedConversations.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"
#include "Inbox/InboxScreenModel.h"
#include "Rating/ConversationRatingViewModel.h"
#include "Session/PushCoordinator.h"
#include "Shell/QuickStyle.h"
#include "VisitorProfile/VisitorProfileViewModel.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;

namespace {

//! A visitor's message announced live, in a conversation of another agent.
QJsonObject liveMessage(const QString &conversationId, const QString &id)
{
    // The sender is a contact and the assigned agent is a made-up one, so the message does not
    // belong to the signed-in agent. The id is the caller's, which lets a test look for exactly
    // this message afterwards.
    return {{u"type"_s, u"message:new"_s},
            {u"data"_s,
             QJsonObject{{u"id"_s, id},
                         {u"conversationId"_s, conversationId},
                         {u"senderType"_s, u"CONTACT"_s},
                         {u"content"_s, u"Still there?"_s},
                         {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                         {u"assignedAgentId"_s, u"agent-elsewhere"_s}}}};
}

} // namespace

// The profile in the program's window: it shows the conversation's rating; a conversation chosen in
// the visitor's history opens over the one shown once the sheet has gone, the inbox marks it, and
// choosing the selected row again or Back returns to the selected one, live again.
class TstVisitorProfileInWindow : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;

    //! The conversation ids of the screens shown in the detail column, bottom first.
    static QStringList shownConversations(QQuickWindow *window)
    {
        QStringList ids;
        // Items that exist but are hidden are left out. A screen covered by another therefore does
        // not count, and a list of one id proves that the other conversation is out of sight.
        for (QQuickItem *item :
             AppTest::findItems(window->contentItem(), u"conversationScreen"_s, AppTest::Shown::only))
            ids.append(item->property("conversationId").toString());
        return ids;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        // Switched on before the session and window are made, so that the standard paths they ask
        // for are test locations and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Qt Quick Controls settles its style when it is first loaded, so the choice has to come
        // before any engine.
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
    }

    void aHistoryRowOpensOverTheConversationWithAWayBack()
    {
        AppTest::LiveHarborSession live(m_network, m_standIn.baseUrl());
        AppTest::SessionFixture &fixture = live.fixture;
        QVERIFY(fixture.settle());
        QStringList ids;
        QString visitorEmail;
        // Collects the conversations of one seeded visitor. The hyphen is part of the compared
        // ending: for a visitor number 2, an id ending in -12 would match 2 alone but not -2.
        for (const auto *conversation : m_standIn.server().conversations().conversations(harbor)) {
            if (conversation->visitor.value(u"id").toString().endsWith(
                    u'-' + QString::number(StandIn::SeedConversations::attributeExampleVisitor))) {
                ids.append(conversation->id);
                visitorEmail = conversation->visitor.value(u"email").toString();
            }
        }
        // The scenario needs two conversations of the same visitor: the first is selected, the
        // second is opened over it. Without this check ids.at(1) could be out of range.
        QVERIFY(ids.size() >= 2);
        QVERIFY(!visitorEmail.isEmpty());

        QQmlApplicationEngine engine;
        // Made before the window is loaded, so that it also catches warnings from loading; they
        // explain a null window in the check below.
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY2(window, qPrintable(guard.warnings().join(u'\n')));
        QQuickItem *inboxView = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (inboxView = AppTest::findItem(window->contentItem(), u"inboxView"_s)) != nullptr; },
            patience));
        // Set directly in the server before the conversation is selected, so the rating is there
        // when its screen asks for it.
        m_standIn.server().conversations().setRating(harbor, ids.first(),
                                                     QJsonObject{{u"status"_s, u"RATED"_s}, {u"score"_s, 4}});
        auto *screen = inboxView->property("screen").value<Kestrio::InboxScreenModel *>();
        QVERIFY(screen);
        // The visitor's conversations are all listed.
        screen->setSearchText(visitorEmail);
        // A negative row means that the conversation is not listed. Both must be there, as their
        // rows are scrolled to later.
        QVERIFY(QTest::qWaitFor([&] { return screen->rowOf(ids.first()) >= 0 && screen->rowOf(ids.at(1)) >= 0; },
                                patience));
        screen->setProperty("selectedConversationId", ids.first());
        QVERIFY(QTest::qWaitFor([&] { return shownConversations(window) == QStringList{ids.first()}; }, patience));
        // The wait above has proved that a shown screen exists, so the result of findItem can be
        // used without a check.
        auto *firstScreen = AppTest::findItem(window->contentItem(), u"conversationScreen"_s, AppTest::Shown::only)
                                ->property("screen")
                                .value<Kestrio::ConversationScreen *>();
        QVERIFY(QTest::qWaitFor([&] { return firstScreen->rating()->hasRating(); }, patience));

        // What the conversation's "Visitor details" asks of the window; the sheet is made then.
        QVERIFY(!window->findChild<QObject *>(u"visitorProfileSheet"_s));
        emit firstScreen->visitorDetailsRequested();
        // Looked up without waiting: the signal is handled during the emit, so the sheet has to
        // exist as soon as it returns.
        QObject *sheet = window->findChild<QObject *>(u"visitorProfileSheet"_s);
        QVERIFY(sheet);
        Kestrio::VisitorProfileViewModel *profile = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Searched again on each poll, since the view model may appear later than the
                // sheet and its visitor later still.
                profile = sheet->findChild<Kestrio::VisitorProfileViewModel *>();
                return profile && profile->hasVisitor();
            },
            patience));
        const auto &rows = profile->rows()->shownRows();
        // The history lists the visitor's conversations, and the row wanted is the one that is not
        // selected in the inbox.
        const auto other = std::find_if(rows.cbegin(), rows.cend(), [&](const Kestrio::VisitorProfileRow &row) {
            return row.kind == Kestrio::VisitorProfileRow::Kind::history && row.conversationId == ids.at(1);
        });
        QVERIFY(other != rows.cend());
        // The conversation's rating comes with it, between the visitor's identity and device.
        const auto rowOfKind = [&](Kestrio::VisitorProfileRow::Kind kind, const QString &label = QString()) {
            // Gives the index of the first match, or rows.size() if there is none. An empty label
            // matches a row of the kind whatever its label.
            return std::find_if(rows.cbegin(), rows.cend(),
                                [&](const Kestrio::VisitorProfileRow &row) {
                                    return row.kind == kind && (label.isEmpty() || row.label == label);
                                })
                - rows.cbegin();
        };
        const auto ratingRow = rowOfKind(Kestrio::VisitorProfileRow::Kind::rating);
        // Has to come before the comparisons of order, because the index of a missing rating would
        // be rows.size(), past the last row.
        QVERIFY(ratingRow < rows.size());
        QVERIFY(rowOfKind(Kestrio::VisitorProfileRow::Kind::sectionHeader, u"Identity"_s) < ratingRow);
        QVERIFY(ratingRow < rowOfKind(Kestrio::VisitorProfileRow::Kind::sectionHeader, u"Location"_s));
        QVERIFY(QTest::qWaitFor(
            [&] { return AppTest::findItem(window->contentItem(), u"visitorRatingSections"_s, AppTest::Shown::only); },
            patience));
        // The view model takes a row's index in the shown list, so the iterator is turned back
        // into its distance from the start.
        profile->openConversation(static_cast<int>(other - rows.cbegin()));

        QVERIFY(QTest::qWaitFor([&] { return shownConversations(window) == QStringList{ids.at(1)}; }, patience));
        // Opening from the history leaves the inbox selection alone; that is what gives the way
        // back something to return to.
        QCOMPARE(screen->selectedConversationIdText(), ids.first());

        // The list marks the conversation shown; choosing the selected one again goes back to it.
        QQuickItem *list = AppTest::findItem(window->contentItem(), u"inboxList"_s);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, screen->rowOf(ids.at(1))),
                                          Q_ARG(int, 4)));
        QQuickItem *shownRow = nullptr;
        // An item view creates delegates for rows in or near its visible part, so the row is found
        // only after scrolling to it, and possibly a moment later.
        QTRY_VERIFY((shownRow = AppTest::findItem(list, u"conversationRow-"_s + ids.at(1))));
        QVERIFY(shownRow->property("selected").toBool());
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, screen->rowOf(ids.first())),
                                          Q_ARG(int, 4)));
        QQuickItem *selectedRow = nullptr;
        QTRY_VERIFY((selectedRow = AppTest::findItem(list, u"conversationRow-"_s + ids.first())));
        // The mark follows the conversation on screen and not the selection: the selected row
        // loses it while the other conversation lies over it.
        QVERIFY(!selectedRow->property("selected").toBool());
        QTest::qWait(50);
        // The row's centre is mapped to window coordinates at the moment of the click, so it takes
        // the scrolling above into account.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          selectedRow->mapToScene(selectedRow->boundingRect().center()).toPoint());
        QVERIFY(QTest::qWaitFor([&] { return shownConversations(window) == QStringList{ids.first()}; }, patience));
        QVERIFY(selectedRow->property("selected").toBool());
        // An empty path means that nothing lies over the selected conversation any more.
        QCOMPARE(screen->detailPath(), QStringList());

        // Opened over it again; Back returns to it as well.
        screen->openOver(ids.at(1));
        QVERIFY(QTest::qWaitFor([&] { return shownConversations(window) == QStringList{ids.at(1)}; }, patience));
        // As with the history row, openOver changes what is shown but not what is selected.
        QCOMPARE(screen->property("selectedConversationId").toString(), ids.first());
        QQuickItem *back = AppTest::findItem(window->contentItem(), u"conversationBackButton"_s, AppTest::Shown::only);
        QVERIFY(back);
        QTest::mouseClick(window, Qt::LeftButton, {}, back->mapToScene(back->boundingRect().center()).toPoint());
        QVERIFY(QTest::qWaitFor([&] { return shownConversations(window) == QStringList{ids.first()}; }, patience));
        QVERIFY(fixture.settle());

        // The screen shown again is the one on screen: notifications of it stay quiet, and its live
        // messages reach it, also those the agent's socket would not hear of otherwise.
        QCOMPARE(fixture.session->push().visibleConversationId(), std::optional(ids.first()));
        // The message is sent only once the socket is connected, as it would otherwise have no
        // connection to arrive on.
        QVERIFY(QTest::qWaitFor([&] { return live.realtime.connectionStateText() == u"connected"; }, patience));
        m_standIn.server().realtime().send(harbor, liveMessage(ids.first(), u"m-after-back"_s));
        // Looked up anew instead of reusing firstScreen, so that the check concerns the screen
        // shown now, whichever object that is.
        auto *shownScreen = AppTest::findItem(window->contentItem(), u"conversationScreen"_s, AppTest::Shown::only)
                                ->property("screen")
                                .value<Kestrio::ConversationScreen *>();
        QVERIFY(shownScreen);
        QVERIFY(QTest::qWaitFor([&] { return shownScreen->model()->shownMessageIds().contains(u"m-after-back"_s); },
                                patience));
        QVERIFY(fixture.settle());
        // Checked at the end, so that warnings from every step of the scenario count.
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
        // Waited for while the session, the window and the server still exist, since locals are
        // destroyed when the test returns.
        Kestrio::Testing::waitForTask(fixture.session->signOutAll());
    }
};

static const Kestrio::Testing::Registration<TstVisitorProfileInWindow> registeredVisitorProfileInWindow{
    "VisitorProfileInWindow"};
#include "tst_VisitorProfileInWindow.moc"
