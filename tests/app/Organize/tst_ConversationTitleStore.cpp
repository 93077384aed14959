/*
 * Checks which title a conversation shows when one set on this device competes with the one the
 * server loaded. recordTitle writes an entry, customTitle weighs it against the loaded title
 * passed in, and clearOverrides drops the entries of the conversations a list answer named. The
 * tests start from a new store each, so no entry carries over. They also pin when overridesChanged
 * fires and that entries are kept apart by server.
 */
#include "AccountTestSupport.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Organize/ConversationTitleStore.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ConversationTitleStore;
using Title = std::optional<QString>;

namespace {

// The store's entries, with no entry told apart from an entry without text.
enum class Entry { none, cleared, set };

} // namespace

Q_DECLARE_METATYPE(Entry)

// Titles set on this device bridge the time until a list answer carries them.
class TstConversationTitleStore : public QObject {
    Q_OBJECT

private slots:
    void aRenameShowsAtOnceUntilAListAnswerCarriesIt()
    {
        ConversationTitleStore store;
        const Title loaded = u"Old title"_s;
        store.recordTitle(u"c1"_s, u"Refund"_s);
        QCOMPARE(store.customTitle(u"c1"_s, loaded), u"Refund"_s);

        // An answer about other conversations leaves it; one that lists it ends it.
        store.clearOverrides({u"c2"_s});
        QCOMPARE(store.customTitle(u"c1"_s, loaded), u"Refund"_s);
        store.clearOverrides({u"c2"_s, u"c1"_s});
        // The loaded title differs from the recorded one on purpose: an entry that had survived
        // would still show "Refund" here.
        QCOMPARE(store.customTitle(u"c1"_s, u"Refund (server)"_s), u"Refund (server)"_s);
        QVERIFY(store.overrides().isEmpty());
    }

    void theTitleToShow_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<Title>("entryText");
        QTest::addColumn<Title>("loaded");
        QTest::addColumn<Title>("expected");

        QTest::newRow("no entry: the loaded title")
            << Entry::none << Title() << Title(u"Loaded"_s) << Title(u"Loaded"_s);
        QTest::newRow("no entry, no title") << Entry::none << Title() << Title() << Title();
        // A loaded title of mere whitespace counts as no title, so the result is an empty optional
        // and not an empty string.
        QTest::newRow("no entry, blank loaded title") << Entry::none << Title() << Title(u" \n"_s) << Title();
        QTest::newRow("entry wins") << Entry::set << Title(u"Mine"_s) << Title(u"Loaded"_s) << Title(u"Mine"_s);
        QTest::newRow("entry trimmed") << Entry::set << Title(u"  Mine\n"_s) << Title() << Title(u"Mine"_s);
        QTest::newRow("cleared hides the loaded title") << Entry::cleared << Title() << Title(u"Loaded"_s) << Title();
        QTest::newRow("blank entry counts as cleared")
            << Entry::set << Title(u"   "_s) << Title(u"Loaded"_s) << Title();
    }
    void theTitleToShow()
    {
        QFETCH(Entry, entry);
        QFETCH(Title, entryText);
        QFETCH(Title, loaded);
        QFETCH(Title, expected);

        ConversationTitleStore store;
        // Both other kinds call recordTitle. A cleared entry passes an empty optional, which is
        // itself stored and hides the loaded title; skipping the call leaves the loaded title
        // visible.
        if (entry != Entry::none)
            store.recordTitle(u"c1"_s, entryText);
        QCOMPARE(store.customTitle(u"c1"_s, loaded), expected);
    }

    void announcesOnlyRealChanges()
    {
        ConversationTitleStore store;
        QSignalSpy changes(&store, &ConversationTitleStore::overridesChanged);
        store.clearOverrides({u"c1"_s});
        QCOMPARE(changes.count(), 0);

        store.recordTitle(u"c1"_s, u"A"_s);
        store.recordTitle(u"c1"_s, u"A"_s);
        QCOMPARE(changes.count(), 1);
        // Recording no title changes the entry but does not remove it: the clearOverrides call
        // naming c1 at the end still finds something to drop and signals a third time.
        store.recordTitle(u"c1"_s, std::nullopt);
        QCOMPARE(changes.count(), 2);

        store.clearOverrides({u"c2"_s, u"c3"_s});
        store.clearOverrides({});
        QCOMPARE(changes.count(), 2);
        store.clearOverrides({u"c2"_s, u"c1"_s});
        QCOMPARE(changes.count(), 3);
    }

    void entriesBelongToTheirServer()
    {
        ConversationTitleStore store;
        store.recordTitle(u"c1"_s, u"Product"_s);
        store.setServer(AccountTest::customServer());
        QCOMPARE(store.customTitle(u"c1"_s, u"Loaded"_s), u"Loaded"_s);

        store.recordTitle(u"c1"_s, u"Custom"_s);
        // Entries of a custom server are keyed by host, "#" and conversation id, while the product
        // server uses the bare id. The same c1 therefore has two entries.
        QCOMPARE(store.overrides().value(u"help.example.com#c1"_s), u"Custom"_s);
        store.clearOverrides({u"c1"_s});
        QCOMPARE(store.overrides().keys(), QList<QString>{u"c1"_s}); // the other server's entry stays

        // Changing the server changes which entries are looked up, not which are kept, so the
        // title recorded before the switch shows again.
        store.setServer(Quorvel::ServerProfile::product());
        QCOMPARE(store.customTitle(u"c1"_s, u"Loaded"_s), u"Product"_s);
    }
};

static const Kestrio::Testing::Registration<TstConversationTitleStore> registeredConversationTitleStore{
    "ConversationTitleStore"};
#include "tst_ConversationTitleStore.moc"
