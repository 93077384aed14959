#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Composer/ComposerDrafts.h"
#include "Composer/ComposerModel.h"
#include "Composer/StoredDraft.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::Testing::waitForTask;
using Quorvel::ComposerDraftScope;

// Signing out takes an account's composer drafts with it, and a composer still on screen cannot
// write them back.
class TstComposerDraftsOnSignOut : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    // Declared before the fixture so that it is destroyed after it: the fixture's transport works
    // through this manager, which cannot be copied.
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;

    Kestrio::AppSession &session() { return *m_fixture->session; }
    Quorvel::ComposerDraftStore &drafts() { return m_fixture->drafts; }

    //! Signs in to the workspace and gives the scope its drafts are saved under.
    ComposerDraftScope signIn(const QString &slug)
    {
        waitForTask(session().signIn(u"mira@harbor.test"_s, password, slug, std::nullopt,
                                     Quorvel::ServerProfile::fallbackCustom(m_standIn.baseUrl())));
        // Sign-in can leave background requests running. Letting them end first keeps them out of
        // the steps that follow; if they do not end, the test only warns and goes on to its own
        // checks.
        if (!m_fixture->settle())
            qWarning("The session's background requests did not end");
        // Reads the scope of the session's current account, so it has to run right after the
        // sign-in and before another one. With no account signed in there is no scope, as the last
        // test shows.
        return *Kestrio::draftScope(session());
    }

    // Sign-out and deletion take an account id, while the tests name workspaces. A slug with no
    // account gives an empty id.
    QString accountIdOf(const QString &slug)
    {
        for (const Quorvel::AgentAccount &account : session().accounts()) {
            if (account.workspaceSlug == slug)
                return account.id;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_standIn.start());
    }

    // Runs before each data row too, so no row sees the accounts of an earlier one. The restore
    // comes before the first sign-in.
    void init()
    {
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        waitForTask(session().restore());
    }

    void cleanup() { m_fixture.reset(); }

    void signingOutRemovesExactlyThatAccountsDrafts()
    {
        const ComposerDraftScope harbor = signIn(u"harbor"_s);
        const ComposerDraftScope lumen = signIn(u"lumen"_s);
        // Both sign-ins use the same address, so the scopes must differ by workspace. If they were
        // equal, the "c1" drafts below would overwrite each other.
        QVERIFY(harbor != lumen);
        drafts().setDraft(u"Harbor reply"_s, false, harbor, u"c1"_s);
        drafts().setDraft(u"Lumen reply"_s, false, lumen, u"c1"_s);
        drafts().setDraft(u"Lumen note"_s, true, lumen, u"c2"_s);

        // The open composer belongs to the active account, which signs out.
        auto composer = std::make_unique<Kestrio::ComposerModel>();
        composer->setSession(&session());
        composer->setConversationId(u"c3"_s);
        composer->start();
        composer->setDraft(u"Typing"_s);
        // Shows that the composer really saves under lumen, the account signed in last. Without
        // this, finding no "c3" draft later would prove nothing.
        QCOMPARE(drafts().draft(lumen, u"c3"_s)->text, u"Typing"_s);

        waitForTask(session().signOut(accountIdOf(u"lumen"_s)));
        // Typing on and destroying the composer are both chances for it to save again, so the
        // store is read only after the two have happened.
        composer->setDraft(u"Typing on"_s);
        composer.reset();
        for (const QString &conversation : {u"c1"_s, u"c2"_s, u"c3"_s})
            QVERIFY2(!drafts().draft(lumen, conversation), qPrintable(conversation));
        QCOMPARE(drafts().draft(harbor, u"c1"_s)->text, u"Harbor reply"_s);
        // No change may be left waiting either, as a later write could bring a removed draft back.
        QVERIFY(!drafts().hasUnsavedChanges());
    }

    void aSentReplyClearsItsDraftFromTheSessionsStore()
    {
        const ComposerDraftScope harbor = signIn(u"harbor"_s);
        drafts().setDraft(u"Sent reply"_s, false, harbor, u"c1"_s);
        drafts().setDraft(u"Other reply"_s, false, harbor, u"c2"_s);

        // The text passed in equals the stored draft, so the whole draft goes. The draft of "c2"
        // has the same scope and must stay.
        Kestrio::StoredDraft(drafts(), harbor, u"c1"_s).removeSent(u"Sent reply"_s);
        QVERIFY(!drafts().draft(harbor, u"c1"_s));
        QCOMPARE(drafts().draft(harbor, u"c2"_s)->text, u"Other reply"_s);
    }

    void anAccountDeletedOnTheServerTakesItsDrafts_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("kept");
        // The row names depend on the sign-in order in the test: harbor first, then lumen, which
        // leaves lumen active.
        QTest::newRow("the active account") << u"lumen"_s << u"harbor"_s;
        QTest::newRow("another account") << u"harbor"_s << u"lumen"_s;
    }

    void anAccountDeletedOnTheServerTakesItsDrafts()
    {
        QFETCH(QString, deleted);
        QFETCH(QString, kept);
        QHash<QString, ComposerDraftScope> scopes;
        for (const QString &slug : {u"harbor"_s, u"lumen"_s}) {
            scopes.insert(slug, signIn(slug));
            // The text carries the slug, "harbor reply" or "lumen reply", so the last check also
            // proves whose draft was kept.
            drafts().setDraft(slug + u" reply"_s, false, *scopes.constFind(slug), u"c1"_s);
        }

        waitForTask(session().handleAccountDeleted(accountIdOf(deleted)));
        QVERIFY(!drafts().draft(*scopes.constFind(deleted), u"c1"_s));
        QCOMPARE(drafts().draft(*scopes.constFind(kept), u"c1"_s)->text, kept + u" reply"_s);
    }

    void signingOutOfEveryAccountRemovesEveryDraft()
    {
        const ComposerDraftScope harbor = signIn(u"harbor"_s);
        const ComposerDraftScope lumen = signIn(u"lumen"_s);
        drafts().setDraft(u"Harbor reply"_s, false, harbor, u"c1"_s);
        drafts().setDraft(u"Lumen reply"_s, false, lumen, u"c1"_s);

        waitForTask(session().signOutAll());
        QVERIFY(!drafts().draft(harbor, u"c1"_s) && !drafts().draft(lumen, u"c1"_s));
        // With the last account gone the session has no scope at all, so there is nothing to save
        // a draft under.
        QVERIFY(!Kestrio::draftScope(session()));
    }
};

static const Kestrio::Testing::Registration<TstComposerDraftsOnSignOut> registeredComposerDraftsOnSignOut{
    "ComposerDraftsOnSignOut"};
#include "tst_ComposerDraftsOnSignOut.moc"
