/*
 * Checks a store that keeps one read time per message id and derives from it the receipt shown
 * under a message. Times enter through live read reports and through loaded messages. The receipt
 * tests then ask for the state of a single message, or for the last outgoing one in a
 * conversation, after a report has been applied.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Realtime/ConversationReadData.h"
#include "QuorvelKit/Realtime/ReadReceiptStore.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 2), QTime(hour, minute), Qt::UTC);
}

// Without a read time the message counts as not read by its own data, so a read state can then
// come from the store alone. The sender is given as its wire text, which also allows senders the
// app does not know.
Message receiptMessage(const QString &id, const QString &sender, std::optional<QDateTime> readAt = std::nullopt,
                       bool internal = false)
{
    Message made;
    made.id = id;
    made.senderType = MessageSenderType(sender);
    made.contentType = MessageContentType(u"TEXT"_s);
    made.isInternal = internal;
    made.createdAt = at(9, 0);
    made.readAt = std::move(readAt);
    return made;
}

// The conversation id is the same for all reports, as the expected results depend on message ids
// and times alone.
ConversationReadData read(const QStringList &ids, const QDateTime &readAt)
{
    return ConversationReadData{u"c1"_s, ids, readAt};
}

} // namespace

using Reads = QList<ConversationReadData>;
using Times = QHash<QString, QDateTime>;
Q_DECLARE_METATYPE(Quorvel::Message)

//! Read receipts: the first read time of a message wins, and only outgoing messages show one.
class TstReadReceiptStore : public QObject {
    Q_OBJECT

private slots:
    void keepsTheEarliestReadTime_data()
    {
        QTest::addColumn<Reads>("reads");
        QTest::addColumn<Times>("expected");
        const Reads first{read({u"m1"_s, u"m2"_s}, at(10, 0))};
        QTest::newRow("first report") << first << Times{{u"m1"_s, at(10, 0)}, {u"m2"_s, at(10, 0)}};
        // The report at 10:05 reaches m1 after the one at 10:00 and must change nothing.
        QTest::newRow("a later report stays behind")
            << (first + Reads{read({u"m1"_s}, at(10, 5))}) << Times{{u"m1"_s, at(10, 0)}, {u"m2"_s, at(10, 0)}};
        // Reports can arrive out of order. For m1 the times 10:00, 10:05 and 9:58 come in and 9:58
        // stays, while m2 is not named again and keeps 10:00.
        QTest::newRow("an earlier report moves back")
            << (first + Reads{read({u"m1"_s}, at(10, 5)), read({u"m1"_s}, at(9, 58))})
            << Times{{u"m1"_s, at(9, 58)}, {u"m2"_s, at(10, 0)}};
        QTest::newRow("no ids") << Reads{read({}, at(10, 0))} << Times{};
    }

    void keepsTheEarliestReadTime()
    {
        QFETCH(Reads, reads);
        QFETCH(Times, expected);
        ReadReceiptStore store;
        // The reports are applied in row order to one store, so a row can describe a sequence of
        // events.
        for (const ConversationReadData &data : std::as_const(reads))
            store.applyRead(data);
        QCOMPARE(store.readAt(), expected);
    }

    void recordsLoadedMessagesByTheSameRule()
    {
        ReadReceiptStore store;
        store.applyRead(read({u"m1"_s}, at(10, 0)));
        // m1 brings 11:00, later than the recorded 10:00, and loses; m2 has no time; m3 is new and
        // gets in with 9:00.
        store.record({receiptMessage(u"m1"_s, u"AGENT"_s, at(11, 0)), receiptMessage(u"m2"_s, u"AGENT"_s),
                      receiptMessage(u"m3"_s, u"CONTACT"_s, at(9, 0))});
        // Loaded messages are not checked for direction; a message without a read time adds nothing.
        QCOMPARE(store.readAt(), (Times{{u"m1"_s, at(10, 0)}, {u"m3"_s, at(9, 0)}}));
    }

    void givesOutgoingMessagesTheirState_data()
    {
        QTest::addColumn<Message>("message");
        QTest::addColumn<std::optional<MessageReceiptState>>("expected");
        using State = std::optional<MessageReceiptState>;
        // The store knows 10:00 for m1 and the message itself says 12:00; the store is asked
        // first.
        QTest::newRow("agent, recorded time wins over its own")
            << receiptMessage(u"m1"_s, u"AGENT"_s, at(12, 0)) << State(MessageReceiptState::read(at(10, 0)));
        QTest::newRow("AI, recorded") << receiptMessage(u"m1"_s, u"AI"_s)
                                      << State(MessageReceiptState::read(at(10, 0)));
        // The store has nothing for m2, so the message's own time is used.
        QTest::newRow("agent, own time") << receiptMessage(u"m2"_s, u"AGENT"_s, at(12, 0))
                                         << State(MessageReceiptState::read(at(12, 0)));
        // With no time from either side an outgoing message still has a state, delivered, where
        // the rows below expect none at all.
        QTest::newRow("agent, unread") << receiptMessage(u"m2"_s, u"AGENT"_s)
                                       << State(MessageReceiptState::delivered());
        // The rows from here on use m1, which does have a recorded time, so the empty result is
        // due to the sender or the internal flag and not to a missing time.
        QTest::newRow("visitor") << receiptMessage(u"m1"_s, u"CONTACT"_s) << State();
        QTest::newRow("system") << receiptMessage(u"m1"_s, u"SYSTEM"_s) << State();
        QTest::newRow("unknown sender") << receiptMessage(u"m1"_s, u"BOT"_s) << State();
        QTest::newRow("agent's internal note") << receiptMessage(u"m1"_s, u"AGENT"_s, std::nullopt, true) << State();
    }

    void givesOutgoingMessagesTheirState()
    {
        QFETCH(Message, message);
        QFETCH(std::optional<MessageReceiptState>, expected);
        ReadReceiptStore store;
        // Set up for every row: m1 was read at 10:00 and m2 is unknown to the store.
        store.applyRead(read({u"m1"_s}, at(10, 0)));
        QCOMPARE(store.receiptState(message), expected);
    }

    void findsTheLastOutgoingMessage()
    {
        ReadReceiptStore store;
        store.applyRead(read({u"early"_s}, at(10, 0)));
        // The newest message comes last. The search has to pass over both visitor messages and
        // stop at "reply", not go on to "early", which is the one with a recorded read time.
        const QList<Message> conversation{receiptMessage(u"early"_s, u"AGENT"_s),
                                          receiptMessage(u"reply"_s, u"AGENT"_s), receiptMessage(u"v1"_s, u"CONTACT"_s),
                                          receiptMessage(u"v2"_s, u"CONTACT"_s)};
        const auto latest = store.latestOutgoingReceipt(conversation);
        QVERIFY(latest);
        QCOMPARE(latest->message.id, u"reply"_s);
        QCOMPARE(latest->state, MessageReceiptState::delivered());
        // Without its first two entries the conversation holds visitor messages alone, so there is
        // no receipt to show.
        QCOMPARE(store.latestOutgoingReceipt(conversation.mid(2)), std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstReadReceiptStore> registeredReadReceiptStore{"ReadReceiptStore"};
#include "tst_ReadReceiptStore.moc"
