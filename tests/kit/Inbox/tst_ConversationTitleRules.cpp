/*
 * Checks the rules for conversation titles: normalising, counting, the length limit, trimming for
 * display and choosing a headline. Normalising and trimming are different operations: the first
 * rewrites inner runs of separators, the second touches only the ends. Counting and the limit work
 * on the normalised text and count characters as a reader sees them, not UTF-16 units.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Inbox/ConversationTitleRules.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Four emoji held together by three joiners, which makes 11 UTF-16 units but one visible
// character. The two strings below take 4 and 3 units and also count as one each.
const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s;
const QString thumbWithTone = u"\U0001F44D\U0001F3FD"_s;
const QString eWithTwoMarks = u"e\u0301\u0323"_s;

QString times(const QString &text, int count)
{
    return text.repeated(count);
}

} // namespace

// Each slot ending in `_data` fills the table for the slot of the same name without the ending,
// which Qt Test then runs once per row.
class TstConversationTitleRules : public QObject {
    Q_OBJECT

private slots:
    void normalises_data()
    {
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<std::optional<QString>>("normalized");
        QTest::addColumn<qsizetype>("count");

        // A typed empty value, since a value streamed into a row must have exactly the type of its
        // column; a bare std::nullopt would not match.
        const std::optional<QString> none;
        QTest::newRow("none") << none << none << qsizetype(0);
        // The raw text has 24 units. After the ends are dropped and each inner run is one space, 4
        // + 1 + 6 + 1 + 6 gives 18.
        QTest::newRow("spaces, no-break spaces, tab, line break")
            << std::optional(u"  Late\u00A0\u00A0refund\tplease \r\n"_s) << std::optional(u"Late refund please"_s)
            << qsizetype(18);
        QTest::newRow("typographic, ideographic and line separators")
            << std::optional(u"a\u2003\u3000b\u2028c"_s) << std::optional(u"a b c"_s) << qsizetype(5);
        QTest::newRow("only separators and U+FEFF") << std::optional(u" \t\uFEFF \n\uFEFF"_s) << none << qsizetype(0);
        QTest::newRow("U+FEFF between words separates")
            << std::optional(u"a\uFEFFb"_s) << std::optional(u"a b"_s) << qsizetype(3);
        // Unlike U+FEFF, this character does not separate words. It stays in the title and uses up
        // one of the allowed characters, though it can't be seen.
        QTest::newRow("zero width space is kept, and counts")
            << std::optional(u"a\u200Bb"_s) << std::optional(u"a\u200Bb"_s) << qsizetype(3);
        QTest::newRow("emoji with joiners and modifiers count once")
            << std::optional(u" "_s + family + thumbWithTone + u" "_s) << std::optional(family + thumbWithTone)
            << qsizetype(2);
        // The letter with its two marks, the space and the x make 3, although the string has 5
        // units.
        QTest::newRow("combining marks count with their letter")
            << std::optional(eWithTwoMarks + u" x"_s) << std::optional(eWithTwoMarks + u" x"_s) << qsizetype(3);
    }
    void normalises()
    {
        QFETCH(std::optional<QString>, title);
        QFETCH(std::optional<QString>, normalized);
        QFETCH(qsizetype, count);
        QCOMPARE(ConversationTitleRules::normalized(title), normalized);
        // Takes the raw title, not the normalised one, so the count has to apply the same
        // normalising itself.
        QCOMPARE(ConversationTitleRules::characterCount(title), count);
    }

    void checksTheLimit_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("exceeds");

        // The limit is inclusive: 60 characters pass and 61 do not.
        QTest::newRow("60 letters") << times(u"a"_s, 60) << false;
        QTest::newRow("61 letters") << times(u"a"_s, 61) << true;
        // 660 UTF-16 units, yet within the limit, so a check by string length would wrongly refuse
        // it.
        QTest::newRow("60 family emoji") << times(family, 60) << false;
        QTest::newRow("61 family emoji") << times(family, 61) << true;
        QTest::newRow("60 letters with two marks each") << times(eWithTwoMarks, 60) << false;
        QTest::newRow("60 letters padded by separators") << u"\u00A0 "_s + times(u"a"_s, 60) + u"\t\n"_s << false;
        // The run in the middle shrinks to one space but still counts: 30 + 1 + 30 is 61, one too
        // many. The padding in the row above vanishes entirely and leaves 60.
        QTest::newRow("two words of 30, separated by a run")
            << times(u"a"_s, 30) + u"\t\t "_s + times(u"b"_s, 30) << true;
    }
    void checksTheLimit()
    {
        QFETCH(QString, title);
        QFETCH(bool, exceeds);
        QCOMPARE(ConversationTitleRules::exceedsLimit(title, ConversationTitleRules::maxLength), exceeds);
    }

    void trimsForDisplay_data()
    {
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<std::optional<QString>>("trimmed");

        const std::optional<QString> none;
        QTest::newRow("none") << none << none;
        // The two inner spaces remain here, where normalising would leave one.
        QTest::newRow("inner run kept") << std::optional(u"  a  b \n"_s) << std::optional(u"a  b"_s);
        QTest::newRow("a lone line break") << std::optional(u"\n"_s) << none;
        // Trimming does not treat U+FEFF as a blank, while normalising takes it as a separator and
        // would give a plain "a".
        QTest::newRow("U+FEFF stays") << std::optional(u"\uFEFFa"_s) << std::optional(u"\uFEFFa"_s);
    }
    void trimsForDisplay()
    {
        QFETCH(std::optional<QString>, title);
        QFETCH(std::optional<QString>, trimmed);
        QCOMPARE(ConversationTitleRules::trimmedTitle(title), trimmed);
    }

    void picksTheHeadline_data()
    {
        QTest::addColumn<std::optional<QString>>("custom");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<std::optional<QString>>("email");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("headline");

        const std::optional<QString> none;
        // The title wins over the name and is shown without its outer spaces.
        QTest::newRow("custom title first")
            << std::optional(u" Refund "_s) << std::optional(u"Dana"_s) << none << u"Visitor"_s << u"Refund"_s;
        // A title of spaces counts as missing, so the choice moves on past the absent name to the
        // address, which is trimmed as well.
        QTest::newRow("blank title, no name, padded address")
            << std::optional(u"   "_s) << none << std::optional(u" dana@example.test "_s) << u"Visitor"_s
            << u"dana@example.test"_s;
        // The fallback is the one value that is not trimmed; it keeps its outer spaces.
        QTest::newRow("nothing usable gives the fallback as it is")
            << std::optional(u""_s) << std::optional(u"\n"_s) << none << u" Visitor "_s << u" Visitor "_s;
    }
    void picksTheHeadline()
    {
        QFETCH(std::optional<QString>, custom);
        QFETCH(std::optional<QString>, name);
        QFETCH(std::optional<QString>, email);
        QFETCH(QString, fallback);
        QFETCH(QString, headline);
        QCOMPARE(ConversationTitleRules::headline(custom, name, email, fallback), headline);
    }
};

static const Kestrio::Testing::Registration<TstConversationTitleRules> registeredConversationTitleRules{
    "ConversationTitleRules"};
#include "tst_ConversationTitleRules.moc"
