#include "FindItem.h"
#include "MainWindowLoader.h"
#include "OpenConversation.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "CannedResponseRoutes.h"
#include "FaultInjector.h"
#include "RequestLog.h"

#include "Conversation/ConversationScreen.h"
#include "QuickReplies/CannedResponseStore.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"

#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::AppSession;
using Kestrio::CannedResponseStore;
using Kestrio::ConversationScreen;
using Kestrio::RealtimeStore;
using Kestrio::Testing::waitForTask;

namespace {

const auto cannedListPath = u"/api/v1/canned-responses"_s;

QStringList idsOf(const QList<Quorvel::CannedResponse> &responses)
{
    QStringList ids;
    for (const Quorvel::CannedResponse &response : responses)
        ids.append(response.id);
    return ids;
}

} // namespace

//! Quick replies as the agent uses them, against the stand-in: "/ref" in the composer offers the
//! ranked suggestions, the keys or a click put one in, the reply goes out and its use is reported
//! once; the picker lists them all and works from the keys too. A rate-limited list says so. And a workspace switch
//! during a fetch never shows the old list.
class TstQuickRepliesEndToEnd : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;

    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        return AppTest::findItem(item, name, AppTest::Shown::only);
    }

    //! The realtime store of the session, then (`open`) the program's window with the showcase
    //! conversation open and the keys in its reply field; its QML warnings are collected.
    struct ShownComposer {
        Kestrio::SystemLifecycle lifecycle;
        RealtimeStore realtime;
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard{engine};
        QQuickWindow *window = nullptr;
        AppTest::OpenedConversation opened;
        QQuickItem *field = nullptr;

        explicit ShownComposer(AppSession &session) : realtime(RealtimeStore::dependenciesFor(session, lifecycle))
        {
            RealtimeStore::setQmlInstance(&realtime);
        }
        ~ShownComposer() { RealtimeStore::setQmlInstance(nullptr); }
        ShownComposer(const ShownComposer &) = delete;
        ShownComposer &operator=(const ShownComposer &) = delete;

        //! After the sign-in; whether the reply field has the keys.
        bool open()
        {
            window = Kestrio::Testing::loadMainWindow(engine);
            if (window)
                opened = AppTest::openConversation(*window, showcase);
            if (opened.view)
                field = findIn(opened.view, u"replyTextField"_s);
            if (!field)
                return false;
            Kestrio::Testing::clickItem(window, field);
            return QTest::qWaitFor([this] { return field->hasActiveFocus(); });
        }
        [[nodiscard]] QString warnings() const { return guard.warnings().join(u'\n'); }
    };

    void signIn(const QString &slug)
    {
        waitForTask(m_fixture->session->signIn(u"mira@harbor.test"_s, password, slug, std::nullopt,
                                               Quorvel::ServerProfile::fallbackCustom(m_standIn.baseUrl())));
        QVERIFY(m_fixture->settle());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_standIn.start());
    }

    void init()
    {
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        waitForTask(m_fixture->session->restore());
    }

    void cleanup()
    {
        m_standIn.server().faults().clear();
        waitForTask(m_fixture->session->signOutAll());
        m_fixture.reset();
    }

    void typePickSendAndReport()
    {
        ShownComposer shown(*m_fixture->session);
        signIn(u"harbor"_s);
        QVERIFY2(shown.open(), qPrintable(shown.warnings()));
        QVERIFY(m_fixture->settle());
        QQuickWindow *window = shown.window;
        QQuickItem *view = shown.opened.view;
        ConversationScreen *screen = shown.opened.screen;
        QQuickItem *field = shown.field;
        for (const QChar character : u"Hi /ref"_s)
            QTest::keyClick(window, character.toLatin1());
        QQuickItem *suggestions = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (suggestions = findIn(view, u"cannedSuggestionList"_s)); }, patience));
        QQuickItem *first = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (first = findIn(suggestions, u"cannedSuggestion_cr-ref"_s)); }, patience));
        for (const QString &id : {u"cr-refund"_s, u"cr-xrefs"_s, u"cr-policy"_s})
            QVERIFY2(findIn(suggestions, u"cannedSuggestion_"_s + id), qPrintable(id));
        QVERIFY(AppTest::saveScreenshot(*window, u"quick-replies-suggestions.png"_s));

        // The keys stay in the text: Down and Up choose among the suggestions, from the best match
        // on, and Return puts the chosen one in; the caret goes on after it.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
            QTest::keyClick(window, key);
        QVERIFY(findIn(suggestions, u"cannedSuggestion_cr-refund"_s)->property("highlighted").toBool());
        QTest::keyClick(window, Qt::Key_Return);
        const QString refund = u"Hi I’ve issued your refund; it should reach your account in 3–5 business days."_s;
        QCOMPARE(screen->composer()->draft(), refund);
        QTRY_VERIFY(!findIn(view, u"cannedSuggestionList"_s));

        // Escape sends the suggestions away until the shortcut changes; a click puts one in.
        for (const QChar character : u" /th"_s)
            QTest::keyClick(window, character.toLatin1());
        QVERIFY(QTest::qWaitFor([&] { return findIn(view, u"cannedSuggestionList"_s); }, patience));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!findIn(view, u"cannedSuggestionList"_s));
        QVERIFY(field->hasActiveFocus());
        QTest::keyClick(window, 'a');
        QVERIFY(QTest::qWaitFor([&] { return (first = findIn(view, u"cannedSuggestion_cr-thanks"_s)); }, patience));
        Kestrio::Testing::clickItem(window, first);
        QCOMPARE(screen->composer()->draft(), refund + u" Thanks for your patience while I looked into this."_s);

        // Ctrl+Return sends; the reply's quick replies are reported once it went out.
        field->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
        for (const QString &id : {u"cr-refund"_s, u"cr-thanks"_s}) {
            const QString uses = cannedListPath + u"/"_s + id + u"/use"_s;
            QVERIFY(QTest::qWaitFor([&] { return m_standIn.server().requests().count(uses) == 1; }, patience));
        }
        QVERIFY(m_fixture->settle());
        QCOMPARE(m_standIn.server().requests().count(cannedListPath + u"/cr-refund/use"_s), 1);
        QCOMPARE(m_standIn.server().requests().count(cannedListPath), 1);

        // The picker lists every reply; a pick goes after the text and closes it.
        QQuickItem *chip = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (chip = findIn(view, u"quickRepliesButton"_s)); }, patience));
        Kestrio::Testing::clickItem(window, chip);
        QQuickItem *policy = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (policy = findIn(window->contentItem(), u"cannedResponse_cr-policy"_s)); },
                                patience));
        QObject *picker = window->findChild<QObject *>(u"cannedResponsePicker"_s);
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        QVERIFY(AppTest::saveScreenshot(*window, u"quick-replies-picker.png"_s));
        // It opens with the keys in its search; Down goes on to the rows, Return picks the one
        // they stand on.
        QQuickItem *search = findIn(window->contentItem(), u"cannedResponseSearchField"_s);
        QVERIFY(search);
        QTRY_VERIFY(search->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Down);
        QVERIFY(findIn(window->contentItem(), u"cannedResponsePickerList"_s)->hasActiveFocus());
        QVERIFY(policy->property("highlighted").toBool());
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(screen->composer()->draft(), u"You can return any item within 30 days for a full refund."_s);
        QTRY_VERIFY(!picker->property("visible").toBool());
        // Within the freshness period, nothing was asked again.
        QCOMPARE(m_standIn.server().requests().count(cannedListPath), 1);
        QVERIFY2(shown.warnings().isEmpty(), qPrintable(shown.warnings()));
    }

    // A server that turns the list away for too many requests says so, not the sign-in's text, and
    // no "click to insert" heading stands above the failure.
    void aRateLimitedListSaysWhatHappened()
    {
        ShownComposer shown(*m_fixture->session);
        signIn(u"harbor"_s);
        m_standIn.server().faults().add({.method = u"GET"_s,
                                         .path = cannedListPath,
                                         .times = 1,
                                         .status = 429,
                                         .body = {},
                                         .delayMilliseconds = 0});
        QVERIFY2(shown.open(), qPrintable(shown.warnings()));
        QTest::keyClick(shown.window, '/');
        QQuickItem *failure = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (failure = findIn(shown.opened.view, u"quickRepliesLoadFailed"_s)); },
                                patience));
        QCOMPARE(failure->property("text").toString(),
                 u"Couldn’t load quick replies. The server is getting too many requests. Please try again later."_s);
        QVERIFY(!findIn(shown.opened.view, u"cannedSuggestionHeader"_s));
        QVERIFY2(shown.warnings().isEmpty(), qPrintable(shown.warnings()));
    }

    void aSwitchDuringAFetchNeverShowsTheOldList()
    {
        signIn(u"harbor"_s);
        signIn(u"lumen"_s);
        QString harbor;
        for (const Quorvel::AgentAccount &account : m_fixture->session->accounts()) {
            if (account.workspaceSlug == u"harbor")
                harbor = account.id;
        }
        // Lumen's list is slow to come; the agent switches to Harbor meanwhile.
        m_standIn.server().faults().add({.method = u"GET"_s,
                                         .path = cannedListPath,
                                         .times = 1,
                                         .status = 200,
                                         .body = R"({"data": [{"id": "lr-order", "content": "Lumen"}]})",
                                         // Longer than a switch takes on a loaded machine.
                                         .delayMilliseconds = 20000});
        AppTest::SessionFixture &fixture = *m_fixture;
        CannedResponseStore store([&fixture] { return fixture.session.get(); });
        QStringList seen;
        connect(&store, &CannedResponseStore::itemsChanged, this, [&] { seen += idsOf(store.items()); });
        // The log holds the earlier tests' requests too: wait for this one's own.
        const qsizetype before = m_standIn.server().requests().count(cannedListPath);
        QCoro::Task<> loading = store.reloadNow(false);
        QVERIFY(QTest::qWaitFor([&] { return m_standIn.server().requests().count(cannedListPath) == before + 1; },
                                patience));
        waitForTask(m_fixture->session->switchWorkspace(harbor));
        waitForTask(std::move(loading));
        QCOMPARE(store.phaseKind(), CannedResponseStore::Phase::Idle);
        QVERIFY(store.items().isEmpty());

        waitForTask(store.reloadNow(true));
        QCOMPARE(store.phaseKind(), CannedResponseStore::Phase::Loaded);
        QVERIFY2(store.response(u"cr-ref"_s).has_value(),
                 qPrintable(idsOf(store.items()).join(u' ') + u" | "_s
                            + m_fixture->session->activeAccount()->workspaceSlug));
        QVERIFY2(!seen.contains(u"lr-order"_s), qPrintable(seen.join(u' ')));
    }
};

static const Kestrio::Testing::Registration<TstQuickRepliesEndToEnd> registeredQuickRepliesEndToEnd{
    "QuickRepliesEndToEnd"};
#include "tst_QuickRepliesEndToEnd.moc"
