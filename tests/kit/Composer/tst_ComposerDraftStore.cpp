/*
 * Exercises the draft store from the first change to the stored bytes and back. Changes are held
 * in memory and marked unsaved, then written after a delay or at once by flush, through a
 * persistence object that is either a real file or a recording fake. Restarts are played by
 * building a second store over the same persistence. A movable clock sets the dates that decide
 * which entries are dropped at the limits. The failure tests check that unreadable bytes are moved
 * away before anything is written over them.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Composer/ComposerDraftStore.h"
#include "QuorvelKit/Composer/FileComposerDraftPersistence.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

//! Bytes in memory, with a count of writes and removals, what was set aside, and a switch that
//! makes all three fail.
class RecordingPersistence final : public ComposerDraftPersistence {
public:
    // Unset means there is no file, which differs from a file with no bytes in it.
    std::optional<QByteArray> stored;
    int saves = 0;
    int removals = 0;
    QList<QByteArray> keptAside;
    // Affects saving, removing and setting aside. Loading still works, so a test can have readable
    // bytes that cannot be replaced.
    bool failing = false;

    std::optional<QByteArray> load() override { return stored; }
    // The attempt is counted before the failure check, so a count of 0 proves that no write was
    // even tried.
    bool save(const QByteArray &bytes) override
    {
        ++saves;
        if (failing)
            return false;
        stored = bytes;
        return true;
    }
    bool remove() override
    {
        ++removals;
        if (failing)
            return false;
        stored.reset();
        return true;
    }
    bool setAside() override
    {
        if (failing)
            return false;
        // Takes the bytes and leaves the stored value unset in one step, as moving a file away
        // would. With nothing stored it succeeds and records nothing.
        if (stored)
            keptAside.append(*std::exchange(stored, std::nullopt));
        return true;
    }
};

// The results are dereferenced unchecked, which holds because make refuses blank inputs and none
// of these are blank.
const ComposerDraftScope mira = *ComposerDraftScope::make(u"mira@harbor.test"_s, u"harbor"_s, ServerProfile::product());
const ComposerDraftScope lena = *ComposerDraftScope::make(u"lena@cove.test"_s, u"cove"_s, ServerProfile::product());

} // namespace

// The drafts of every account, their rules, their file and its writes.
class TstComposerDraftStore : public QObject {
    Q_OBJECT

    QDateTime m_now = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

    // Captures the test object and not the time, so moving m_now later also moves the clock of
    // stores that already exist.
    ComposerDraftStore::Clock clock()
    {
        return [this] { return m_now; };
    }

    // With the default delay of an hour the timer does not fire during a test, so writes come from
    // flush or from a removal that writes at once. Tests of the delay pass a short one.
    std::unique_ptr<ComposerDraftStore> storeOver(std::shared_ptr<ComposerDraftPersistence> persistence,
                                                  std::chrono::milliseconds delay = 1h)
    {
        return std::make_unique<ComposerDraftStore>(std::move(persistence), delay, clock());
    }

private slots:
    void aDraftComesBackInItsModeAfterARestart()
    {
        QTemporaryDir folder;
        // The folders do not exist yet, so the first write has to create them.
        const QString path = folder.filePath(u"app/Composer/drafts.json"_s);
        auto store = storeOver(std::make_shared<FileComposerDraftPersistence>(path));
        // Leading blanks and the trailing line break belong to the text and must come back
        // unchanged.
        store->setDraft(u"  Checking with the team.\n"_s, true, mira, u"c1"_s);
        store->setDraft(u"Hello"_s, false, lena, u"c1"_s);
        // Pasted from a file that starts with a byte-order mark.
        store->setDraft(u"\uFEFFPasted"_s, false, lena, u"c2"_s);
        QVERIFY(store->flush());
        QVERIFY(!store->hasUnsavedChanges());
        using std::filesystem::perms;
        // The file can be read and written by its owner alone and the folder opened by its owner
        // alone, since drafts are private text.
        QCOMPARE(std::filesystem::status(path.toStdString()).permissions(), perms::owner_read | perms::owner_write);
        QCOMPARE(std::filesystem::status(folder.filePath(u"app/Composer"_s).toStdString()).permissions(),
                 perms::owner_all);

        // A second store over the same path has nothing in memory, so what it returns was read
        // from the file.
        const auto restarted = storeOver(std::make_shared<FileComposerDraftPersistence>(path));
        const ComposerDraft expected{
            .text = u"  Checking with the team.\n"_s, .isInternalNote = true, .updatedAt = m_now};
        QCOMPARE(restarted->draft(mira, u"c1"_s), expected);
        QCOMPARE(restarted->draft(lena, u"c1"_s)->text, u"Hello"_s);
        QCOMPARE(restarted->draft(lena, u"c2"_s)->text, u"\uFEFFPasted"_s);
        // The id "c2" exists for the other account, so an answer here would mean that scopes leak
        // into each other.
        QVERIFY(!restarted->draft(mira, u"c2"_s));
    }

    void aBadEntryCostsOnlyItself()
    {
        auto persistence = std::make_shared<RecordingPersistence>();
        // The archive below has one good draft, one without a date and one whose text is a number.
        // It also has a newer version number and an unknown field, neither of which may stop the
        // good entry from being read.
        const QString good = mira.entryKey(u"good"_s), noDate = mira.entryKey(u"no-date"_s),
                      wrongType = mira.entryKey(u"wrong-type"_s);
        persistence->stored
            = QJsonDocument(
                  QJsonObject{
                      {u"version"_s, 2},
                      {u"drafts"_s,
                       QJsonObject{
                           {good,
                            QJsonObject{{u"text"_s, u"Kept"_s},
                                        {u"isInternalNote"_s, false},
                                        {u"updatedAt"_s, 1772355600000.25},
                                        {u"extra"_s, 1}}},
                           {noDate, QJsonObject{{u"text"_s, u"Lost"_s}, {u"isInternalNote"_s, false}}},
                           {wrongType,
                            QJsonObject{{u"text"_s, 7}, {u"isInternalNote"_s, false}, {u"updatedAt"_s, 1.0}}},
                       }},
                      {u"translationTargets"_s,
                       QJsonObject{{good, QJsonObject{{u"locale"_s, u"de"_s}, {u"updatedAt"_s, 1772355600000.0}}}}},
                  })
                  .toJson();
        auto store = storeOver(persistence);
        QCOMPARE(store->draft(mira, u"good"_s)->text, u"Kept"_s);
        // The stored date has a fraction of .25 ms, which is dropped on reading.
        QCOMPARE(store->draft(mira, u"good"_s)->updatedAt, QDateTime::fromMSecsSinceEpoch(1772355600000, Qt::UTC));
        QVERIFY(!store->draft(mira, u"no-date"_s));
        QVERIFY(!store->draft(mira, u"wrong-type"_s));

        // The next write keeps what could be read, the translation target included.
        store->setDraft(u"New"_s, false, mira, u"other"_s);
        QVERIFY(store->flush());
        const QJsonObject written = QJsonDocument::fromJson(*persistence->stored).object();
        // The archive was read with version 2 and is written back as version 1, the format this
        // store writes.
        QCOMPARE(written.value(u"version"_s).toInt(), 1);
        // QJsonObject returns its keys sorted, so "good" comes before "other" whatever the order
        // of insertion. The two broken entries are gone from the new file.
        QCOMPARE(written.value(u"drafts"_s).toObject().keys(), (QStringList{good, mira.entryKey(u"other"_s)}));
        QCOMPARE(written.value(u"translationTargets"_s).toObject().keys(), QStringList{good});
        QVERIFY(!written.value(u"drafts"_s).toObject().value(good).toObject().contains(u"extra"_s));
    }

    void unreadableFilesAreEmptyAndNeverOverwritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("setAside");
        // An empty file holds nothing worth keeping, so it is treated as an empty archive and not
        // set aside.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not JSON") << QByteArray("{drafts") << true;
        QTest::newRow("an array") << QByteArray("[]") << true;
        // Read as an archive whose entries could not be read: they cost only themselves.
        QTest::newRow("drafts an array") << QByteArray(R"({"drafts": [], "translationTargets": {}})") << false;
    }
    void unreadableFilesAreEmptyAndNeverOverwritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, setAside);
        auto persistence = std::make_shared<RecordingPersistence>();
        persistence->stored = bytes;
        auto store = storeOver(persistence);
        // Asking for a draft makes the store read the bytes, so the flush after it would show a
        // write caused by reading.
        QVERIFY(!store->draft(mira, u"c1"_s));
        // Reading never writes back.
        QVERIFY(store->flush());
        // None of the three can be negative, so a sum of 0 means that each one is 0.
        QCOMPARE(persistence->saves + persistence->removals + persistence->keptAside.size(), 0);

        // The first write sets aside what could not be read at all, and only that.
        store->setDraft(u"New"_s, false, mira, u"c1"_s);
        QVERIFY(store->flush());
        QCOMPARE(persistence->keptAside, setAside ? QList<QByteArray>{bytes} : QList<QByteArray>{});
        QCOMPARE(ComposerDraftArchive::read(*persistence->stored)->drafts.keys(), QStringList{mira.entryKey(u"c1"_s)});
        // A second write, this time one that empties the store. The bytes were dealt with by the
        // first write, so the count of set-aside copies must not grow.
        store->clearDraft(mira, u"c1"_s);
        QVERIFY(store->flush());
        QCOMPARE(persistence->keptAside.size(), setAside ? 1 : 0);
    }

    void anUnreadableFileIsKeptBesideTheNewOne()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"drafts.json"_s);
        // Cut short mid-write by something other than this store, which writes atomically.
        const QByteArray cutShort = "{\"version\":1,\"drafts\":{\"c1\":{\"text\":\"Half a dra";
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write(cutShort) == cutShort.size());
        // Closed before the store is used, so that the bytes are in the file and not in the buffer
        // of this QFile.
        damaged.close();
        auto store = storeOver(std::make_shared<FileComposerDraftPersistence>(path));
        store->setDraft(u"Hello"_s, false, mira, u"c1"_s);
        // Announced before the flush that logs it. QTest also fails the test if the message never
        // comes, so this checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"drafts.json could not be read; it was kept as "_s
                                                + u".*drafts\\.json\\.unreadable-\\d{8}T\\d{9}Z$"_s));
        QVERIFY(store->flush());

        // Exactly one copy is expected beside the new file, holding the damaged bytes unchanged.
        const QStringList kept = QDir(folder.path()).entryList({u"drafts.json.unreadable-*"_s}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile aside(folder.filePath(kept.constFirst()));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), cutShort);
        const auto restarted = storeOver(std::make_shared<FileComposerDraftPersistence>(path));
        QCOMPARE(restarted->draft(mira, u"c1"_s)->text, u"Hello"_s);
    }

    void aFileThatCannotBeSetAsideIsNotOverwritten()
    {
        auto persistence = std::make_shared<RecordingPersistence>();
        persistence->stored = QByteArray("{drafts");
        persistence->failing = true;
        auto store = storeOver(persistence);
        store->setDraft(u"New"_s, false, mira, u"c1"_s);
        QVERIFY(!store->flush());
        QVERIFY(store->hasUnsavedChanges());
        // Setting aside comes before saving, and its failure ends the write there. The old bytes
        // are intact and the new draft stays in memory as unsaved.
        QCOMPARE(persistence->saves, 0);
        QCOMPARE(persistence->stored, QByteArray("{drafts"));

        persistence->failing = false;
        // The pending change is enough for a retry: once the failure ends, the same flush sets the
        // old bytes aside and then saves.
        QVERIFY(store->flush());
        QCOMPARE(persistence->keptAside, QList<QByteArray>{"{drafts"});
        QCOMPARE(ComposerDraftArchive::read(*persistence->stored)->drafts.size(), 1);
    }

    void textsAreCutWithoutSplittingACharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("kept");
        const QString astral = u"😀"_s;
        QTest::newRow("exactly the limit") << QString(10000, u'a') << qsizetype(10000);
        QTest::newRow("one over") << QString(10001, u'a') << qsizetype(10000);
        // The limit is counted in UTF-16 units. The emoji takes the 10000th and 10001st, so
        // keeping 10000 would leave half a surrogate pair and the cut moves back to 9999.
        QTest::newRow("two-unit character across the limit") << QString(9999, u'a') + astral << qsizetype(9999);
        // Here the cut would fall between "e" and its combining accent. Both are valid alone, but
        // they form one visible character, so the "e" goes too.
        QTest::newRow("accent across the limit") << QString(9999, u'a') + u"e\u0301"_s << qsizetype(9999);
    }
    void textsAreCutWithoutSplittingACharacter()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, kept);
        // A store without persistence works in memory alone, which is enough for testing the cut.
        auto store = storeOver(nullptr);
        store->setDraft(text, false, mira, u"c1"_s);
        QCOMPARE(store->draft(mira, u"c1"_s)->text, text.first(kept));
    }

    void onlyARealChangeIsStoredAgain()
    {
        auto persistence = std::make_shared<RecordingPersistence>();
        auto store = storeOver(persistence);
        store->setDraft(u"Hi"_s, false, mira, u"c1"_s);
        QVERIFY(store->flush());
        const QDateTime first = m_now;
        // The clock moves so that a refreshed date can be told apart from one that was kept.
        m_now = m_now.addSecs(60);

        // Same text and same mode: neither the date nor the unsaved mark may change, or repeated
        // calls would cause needless writes and make the draft look newer.
        store->setDraft(u"Hi"_s, false, mira, u"c1"_s);
        QVERIFY(!store->hasUnsavedChanges());
        QCOMPARE(store->draft(mira, u"c1"_s)->updatedAt, first);

        // The mode alone counts as a change, so the date moves on and a write is due.
        store->setDraft(u"Hi"_s, true, mira, u"c1"_s);
        QCOMPARE(store->draft(mira, u"c1"_s)->updatedAt, m_now);
        QVERIFY(store->hasUnsavedChanges());

        // Blanks remove the draft; clearing what is not there writes nothing.
        store->setDraft(u" \n "_s, true, mira, u"c1"_s);
        QVERIFY(!store->draft(mira, u"c1"_s));
        QVERIFY(store->flush());
        // With no entries left the file is removed instead of being saved as an empty archive.
        QCOMPARE(persistence->removals, 1);
        store->clearDraft(mira, u"c1"_s);
        QVERIFY(!store->hasUnsavedChanges());
    }

    void theOldestDraftGoesBeyondFifty()
    {
        auto store = storeOver(nullptr);
        for (int index = 0; index < 50; ++index) {
            // Two share the oldest date: the one whose key sorts first goes.
            if (index > 1)
                m_now = m_now.addSecs(1);
            // The number is padded to two digits so that the keys sort in the order of the index.
            // Indexes 0 and 1 share a date, which leaves the key to decide between them.
            store->setDraft(u"Draft"_s, false, mira, u"c%1"_s.arg(index, 2, 10, QChar(u'0')));
        }
        m_now = m_now.addSecs(1);
        store->setDraft(u"Draft"_s, false, mira, u"new"_s);
        // The new draft is the 51st, so one has to go. c00 and c01 are equally old, and c00 sorts
        // first.
        QVERIFY(!store->draft(mira, u"c00"_s));
        QVERIFY(store->draft(mira, u"c01"_s));
        QVERIFY(store->draft(mira, u"new"_s));
    }

    void translationTargetsKeepTheNewestTwoHundredAndSurviveARestart()
    {
        auto persistence = std::make_shared<RecordingPersistence>();
        auto store = storeOver(persistence, 0ms);
        for (int index = 0; index < 200; ++index) {
            // A second between entries gives each its own date, so c000 is clearly the oldest of
            // the 200.
            m_now = m_now.addSecs(1);
            store->setTranslationTarget(u"es"_s, mira, u"c%1"_s.arg(index, 3, 10, QChar(u'0')));
        }
        // The same language again keeps the old date, so c000 is still the oldest.
        m_now = m_now.addSecs(1);
        // Choosing the language already set is no change. If it renewed the date, c001 would be
        // dropped by the next line instead of c000.
        store->setTranslationTarget(u"es"_s, mira, u"c000"_s);
        store->setTranslationTarget(u"ja"_s, mira, u"new"_s);
        QCOMPARE(store->translationTarget(mira, u"c000"_s), std::nullopt);
        QCOMPARE(store->translationTarget(mira, u"c001"_s), std::optional(u"es"_s));
        QCOMPARE(store->translationTarget(mira, u"new"_s), std::optional(u"ja"_s));
        // Nothing forgets the choice; a sent draft does not.
        store->setDraft(u"Hola"_s, false, mira, u"c002"_s);
        // Clearing a draft, as after sending, leaves the language chosen for that conversation in
        // place.
        store->clearDraft(mira, u"c002"_s);
        // An unset language removes the choice, and the removal has to survive the restart below
        // as well.
        store->setTranslationTarget(std::nullopt, mira, u"c003"_s);
        QVERIFY(store->flush());

        auto restarted = storeOver(persistence);
        QCOMPARE(restarted->translationTarget(mira, u"c002"_s), std::optional(u"es"_s));
        QCOMPARE(restarted->translationTarget(mira, u"c003"_s), std::nullopt);
        QCOMPARE(restarted->translationTarget(lena, u"new"_s), std::nullopt);
        QCOMPARE(restarted->translationTarget(mira, u"new"_s), std::optional(u"ja"_s));
    }

    void continuousTypingIsWrittenWithinTheDelayOfEachChange()
    {
        auto persistence = std::make_shared<RecordingPersistence>();
        // The keys come every 250 ms, closer together than the delay. A timer restarted by each
        // key would not fire before the typing ended, so a write during the loop shows that the
        // delay runs from an earlier change.
        auto store = storeOver(persistence, 1000ms);
        // Keys every 250 ms for 3 s: never a pause as long as the delay.
        QString typed;
        for (int key = 0; key < 12; ++key) {
            typed += QChar(u'a' + key);
            store->setDraft(typed, false, mira, u"c1"_s);
            QTest::qWait(250);
        }
        // Written while the typing went on, a few times rather than once per key.
        QVERIFY(persistence->saves >= 1);
        QVERIFY(persistence->saves < 12);
        QVERIFY(persistence->stored);
        // The end of the burst is written once more, after the delay.
        QTRY_VERIFY(!store->hasUnsavedChanges());
        const int saves = persistence->saves;
        // A fresh store over the same bytes has to find the full text, so the last write included
        // the final key.
        QCOMPARE(storeOver(persistence)->draft(mira, u"c1"_s)->text, typed);
        QTest::qWait(300);
        // Once the last change is written nothing is due, so the count stays still.
        QCOMPARE(persistence->saves, saves);
    }

    void removingAnAccountLeavesEveryOtherAccountsDrafts()
    {
        auto persistence = std::make_shared<RecordingPersistence>();
        auto store = storeOver(persistence);
        store->setDraft(u"Mira 1"_s, false, mira, u"c1"_s);
        store->setDraft(u"Mira 2"_s, true, mira, u"c2"_s);
        store->setDraft(u"Lena"_s, false, lena, u"c1"_s);
        // Watches for the signal that announces the removal, which has to be sent once for the
        // whole scope and not once per draft.
        QSignalSpy removing(store.get(), &ComposerDraftStore::removingScope);

        QVERIFY(store->removeDraftsForScope(mira));
        QCOMPARE(removing.size(), 1);
        // Written at once, without the delay.
        QVERIFY(!store->hasUnsavedChanges());
        // The delay is an hour here, so a new store sees the removal because it was written during
        // the call.
        const auto restarted = storeOver(persistence);
        QVERIFY(!restarted->draft(mira, u"c1"_s) && !restarted->draft(mira, u"c2"_s));
        QCOMPARE(restarted->draft(lena, u"c1"_s)->text, u"Lena"_s);

        // The last account's drafts take the file with them.
        QVERIFY(restarted->removeDraftsForScope(lena));
        // The bytes are gone altogether, so no empty archive is left behind.
        QVERIFY(!persistence->stored);
    }

    void aFailedRemovalStaysDueUntilItSucceeds()
    {
        auto persistence = std::make_shared<RecordingPersistence>();
        // Any stored bytes will do: they stand for a file that exists and has to be removed.
        persistence->stored = QByteArray("{}");
        persistence->failing = true;
        auto store = storeOver(persistence);
        QSignalSpy removingAll(store.get(), &ComposerDraftStore::removingAll);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"drafts file could not be removed"_s));
        // The failure is reported to the caller, yet the drafts are already gone from memory and
        // the signal has been sent.
        QVERIFY(!store->removeAllDrafts());
        QCOMPARE(removingAll.size(), 1);
        QVERIFY(store->hasUnsavedChanges());
        // The file is not read again after everything was removed.
        QVERIFY(!store->draft(mira, u"c1"_s));

        persistence->failing = false;
        // The removal was kept as an unsaved change, so an ordinary flush tries it again and
        // clears the mark once it succeeds.
        QVERIFY(store->flush());
        QVERIFY(!persistence->stored);
        QVERIFY(!store->hasUnsavedChanges());
    }
};

static const Kestrio::Testing::Registration<TstComposerDraftStore> registeredComposerDraftStore{"ComposerDraftStore"};
#include "tst_ComposerDraftStore.moc"
