/*
 * Follows the ids of inserted quick replies from the draft to the send that carries them.
 * Inserting makes an id pending, sendStarted marks the ids pending at that moment, and takeSent
 * hands over the marked ones after a successful send. An id inserted between those two calls
 * therefore stays pending for a later send.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Composer/CannedResponseUsage.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

// Which quick replies a sent reply carried, reported once each.
class TstCannedResponseUsage : public QObject {
    Q_OBJECT

private slots:
    void oneReplyInsertedTwiceIsReportedOnce()
    {
        CannedResponseUsage usage;
        usage.noteInserted(u"a"_s);
        usage.noteInserted(u"b"_s);
        usage.noteInserted(u"a"_s);
        // This must come before takeSent, since it fixes which ids belong to the send.
        usage.sendStarted();
        QCOMPARE(usage.takeSent(), (QStringList{u"a"_s, u"b"_s}));
        QVERIFY(usage.pendingIds().isEmpty());
        // Taking also forgets, so a second call cannot report the same use again.
        QVERIFY(usage.takeSent().isEmpty());
    }

    void aFailedSendKeepsThemForTheNextOne()
    {
        CannedResponseUsage usage;
        usage.noteInserted(u"a"_s);
        usage.sendStarted();
        // The send failed: nothing is taken, and the next send carries them with the new ones.
        usage.noteInserted(u"b"_s);
        // Starting again marks "a" and "b" together. Without a takeSent in between, "a" was still
        // held from the failed attempt.
        usage.sendStarted();
        QCOMPARE(usage.takeSent(), (QStringList{u"a"_s, u"b"_s}));
    }

    void aReplyPutInWhileSendingWaitsForItsOwnSend()
    {
        CannedResponseUsage usage;
        usage.noteInserted(u"a"_s);
        usage.sendStarted();
        usage.noteInserted(u"b"_s);
        // The text typed meanwhile stays in the draft, and so does its reply.
        QCOMPARE(usage.takeSent(), QStringList{u"a"_s});
        QCOMPARE(usage.pendingIds(), QStringList{u"b"_s});
    }

    // An empty draft forgets the pending ids unless a send is running, because then the send
    // emptied it and the ids are still to be reported.
    void draftChanges_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<bool>("isSending");
        QTest::addColumn<bool>("kept");
        QTest::newRow("cleared by hand") << QString() << false << false;
        QTest::newRow("emptied by a send running") << QString() << true << true;
        QTest::newRow("white space is text") << u" "_s << false << true;
        QTest::newRow("edited") << u"Hi"_s << false << true;
    }
    void draftChanges()
    {
        QFETCH(QString, draft);
        QFETCH(bool, isSending);
        QFETCH(bool, kept);
        CannedResponseUsage usage;
        usage.noteInserted(u"a"_s);
        usage.draftChanged(draft, isSending);
        QCOMPARE(usage.pendingIds(), kept ? QStringList{u"a"_s} : QStringList());
    }
};

static const Kestrio::Testing::Registration<TstCannedResponseUsage> registeredCannedResponseUsage{
    "CannedResponseUsage"};
#include "tst_CannedResponseUsage.moc"
