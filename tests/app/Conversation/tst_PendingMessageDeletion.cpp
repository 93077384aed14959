/*
 * Checks how the text of a message becomes the short quote in a delete confirmation, and how that
 * quote is set into the confirmation's wording. Table rows feed a content to the factory and
 * compare the excerpt, while a second test builds the struct directly, so the wording is checked
 * apart from the cutting. The wording is compared literally, so the English texts have to be
 * installed first.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Conversation/PendingMessageDeletion.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::PendingMessageDeletion;

namespace {

Quorvel::Message withContent(const std::optional<QString> &content)
{
    Quorvel::Message message;
    message.id = u"m1"_s;
    message.content = content;
    return message;
}

} // namespace

// The excerpt a delete confirmation quotes, and the confirmation's text around it.
class TstPendingMessageDeletion : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void preview_data()
    {
        QTest::addColumn<std::optional<QString>>("content");
        QTest::addColumn<std::optional<QString>>("preview");

        const std::optional<QString> none;
        const QString eighty = QString(80, u'a');
        // A thumbs-up with a skin tone is two code points and one character.
        const QString thumbs = u"👍🏽"_s;
        QString eightyEmoji;
        // Each thumbs-up takes four UTF-16 units, so this string is 320 units long. A limit
        // counted with QString::size() would cut it after 20 emoji, and the two emoji rows would
        // fail.
        for (int count = 0; count < 80; ++count)
            eightyEmoji += thumbs;
        QTest::newRow("no content") << none << none;
        QTest::newRow("blank and line breaks") << std::optional(u"  \n \t\n"_s) << none;
        QTest::newRow("trimmed") << std::optional(u"  Hello there \n"_s) << std::optional(u"Hello there"_s);
        QTest::newRow("lines joined, a blank line leaves two spaces")
            << std::optional(u"one\ntwo\n\nthree"_s) << std::optional(u"one two  three"_s);
        QTest::newRow("carriage returns stay") << std::optional(u"one\r\ntwo"_s) << std::optional(u"one\r two"_s);
        QTest::newRow("80 characters, whole") << std::optional(eighty) << std::optional(eighty);
        // The ellipsis comes on top of the 80 kept characters: 81 go in, 80 and the mark come out.
        QTest::newRow("81 characters, cut") << std::optional(eighty + u'b') << std::optional(eighty + u'…');
        QTest::newRow("80 emoji with skin tones, whole") << std::optional(eightyEmoji) << std::optional(eightyEmoji);
        QTest::newRow("81 emoji with skin tones, cut")
            << std::optional(eightyEmoji + thumbs) << std::optional(eightyEmoji + u'…');
    }
    void preview()
    {
        QFETCH(std::optional<QString>, content);
        QFETCH(std::optional<QString>, preview);
        const PendingMessageDeletion pending = PendingMessageDeletion::from(withContent(content));
        QCOMPARE(pending.id, u"m1"_s);
        QCOMPARE(pending.preview, preview);
    }

    void confirmationMessage()
    {
        const QString consequence = u"This removes it for the visitor too, and it can’t be undone."_s;
        // The parentheses around the whole expression keep the comma inside the braces from
        // splitting the macro's arguments.
        QCOMPARE((PendingMessageDeletion{u"m1"_s, std::nullopt}.confirmationMessage()), consequence);
        // Markup in a message is quoted as typed, neither stripped nor escaped.
        QCOMPARE((PendingMessageDeletion{u"m1"_s, u"Hi <b>there</b>"_s}.confirmationMessage()),
                 u"“Hi <b>there</b>”\n\n"_s + consequence);
    }
};

static const Kestrio::Testing::Registration<TstPendingMessageDeletion> registeredPendingMessageDeletion{
    "PendingMessageDeletion"};
#include "tst_PendingMessageDeletion.moc"
