/*
 * Checks the wording of a saved message's row and the rules of the note editor. Two of the tests
 * read tables whose rows hold input and expected result side by side, while the contact and
 * excerpt test changes one item step by step. The items come from flag(), and the time and zone
 * are fixed, so a result does not depend on the machine's clock. The strings are compared in
 * English, which is why the installed texts are checked before anything else runs.
 */
#include "EnglishTexts.h"
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "Controls/DisplayTexts.h"
#include "SavedMessages/SavedMessageRowTexts.h"
#include "SavedMessages/SavedNoteEditorModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio;
using Kestrio::Testing::utc;
using Quorvel::SavedMessage;
using Quorvel::SavedMessageStatus;

namespace {

// Later on the same day as the completion time in the byline table, and used for both the expected
// and the actual text.
const QDateTime now = utc(2026, 3, 2, 15);

// Builds an open item without contact or message content, which contactAndExcerpt() relies on for
// its fallbacks. An argument left out stays an absent optional, which is not the same as a blank
// string.
SavedMessage flag(std::optional<QString> markedBy = {}, std::optional<QString> note = {})
{
    SavedMessage item;
    item.id = u"s1"_s;
    item.messageId = u"m1"_s;
    item.conversationId = u"c1"_s;
    item.status = SavedMessageStatus(SavedMessageStatus::open);
    item.createdAt = utc(2026, 3, 1, 8);
    item.markedByName = std::move(markedBy);
    item.note = std::move(note);
    return item;
}

} // namespace

// What a flagged message's row says, and what the note editor counts and allows.
class TstSavedMessageTexts : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    // A failure here makes Qt Test skip the class's other tests, so missing texts show up once and
    // not as many wrong strings.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void bylines_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<std::optional<QString>>("markedBy");
        QTest::addColumn<std::optional<QString>>("completer");
        QTest::addColumn<std::optional<QDateTime>>("completedAt");
        QTest::addColumn<QString>("byline");
        QTest::addColumn<int>("chip");
        // Typed empty optionals, because QTestData checks that a streamed value has exactly its
        // column's type; a bare std::nullopt would not fit.
        const std::optional<QString> none;
        const std::optional<QDateTime> never;
        const std::optional<QDateTime> today = utc(2026, 3, 2, 9, 5);
        QTest::newRow("to do, trimmed flagger")
            << u"OPEN"_s << std::optional(u" \nAna Ruiz \t"_s) << none << never << u"Flagged by Ana Ruiz"_s
            << int(SavedMessageRowTexts::ChipKind::toDo);
        // A name of blanks counts as no name, so the "by" part is dropped with it.
        QTest::newRow("to do, blank flagger") << u"OPEN"_s << std::optional(u"  "_s) << none << never << u"Flagged"_s
                                              << int(SavedMessageRowTexts::ChipKind::toDo);
        // Bo and a completion time are given, yet the byline still names the flagger: completion
        // is shown for DONE alone.
        QTest::newRow("unknown counts as not done")
            << u"SNOOZED"_s << std::optional(u"Ana"_s) << std::optional(u"Bo"_s) << today << u"Flagged by Ana"_s
            << int(SavedMessageRowTexts::ChipKind::unknown);
        QTest::newRow("lower-case done is unknown")
            << u"done"_s << none << none << never << u"Flagged"_s << int(SavedMessageRowTexts::ChipKind::unknown);
        // The {time} mark is filled in by bylines(), since the table cannot hold the relative time
        // as fixed text.
        QTest::newRow("done with both") << u"DONE"_s << none << std::optional(u" Bo "_s) << today
                                        << u"Done by Bo · {time}"_s << int(SavedMessageRowTexts::ChipKind::done);
        QTest::newRow("done, time only") << u"DONE"_s << none << std::optional(u" "_s) << today << u"Done · {time}"_s
                                         << int(SavedMessageRowTexts::ChipKind::done);
        // Without a completer or time, the flagger is not used in their place.
        QTest::newRow("done, neither") << u"DONE"_s << std::optional(u"Ana"_s) << none << never << u"Done"_s
                                       << int(SavedMessageRowTexts::ChipKind::done);
    }
    void bylines()
    {
        QFETCH(QString, status);
        QFETCH(std::optional<QString>, markedBy);
        QFETCH(std::optional<QString>, completer);
        QFETCH(std::optional<QDateTime>, completedAt);
        QFETCH(QString, byline);
        QFETCH(int, chip);
        // The status is passed beside the item, which flag() leaves open. A DONE row therefore
        // proves that the text follows the status shown and not item.status.
        const SavedMessageStatus shown(status);
        const SavedMessageCompletion completion{.name = completer, .at = completedAt};
        // The expected time comes from the same formatter, so this test fixes how name and time
        // are joined, not how the time is worded.
        if (completedAt)
            byline.replace(u"{time}"_s, DisplayTexts::relativeTimestampText(completedAt, now, QTimeZone::utc()));
        QCOMPARE(SavedMessageRowTexts::bylineText(flag(markedBy), shown, completion, now, QTimeZone::utc()), byline);
        QCOMPARE(int(SavedMessageRowTexts::chipKind(shown)), chip);
    }

    void contactAndExcerpt()
    {
        SavedMessage item = flag();
        QCOMPARE(SavedMessageRowTexts::contactText(item), u"Anonymous Visitor"_s);
        // A blank name must fall through to the email address, just as a missing one would.
        item.contactName = u" "_s;
        item.contactEmail = u"ana@example.com"_s;
        QCOMPARE(SavedMessageRowTexts::contactText(item), u"ana@example.com"_s);
        item.messageContent = u"  \n"_s;
        QCOMPARE(SavedMessageRowTexts::excerptText(item), u"(No message content)"_s);
        item.messageContent = u"Joined the chat"_s;
        // The text is not blank this time; the system event type alone makes the excerpt fall
        // back.
        item.messageContentType = Quorvel::MessageContentType(Quorvel::MessageContentType::systemEvent);
        QCOMPARE(SavedMessageRowTexts::excerptText(item), u"(No message content)"_s);
    }

    void counterAndSave_data()
    {
        QTest::addColumn<std::optional<QString>>("note");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("overLimit");
        QTest::addColumn<bool>("canSave");
        // This code point lies outside the basic plane, so it takes two UTF-16 units in a QString.
        const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
        QTest::newRow("empty note, nothing typed")
            << std::optional<QString>() << QString() << u"0 / 2000"_s << false << false;
        // The counter takes the text as typed, blanks included, while the save check sees no
        // change from an absent note.
        QTest::newRow("blanks only") << std::optional<QString>() << u" \n "_s << u"3 / 2000"_s << false << false;
        // 2 blanks, 9 characters and 2 trailing blanks give 13, but trimmed the text equals the
        // saved note, so there is nothing to save.
        QTest::newRow("blanks around the note")
            << std::optional(u"Call back"_s) << u"  Call back \n"_s << u"13 / 2000"_s << false << false;
        QTest::newRow("one character changed")
            << std::optional(u"Call back"_s) << u"Call bock"_s << u"9 / 2000"_s << false << true;
        QTest::newRow("cleared") << std::optional(u"Call back"_s) << QString() << u"0 / 2000"_s << false << true;
        // The limit is inclusive: 2000 can be saved, 2001 cannot.
        QTest::newRow("2000 units") << std::optional<QString>() << QString(2000, u'n') << u"2000 / 2000"_s << false
                                    << true;
        QTest::newRow("2001 units") << std::optional<QString>() << QString(2001, u'n') << u"2001 / 2000"_s << true
                                    << false;
        // 1999 + 2 = 2001 units, over the limit although only 2000 characters are visible.
        QTest::newRow("an emoji counts two")
            << std::optional<QString>() << QString(1999, u'n') + emoji << u"2001 / 2000"_s << true << false;
        QTest::newRow("1000 emoji") << std::optional<QString>() << emoji.repeated(1000) << u"2000 / 2000"_s << false
                                    << true;
    }
    void counterAndSave()
    {
        QFETCH(std::optional<QString>, note);
        QFETCH(QString, typed);
        QFETCH(QString, counter);
        QFETCH(bool, overLimit);
        QFETCH(bool, canSave);
        SavedNoteEditorModel editor;
        editor.begin(flag({}, note), {});
        QCOMPARE(editor.text(), note.value_or(QString()));
        QVERIFY(!editor.canSave());
        // Attached after begin(), so only signals caused by setText() are counted.
        QSignalSpy changes(&editor, &SavedNoteEditorModel::canSaveChanged);
        editor.setText(typed);
        QCOMPARE(editor.counterText(), counter);
        QCOMPARE(editor.isOverLimit(), overLimit);
        QCOMPARE(editor.canSave(), canSave);
        // The signal is expected for any text that differs from the note, even where canSave()
        // stays false, as with blanks only.
        if (typed != note.value_or(QString()))
            QVERIFY(!changes.isEmpty());
    }
};

// The .moc include after this is needed because a Q_OBJECT class defined in a .cpp file has no
// header for moc to process.
static const Kestrio::Testing::Registration<TstSavedMessageTexts> registeredSavedMessageTexts{"SavedMessageTexts"};
#include "tst_SavedMessageTexts.moc"
