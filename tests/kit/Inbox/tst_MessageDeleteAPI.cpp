/*
 * Checks how message deletion reads two successful statuses: a 200 whose ok is false is returned
 * as a plain result, while a 204 without a body is a decoding error. Both tests queue the answer
 * before they start the call.
 */
#include "Inbox/ScriptedInboxClient.h"
#include "KitTestValues.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Inbox/MessageDeleteAPI.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace InboxTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

class TstMessageDeleteAPI : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    [[nodiscard]] MessageDeleteAPI api() const { return MessageDeleteAPI(scriptedClient(m_transport)); }

private slots:
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    void returnsAFalseOkAsSent()
    {
        m_transport->enqueue(answer(200, R"({"ok":false,"conversationId":"c1"})"));
        // ok is passed on as data and does not turn into a failure. The extra parentheses keep the
        // comma inside the braces from splitting the macro arguments.
        QCOMPARE(waitForTask(api().deleteMessage(u"m1"_s)), (MessageDeleteResult{false, u"c1"_s}));
    }

    void reportsAnEmptySuccessAsUnreadable()
    {
        m_transport->enqueue(answer(204));
        const std::optional<QuorvelError> error = failureOf<QuorvelError>(api().deleteMessage(u"m1"_s));
        // Tests the optional first, so a call that unexpectedly succeeds fails here and the
        // dereferences below are not reached.
        QVERIFY(error && error->as<QuorvelError::Decoding>());
        QVERIFY2(
            error->as<QuorvelError::Decoding>()->message.startsWith(u"解析 DELETE api/v1/messages/m1 的响应失败: "_s),
            error->what());
    }
};

static const Kestrio::Testing::Registration<TstMessageDeleteAPI> registeredMessageDeleteAPI{"MessageDeleteAPI"};
#include "tst_MessageDeleteAPI.moc"
