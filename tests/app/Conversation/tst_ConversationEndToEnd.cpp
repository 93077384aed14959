#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "OpenConversation.h"
#include "QmlWarningGuard.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "RequestLog.h"

#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"

#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::ConversationScreen;
using Kestrio::Testing::waitForTask;

namespace {

// Typed one key at a time through toLatin1(), so it has to stay within Latin-1: any other
// character would become 0 and the draft would not match.
const auto replyText = u"A new pole is on its way"_s;

} // namespace

//! The program as the agent uses it, against the stand-in: the inbox opens the
//! selected conversation in its detail column, and a reply typed there and sent
//! with Ctrl+Return reaches the server once and shows in the conversation.
class TstConversationEndToEnd : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;

    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        return AppTest::findItem(item, name, AppTest::Shown::only);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_standIn.start());
    }

    void selectReplyAndSeeItArrive()
    {
        AppTest::LiveHarborSession live(m_network, m_standIn.baseUrl());
        AppTest::SessionFixture &fixture = live.fixture;

        QQmlApplicationEngine engine;
        // Set up before the window is loaded, so that warnings from loading are caught too and can
        // explain a null window.
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY2(window, qPrintable(guard.warnings().join(u'\n')));

        // The inbox lists the conversation; selecting it opens it in the detail
        // column.
        const AppTest::OpenedConversation opened = AppTest::openConversation(*window, showcase);
        QQuickItem *view = opened.view;
        ConversationScreen *screen = opened.screen;
        if (!screen)
            QFAIL("the conversation did not open");
        QCOMPARE(screen->conversationId(), showcase);
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->hasDetail() && screen->messages()->rowCount() > 0; },
                                patience));
        QVERIFY(fixture.settle());

        // Typed into the composer and sent from the keyboard.
        QQuickItem *field = findIn(view, u"replyTextField"_s);
        QVERIFY(field);
        Kestrio::Testing::clickItem(window, field);
        // Key events sent to the window go to the item with active focus; typing before the field
        // has it could lose the first letters.
        QTRY_VERIFY(field->hasActiveFocus());
        for (const QChar character : replyText)
            QTest::keyClick(window, character.toLatin1());
        QTRY_COMPARE(screen->composer()->draft(), replyText);
        // Taken before sending, so that the later size check asks for a new message and an older
        // one with the same text cannot pass for the reply.
        const int before = screen->model()->messageCount();
        QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);

        const QString replies = u"/api/v1/inbox/conversations/"_s + showcase + u"/reply"_s;
        QVERIFY(QTest::qWaitFor([&] { return m_standIn.server().requests().count(replies) == 1; }, patience));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<Quorvel::Message> &messages = screen->model()->messages();
                return messages.size() > before && messages.constLast().content == std::optional(replyText);
            },
            patience));
        QVERIFY(fixture.settle());
        // Counted again after settling: the wait above ends as soon as one request is logged, so a
        // second one arriving later would show only here.
        QCOMPARE(m_standIn.server().requests().count(replies), 1);
        QCOMPARE(screen->composer()->draft(), QString());
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));

        waitForTask(fixture.session->signOutAll());
    }
};

static const Kestrio::Testing::Registration<TstConversationEndToEnd> registeredConversationEndToEnd{
    "ConversationEndToEnd"};
#include "tst_ConversationEndToEnd.moc"
