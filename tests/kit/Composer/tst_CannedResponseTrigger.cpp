/*
 * Checks two readings of the composer text: which "/" query, if any, is being typed at its end,
 * and what the text becomes when a quick reply is put in. Both turn on the same rule, that the
 * last slash counts if it starts the text or follows white space and nothing after it is white
 * space. The insertion rows run two functions on the same text to show where they part.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Composer/CannedResponseTrigger.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

// The "/" shortcut at the end of the composer text, and putting a quick reply in its place.
class TstCannedResponseTrigger : public QObject {
    Q_OBJECT

private slots:
    void activeQuery_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("query");
        // An empty query and no query are different results: a lone slash is an active trigger
        // with nothing typed yet, while std::nullopt means there is no trigger.
        QTest::newRow("lone slash") << u"/"_s << std::optional(QString());
        QTest::newRow("after a word") << u"see /sh"_s << std::optional(u"sh"_s);
        QTest::newRow("on a new line") << u"Hello\n/sh"_s << std::optional(u"sh"_s);
        QTest::newRow("at the start") << u"/ab"_s << std::optional(u"ab"_s);
        QTest::newRow("slash after a space") << u"x /"_s << std::optional(QString());
        QTest::newRow("after a tab") << u"x\t/ref"_s << std::optional(u"ref"_s);
        QTest::newRow("after a letter") << u"a/sh"_s << std::optional<QString>();
        QTest::newRow("query with a space") << u"/sh more"_s << std::optional<QString>();
        QTest::newRow("query ends in a line break") << u"/sh\n"_s << std::optional<QString>();
        // The last slash decides. It follows the letter "a", so the valid slash at the start does
        // not count.
        QTest::newRow("last slash after a letter") << u"/a/b"_s << std::optional<QString>();
        QTest::newRow("no slash") << u"thanks"_s << std::optional<QString>();
        QTest::newRow("empty") << QString() << std::optional<QString>();
        QTest::newRow("non-ASCII query") << u"hi /café"_s << std::optional(u"café"_s);
        QTest::newRow("after an emoji") << u"😀/x"_s << std::optional<QString>();
    }
    void activeQuery()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, query);
        QCOMPARE(CannedResponseTrigger::activeQuery(text), query);
    }

    // Without a trigger, replacingTrigger returns the text unchanged, while inserting still adds
    // the reply: "Hi" stays "Hi" in one and becomes "Hi Thanks" in the other.
    void insertion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("trigger") << u"Hi /th"_s << u"Hi Thanks"_s << u"Hi Thanks"_s;
        QTest::newRow("lone slash") << u"/"_s << u"Thanks"_s << u"Thanks"_s;
        QTest::newRow("empty") << QString() << QString() << u"Thanks"_s;
        // Text made of blanks alone is dropped by inserting, so the reply does not start behind
        // stray white space.
        QTest::newRow("blanks") << u"  \n "_s << u"  \n "_s << u"Thanks"_s;
        QTest::newRow("a word") << u"Hi"_s << u"Hi"_s << u"Hi Thanks"_s;
        // The line break already separates the two, so no extra space is added.
        QTest::newRow("line break at the end") << u"Hi\n"_s << u"Hi\n"_s << u"Hi\nThanks"_s;
        QTest::newRow("slash inside a word") << u"and/or"_s << u"and/or"_s << u"and/or Thanks"_s;
    }
    void insertion()
    {
        QFETCH(QString, text);
        QFETCH(QString, replaced);
        QFETCH(QString, inserted);
        // The argument orders differ: text first here, reply first in the next call. Both are
        // strings, so a swap would still compile.
        QCOMPARE(CannedResponseTrigger::replacingTrigger(text, u"Thanks"_s), replaced);
        QCOMPARE(CannedResponseTrigger::inserting(u"Thanks"_s, text), inserted);
    }
};

static const Kestrio::Testing::Registration<TstCannedResponseTrigger> registeredCannedResponseTrigger{
    "CannedResponseTrigger"};
#include "tst_CannedResponseTrigger.moc"
