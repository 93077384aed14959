/*
 * Checks two steps that together decide what a conversation's header shows.
 * ConversationHandler::resolve first turns the AI flag, the assignee and the signed-in agent into
 * a handler or none; ConversationHeaderState then combines that handler with the status. Each step
 * has its own table, and the last slot runs one case through both.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Models/ConversationHandler.h"
#include "QuorvelKit/Models/ConversationHeaderState.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Stands for nullopt in the QString columns. An empty string can't do that, because an empty id is
// a case of its own in the table.
const QString noHeaderText = u"<none>"_s;

std::optional<QString> optionalText(const QString &text)
{
    // The second branch names the optional type so that both branches of the conditional have a
    // common type.
    return text == noHeaderText ? std::nullopt : std::optional<QString>(text);
}

} // namespace

class TstConversationHeaderState : public QObject {
    Q_OBJECT

private slots:
    // The rows show the order of the rules: AI handling wins over an assignee, a missing or empty
    // assignee means unassigned, and only then is the signed-in agent compared.
    void handlers_data()
    {
        QTest::addColumn<bool>("aiHandling");
        QTest::addColumn<QString>("assignee");
        QTest::addColumn<QString>("currentUser");
        QTest::addColumn<int>("handler"); // -1: none
        QTest::addColumn<QString>("agentId");
        using Kind = ConversationHandler::Kind;
        QTest::newRow("AI with the agent assigned") << true << u"me"_s << u"me"_s << int(Kind::ai) << QString();
        QTest::newRow("AI without anybody") << true << noHeaderText << noHeaderText << int(Kind::ai) << QString();
        QTest::newRow("no assignee") << false << noHeaderText << u"me"_s << int(Kind::unassigned) << QString();
        QTest::newRow("empty assignee") << false << QString() << u"me"_s << int(Kind::unassigned) << QString();
        // With an assignee but nobody signed in, you and a teammate can't be told apart, so no
        // handler is expected.
        QTest::newRow("assignee, nobody signed in") << false << u"ag_2"_s << noHeaderText << -1 << QString();
        QTest::newRow("assignee, empty signed-in id") << false << u"ag_2"_s << QString() << -1 << QString();
        QTest::newRow("the signed-in agent") << false << u"me"_s << u"me"_s << int(Kind::currentUser) << QString();
        // Ids are compared exactly: "Me" is not "me", so it becomes a teammate and keeps its own
        // spelling as agentId.
        QTest::newRow("letter case counts") << false << u"Me"_s << u"me"_s << int(Kind::teammate) << u"Me"_s;
        QTest::newRow("a teammate") << false << u"ag_2"_s << u"me"_s << int(Kind::teammate) << u"ag_2"_s;
    }
    void handlers()
    {
        QFETCH(bool, aiHandling);
        QFETCH(QString, assignee);
        QFETCH(QString, currentUser);
        QFETCH(int, handler);
        QFETCH(QString, agentId);
        const auto resolved
            = ConversationHandler::resolve(aiHandling, optionalText(assignee), optionalText(currentUser));
        QCOMPARE(resolved ? int(resolved->kind()) : -1, handler);
        if (resolved)
            QCOMPARE(resolved->agentId(), agentId);
    }

    // Resolved, snoozed and unknown statuses win over the handler. For open and pending the
    // handler decides, and without one the status itself is shown.
    void headerStates_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("handler"); // -1: none
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        using Handler = ConversationHandler::Kind;
        using State = ConversationHeaderState::Kind;
        QTest::newRow("resolved by a teammate")
            << u"RESOLVED"_s << int(Handler::teammate) << int(State::resolved) << QString();
        QTest::newRow("resolved, no handler") << u"RESOLVED"_s << -1 << int(State::resolved) << QString();
        QTest::newRow("snoozed with AI") << u"SNOOZED"_s << int(Handler::ai) << int(State::snoozed) << QString();
        // An unknown status is shown by its own text, whoever handles the conversation.
        QTest::newRow("unknown status") << u"Escalated"_s << int(Handler::currentUser) << int(State::other)
                                        << u"Escalated"_s;
        QTest::newRow("open, teammate") << u"OPEN"_s << int(Handler::teammate) << int(State::teammate) << u"ag_2"_s;
        QTest::newRow("pending, teammate")
            << u"PENDING"_s << int(Handler::teammate) << int(State::teammate) << u"ag_2"_s;
        QTest::newRow("open, AI") << u"OPEN"_s << int(Handler::ai) << int(State::ai) << QString();
        QTest::newRow("pending, you") << u"PENDING"_s << int(Handler::currentUser) << int(State::you) << QString();
        QTest::newRow("open, unassigned")
            << u"OPEN"_s << int(Handler::unassigned) << int(State::waitingForAgent) << QString();
        QTest::newRow("open, no handler") << u"OPEN"_s << -1 << int(State::open) << QString();
        QTest::newRow("pending, no handler") << u"PENDING"_s << -1 << int(State::pending) << QString();
    }
    void headerStates()
    {
        QFETCH(QString, status);
        QFETCH(int, handler);
        QFETCH(int, state);
        QFETCH(QString, text);
        std::optional<ConversationHandler> given;
        // A teammate needs an agent id, so it comes from its factory function. The other kinds are
        // cast back from the table's number, and -1 leaves the optional empty.
        if (handler == int(ConversationHandler::Kind::teammate))
            given = ConversationHandler::teammate(u"ag_2"_s);
        else if (handler >= 0)
            given = ConversationHandler(ConversationHandler::Kind(handler));
        const ConversationHeaderState header(ConversationStatus(status), given);
        QCOMPARE(int(header.kind()), state);
        QCOMPARE(header.text(), text);
    }

    void anAssigneeWithoutSignedInAgentShowsOpen()
    {
        // Resolving gives no handler here, so the header must fall back to the open status and not
        // claim a teammate.
        const auto handler = ConversationHandler::resolve(false, u"ag_2"_s, std::nullopt);
        QCOMPARE(ConversationHeaderState(ConversationStatus(ConversationStatus::open), handler).kind(),
                 ConversationHeaderState::Kind::open);
    }
};

// Constructed at program start, which needs no call from this file.
static const Kestrio::Testing::Registration<TstConversationHeaderState> registeredConversationHeaderState{
    "ConversationHeaderState"};
#include "tst_ConversationHeaderState.moc"
