/*
 * Runs the consent prompt and its center against a settings file in a temporary folder, with no
 * window involved. Before a test function starts, init() rebuilds the chain from settings to store
 * to center, so the test begins without a consent. The tests then ask through ensureConsent() and
 * watch the pointer from keepAnswer, whose optional stays empty until the answer is in. Results
 * are checked in up to three places: the answer itself, the center, and the raw value in the
 * settings.
 */
#include "TestRegistry.h"

#include "AIConsent/KeptAnswer.h"

#include "AIConsent/AIConsentCenter.h"
#include "AIConsent/AIConsentPrompt.h"
#include "QuorvelKit/Networking/AIConsentStore.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using AIConsentTest::keepAnswer;
using Quorvel::AIDataSharing::Purpose;

// The consent prompt of one screen: a caller waits for the agent's answer; agreeing stores the
// consent for every screen, declining or closing stores nothing; one question at a time; nobody is
// left waiting when the screen goes.
class TstAIConsentPrompt : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // The store writes to this same object and stored() reads from it, so a check sees a write
    // without a sync to disk.
    std::shared_ptr<QSettings> m_settings;
    std::unique_ptr<Kestrio::AIConsentCenter> m_center;

    // Bypasses the center and the store: an invalid QVariant means the key is absent, which is how
    // no consent looks, and 1 means agreed.
    [[nodiscard]] QVariant stored() const { return m_settings->value(u"aiFeatures.thirdPartyConsentVersion"_s); }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_settings = std::make_shared<QSettings>(m_folder.filePath(u"consent.conf"_s), QSettings::IniFormat);
        // The folder lives as long as the test object, so consent.conf may still hold the previous
        // test's consent. It has to be emptied before the center is made, because a new center
        // takes over what is stored.
        m_settings->clear();
        m_center = std::make_unique<Kestrio::AIConsentCenter>(std::make_shared<Quorvel::AIConsentStore>(m_settings));
    }

    void grantedConsentAnswersAtOnce()
    {
        m_center->setGranted(true);
        Kestrio::AIConsentPrompt prompt(*m_center);
        const auto answer = keepAnswer(prompt.ensureConsent(Purpose::dictation));
        // Compared without waiting: with the consent already given, the answer must be there when
        // ensureConsent() returns.
        QCOMPARE(*answer, true);
        QVERIFY(!prompt.isAsking());
    }

    void agreeingStoresTheConsentAndAnswersYes()
    {
        Kestrio::AIConsentPrompt prompt(*m_center);
        QSignalSpy granted(m_center.get(), &Kestrio::AIConsentCenter::isGrantedChanged);
        const auto answer = keepAnswer(prompt.ensureConsent(Purpose::translation));
        QVERIFY(prompt.isAsking());
        QCOMPARE(prompt.purposeName(), u"translation"_s);
        QVERIFY(!prompt.requestId().isEmpty());

        prompt.agree();
        QVERIFY(!prompt.isAsking());
        // The question closes within agree(), but the caller's answer may need the event loop,
        // hence the retrying compare.
        QTRY_COMPARE(*answer, true);
        QCOMPARE(stored().toInt(), 1);
        QVERIFY(m_center->isGranted());
        QCOMPARE(granted.count(), 1);
        // The sheet's own closing comes after the answer and changes nothing.
        prompt.resolve(false);
        QVERIFY(m_center->isGranted());
    }

    // The sheet answers no as it closes, and it closes as soon as the question does: the agreement
    // must already have been handed over by then.
    void aSheetThatAnswersNoAsItClosesKeepsTheAgreement()
    {
        Kestrio::AIConsentPrompt prompt(*m_center);
        connect(&prompt, &Kestrio::AIConsentPrompt::requestChanged, &prompt, [&prompt] {
            // The guard lets a signal pass that comes while a question is open; without it,
            // opening the question would decline it at once.
            if (!prompt.isAsking())
                prompt.resolve(false);
        });
        const auto answer = keepAnswer(prompt.ensureConsent(Purpose::translation));
        prompt.agree();
        QTRY_VERIFY(answer->has_value());
        QCOMPARE(*answer, true);
    }

    void decliningStoresNothingAndTheNextUseAsksAgain()
    {
        Kestrio::AIConsentPrompt prompt(*m_center);
        const auto first = keepAnswer(prompt.ensureConsent(Purpose::dictation));
        prompt.resolve(false);
        QTRY_COMPARE(*first, false);
        // Declining leaves the key absent and does not write a 0, so the check is on validity and
        // not on the number.
        QVERIFY(!stored().isValid());
        QVERIFY(!m_center->isGranted());

        const auto second = keepAnswer(prompt.ensureConsent(Purpose::dictation));
        QVERIFY(prompt.isAsking());
        QVERIFY(!second->has_value());
        prompt.resolve(false);
        QTRY_COMPARE(*second, false);
    }

    void aSecondAskerIsRefusedWhileTheFirstWaits()
    {
        Kestrio::AIConsentPrompt prompt(*m_center);
        const auto first = keepAnswer(prompt.ensureConsent(Purpose::dictation));
        const QString question = prompt.requestId();
        // Made after the first question has opened, so the expected count of 0 covers the second
        // request alone.
        QSignalSpy changes(&prompt, &Kestrio::AIConsentPrompt::requestChanged);

        const auto second = keepAnswer(prompt.ensureConsent(Purpose::translation));
        QCOMPARE(*second, false);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(prompt.requestId(), question);
        QCOMPARE(prompt.purposeName(), u"dictation"_s);
        // The refusal went to the second caller; the first one is still waiting and gets its yes
        // from agree() below.
        QVERIFY(!first->has_value());

        prompt.agree();
        QTRY_COMPARE(*first, true);
    }

    void eachQuestionIsNew()
    {
        Kestrio::AIConsentPrompt prompt(*m_center);
        const auto first = keepAnswer(prompt.ensureConsent(Purpose::dictation));
        const QString question = prompt.requestId();
        prompt.resolve(false);
        const auto second = keepAnswer(prompt.ensureConsent(Purpose::dictation));
        // The purpose is the same both times, so the id is what tells the second question from the
        // first.
        QVERIFY(prompt.requestId() != question);
        prompt.resolve(false);
        QTRY_COMPARE(*second, false);
    }

    void aPromptThatGoesAnswersNo()
    {
        auto prompt = std::make_unique<Kestrio::AIConsentPrompt>(*m_center);
        const auto answer = keepAnswer(prompt->ensureConsent(Purpose::translation));
        prompt.reset();
        // The answer pointer outlives the prompt, so the no can still be read after the prompt is
        // destroyed.
        QTRY_COMPARE(*answer, false);
        QVERIFY(!stored().isValid());
    }

    void twoPromptsShareTheAgreement()
    {
        Kestrio::AIConsentPrompt one(*m_center);
        Kestrio::AIConsentPrompt other(*m_center);
        const auto answer = keepAnswer(one.ensureConsent(Purpose::dictation));
        // An open question belongs to its own prompt; what the two share through the center is the
        // consent.
        QVERIFY(!other.isAsking());
        one.agree();
        QTRY_COMPARE(*answer, true);
        const auto otherAnswer = keepAnswer(other.ensureConsent(Purpose::translation));
        QCOMPARE(*otherAnswer, true);
        QVERIFY(!other.isAsking());
    }

    void theCenterMirrorsTheStoreBothWays()
    {
        QSignalSpy changes(m_center.get(), &Kestrio::AIConsentCenter::isGrantedChanged);
        m_center->setGranted(true);
        QCOMPARE(stored().toInt(), 1);
        QVERIFY(m_center->isGranted());
        m_center->setGranted(true);
        // Setting the value it already has emits nothing: true, true gives 1 signal, and the false
        // that follows makes it 2.
        QCOMPARE(changes.count(), 1);
        m_center->setGranted(false);
        // Withdrawing the consent removes the key again, the same state as before the first
        // agreement.
        QVERIFY(!stored().isValid());
        QVERIFY(!m_center->isGranted());
        QCOMPARE(changes.count(), 2);
        // A center made later reads what is stored.
        m_center->setGranted(true);
        const Kestrio::AIConsentCenter later(std::make_shared<Quorvel::AIConsentStore>(m_settings));
        QVERIFY(later.isGranted());
    }
};

static const Kestrio::Testing::Registration<TstAIConsentPrompt> registeredAIConsentPrompt{"AIConsentPrompt"};
#include "tst_AIConsentPrompt.moc"
