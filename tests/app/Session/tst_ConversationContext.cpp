/*
 * Checks that an action started through a conversation's context waits for the next turn of the
 * event loop and then runs with the session and conversation held there. The action is a small
 * coroutine that records what it was given, so a test can see whether it ran and with what.
 */
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "TestRegistry.h"

#include "Session/ConversationContext.h"

#include <QCoroTask>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AppSession;
using Kestrio::ConversationContext;

namespace {

//! What a started action saw: the session and the conversation it was given.
struct Started {
    // The session and the id mean something once count is above 0.
    AppSession *session = nullptr;
    QString conversationId;
    int count = 0;
};

// The id is taken by value, so the coroutine owns its copy; the two references must outlive the
// task.
QCoro::Task<> record(Started &started, AppSession &session, QString conversationId)
{
    started.session = &session;
    started.conversationId = std::move(conversationId);
    ++started.count;
    co_return;
}

} // namespace

// A conversation's part acts through the context: on the next turn, with the session and the
// conversation of that moment, and not at all once the session or the part went.
class TstConversationContext : public QObject {
    Q_OBJECT

private slots:
    void keepsItsFirstConversation()
    {
        ConversationContext context;
        // An empty id is refused without using up the single chance to set one.
        QVERIFY(!context.setConversationId(QString()));
        QVERIFY(context.setConversationId(u"c-1"_s));
        QVERIFY(!context.setConversationId(u"c-2"_s));
        QCOMPARE(context.conversationId(), u"c-1"_s);
    }

    void startsOnTheNextTurnWithTheSessionOfThatTurn_data()
    {
        QTest::addColumn<bool>("sessionLeft");
        QTest::addColumn<bool>("partLeft");
        QTest::addColumn<bool>("starts");
        QTest::newRow("both stay") << false << false << true;
        QTest::newRow("the session went") << true << false << false;
        QTest::newRow("the part went") << false << true << false;
    }
    void startsOnTheNextTurnWithTheSessionOfThatTurn()
    {
        QFETCH(bool, sessionLeft);
        QFETCH(bool, partLeft);
        QFETCH(bool, starts);

        AppTest::SessionFixture fixture(std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>());
        ConversationContext context;
        context.setConversationId(u"c-1"_s);
        context.setSession(fixture.session.get());
        // Stands for the part of the window that starts the action; destroying it before the next
        // turn must cancel the start.
        auto part = std::make_unique<QObject>();
        Started started;
        context.start(part.get(), [&started](AppSession &session, const QString &conversationId) {
            return record(started, session, conversationId);
        });
        QCOMPARE(started.count, 0); // not before the next turn
        // These changes fall between start() and the next turn, which is the gap the test is
        // about.
        if (sessionLeft)
            context.setSession(nullptr);
        if (partLeft)
            part.reset();
        // Lets the event loop run once, which is when the action starts.
        QTest::qWait(0);
        QCOMPARE(started.count, starts ? 1 : 0);
        if (starts) {
            QCOMPARE(started.session, fixture.session.get());
            QCOMPARE(started.conversationId, u"c-1"_s);
        }
    }
};

// Registers the class during static initialization, before the tests are run by name.
static const Kestrio::Testing::Registration<TstConversationContext> registeredConversationContext{
    "ConversationContext"};

#include "tst_ConversationContext.moc"
