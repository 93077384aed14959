/*
 * Runs composers against a draft store whose persistence is replaced by a counter, so a test can
 * tell a change held in memory from one that was written. Each composer is given the store and a
 * callback naming the signed-in account, then its conversation, then a text, and is started last.
 * Tests change or clear the account behind that callback and look at what the store holds for
 * either scope.
 */
#include "TestRegistry.h"

#include "Composer/ComposerModel.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ComposerModel;
using Quorvel::ComposerDraftScope;
using Quorvel::ComposerDraftStore;

namespace {

//! Counts the writes that reach the file.
class CountingPersistence final : public Quorvel::ComposerDraftPersistence {
public:
    // Goes up for a save and for a removal alike, so a test that expects silence also notices an
    // unexpected removal.
    int writes = 0;
    // Nothing is stored beforehand, so a draft found in a test was put there by that test.
    std::optional<QByteArray> load() override { return std::nullopt; }
    bool save(const QByteArray &) override
    {
        ++writes;
        return true;
    }
    bool remove() override
    {
        ++writes;
        return true;
    }
    bool setAside() override { return true; }
};

// `make` returns an optional, which is dereferenced unchecked because the values are fixed. The
// two scopes differ in both address and workspace.
const ComposerDraftScope mira
    = *ComposerDraftScope::make(u"mira@harbor.test"_s, u"harbor"_s, Quorvel::ServerProfile::product());
const ComposerDraftScope lena
    = *ComposerDraftScope::make(u"lena@cove.test"_s, u"cove"_s, Quorvel::ServerProfile::product());

} // namespace

// A composer's draft in the store: put back when the composer comes, saved while the agent types,
// written at once when it goes, and never written for an account that left.
class TstComposerDraftAutosave : public QObject {
    Q_OBJECT

    std::shared_ptr<CountingPersistence> m_persistence;
    std::unique_ptr<ComposerDraftStore> m_store;
    // Empty stands for no signed-in account.
    std::optional<ComposerDraftScope> m_signedIn;

    //! A composer for the conversation, started as the conversation screen starts it, over a draft typed before.
    std::unique_ptr<ComposerModel> composer(const QString &draft = {})
    {
        auto model = std::make_unique<ComposerModel>();
        // The callback reads the member when it is called, so a test can switch accounts under a
        // composer that is already running.
        model->useDrafts(*m_store, [this] { return m_signedIn; });
        model->setConversationId(u"c1"_s);
        // Set before `start`, because that is where a stored draft is put back and has to give way
        // to text already present.
        model->setDraft(draft);
        model->start();
        return model;
    }

private slots:
    void init()
    {
        m_persistence = std::make_shared<CountingPersistence>();
        // An hour is far longer than a test, so the writes counted come from what the test does
        // and not from a timer.
        m_store = std::make_unique<ComposerDraftStore>(m_persistence, std::chrono::hours(1),
                                                       [] { return QDateTime::currentDateTimeUtc(); });
        m_signedIn = mira;
    }

    void aSavedNoteComesBackAsANote()
    {
        m_store->setDraft(u"Refund approved"_s, true, mira, u"c1"_s);
        // Taken before the composer exists and compared as a whole afterwards, so a needless save
        // that changes the stored draft would show.
        const auto saved = m_store->draft(mira, u"c1"_s);
        const auto model = composer();
        QCOMPARE(model->draft(), u"Refund approved"_s);
        QVERIFY(model->isInternalNote());
        // Putting it back stores nothing over it.
        QCOMPARE(m_store->draft(mira, u"c1"_s), saved);
    }

    void textAlreadyInTheComposerWins()
    {
        m_store->setDraft(u"Old"_s, false, mira, u"c1"_s);
        const auto model = composer(u"Typed before"_s);
        QCOMPARE(model->draft(), u"Typed before"_s);
        // Once the composer's own text has won, the next change replaces "Old" in the store.
        model->setDraft(u"Typed before!"_s);
        QCOMPARE(m_store->draft(mira, u"c1"_s)->text, u"Typed before!"_s);
    }

    void leavingWritesAtOnce()
    {
        auto model = composer();
        model->setDraft(u"Hello"_s);
        model->setInternalNote(true);
        // The text and the note switch are held in memory so far.
        QCOMPARE(m_persistence->writes, 0);
        // Destroying the composer stands for leaving the conversation. Two changes result in one
        // write.
        model.reset();
        QCOMPARE(m_persistence->writes, 1);
        QVERIFY(m_store->draft(mira, u"c1"_s)->isInternalNote);
    }

    void textTypedWhileASendRunsSurvives()
    {
        const auto model = composer();
        model->setDraft(u"Sent text"_s);
        model->setSending(true);
        model->setDraft(u"Sent text and more"_s);
        // The view model keeps only what was typed after the send started; with text left, the
        // stored draft stays and follows it.
        model->setDraft(u" and more"_s);
        model->setSending(false);
        QCOMPARE(m_store->draft(mira, u"c1"_s)->text, u" and more"_s);
    }

    void nothingIsSavedOnceTheAccountsDraftsAreRemoved()
    {
        auto model = composer();
        model->setDraft(u"Hello"_s);
        m_store->removeDraftsForScope(mira);
        // Read after the removal, which may itself write, so the comparison covers just what
        // follows.
        const int writes = m_persistence->writes;
        model->setDraft(u"Hello again"_s);
        // Leaving normally writes at once, which would bring the removed draft back if the
        // composer still saved for this account.
        model.reset();
        QVERIFY(!m_store->draft(mira, u"c1"_s));
        QCOMPARE(m_persistence->writes, writes);
    }

    void nothingIsSavedForEitherAccountAfterASwitch()
    {
        const auto model = composer();
        model->setDraft(u"For Mira"_s);
        // The composer was started for the first account. Text typed now belongs to neither: it
        // must not overwrite that account's draft, nor be stored under the new one.
        m_signedIn = lena;
        model->setDraft(u"Typed after the switch"_s);
        QCOMPARE(m_store->draft(mira, u"c1"_s)->text, u"For Mira"_s);
        QVERIFY(!m_store->draft(lena, u"c1"_s));
    }

    void withoutASignedInAccountNothingIsKept()
    {
        m_signedIn.reset();
        const auto model = composer();
        model->setDraft(u"Hello"_s);
        // Not even a change in memory is left behind, so there is nothing a later write could put
        // into the file.
        QVERIFY(!m_store->hasUnsavedChanges());
    }
};

static const Kestrio::Testing::Registration<TstComposerDraftAutosave> registeredComposerDraftAutosave{
    "ComposerDraftAutosave"};
#include "tst_ComposerDraftAutosave.moc"
