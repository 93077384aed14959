/*
 * Checks that InboxConversationList shows live presence over the presence stored with each
 * contact, and announces a change for the rows of the reported contact alone. The list works on
 * the caller's map through a pointer, so the order matters: change the map first, then call
 * livePresenceChanged with the contact's id.
 */
#include "ModelTester.h"
#include "TestRegistry.h"

#include "Inbox/InboxConversationList.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::InboxConversationList;
using Quorvel::ConversationSummary;
using Quorvel::VisitorPresence;

namespace {

ConversationSummary conversation(const QString &id, const QString &contactId, bool online)
{
    ConversationSummary row;
    row.id = id;
    row.contact.id = contactId;
    row.contact.online = online;
    return row;
}

} // namespace

// The inbox rows show live presence over their contacts' own, and a report about one visitor
// changes that visitor's rows and no other.
class TstInboxLivePresence : public QObject {
    Q_OBJECT

private slots:
    void aReportChangesOnlyItsVisitorsRows()
    {
        Kestrio::ConversationPinStore pins;
        Kestrio::ConversationTitleStore titles;
        InboxConversationList list(pins, titles);
        const Kestrio::Testing::ModelTester tester(list);
        // c1 and c3 share the contact k1, with c2 of k2 between them, so one report has to reach
        // two rows that are not neighbours.
        list.replaceRows({conversation(u"c1"_s, u"k1"_s, false), conversation(u"c2"_s, u"k2"_s, false),
                          conversation(u"c3"_s, u"k1"_s, false)});
        QHash<QString, VisitorPresence> live;
        list.setLivePresence(&live);
        const auto online
            = [&list](int row) { return list.index(row).data(InboxConversationList::OnlineRole).toBool(); };
        QVERIFY(!online(0));

        // Created after the setup, so it records just what the reports cause.
        QSignalSpy changes(&list, &InboxConversationList::dataChanged);
        live.insert(u"k1"_s, VisitorPresence(true, std::nullopt));
        list.livePresenceChanged(u"k1"_s);
        QStringList changedRows;
        for (const QList<QVariant> &change : std::as_const(changes)) {
            // Equal corners mean that a signal covers a single row, so c2 cannot be swept up in a
            // range from c1 to c3.
            QCOMPARE(change.at(0).toModelIndex(), change.at(1).toModelIndex());
            QCOMPARE(change.at(2).value<QList<int>>(),
                     (QList<int>{InboxConversationList::OnlineRole, InboxConversationList::LastSeenAtRole}));
            changedRows << change.at(0).toModelIndex().data(InboxConversationList::ConversationIdRole).toString();
        }
        QCOMPARE(changedRows, (QStringList{u"c1"_s, u"c3"_s}));
        QVERIFY(online(0) && !online(1) && online(2));

        // After the rows moved, the report still finds its visitor's rows where they are now.
        list.replaceRows({conversation(u"c3"_s, u"k1"_s, false), conversation(u"c2"_s, u"k2"_s, false)});
        // Drops what replacing the rows may have signalled, so the count below belongs to the
        // report.
        changes.clear();
        live.insert(u"k2"_s, VisitorPresence(true, std::nullopt));
        list.livePresenceChanged(u"k2"_s);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.constFirst().constFirst().toModelIndex().row(), 1);
        QVERIFY(online(1));

        // Without live presence the rows show their contacts' own again.
        list.setLivePresence(nullptr);
        // The map still has both visitors online, so false can only come from the contacts
        // themselves.
        QVERIFY(!online(0) && !online(1));
    }
};

static const Kestrio::Testing::Registration<TstInboxLivePresence> registeredInboxLivePresence{"InboxLivePresence"};
#include "tst_InboxLivePresence.moc"
