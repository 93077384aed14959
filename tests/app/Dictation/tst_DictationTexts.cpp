/*
 * Checks the pure text rules of dictation and how the composer applies them. One half covers
 * joining a transcript to a draft, first with the joining function alone and then through a
 * composer that must announce each insertion as a single edit. The other half compares each kind
 * of transcription error with its exact English sentence and checks which failures raise a notice.
 * No server or recorder is involved, but the English texts must be installed first, since the
 * comparisons are literal.
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include "Composer/ComposerModel.h"
#include "Dictation/DictationTexts.h"
#include "Session/UserFacingMessage.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::DictationTexts::joinDictatedText;
using Kestrio::DictationTexts::transcriptionMessage;
using Errors = Quorvel::TranscriptionError;

// Lets the error type travel through a QVariant, as test data columns do. The macro belongs at
// global scope, outside any namespace.
Q_DECLARE_METATYPE(Quorvel::TranscriptionError)

// How a transcript joins the draft at the caret, and what the agent reads for each failure.
class TstDictationTexts : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void joinsWithSingleSpaces_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("joined");
        // The transcript is always "T". A space is added only where the neighbour is a character
        // other than white space; a line break counts as white space, and the edge of the draft
        // needs none.
        QTest::newRow("after a letter") << u"Hello"_s << QString() << u"Hello T"_s;
        QTest::newRow("after a space") << u"Hello "_s << QString() << u"Hello T"_s;
        QTest::newRow("after a line break") << u"Hello\n"_s << QString() << u"Hello\nT"_s;
        QTest::newRow("before a letter") << QString() << u"world"_s << u"T world"_s;
        QTest::newRow("before a space") << QString() << u" world"_s << u"T world"_s;
        QTest::newRow("empty draft") << QString() << QString() << u"T"_s;
        QTest::newRow("between words") << u"a"_s << u"b"_s << u"a T b"_s;
    }
    void joinsWithSingleSpaces()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, joined);
        QCOMPARE(joinDictatedText(before, u"T"_s, after), joined);
    }

    // The field is told exactly what goes where, so it never loses its caret or a composition.
    void insertsAtTheCaretOrTheEnd_data()
    {
        // position and inserted describe the edit, and result is the draft after it. The inserted
        // text includes any added space: in "ab cd" with the caret at 2, " T" goes in at 2 and the
        // space already there serves the other side, giving "ab T cd".
        QTest::addColumn<QString>("draft");
        QTest::addColumn<std::optional<int>>("caret");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("result");
        QTest::newRow("no caret") << u"Hi"_s << std::optional<int>() << 2 << u" T"_s << u"Hi T"_s;
        QTest::newRow("beyond the end") << u"Hi"_s << std::optional(40) << 2 << u" T"_s << u"Hi T"_s;
        // A caret outside the draft is clamped to the nearer end: 40 becomes 2 in "Hi", and -3
        // becomes 0, where the added space follows the transcript instead.
        QTest::newRow("negative") << u"Hi"_s << std::optional(-3) << 0 << u"T "_s << u"T Hi"_s;
        QTest::newRow("middle") << u"ab cd"_s << std::optional(2) << 2 << u" T"_s << u"ab T cd"_s;
        // One visible emoji made of three joined ones, 8 UTF-16 units long, so the string has 10.
        // Caret 3 falls after the first person, inside that cluster; inserting there would tear
        // the emoji apart, so the expected position is 10.
        const QString family = u"a👨‍👩‍👧b"_s;
        QTest::newRow("inside an emoji goes to the end")
            << family << std::optional(3) << static_cast<int>(family.size()) << u" T"_s << family + u" T"_s;
    }
    void insertsAtTheCaretOrTheEnd()
    {
        QFETCH(QString, draft);
        QFETCH(std::optional<int>, caret);
        QFETCH(int, position);
        QFETCH(QString, inserted);
        QFETCH(QString, result);
        Kestrio::ComposerModel composer;
        composer.setDraft(draft);
        // Created after setDraft(), so that only the insertion can be counted.
        QSignalSpy insertions(&composer, &Kestrio::ComposerModel::textInserted);
        composer.insertDictatedText(u"T"_s, caret);
        QCOMPARE(composer.draft(), result);
        // One signal carries the position and the full inserted text, so a field can apply the
        // change as one edit without replacing its contents.
        QCOMPARE(insertions.size(), 1);
        QCOMPARE(insertions.constFirst().at(0).toInt(), position);
        QCOMPARE(insertions.constFirst().at(1).toString(), inserted);
    }

    void wordsEveryTranscriptionError_data()
    {
        QTest::addColumn<Quorvel::TranscriptionError>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("unavailable") << Errors(Errors::Unavailable{}) << u"Voice dictation isn’t available here."_s;
        QTest::newRow("TENANT_DISABLED") << Errors(Errors::Unavailable{
            u"TENANT_DISABLED"_s}) << u"Voice dictation is turned off for this workspace. Ask your workspace admin."_s;
        // For a reason code without wording of its own here, the expected text comes from the
        // shared gate message, or the general sentence if there is none.
        QTest::newRow("another reason")
            << Errors(Errors::Unavailable{u"mystery"_s})
            << Kestrio::featureGateMessage(u"mystery"_s).value_or(u"Voice dictation isn’t available here."_s);
        // Waits are rounded up to whole seconds, so 0.2 becomes 1 and 12.5 becomes 13 and nobody
        // is told to retry too early. A wait of zero gets the sentence without a number.
        QTest::newRow("0.2 s") << Errors(Errors::RateLimited{0.2})
                               << u"Too many dictation requests. Try again in 1 seconds."_s;
        QTest::newRow("12.5 s") << Errors(Errors::RateLimited{12.5})
                                << u"Too many dictation requests. Try again in 13 seconds."_s;
        QTest::newRow("no wait") << Errors(Errors::RateLimited{0.0})
                                 << u"Too many dictation requests. Please wait a moment and try again."_s;
        QTest::newRow("retryable") << Errors(Errors::UpstreamFailed{u"Busy."_s, true})
                                   << u"Transcription failed: Busy. Please try again."_s;
        QTest::newRow("not retryable") << Errors(Errors::UpstreamFailed{u"Busy."_s, false})
                                       << u"Transcription failed: Busy."_s;
        // A server message about the plan is replaced entirely by the shared text, and even with
        // the retryable flag set no advice to try again is added.
        QTest::newRow("billing") << Errors(Errors::UpstreamFailed{u"Upgrade your plan"_s, true})
                                 << Kestrio::featureNotEnabledText();
        QTest::newRow("too long") << Errors(Errors::TooLong{})
                                  << u"That recording is too long to transcribe. Keep it under two minutes."_s;
    }
    void wordsEveryTranscriptionError()
    {
        QFETCH(Quorvel::TranscriptionError, error);
        QFETCH(QString, message);
        QCOMPARE(transcriptionMessage(error), message);
    }

    void aCancelledUploadSaysNothing()
    {
        using Failure = Quorvel::DictationRecorder::Failure;
        Kestrio::ComposerModel composer;
        QSignalSpy notices(&composer, &Kestrio::ComposerModel::noticeRaised);
        composer.showDictationFailure(
            Failure(Failure::TranscriptionFailed{Errors(Errors::Other{Quorvel::QuorvelError::cancelled()})}));
        QCOMPARE(notices.size(), 0);
        // A failure that does raise a notice follows on the same composer, which shows that the
        // zero above was not due to a spy that hears nothing.
        composer.showDictationFailure(Failure(Failure::TooShort{}));
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.constFirst().constFirst().toString().startsWith(u"That recording was too short."_s));
    }
};

// Constructed during static initialization, which registers the class under this name.
static const Kestrio::Testing::Registration<TstDictationTexts> registeredDictationTexts{"DictationTexts"};
#include "tst_DictationTexts.moc"
