/*
 * Drives a CommandCenter through handlers that only append a name to m_log, so the log shows which
 * screen each command reached and in what order. Screens are registered under a QUuid; the tests
 * register, re-register and unregister them and check where the next command goes. Signal spies
 * count how often the inbox, composer and sheet states flip, which must not happen when a
 * registration is merely replaced. A separate table checks the static search for a neighboring
 * conversation, which needs no instance.
 */
#include "Controls/CommandCenter.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kestrio::CommandCenter;

namespace {

// The name is taken by value so that the coroutine frame owns its own copy; the log is only
// pointed to and must outlive the task.
QCoro::Task<> record(QStringList *log, QString name)
{
    log->append(name);
    co_return;
}

// The returned closure outlives this call, so it copies the name but refers to the log. Callers
// pass m_log, a member of the test object, which outlives each local CommandCenter.
CommandCenter::Refresh refresher(QStringList &log, const QString &name)
{
    return [&log, name] { return record(&log, name); };
}

} // namespace

// Holds the menu commands to the screens on display, and their enabled states.
class TstCommandCenter : public QObject {
    Q_OBJECT

    QStringList m_log;

    // Each action leaves its own trace: for the name "last", settings log "last.settings", a step
    // of -1 logs "last.move-1", and find logs "last.find". Refresh logs the bare name, the same as
    // a handler given to registerRefresher.
    CommandCenter::InboxHandler inbox(const QString &name)
    {
        CommandCenter::InboxHandler handler;
        handler.openSettings = [this, name] { m_log.append(name + QStringLiteral(".settings")); };
        handler.refresh = refresher(m_log, name);
        handler.move = [this, name](int step) { m_log.append(name + QStringLiteral(".move") + QString::number(step)); };
        handler.find = [this, name] { m_log.append(name + QStringLiteral(".find")); };
        return handler;
    }

private slots:
    // Qt Test runs all the test functions on one object, so without this the entries of one test
    // would show up in the next one's comparison.
    void init() { m_log.clear(); }

    void refreshGoesToTheLastReloadableScreenThenTheInbox()
    {
        CommandCenter center(nullptr);
        const QUuid inboxId = QUuid::createUuid(), reportId = QUuid::createUuid(), savedId = QUuid::createUuid();
        // With nothing registered this must do nothing; the comparison below, which expects
        // exactly one entry, would also show a stray one from here.
        center.refresh();
        center.registerInbox(inboxId, inbox(QStringLiteral("inbox")));
        center.refresh();
        // The handler is a coroutine task, so the check keeps the event loop running until the
        // entry is there or the wait times out.
        QTRY_COMPARE(m_log, QStringList{QStringLiteral("inbox")});

        center.registerRefresher(reportId, refresher(m_log, QStringLiteral("report")));
        center.registerRefresher(savedId, refresher(m_log, QStringLiteral("saved")));
        // Re-registering the inbox (its selection changed) keeps the reloadable screens ahead of it.
        center.registerInbox(inboxId, inbox(QStringLiteral("inbox")));
        center.refresh();
        // Waiting for the size lets each refresh finish before the registrations change again;
        // which screen answered is checked once, at the end.
        QTRY_COMPARE(m_log.size(), 2);
        // With the newest screen gone, the report registered before it is next in line, ahead of
        // the inbox.
        center.unregister(savedId);
        center.refresh();
        QTRY_COMPARE(m_log.size(), 3);
        center.unregister(reportId);
        center.refresh();
        QTRY_COMPARE(m_log.size(), 4);
        // One entry for each refresh: the inbox alone, then "saved" as the latest reloadable
        // screen, then "report" once "saved" has left, then the inbox again once both have.
        QCOMPARE(m_log,
                 (QStringList{QStringLiteral("inbox"), QStringLiteral("saved"), QStringLiteral("report"),
                              QStringLiteral("inbox")}));
    }

    void enabledStatesFollowRegistrations()
    {
        CommandCenter center(nullptr);
        QSignalSpy inboxChanges(&center, &CommandCenter::hasInboxChanged);
        QSignalSpy composerChanges(&center, &CommandCenter::hasComposerChanged);
        const QUuid inboxId = QUuid::createUuid(), composerId = QUuid::createUuid();
        QVERIFY(!center.hasInbox() && !center.hasComposer());

        center.registerInbox(inboxId, inbox(QStringLiteral("inbox")));
        // The same id again replaces the handler. hasInbox stays true throughout, so the change
        // signal must have fired only once.
        center.registerInbox(inboxId, inbox(QStringLiteral("inbox")));
        QVERIFY(center.hasInbox() && !center.hasComposer());
        QCOMPARE(inboxChanges.count(), 1);

        // The first registration has a send action that logs nothing and the second has one that
        // logs "send". Finding "send" in the log below shows that registering the same id again
        // swaps the actions, while the spy still counts one change.
        center.registerComposer(
            composerId, [this] { m_log.append(QStringLiteral("focus")); }, [] {});
        center.registerComposer(
            composerId, [this] { m_log.append(QStringLiteral("focus")); },
            [this] { m_log.append(QStringLiteral("send")); });
        QCOMPARE(composerChanges.count(), 1);
        center.reply();
        center.sendReply();
        QCOMPARE(m_log, (QStringList{QStringLiteral("focus"), QStringLiteral("send")}));
        // Emptied so that the last comparison sees only what the settings commands leave behind.
        m_log.clear();

        // Settings follow the inbox the commands go to: one without a settings screen offers none.
        QVERIFY(center.hasSettings());
        CommandCenter::InboxHandler withoutSettings = inbox(QStringLiteral("other"));
        withoutSettings.openSettings = nullptr;
        const QUuid otherId = QUuid::createUuid();
        // The newest inbox receives the commands, so its missing settings action turns hasSettings
        // off even though the first inbox still has one.
        center.registerInbox(otherId, std::move(withoutSettings));
        QVERIFY(!center.hasSettings());
        // Must neither fall back to the first inbox nor call the empty function; the single
        // "inbox.settings" expected at the end comes from the later call.
        center.openSettings();
        center.unregister(otherId);
        QVERIFY(center.hasSettings());
        center.openSettings();

        center.unregister(composerId);
        QVERIFY(!center.hasComposer());
        center.unregister(inboxId);
        QVERIFY(!center.hasInbox());
        // One change to true and one to false. The second inbox came and went while the first was
        // registered, so it added none.
        QCOMPARE(inboxChanges.count(), 2);
        QCOMPARE(composerChanges.count(), 2);
        QVERIFY(!center.hasSettings());
        QCOMPARE(m_log, QStringList{QStringLiteral("inbox.settings")});
    }

    // Two sheets overlap here. Commands stay blocked until both are closed, and each sheet counts
    // once however often its opening or closing is reported.
    void aSheetStopsTheInboxAndComposerCommands()
    {
        CommandCenter center(nullptr);
        center.registerInbox(QUuid::createUuid(), inbox(QStringLiteral("first")));
        center.registerInbox(QUuid::createUuid(), inbox(QStringLiteral("last")));
        center.registerComposer(
            QUuid::createUuid(), [this] { m_log.append(QStringLiteral("focus")); },
            [this] { m_log.append(QStringLiteral("send")); });
        QSignalSpy sheetChanges(&center, &CommandCenter::isSheetPresentedChanged);

        QObject sheet, alert;
        center.sheetOpened(&sheet);
        center.sheetOpened(&alert);
        // Reported twice on purpose: one sheetClosed for this alert must be enough to release it.
        center.sheetOpened(&alert);
        center.openSettings();
        center.nextConversation();
        center.focusSearchField();
        center.reply();
        center.sendReply();
        center.refresh();
        // Refresh is not guarded; each inbox's refresh goes to the front, so the earliest inbox is last in line.
        QTRY_COMPARE(m_log, QStringList{QStringLiteral("first")});

        center.sheetClosed(&alert);
        QVERIFY(center.isSheetPresented());
        // A second close of the same alert must not be taken for the closing of the other sheet,
        // which is still open.
        center.sheetClosed(&alert);
        QVERIFY(center.isSheetPresented());
        center.sheetClosed(&sheet);
        QVERIFY(!center.isSheetPresented());
        // Only the first opening and the last closing change the state; the steps between them
        // stay silent.
        QCOMPARE(sheetChanges.count(), 2);
        // With the sheets gone, commands reach the inbox registered last. The next conversation
        // arrives as a step of 1 and the previous one as -1, hence "last.move1" and "last.move-1".
        center.openSettings();
        center.nextConversation();
        center.previousConversation();
        center.focusSearchField();
        QCOMPARE(m_log,
                 (QStringList{QStringLiteral("first"), QStringLiteral("last.settings"), QStringLiteral("last.move1"),
                              QStringLiteral("last.move-1"), QStringLiteral("last.find")}));
    }

    // A sheet destroyed while open (its screen was rebuilt) releases the commands; closing it
    // afterwards, or a sheet that later closes normally, counts nothing twice.
    void aSheetDestroyedWhileOpenReleasesTheCommands()
    {
        CommandCenter center(nullptr);
        center.registerInbox(QUuid::createUuid(), inbox(QStringLiteral("inbox")));
        QSignalSpy sheetChanges(&center, &CommandCenter::isSheetPresentedChanged);
        // Held by pointer so that the test can destroy it midway, while it still counts as open.
        auto sheet = std::make_unique<QObject>();
        QObject other;
        center.sheetOpened(sheet.get());
        center.sheetOpened(&other);
        // No sheetClosed call is made for this one: destroying the object alone has to release it.
        // The other sheet keeps the state true for now.
        sheet.reset();
        QVERIFY(center.isSheetPresented());
        center.sheetClosed(&other);
        QVERIFY(!center.isSheetPresented());
        QCOMPARE(sheetChanges.count(), 2);
        center.openSettings();
        QCOMPARE(m_log, QStringList{QStringLiteral("inbox.settings")});
    }

    void neighbors_data()
    {
        QTest::addColumn<std::optional<QString>>("current");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("step");
        QTest::addColumn<std::optional<QString>>("expected");
        const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        // Qt Test requires each value to have exactly its column's type, so this wraps the text in
        // an optional; the empty cases are spelled out as std::optional<QString>() for the same
        // reason.
        const auto id = [](const char *text) { return std::optional(QString::fromLatin1(text)); };
        QTest::newRow("next") << id("B") << abc << 1 << id("C");
        QTest::newRow("previous") << id("B") << abc << -1 << id("A");
        // The ends do not wrap: a step beyond the last or the first id yields no neighbor.
        QTest::newRow("past the end") << id("C") << abc << 1 << std::optional<QString>();
        QTest::newRow("before the start") << id("A") << abc << -1 << std::optional<QString>();
        // Without a selection, a forward step enters the list at its first id and a backward step
        // at its last.
        QTest::newRow("none selected, next") << std::optional<QString>() << abc << 1 << id("A");
        QTest::newRow("none selected, previous") << std::optional<QString>() << abc << -1 << id("C");
        // An id that is no longer in the list is treated like no selection, so a step of 1 gives
        // "A".
        QTest::newRow("selection gone") << id("Z") << abc << 1 << id("A");
        QTest::newRow("empty inbox") << id("A") << QStringList() << 1 << std::optional<QString>();
        // A step of zero gives no neighbor, not the current id.
        QTest::newRow("no step") << id("A") << abc << 0 << std::optional<QString>();
    }

    void neighbors()
    {
        QFETCH(std::optional<QString>, current);
        QFETCH(QStringList, ids);
        QFETCH(int, step);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(CommandCenter::neighborConversationId(current, ids, step), expected);
    }
};

static const Kestrio::Testing::Registration<TstCommandCenter> registeredCommandCenter{"CommandCenter"};
#include "tst_CommandCenter.moc"
