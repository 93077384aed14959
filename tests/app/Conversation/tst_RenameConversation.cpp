#include "AccountTestSupport.h"
#include "HarborSession.h"
#include "KitTestValues.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "FaultInjector.h"
#include "RequestLog.h"

#include "Conversation/ConversationScreen.h"
#include "Conversation/RenameConversationViewModel.h"
#include "Organize/ConversationTitleStore.h"
#include "Session/UserFacingMessage.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::RenameConversationViewModel;
using Title = std::optional<QString>;

namespace {

// The request log is counted on this path to tell whether a refused save made the session check
// its sign-in.
const QString workspaceProbe = u"/api/v1/inbox/workspace"_s;

// Repeats whole pieces, so 30 times a two-scalar emoji gives 60 scalars, though 120 UTF-16 units.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int index = 0; index < times; ++index)
        text += piece;
    return text;
}

} // namespace

// The rename sheet's rules and its save against the stand-in: when Save is offered, what each
// answer of the server shows and records, and that a save ending after the screen went still
// records the title.
class TstRenameConversation : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    // Declared before the session that is built with it, so it is destroyed after that session.
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    // Picked once in initTestCase(). Every title request, fault and store entry in these tests
    // belongs to this conversation.
    QString m_conversationId;

    // Valid only between initTestCase(), which builds the fixture, and the reset in
    // cleanupTestCase().
    Kestrio::AppSession &session() { return *m_fixture->session; }

    //! A screen over the loaded conversation, unshown, with the rename sheet begun.
    std::unique_ptr<Kestrio::ConversationScreen> openRename()
    {
        // The order counts: session and id come first, the load is waited for, and begin() runs
        // last because it fills the sheet from the title known at that moment.
        auto screen = std::make_unique<Kestrio::ConversationScreen>();
        screen->setSession(&session());
        screen->setConversationId(m_conversationId);
        Kestrio::Testing::waitForTask(screen->model()->refresh(m_conversationId, session().clients().api, session()));
        screen->rename()->begin();
        return screen;
    }

    // Serves both as the path a fault matches and as the key for reading the request log, so the
    // two can't drift apart.
    QString titlePath() const { return u"/api/v1/inbox/conversations/"_s + m_conversationId + u"/title"_s; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
        // Takes the first conversation that has no title, since several rows start from none, and
        // that holds fewer than 40 messages.
        for (const auto *conversation : m_standIn.server().conversations().conversations(harbor)) {
            if (!conversation->title && conversation->messages.size() < 40) {
                m_conversationId = conversation->id;
                break;
            }
        }
        QVERIFY(!m_conversationId.isEmpty());
    }

    void cleanupTestCase()
    {
        // Signing out still needs the session, so it is waited for before the fixture goes.
        if (session().isAuthenticated())
            Kestrio::Testing::waitForTask(session().signOutAll());
        m_fixture.reset();
    }

    void cleanup()
    {
        // Runs after every data row as well. Faults go first, so that one a row didn't use up
        // can't answer a request made while settling or in the next row.
        m_standIn.server().faults().clear();
        QVERIFY(m_fixture->settle());
        m_fixture->titles.clearOverrides({m_conversationId});
    }

    void saveNeedsAChangedTitleWithinTheLimit_data()
    {
        QTest::addColumn<Title>("current");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("tooLong");

        // A base and a skin-tone modifier: two scalars, one character on screen.
        const QString waving = u"👋🏽"_s;
        // The counter and the comparison work on the cleaned text: ends trimmed, inner runs of
        // spaces reduced to one. "VIP  refund " becomes "VIP refund", which counts 10 and equals
        // the current title, so there is nothing to save. Empty text can be saved only where a
        // title exists to be cleared.
        QTest::newRow("blank against none") << Title() << u"   "_s << false << u"0/60"_s << false;
        QTest::newRow("empty against none") << Title() << QString() << false << u"0/60"_s << false;
        QTest::newRow("spaces differ only")
            << Title(u"VIP refund"_s) << u"VIP  refund "_s << false << u"10/60"_s << false;
        QTest::newRow("a new title") << Title() << u"Billing issue"_s << true << u"13/60"_s << false;
        QTest::newRow("emptied: clears") << Title(u"Billing"_s) << QString() << true << u"0/60"_s << false;
        QTest::newRow("60 scalars") << Title() << repeated(u"a"_s, 60) << true << u"60/60"_s << false;
        QTest::newRow("61 scalars") << Title() << repeated(u"a"_s, 61) << false << u"61/60"_s << true;
        // The limit counts Unicode scalars, not characters on screen: 30 waving hands of two
        // scalars each make exactly 60 and pass, while 31 make 62 and are refused.
        QTest::newRow("30 two-scalar emoji") << Title() << repeated(waving, 30) << true << u"60/60"_s << false;
        QTest::newRow("31 two-scalar emoji") << Title() << repeated(waving, 31) << false << u"62/60"_s << true;
    }
    void saveNeedsAChangedTitleWithinTheLimit()
    {
        QFETCH(Title, current);
        QFETCH(QString, text);
        QFETCH(bool, canSave);
        QFETCH(QString, counter);
        QFETCH(bool, tooLong);

        const auto screen = openRename();
        // After the load, which forgets the entries of the conversations it brings.
        m_fixture->titles.recordTitle(m_conversationId, current);
        RenameConversationViewModel &rename = *screen->rename();
        // openRename() has already begun the sheet, but before the title was recorded. Beginning
        // again makes it pick up the recorded one.
        rename.begin();
        QCOMPARE(rename.text(), current.value_or(QString()));
        QCOMPARE(rename.hasCurrentTitle(), current.has_value());
        rename.setText(text);
        QCOMPARE(rename.canSave(), canSave);
        QCOMPARE(rename.counterText(), counter);
        QCOMPARE(rename.isTooLong(), tooLong);

        // Return with a title over the limit says why and sends nothing.
        if (tooLong) {
            // The log keeps the requests of earlier rows and tests, so only a difference from this
            // count means something.
            const qsizetype sent = m_standIn.server().requests().count(titlePath());
            rename.save();
            QCOMPARE(rename.errorText(), u"Titles can be up to 60 characters."_s);
            // Nothing is waited for here, so a request still on its way would not be in the log
            // yet. That no save is running is what shows none will follow.
            QVERIFY(!rename.isSaving());
            QCOMPARE(m_standIn.server().requests().count(titlePath()), sent);
        }
    }

    void saveOutcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<bool>("checksSession");

        const QString notEnabled = Kestrio::featureNotEnabledText();
        QTest::newRow("405: not offered") << 405 << QByteArray() << notEnabled << false << false;
        QTest::newRow("404 without body: not offered") << 404 << QByteArray() << notEnabled << false << false;
        // The typed title has 13 scalars, so it passes the sheet's own limit of 60 and reaches the
        // server. The message must then name the 40 from the answer's details, not the built-in
        // 60.
        QTest::newRow("400 with the server's maximum")
            << 400 << QByteArray(R"({"error":{"code":"title_too_long","message":"Too long","details":{"max":40}}})")
            << u"Titles can be up to 40 characters."_s << false << false;
        QTest::newRow("401: the sign-in is checked") << 401 << QByteArray() << u"*"_s << false << true;
        // Last: the server keeps the title, so the same text is unchanged afterwards.
        QTest::newRow("saved") << 0 << QByteArray() << QString() << true << false;
    }
    void saveOutcomes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(bool, recorded);
        QFETCH(bool, checksSession);

        if (status != 0) {
            // A refused token is refreshed and the request sent again: both answers fail.
            m_standIn.server().faults().add(
                {.method = u"POST"_s, .path = titlePath(), .times = 2, .status = status, .body = body});
        }
        // The fault is already in place, but it matches only a POST to the title path, so loading
        // the screen doesn't use it up.
        const auto screen = openRename();
        RenameConversationViewModel &rename = *screen->rename();
        QSignalSpy saved(&rename, &RenameConversationViewModel::saved);
        // Counted after the screen has loaded, so that requests made by the load are not taken for
        // a check caused by the save.
        const qsizetype probes = m_standIn.server().requests().count(workspaceProbe);
        rename.setText(u"  Billing   issue "_s);
        rename.save();
        // The saving state has to be set by the time save() returns. It also withdraws Save, which
        // keeps a second press from sending the title twice.
        QVERIFY(rename.isSaving());
        QVERIFY(!rename.canSave());
        QVERIFY(QTest::qWaitFor([&] { return !rename.isSaving(); }, patience));
        // The end of the save is not the end of the work: a check of the sign-in may still be
        // running, and its request must be logged before the counts are compared below.
        QVERIFY(m_fixture->settle());

        QCOMPARE(saved.count(), recorded ? 1 : 0);
        // Passing no loaded title means that a value can come only from an entry in the store.
        QCOMPARE(m_fixture->titles.customTitle(m_conversationId, std::nullopt).has_value(), recorded);
        if (recorded) {
            QCOMPARE(m_fixture->titles.customTitle(m_conversationId, std::nullopt), Title(u"Billing issue"_s));
            QCOMPARE(screen->displayTitle(), u"Billing issue"_s);
            QCOMPARE(screen->model()->noticeText(), u"Title updated."_s);
            QCOMPARE(rename.errorText(), QString());
        } else if (error == u"*") {
            QVERIFY(!rename.errorText().isEmpty());
            QVERIFY(rename.errorText() != Kestrio::featureNotEnabledText());
        } else {
            QCOMPARE(rename.errorText(), error);
        }
        // The sheet keeps what was typed after a refusal.
        QCOMPARE(rename.text(), u"  Billing   issue "_s);
        QCOMPARE(m_standIn.server().requests().count(workspaceProbe) > probes, checksSession);
        if (recorded) {
            // The last logged request is the one just sent. Its body carries the cleaned title
            // although the field still holds the typed spaces, and comparing the whole object also
            // rules out further keys.
            const QJsonObject sent
                = QJsonDocument::fromJson(m_standIn.server().requests().entries(titlePath()).constLast().body).object();
            QCOMPARE(sent, (QJsonObject{{u"title"_s, u"Billing issue"_s}}));
        }
    }

    void clearingSendsNullAndShowsTheVisitorsName()
    {
        {
            // Makes sure the server holds a title, whatever ran before, so that the second screen
            // loads one that can be cleared.
            const auto screen = openRename();
            screen->rename()->setText(u"Billing issue"_s);
            screen->rename()->save();
            QVERIFY(QTest::qWaitFor([&] { return !screen->rename()->isSaving(); }, patience));
        }
        const auto screen = openRename();
        RenameConversationViewModel &rename = *screen->rename();
        QVERIFY(rename.hasCurrentTitle());
        // Empties the field and starts the save by itself, which is why no save() follows.
        rename.clearTitle();
        QCOMPARE(rename.text(), QString());
        QVERIFY(QTest::qWaitFor([&] { return !rename.isSaving(); }, patience));
        const QJsonObject sent
            = QJsonDocument::fromJson(m_standIn.server().requests().entries(titlePath()).constLast().body).object();
        // A cleared title is sent as an explicit null, not as an empty string or a missing key.
        QCOMPARE(sent, (QJsonObject{{u"title"_s, QJsonValue::Null}}));
        // An entry without text, not a removal: the loaded title stays hidden until a list catches up.
        QVERIFY(m_fixture->titles.overrides().contains(m_fixture->titles.server().scopedKey(m_conversationId)));
        // The loaded title is handed in on purpose: an entry without text has to win over it,
        // where a missing entry would let it through.
        QCOMPARE(m_fixture->titles.customTitle(m_conversationId, u"Billing issue"_s), Title());
        QCOMPARE(screen->model()->noticeText(), u"Title cleared. Showing the visitor's name."_s);
        QCOMPARE(screen->displayTitle(), rename.visitorName());
    }

    // Once a list answer has made the store forget the rename, the header and the sheet show the
    // title the server holds, not the one loaded before the rename.
    void theSavedTitleOutlivesTheStoresEntry_data()
    {
        QTest::addColumn<Title>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Title>("after");
        QTest::newRow("renamed") << Title() << u"Billing issue"_s << Title(u"Billing issue"_s);
        QTest::newRow("retitled") << Title(u"Old title"_s) << u"New title"_s << Title(u"New title"_s);
        QTest::newRow("cleared") << Title(u"Old title"_s) << QString() << Title();
    }
    void theSavedTitleOutlivesTheStoresEntry()
    {
        QFETCH(Title, before);
        QFETCH(QString, typed);
        QFETCH(Title, after);
        {
            const auto screen = openRename();
            // Brings the server to the row's starting title, and only when it differs. For
            // "retitled" the row before has left "Billing issue", so "Old title" is saved first;
            // "renamed" starts from none and clears whatever is left.
            if (screen->rename()->currentTitle() != before) {
                screen->rename()->setText(before.value_or(QString()));
                screen->rename()->save();
                QVERIFY(QTest::qWaitFor([&] { return !screen->rename()->isSaving(); }, patience));
            }
        }
        // This second screen loads the starting title from the server, so the title it loaded is
        // out of date once the save below has ended.
        const auto screen = openRename();
        RenameConversationViewModel &rename = *screen->rename();
        QCOMPARE(rename.currentTitle(), before);
        rename.setText(typed);
        rename.save();
        QVERIFY(QTest::qWaitFor([&] { return !rename.isSaving(); }, patience));
        QCOMPARE(rename.errorText(), QString());

        // Plays the part of the list answer that makes the store forget the rename. From here on
        // the new title can't come from the store's entry.
        m_fixture->titles.clearOverrides({m_conversationId});
        QCOMPARE(screen->displayTitle(), after.value_or(rename.visitorName()));
        // The sheet is begun afresh because its text was filled before the save. For "cleared" it
        // must come up empty, not with "Old title".
        rename.begin();
        QCOMPARE(rename.currentTitle(), after);
        QCOMPARE(rename.text(), after.value_or(QString()));
    }

    // The title store follows the active account; a save whose answer comes after a switch records
    // the title for the server it was sent to.
    void aSaveEndingAfterASwitchLandsOnItsOwnServer()
    {
        // The delay leaves time to switch servers while the save is under way. The title is
        // expected to be recorded in the end, so this kind of fault only holds the answer back;
        // its status 500 is not what the sheet receives.
        m_standIn.server().faults().add({.method = u"POST"_s,
                                         .path = titlePath(),
                                         .times = 1,
                                         .status = 500,
                                         .body = {},
                                         .delayMilliseconds = 300,
                                         .kind = StandIn::FaultKind::slow});
        Kestrio::ConversationTitleStore &titles = m_fixture->titles;
        // A copy, because titles.server() names the other server after the switch, and the first
        // one is needed for going back and for its key.
        const Quorvel::ServerProfile home = titles.server();
        const auto screen = openRename();
        RenameConversationViewModel &rename = *screen->rename();
        rename.setText(u"Switched title"_s);
        rename.save();
        titles.setServer(AccountTest::customServer());
        QVERIFY(QTest::qWaitFor([&] { return !rename.isSaving(); }, patience));
        // Entries are keyed by server and conversation together, so the same conversation id under
        // the other server must have none.
        QVERIFY(!titles.overrides().contains(titles.server().scopedKey(m_conversationId)));
        // Going back also leaves the shared store on its usual server for the tests that follow.
        titles.setServer(home);
        QCOMPARE(titles.overrides().value(home.scopedKey(m_conversationId)), Title(u"Switched title"_s));
    }

    void aSaveEndingAfterTheScreenWentStillRecordsTheTitle()
    {
        m_standIn.server().faults().add({.method = u"POST"_s,
                                         .path = titlePath(),
                                         .times = 1,
                                         .status = 200,
                                         .body = R"({"id":"x","title":"Late title"})",
                                         .delayMilliseconds = 400});
        auto screen = openRename();
        screen->rename()->setText(u"Late title"_s);
        screen->rename()->save();
        // Gone before the request has even started.
        screen.reset();
        // The sheet went with its screen, so there is no isSaving() left to ask. The store belongs
        // to the fixture and outlives the screen, so it is watched instead.
        QVERIFY(QTest::qWaitFor(
            [&] { return m_fixture->titles.customTitle(m_conversationId, std::nullopt) == Title(u"Late title"_s); },
            patience));
    }
};

// Being static, this is set up at program start, which is how the runner learns of the class
// without naming it.
static const Kestrio::Testing::Registration<TstRenameConversation> registeredRenameConversation{"RenameConversation"};
#include "tst_RenameConversation.moc"
