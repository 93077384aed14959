#include "EnglishTexts.h"
#include "HarborSession.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ComposerAssistRoutes.h"
#include "FaultInjector.h"
#include "RequestLog.h"

#include "AIConsent/AIConsentCenter.h"
#include "AIConsent/AIConsentPrompt.h"
#include "Composer/ComposerAccessories.h"
#include "Composer/ComposerModel.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"
#include "QuorvelKit/Networking/AIConsentStore.h"
#include "Session/UserFacingMessage.h"
#include "Translation/DraftTranslator.h"

#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ComposerAccessories;
using Kestrio::ComposerModel;
using Kestrio::DraftTranslator;
using Kestrio::Testing::StandInSeed::patience;
using Kestrio::Testing::StandInSeed::showcase;

// The composer's draft translation against the stand-in: the customer's language, the translated
// draft and its undo, a draft edited meanwhile, consent refused, the feature off, the server's
// refusals, the availability asked again on each appearance, and the language the agent chose
// coming back after a restart.
class TstDraftTranslator : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    // Outlives every composer the tests open, which is how a language chosen in one composer can
    // be found by the next.
    Quorvel::ComposerDraftStore m_store{nullptr, std::chrono::hours(1), [] { return QDateTime::currentDateTimeUtc(); }};
    // Handed to each composer and also used to look into the store directly; the two must agree
    // for a lookup to find what the composer saved.
    Quorvel::ComposerDraftScope m_scope
        = *Quorvel::ComposerDraftScope::make(u"mira@harbor.test"_s, u"harbor"_s, Quorvel::ServerProfile::product());
    std::unique_ptr<ComposerModel> m_composer;
    std::unique_ptr<ComposerAccessories> m_accessories;
    // Declared ahead of m_center because members are initialised in this order and the center's
    // settings file lies in this folder. Destruction runs the other way, so the folder goes last.
    QTemporaryDir m_settingsFolder;
    Kestrio::AIConsentCenter m_center{std::make_shared<Quorvel::AIConsentStore>(
        std::make_shared<QSettings>(m_settingsFolder.filePath(u"consent.ini"_s), QSettings::IniFormat))};
    // Built on m_center, so it has to stay below it.
    Kestrio::AIConsentPrompt m_prompt{m_center};
    QStringList m_notices;

    // Usable only between open and cleanup. Fetch it anew after each open, which replaces the
    // accessories and with them the translator.
    [[nodiscard]] DraftTranslator &translator() { return *m_accessories->translator(); }
    // The server runs through all tests and so does its count; compare it with a value taken
    // earlier, not with a fixed number.
    [[nodiscard]] int translations() { return m_standIn.server().composerAssist().translations(); }

    //! The composer of a conversation, as its screen opens it.
    void open(const QString &conversationId)
    {
        // The accessories hold a plain pointer to the composer replaced on the next line, so they
        // go first.
        m_accessories.reset();
        m_composer = std::make_unique<ComposerModel>();
        m_composer->setSession(m_fixture->session.get());
        m_composer->setConversationId(conversationId);
        m_composer->useDrafts(m_store, [scope = m_scope] { return std::optional(scope); });
        m_composer->start();
        // Connected after start, so a notice raised within start itself would not be recorded.
        connect(m_composer.get(), &ComposerModel::noticeRaised, this,
                [this](const QString &text) { m_notices.append(text); });
        m_accessories = std::make_unique<ComposerAccessories>();
        m_accessories->setConsentPrompt(&m_prompt);
        m_accessories->setComposer(m_composer.get());
    }

    void translateAndWait()
    {
        // Relies on isTranslating being true as soon as translateDraft returns; otherwise the wait
        // would end before the work began. A timeout leaves only this helper, and the calling test
        // goes on to its own checks.
        m_accessories->translateDraft();
        QTRY_VERIFY_WITH_TIMEOUT(!translator().isTranslating(), patience);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
    }

    void init()
    {
        // Set for every test because withoutConsentNothingIsSent takes the consent away.
        m_center.setGranted(true);
        m_notices.clear();
        open(showcase);
        // Tests read the target language and translate straight away, so the availability must be
        // known before they start.
        QTRY_COMPARE_WITH_TIMEOUT(translator().availability(), DraftTranslator::Availability::Available, patience);
    }

    void cleanup()
    {
        QVERIFY(m_fixture->settle());
        // Same order as in open: the accessories before the composer they point to.
        m_accessories.reset();
        m_composer.reset();
        // A fault no request has used up would otherwise hit the next test, as the server is
        // shared.
        m_standIn.server().faults().clear();
    }

    void cleanupTestCase()
    {
        // Signing out runs as a task and needs the session, so it is waited for before the session
        // goes.
        Kestrio::Testing::waitForTask(m_fixture->session->signOutAll());
        m_fixture.reset();
    }

    void translatesIntoTheCustomersLanguageAndUndoes()
    {
        QCOMPARE(translator().targetLocale(), std::optional(u"es"_s));
        QCOMPARE(translator().targetLanguageName(), u"Spanish"_s);
        // The entry is found by position, so this index has to follow any change to the order of
        // the language list.
        QCOMPARE(translator().languageItems().at(7).toMap().value(u"label"_s).toString(),
                 u"Spanish · customer’s language"_s);
        m_composer->setDraft(u"Your order ships today."_s);
        translateAndWait();
        QCOMPARE(m_composer->draft(), u"[es] Your order ships today."_s);
        QVERIFY(m_notices.isEmpty());
        QVERIFY(translator().canUndo());
        QCOMPARE(translator().undoNote(), u"Translated to Spanish"_s);
        // Translating the translation again keeps the way back to what was written.
        m_accessories->chooseTranslationLanguage(u"fr"_s, true);
        // Passing true starts the translation at once, with no call to translateDraft; passing
        // false, as further down, only sets the language.
        QTRY_VERIFY_WITH_TIMEOUT(!translator().isTranslating() && m_composer->draft().startsWith(u"[fr]"_s), patience);
        QCOMPARE(translator().undoNote(), u"Translated to French"_s);
        m_accessories->undoTranslation();
        // A single undo steps back over both the French and the Spanish text.
        QCOMPARE(m_composer->draft(), u"Your order ships today."_s);
        QVERIFY(!translator().canUndo());
        // The same language: nothing changes but a note.
        m_accessories->chooseTranslationLanguage(u"es"_s, false);
        // The draft already carries the mark of the target language, so it comes back unchanged
        // and a notice takes the place of an undo.
        m_composer->setDraft(u"[es] Hola"_s);
        translateAndWait();
        QCOMPARE(m_composer->draft(), u"[es] Hola"_s);
        QCOMPARE(m_notices, QStringList{u"Your draft is already in Spanish."_s});
    }

    void anEmptiedDraftForgetsTheUndo()
    {
        m_composer->setDraft(u"Hi"_s);
        translateAndWait();
        QVERIFY(translator().canUndo());
        // With the undo kept, old text could be put back into a composer that has been emptied.
        m_composer->setDraft(QString());
        QVERIFY(!translator().canUndo());
    }

    void aDraftEditedMeanwhileStays()
    {
        m_standIn.server().faults().add({.method = u"POST"_s,
                                         .path = u"/api/v1/inbox/conversations/*"_s,
                                         .times = 1,
                                         .status = 200,
                                         .body = {},
                                         .delayMilliseconds = 400,
                                         .kind = StandIn::FaultKind::slow});
        m_composer->setDraft(u"Hello"_s);
        m_accessories->translateDraft();
        QVERIFY(translator().isTranslating());
        // A second click while it runs does nothing.
        m_accessories->translateDraft();
        // Nothing has gone back to the event loop since the translation started, so this edit is
        // sure to come before the answer is handled.
        m_composer->setDraft(u"Hello there"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!translator().isTranslating(), patience);
        QCOMPARE(m_composer->draft(), u"Hello there"_s);
        QVERIFY(!translator().canUndo());
        // One notice for two clicks shows that the second was dropped and not queued behind the
        // first.
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(m_notices.constFirst().startsWith(u"You edited the draft while it was being translated"_s));
    }

    void withoutConsentNothingIsSent()
    {
        // Withdrawn only after init has seen translation available, so consent is the one thing
        // standing in the way.
        m_center.setGranted(false);
        const int before = translations();
        m_composer->setDraft(u"Hello"_s);
        m_accessories->translateDraft();
        QTRY_VERIFY(m_prompt.isAsking());
        QCOMPARE(m_prompt.purposeName(), u"translation"_s);
        // Nothing may leave while the question is still open; the same count is checked again
        // after the refusal.
        QCOMPARE(translations(), before);
        m_prompt.resolve(false);
        QTRY_VERIFY_WITH_TIMEOUT(!translator().isTranslating(), patience);
        QCOMPARE(translations(), before);
        QCOMPARE(m_composer->draft(), u"Hello"_s);
        // Declining is not reported as an error: the draft stays and no message appears.
        QVERIFY(m_notices.isEmpty());
    }

    void refusalsBecomeOneMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // The body is empty here, so the status alone decides the message.
        QTest::newRow("rate limited") << 429 << QByteArray()
                                      << u"Too many translations in a short time. Wait a minute and try again."_s;
        QTest::newRow("upstream") << 502 << QByteArray() << u"Couldn’t translate right now. Please try again."_s;
        // Both this row and the next answer 403; the reason in the body is what separates a
        // used-up quota from a feature that is off.
        QTest::newRow("quota")
            << 403 << QByteArray(R"({"error":{"code":"x","details":{"reason":"quota-exceeded"}}})")
            << u"Translation isn’t available for your workspace right now. Ask your workspace admin."_s;
        QTest::newRow("not enabled") << 403 << QByteArray() << Kestrio::featureNotEnabledText();
    }
    void refusalsBecomeOneMessage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_standIn.server().faults().add({.method = u"POST"_s,
                                         .path = u"/api/v1/inbox/conversations/*"_s,
                                         .times = 1,
                                         .status = status,
                                         .body = body,
                                         .delayMilliseconds = 0,
                                         .kind = StandIn::FaultKind::status});
        m_composer->setDraft(u"Hello"_s);
        translateAndWait();
        // Comparing the whole list also rules out a second notice for the same refusal.
        QCOMPARE(m_notices, QStringList{message});
        QCOMPARE(m_composer->draft(), u"Hello"_s);
        // Compares two truth values, so it works both ways: the bare 403 must switch the
        // availability to NotEnabled, and the other three rows must not.
        QCOMPARE(translator().availability() == DraftTranslator::Availability::NotEnabled,
                 message == Kestrio::featureNotEnabledText());
    }

    // The conversation coming on screen again asks for the availability that is not known yet, and
    // a check on its way is never sent twice.
    void availabilityIsAskedOnEachAppearanceButOnceAtATime()
    {
        const QString path = u"/api/v1/inbox/conversations/"_s + showcase + u"/translate-draft"_s;
        // Counts by path alone, which is enough because this test translates nothing and the
        // availability checks are the only requests there.
        const auto checks = [this, &path] { return m_standIn.server().requests().count(path); };
        // Not zero: init has already opened this conversation and asked once.
        const qsizetype before = checks();
        // Long enough for the appearance below to come while the first check is on its way.
        m_standIn.server().faults().add({.method = u"GET"_s,
                                         .path = path,
                                         .times = 1,
                                         .status = 503,
                                         .body = {},
                                         .delayMilliseconds = 1000,
                                         .kind = StandIn::FaultKind::status});
        open(showcase);
        // Waits until the server has logged the check, so that the appearance below truly comes
        // while it is under way.
        QTRY_COMPARE_WITH_TIMEOUT(checks(), before + 1, patience);
        m_composer->appear();
        QVERIFY(m_fixture->settle());
        QCOMPARE(checks(), before + 1);
        // A 503 says nothing about the feature itself, so the state stays Unknown, and that is
        // what allows another check.
        QCOMPARE(translator().availability(), DraftTranslator::Availability::Unknown);

        // The failed check is asked again, without a new composer.
        m_composer->appear();
        QTRY_COMPARE_WITH_TIMEOUT(translator().availability(), DraftTranslator::Availability::Available, patience);
        // Two checks in all since the start of the test: the failed one and its repeat. The
        // appearance in between added none.
        QCOMPARE(checks(), before + 2);
        QCOMPARE(translator().targetLocale(), std::optional(u"es"_s));
    }

    void theChosenLanguageComesBack()
    {
        m_accessories->chooseTranslationLanguage(u"ja"_s, false);
        QCOMPARE(m_store.translationTarget(m_scope, showcase), std::optional(u"ja"_s));
        // A new composer over the same store plays the part of the restart.
        open(showcase);
        // Read without waiting for the server: the choice comes from the store, before the
        // availability is known.
        QCOMPARE(translator().chosenLocale(), std::optional(u"ja"_s));
        QCOMPARE(translator().targetLocale(), std::optional(u"ja"_s));
        // The customer's own language is no choice: it is forgotten.
        QTRY_COMPARE_WITH_TIMEOUT(translator().availability(), DraftTranslator::Availability::Available, patience);
        m_accessories->chooseTranslationLanguage(u"es"_s, false);
        // This also leaves the shared store without a choice for this conversation, so another
        // test would start from the customer's language again.
        QCOMPARE(m_store.translationTarget(m_scope, showcase), std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstDraftTranslator> registeredDraftTranslator{"DraftTranslator"};
#include "tst_DraftTranslator.moc"
