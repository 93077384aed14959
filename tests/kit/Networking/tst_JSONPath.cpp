/*
 * Checks how the path to a JSON value is spelled, and that a DecodingError carries that path in
 * full. The first two tests build paths directly. The other two make decoding fail, once through
 * the whole decoder and once through a reader built by hand, and read the path off the exception.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Models/ConversationListPage.h"
#include "QuorvelKit/Networking/JSONPath.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

class TstJSONPath : public QObject {
    Q_OBJECT

private slots:
    void writesMembersAndElements()
    {
        const JSONPath top;
        QCOMPARE(top.toString(), QString());
        QCOMPARE(top.member(u"conversation").toString(), u"conversation"_s);
        QCOMPARE(top.element(3).toString(), u"[3]"_s);
        // Each step yields a new path, so second can be extended twice below. A dot goes before a
        // member only, which is why [2][0][1] has none.
        const JSONPath conversation = top.member(u"conversation");
        const JSONPath messages = conversation.member(u"messages");
        const JSONPath second = messages.element(2);
        QCOMPARE(second.member(u"createdAt").toString(), u"conversation.messages[2].createdAt"_s);
        QCOMPARE(second.element(0).element(1).toString(), u"conversation.messages[2][0][1]"_s);
    }

    void aTextPathIsARoot()
    {
        const JSONPath root(u"body.error"_s);
        QCOMPARE(root.toString(), u"body.error"_s);
        QCOMPARE(root.member(u"code").toString(), u"body.error.code"_s);
        const QString text = root.member(u"details");
        QCOMPARE(text, u"body.error.details"_s);
    }

    void errorsNameTheWholePath()
    {
        // The only wrong value is the 7 at index 1 of tags, so the path has to gather steps from
        // four levels.
        try {
            (void)QuorvelJSON::decode<ConversationListPage>(
                R"({"conversations": [], "pinnedConversations": [{"id": "c", "status": "OPEN", "priority": "LOW",
                    "aiHandling": true, "unreadCount": 0, "tags": ["a", 7], "contact": {"id": "x", "online": true}}]})");
            QFAIL("decoded");
        } catch (const DecodingError &error) {
            QCOMPARE(error.path(), u"pinnedConversations[0].tags[1]"_s);
        }
    }

    void aReaderMadeByHandKeepsItsPath()
    {
        // Member a holds a number, so asking for a string throws; the prefix must show in the
        // error too.
        const JSONReader reader(QJsonObject{{u"a"_s, 1}}, u"outer"_s);
        QCOMPARE(reader.pathTo(u"a"), u"outer.a"_s);
        try {
            (void)reader.required<QString>(u"a");
            QFAIL("decoded");
        } catch (const DecodingError &error) {
            QCOMPARE(error.path(), u"outer.a"_s);
        }
    }
};

static const Kestrio::Testing::Registration<TstJSONPath> registeredJSONPath{"JSONPath"};
#include "tst_JSONPath.moc"
