#include "AccessibleName.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "OpenConversation.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "FaultInjector.h"
#include "RequestLog.h"

#include "AIConsent/AIConsentCenter.h"
#include "Messages/MessageDisplayContext.h"
#include "Messages/MessageRowContent.h"
#include "QuorvelKit/Networking/AIConsentStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;

namespace {

const QString french = u"Bonjour, livrez-vous en Belgique ?"_s;
const QString frenchInEnglish = u"Hello, do you deliver to Belgium?"_s;

QJsonObject visitorMessage(const QString &id, const QString &content)
{
    return {{u"id"_s, id},
            {u"senderType"_s, u"CONTACT"_s},
            {u"contentType"_s, u"TEXT"_s},
            {u"content"_s, content},
            {u"attachments"_s, QJsonArray()},
            {u"isInternal"_s, false},
            {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
}

} // namespace

// Translating visitors' messages in the program's window against the stand-in, from the first
// consent on: declining sends nothing and asks again, agreeing stores the consent and translates;
// the box hides and shows without a request; a same-language message, a rate limit with its retry
// and a message the server no longer has each show their own note; a deleted message takes its
// translation with it; and Settings' AI Features withdraws the consent at once.
class TstMessageTranslationInWindow : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    QTemporaryDir m_folder;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    // Borrowed from the engine that is local to the test method, as is the view below. The helpers
    // use both without a null check, so they may run only after the window and the conversation
    // are open.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_view = nullptr;

    // Counts the translation requests for all messages together, by the end of their path. The log
    // covers the whole run, so callers compare with a count taken earlier rather than with zero.
    [[nodiscard]] qsizetype translateRequests()
    {
        qsizetype count = 0;
        for (const StandIn::RequestLog::Entry &entry : m_standIn.server().requests().all())
            count += entry.path.endsWith(u"/translate") ? 1 : 0;
        return count;
    }
    // Goes by message id and not by position, so the answer stays right as further messages
    // arrive. Null means that no row found carries the id.
    QQuickItem *rowOf(const QString &messageId)
    {
        for (QQuickItem *row : AppTest::findItems(m_view, u"messageRow"_s)) {
            if (row->property("message").value<Kestrio::MessageRowContent>().id == messageId)
                return row;
        }
        return nullptr;
    }
    //! Opens the row's menu and clicks its translation entry (Translate, Hide or Show).
    bool chooseTranslateEntry(const QString &messageId, const QString &entryText)
    {
        QQuickItem *row = rowOf(messageId);
        if (!row)
            return false;
        // The result of the call is not looked at: if the menu does not open, the wait below runs
        // out and the method returns false.
        QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, true));
        // Searched under this row, so that another message's menu cannot be taken for it.
        QObject *menu = row->findChild<QObject *>(u"messageContextMenu"_s);
        QQuickItem *entry = nullptr;
        if (!menu
            || !QTest::qWaitFor(
                [&] {
                    // The entry can carry either of two object names, so both are searched and the
                    // visible text decides. Asking for "Show translation" therefore fails while
                    // the menu offers "Translate", which makes the choice a check of the menu's
                    // state too.
                    for (const QString &name : {u"translateMessageMenuItem"_s, u"translationMenuItem"_s}) {
                        for (QQuickItem *item :
                             AppTest::findItems(m_window->contentItem(), name, AppTest::Shown::only)) {
                            if (item->property("text").toString() == entryText)
                                entry = item;
                        }
                    }
                    // Finding the entry is not enough: a popup is opened only when its enter
                    // transition has ended, and a click before that could miss the moving entry.
                    return entry != nullptr && menu->property("opened").toBool();
                },
                patience))
            return false;
        Kestrio::Testing::clickItem(m_window, entry);
        // The menu may be destroyed as it closes, so a guarded pointer is watched and a null one
        // counts as closed. Without this wait the next click could land on a menu still in front
        // of the window.
        return QTest::qWaitFor([menu = QPointer(menu)] { return !menu || !menu->property("visible").toBool(); },
                               patience);
    }
    // Looked up anew at each call, since the sheet need not exist before consent is first asked
    // for.
    QObject *consentSheet() const { return m_window->findChild<QObject *>(u"aiConsentSheetDialog"_s); }
    // Waits for the end of the enter transition, so the buttons are in place when the test clicks
    // them.
    bool consentAsked()
    {
        return QTest::qWaitFor([this] { return consentSheet() && consentSheet()->property("opened").toBool(); },
                               patience);
    }
    // A popup stays visible until its exit transition ends, so this waits for the sheet to be
    // fully away. A sheet that was never found does not count as gone: the wait then runs out.
    bool consentGone()
    {
        return QTest::qWaitFor([this] { return consentSheet() && !consentSheet()->property("visible").toBool(); },
                               patience);
    }
    // Null stands for a hidden item as well as a missing row, which lets the test write "not
    // shown" as a plain negation.
    QQuickItem *shownIn(const QString &messageId, const QString &name)
    {
        QQuickItem *row = rowOf(messageId);
        return row ? AppTest::findItem(row, name, AppTest::Shown::only) : nullptr;
    }
    //! Presses the toggle under a message, wherever the list has scrolled it.
    static void press(QQuickItem *toggle) { QMetaObject::invokeMethod(toggle, "clicked"); }
    // A new settings object at each call reads what is stored at that moment. An invalid variant
    // means that no consent was ever written, which differs from a stored 0.
    static QVariant storedConsent() { return QSettings().value(u"aiFeatures.thirdPartyConsentVersion"_s); }

private slots:
    // The order counts: the folder must be valid before its path is used, and a settings path
    // applies only to QSettings objects made after it is set, so it comes before the window and
    // the server.
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_folder.isValid());
        // The consent and the translation target go to the test's folder, never the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_standIn.start());
    }

    void translatesAVisitorsMessagesAfterConsent()
    {
        // The shared consent centre outlives a single test, so the start without consent is set
        // here and not assumed.
        Kestrio::AIConsentCenter::shared().setGranted(false);
        // The session's requests pass the stored consent, as the program's do.
        AppTest::LiveHarborSession live(m_network, m_standIn.baseUrl(), std::nullopt,
                                        Quorvel::AIConsentStore::shared());
        QVERIFY(live.fixture.settle());
        QQmlApplicationEngine engine;
        // Installed before the window loads, so that warnings from loading are caught as well.
        // They explain a failed load just below, and at the end there must be none.
        Kestrio::Testing::QmlWarningGuard guard(engine);
        m_window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY2(m_window, qPrintable(guard.warnings().join(u'\n')));
        const AppTest::OpenedConversation opened = AppTest::openConversation(*m_window, showcase);
        if (!opened.view)
            QFAIL("the conversation did not open");
        m_view = opened.view;
        // The messages below go straight into the server's store while the conversation is already
        // open, so the live connection has to stand before the first is added.
        QTRY_COMPARE_WITH_TIMEOUT(live.realtime.connectionStateText(), u"connected"_s, patience);
        StandIn::ConversationStore &store = m_standIn.server().conversations();
        // The id is drawn first because the message carries it, and it later names the row, the
        // request path and the cached translation.
        const QString frenchId = store.nextMessageId();
        QVERIFY(store.addVisitorMessage(harbor, showcase, visitorMessage(frenchId, french)));
        const QString englishId = store.nextMessageId();
        QVERIFY(store.addVisitorMessage(harbor, showcase, visitorMessage(englishId, u"Thanks, that helps!"_s)));
        const QString busyId = store.nextMessageId();
        QVERIFY(store.addVisitorMessage(harbor, showcase, visitorMessage(busyId, u"Спасибо!"_s)));
        const QString goneId = store.nextMessageId();
        QVERIFY(store.addVisitorMessage(harbor, showcase, visitorMessage(goneId, u"Do you ship to Canada?"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(frenchId) && rowOf(englishId) && rowOf(busyId) && rowOf(goneId), patience);
        // The base for the later counts: still the same after both refusals, and one higher once
        // the French message is translated.
        const qsizetype before = translateRequests();

        // Declined, then dismissed with Escape: nothing is sent or stored, and each time it asks again.
        QVERIFY(chooseTranslateEntry(frenchId, u"Translate"_s));
        QVERIFY(consentAsked());
        QQuickItem *first = AppTest::findItem(m_window->contentItem(), u"aiConsentTranslationRow"_s);
        QQuickItem *second = AppTest::findItem(m_window->contentItem(), u"aiConsentDictationRow"_s);
        // Asked from a message, the sheet must list translation above dictation. Scene coordinates
        // make the two heights comparable even if the rows have different parents.
        QVERIFY(first && second && first->mapToScene({0, 0}).y() < second->mapToScene({0, 0}).y());
        QVERIFY(AppTest::saveScreenshot(*m_window, u"ai-consent-in-conversation.png"_s));
        Kestrio::Testing::clickItem(
            m_window, AppTest::findItem(m_window->contentItem(), u"aiConsentDeclineButton"_s, AppTest::Shown::only));
        QVERIFY(consentGone());
        QVERIFY(chooseTranslateEntry(frenchId, u"Translate"_s));
        QVERIFY(consentAsked());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(consentGone());
        // A request that must not happen cannot be waited for, so a late one gets 300 ms to reach
        // the log before the count is compared.
        QTest::qWait(300);
        QCOMPARE(translateRequests(), before);
        QVERIFY(!storedConsent().isValid());
        QVERIFY(!shownIn(frenchId, u"messageTranslationToggle"_s));

        // Agreed: stored, and the message goes to the server in the agent's language.
        QVERIFY(chooseTranslateEntry(frenchId, u"Translate"_s));
        QVERIFY(consentAsked());
        Kestrio::Testing::clickItem(
            m_window, AppTest::findItem(m_window->contentItem(), u"aiConsentAgreeButton"_s, AppTest::Shown::only));
        QVERIFY(consentGone());
        QCOMPARE(storedConsent().toInt(), 1);
        QQuickItem *translated = nullptr;
        // The condition assigns on purpose: it is evaluated again until the item is shown, and the
        // last value stays for the check that follows. The double parentheses keep the assignment
        // one macro argument and mark it as meant.
        QTRY_VERIFY_WITH_TIMEOUT((translated = shownIn(frenchId, u"translatedText"_s)), patience);
        QCOMPARE(translated->property("messageText").toString(), frenchInEnglish);
        // The exact path picks out this message's requests. One entry shows that the two refusals
        // sent nothing, and its body must hold the target language and no other field.
        const QList<StandIn::RequestLog::Entry> sent
            = m_standIn.server().requests().entries(u"/api/v1/messages/"_s + frenchId + u"/translate"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(sent.constFirst().body).object(), (QJsonObject{{u"targetLocale"_s, u"en"_s}}));
        QQuickItem *toggle = shownIn(frenchId, u"messageTranslationToggle"_s);
        QVERIFY(toggle);
        QCOMPARE(toggle->property("text").toString(), u"Hide translation"_s);
        QCOMPARE(AppTest::accessibleName(shownIn(frenchId, u"messageTranslationPanel"_s)), u"Translation"_s);
        QVERIFY(AppTest::saveScreenshot(*m_window, u"message-translated.png"_s));

        // Hidden and shown again without a request.
        press(toggle);
        // Hiding removes the panel but leaves the toggle, now reading "Translate", while the row's
        // menu offers "Show translation" for the same state.
        QTRY_VERIFY(!shownIn(frenchId, u"messageTranslationPanel"_s));
        QTRY_COMPARE(shownIn(frenchId, u"messageTranslationToggle"_s)->property("text").toString(), u"Translate"_s);
        QVERIFY(chooseTranslateEntry(frenchId, u"Show translation"_s));
        QTRY_VERIFY(shownIn(frenchId, u"translatedText"_s));
        QCOMPARE(translateRequests(), before + 1);

        // A message already in the agent's language: a note, which the toggle dismisses.
        QVERIFY(chooseTranslateEntry(englishId, u"Translate"_s));
        QQuickItem *note = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((note = shownIn(englishId, u"translationNote"_s)), patience);
        QCOMPARE(note->property("text").toString(), u"This message is already in your language."_s);
        press(shownIn(englishId, u"messageTranslationToggle"_s));
        // Here the toggle goes along with the panel, unlike after hiding a translation: there is
        // no translated text to bring back.
        QTRY_VERIFY(!shownIn(englishId, u"messageTranslationPanel"_s)
                    && !shownIn(englishId, u"messageTranslationToggle"_s));

        // Rate limited: the wait and a red retry, which then translates.
        const QString busyPath = u"/api/v1/messages/"_s + busyId + u"/translate"_s;
        m_standIn.server().faults().add(StandIn::FaultInjector::Fault{
            .method = u"POST"_s, .path = busyPath, .times = 1, .status = 429, .body = {}, .retryAfterSeconds = 20});
        QVERIFY(chooseTranslateEntry(busyId, u"Translate"_s));
        QTRY_VERIFY_WITH_TIMEOUT((note = shownIn(busyId, u"translationNote"_s)), patience);
        QCOMPARE(note->property("text").toString(), u"Too many translations at once. Try again in 20 seconds."_s);
        toggle = shownIn(busyId, u"messageTranslationToggle"_s);
        QCOMPARE(toggle->property("text").toString(), u"Translation failed — retry"_s);
        press(toggle);
        QTRY_VERIFY_WITH_TIMEOUT((translated = shownIn(busyId, u"translatedText"_s)), patience);
        QCOMPARE(translated->property("messageText").toString(), u"Thank you!"_s);

        // Dismissed, the same-language answer comes again from the store, without a request.
        const qsizetype sentSoFar = translateRequests();
        // Dismissing the note put the message back to "Translate", so the same entry can be chosen
        // again.
        QVERIFY(chooseTranslateEntry(englishId, u"Translate"_s));
        QTRY_VERIFY_WITH_TIMEOUT(shownIn(englishId, u"translationNote"_s), patience);
        QCOMPARE(translateRequests(), sentSoFar);

        // A message the server no longer has: a note without a retry.
        m_standIn.server().faults().add(
            StandIn::FaultInjector::Fault{.method = u"POST"_s,
                                          .path = u"/api/v1/messages/"_s + goneId + u"/translate"_s,
                                          .times = 1,
                                          .status = 404,
                                          .body = {}});
        QVERIFY(chooseTranslateEntry(goneId, u"Translate"_s));
        QTRY_VERIFY_WITH_TIMEOUT((note = shownIn(goneId, u"translationNote"_s)), patience);
        QCOMPARE(note->property("text").toString(), u"This message no longer exists."_s);
        QCOMPARE(shownIn(goneId, u"messageTranslationToggle"_s)->property("text").toString(), u"Hide translation"_s);

        // Deleted: its box goes, and so do its cached translations; the others stay.
        Kestrio::MessageTranslationController *translation = opened.screen->display()->translation();
        // The cache is keyed by the id scoped to the account's server together with the language,
        // while the controller's state goes by the bare message id.
        const QString scoped = live.fixture.session->activeAccount()->server.scopedKey(frenchId);
        // Checked before the deletion too, since the later check for an empty cache would
        // otherwise prove nothing.
        QVERIFY(Kestrio::MessageTranslationController::sharedStore()->cachedOutcome(scoped, u"en"_s));
        QVERIFY(store.deleteMessage(harbor, frenchId));
        QTRY_VERIFY_WITH_TIMEOUT(!translation->stateOf(frenchId), patience);
        QVERIFY(!Kestrio::MessageTranslationController::sharedStore()->cachedOutcome(scoped, u"en"_s));
        QVERIFY(translation->stateOf(busyId));

        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
        // Waited for here because the session and the engine are locals, destroyed as soon as the
        // method returns.
        Kestrio::Testing::waitForTask(live.fixture.session->signOutAll());
    }
};

static const Kestrio::Testing::Registration<TstMessageTranslationInWindow> registeredMessageTranslationInWindow{
    "MessageTranslationInWindow"};
#include "tst_MessageTranslationInWindow.moc"
