/*
 * Checks the small line of details under a message bubble, mostly through tables of inputs and
 * expected results. The layout tests feed item sizes to MessageMetaFlowLayout and compare rows,
 * widths and rectangles. The text tests build a message with messageOf, or an origin directly, and
 * compare the wording, colour group and flags of the pieces made from it. The last table checks
 * how those pieces combine in a whole MessageRowContent. Ages are counted back from one fixed
 * moment, so results do not depend on the day the tests run.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Controls/DisplayTexts.h"
#include "Messages/MessageAISkipPiece.h"
#include "Messages/MessageMetaFlowLayout.h"
#include "Messages/MessageOriginBadgePiece.h"
#include "Messages/MessageRowContent.h"
#include "Messages/MessageRowTexts.h"

#include <QTest>

#include <limits>

using namespace Qt::Literals::StringLiterals;
using Kestrio::MessageAISkipPiece;
using Kestrio::MessageMetaFlowLayout;
using Kestrio::MessageOriginBadgePiece;
using Kestrio::MessageRowContent;
using Quorvel::AISkipRecord;
using Quorvel::Message;
using Quorvel::MessageOrigin;
using Quorvel::MessageSenderType;
namespace MessageBadgeColour = Kestrio::MessageBadgeColour;

using Sizes = QList<QSizeF>;
//! Each row as the indexes of its items.
using RowIndexes = QList<QList<qsizetype>>;

namespace {

// Stands in for the clock: the time texts and row contents below get it passed in, and each
// message's age is subtracted from it.
const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc());
const qreal unbounded = std::numeric_limits<qreal>::infinity();

// Keeps only each item's position in the input list. Skipped items leave gaps in the numbers, so a
// row may read {1, 4}.
RowIndexes indexesOf(const QList<MessageMetaFlowLayout::Row> &rows)
{
    RowIndexes indexes;
    for (const MessageMetaFlowLayout::Row &row : rows) {
        QList<qsizetype> items;
        for (const MessageMetaFlowLayout::Placed &item : row.items)
            items.append(item.index);
        indexes.append(items);
    }
    return indexes;
}

// The sender is given as its raw word, so a test can also pass one the program does not know, such
// as BOT. The message is ten minutes old unless the test changes createdAt.
Message messageOf(const QString &sender, bool internal = false)
{
    Message message;
    message.id = u"m"_s;
    message.senderType = MessageSenderType(sender);
    message.isInternal = internal;
    message.contentType = Quorvel::MessageContentType(u"TEXT"_s);
    message.content = u"Hi"_s;
    message.createdAt = now.addSecs(-600);
    return message;
}

} // namespace

// The rules of the meta line under a bubble as tables: how its items break into rows, its time
// text by age, the AI-skip tag and its explanation, the origin badge, and which pieces a row has.
class TstMessageMetaLine : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    // The expected strings below are English, so the texts have to be in place first. If this
    // check fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void rowBreaking_data()
    {
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<qreal>("maximumWidth");
        QTest::addColumn<RowIndexes>("rows");
        QTest::addColumn<QList<qreal>>("widths");
        QTest::addColumn<QSizeF>("fitting");

        QTest::newRow("nothing") << Sizes{} << qreal(100) << RowIndexes{} << QList<qreal>{} << QSizeF(0, 0);
        QTest::newRow("one row") << Sizes{{30, 10}, {20, 12}} << qreal(100) << RowIndexes{{0, 1}} << QList<qreal>{56}
                                 << QSizeF(56, 12);
        // 47 + 6 + 47 is exactly 100: a row may fill the maximum width, and only going past it
        // wraps.
        QTest::newRow("exactly full") << Sizes{{47, 10}, {47, 10}} << qreal(100) << RowIndexes{{0, 1}}
                                      << QList<qreal>{100} << QSizeF(100, 10);
        // The first two items take 60 + 6 + 30 = 96, and the third would bring that to 152, so it
        // starts a new row. The height is 14 + 3 + 10 = 27, each row being as tall as its tallest
        // item.
        QTest::newRow("wraps, trailing row kept") << Sizes{{60, 10}, {30, 14}, {50, 10}} << qreal(100)
                                                  << RowIndexes{{0, 1}, {2}} << QList<qreal>{96, 50} << QSizeF(96, 27);
        // An item with a zero or negative width or height takes no place and adds no gap: 40 + 6 +
        // 40 = 86, with one spacing only.
        QTest::newRow("zero sizes skipped, no spacing")
            << Sizes{{0, 10}, {40, 10}, {30, 0}, {-5, 8}, {40, 10}} << qreal(100) << RowIndexes{{1, 4}}
            << QList<qreal>{86} << QSizeF(86, 10);
        // The 300 wide item cannot share a row and is cut to the maximum of 100, which leaves no
        // room for the item after it either. Three rows give 10 + 3 + 16 + 3 + 10 = 42.
        QTest::newRow("over-wide clamped alone")
            << Sizes{{20, 10}, {300, 16}, {20, 10}} << qreal(100) << RowIndexes{{0}, {1}, {2}}
            << QList<qreal>{20, 100, 20} << QSizeF(100, 42);
        QTest::newRow("unbounded never wraps")
            << Sizes{{600, 10}, {600, 10}} << unbounded << RowIndexes{{0, 1}} << QList<qreal>{1206} << QSizeF(1206, 10);
    }
    void rowBreaking()
    {
        QFETCH(Sizes, sizes);
        QFETCH(qreal, maximumWidth);
        const auto rows = MessageMetaFlowLayout::rows(sizes, maximumWidth, 6);
        // QTEST fetches the expected column by its name, which is why "rows", "widths" and
        // "fitting" have no QFETCH above.
        QTEST(indexesOf(rows), "rows");
        QList<qreal> widths;
        for (const MessageMetaFlowLayout::Row &row : rows)
            widths.append(row.width);
        QTEST(widths, "widths");
        QTEST(MessageMetaFlowLayout::fittingSize(rows, 3), "fitting");
    }

    // Rows start at the leading edge, or end at the trailing one for an outgoing message; mirrored,
    // the leading edge is the right one and items follow each other leftwards. Items are centred in
    // their row's height, and skipped items are not placed.
    void placement_data()
    {
        QTest::addColumn<bool>("trailing");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QList<QRectF>>("placed");
        // The result keeps one rectangle per input item, an empty one for the skipped third, so
        // indexes still match. The 10 high item sits at y = (14 - 10) / 2 = 2 in its row, and the
        // second row starts at 14 + 3 = 17.
        QTest::newRow("leading") << false << false
                                 << QList<QRectF>{{0, 2, 60, 10}, {66, 0, 30, 14}, {}, {0, 17, 50, 10}};
        // Each row is shifted by its own free space: 120 - 96 = 24 for the first and 120 - 50 = 70
        // for the second.
        QTest::newRow("trailing") << true << false
                                  << QList<QRectF>{{24, 2, 60, 10}, {90, 0, 30, 14}, {}, {70, 17, 50, 10}};
        // Mirroring turns x into 120 - x - width, so the first item goes from 0 to 60 and the
        // second from 66 to 24.
        QTest::newRow("leading, mirrored")
            << false << true << QList<QRectF>{{60, 2, 60, 10}, {24, 0, 30, 14}, {}, {70, 17, 50, 10}};
        QTest::newRow("trailing, mirrored")
            << true << true << QList<QRectF>{{36, 2, 60, 10}, {0, 0, 30, 14}, {}, {0, 17, 50, 10}};
    }
    void placement()
    {
        QFETCH(bool, trailing);
        QFETCH(bool, mirrored);
        QTEST(MessageMetaFlowLayout::placements({{60, 10}, {30, 14}, {0, 0}, {50, 10}}, 120, trailing, mirrored, 6, 3),
              "placed");
    }

    void timeText_data()
    {
        QTest::addColumn<std::optional<QString>>("prefix");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<QString>("text");
        // Typed in full because Qt Test requires each value to have exactly its column's type; a
        // plain string would not match the optional. The qint64 casts below serve the same end.
        const std::optional<QString> visitor = u"Visitor"_s;
        QTest::newRow("now") << visitor << qint64(59) << u"Visitor · now"_s;
        QTest::newRow("sent in the future") << visitor << qint64(-30) << u"Visitor · now"_s;
        QTest::newRow("minutes") << visitor << qint64(600) << u"Visitor · 10m"_s;
        QTest::newRow("next minute") << visitor << qint64(660) << u"Visitor · 11m"_s;
        // Ages are rounded down to whole units, so the extra 59 seconds vanish. Without a prefix
        // the separator dot goes too.
        QTest::newRow("hours, no prefix") << std::optional<QString>() << qint64(3 * 3600 + 59) << u"3h"_s;
        QTest::newRow("days") << std::optional<QString>(u"BOT"_s) << qint64(2 * 86400) << u"BOT · 2d"_s;
        QTest::newRow("weeks") << visitor << qint64(3 * 604800) << u"Visitor · 3w"_s;
    }
    void timeText()
    {
        QFETCH(std::optional<QString>, prefix);
        QFETCH(qint64, age);
        QTEST(Kestrio::MessageRowTexts::metaTimeText(prefix, now.addSecs(-age), now, QTimeZone::utc()), "text");
    }

    // The text follows the age given; the row says whether it is young enough to follow the tick.
    void rowTimeFollowsTheTickWithinAWeek_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("ticks");
        QTest::newRow("ten minutes") << qint64(600) << true;
        QTest::newRow("six days") << qint64(6 * 86400) << true;
        // The limit itself: 604800 seconds is exactly seven days, and a row of that age no longer
        // ticks.
        QTest::newRow("a week") << qint64(604800) << false;
        QTest::newRow("three weeks") << qint64(3 * 604800) << false;
    }
    void rowTimeFollowsTheTickWithinAWeek()
    {
        QFETCH(qint64, age);
        QFETCH(bool, ticks);
        Message message = messageOf(u"CONTACT"_s);
        message.createdAt = now.addSecs(-age);
        const MessageRowContent row = MessageRowContent::of(message, std::nullopt, now);
        QCOMPARE(row.metaTimeTicks, ticks);
        QCOMPARE(row.metaTimeText, row.metaTimeTextAt(now));
        // A day later a ticking row must read differently, also the six-day one, which reaches a
        // full week by then. For older rows only the text at the present moment is checked.
        if (ticks)
            QVERIFY(row.metaTimeTextAt(now.addDays(1)) != row.metaTimeText);
    }

    void aiSkipTag_data()
    {
        QTest::addColumn<AISkipRecord>("record");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<QStringList>("detail");
        const QDateTime at = now.addSecs(-3600);
        // Built with the same formatter and zone as the piece uses, so the table checks where the
        // timestamp appears and not how it is written.
        const QString recorded = u"Recorded "_s + Kestrio::DisplayTexts::absoluteTimestampText(at, QTimeZone::utc());
        using Reason = AISkipRecord::Reason;
        const QString noReply
            = u"The auto-reply was suppressed as a duplicate, so the visitor received no reply at all."_s;
        // The record's arguments are the reason, whether a reply went out, the matched rule,
        // whether the AI answered after all, and the time of recording.
        QTest::newRow("keyword replied, bare")
            << AISkipRecord(Reason::keywordRule, true) << u"AI skipped · keyword rule"_s << false << QStringList();
        QTest::newRow("keyword replied with rule")
            << AISkipRecord(Reason::keywordRule, true, u"r-7"_s) << u"AI skipped · keyword rule"_s << false
            << QStringList{u"Matched rule r-7"_s};
        QTest::newRow("after hours replied, recorded")
            << AISkipRecord(Reason::outsideBusinessHours, true, std::nullopt, false, at)
            << u"AI skipped · after hours"_s << false << QStringList{recorded};
        QTest::newRow("keyword silent") << AISkipRecord(Reason::keywordRule, false, u"r-7"_s)
                                        << u"AI skipped, nothing sent · keyword rule"_s << true
                                        << QStringList{noReply, u"Matched rule r-7"_s};
        // The rule id is given but missing from the expected detail: it is named only when the
        // keyword rule was the reason.
        QTest::newRow("after hours silent, rule, recorded")
            << AISkipRecord(Reason::outsideBusinessHours, false, u"r-7"_s, false, at)
            << u"AI skipped, nothing sent · after hours"_s << true << QStringList{noReply, recorded};
        QTest::newRow("answered by AI")
            << AISkipRecord(Reason::keywordRule, true, u"r-7"_s, true, at)
            << u"Keyword reply not repeated · answered by AI"_s << false
            << QStringList{u"The same keyword reply had just been sent, so it was not repeated; this message was "
                           u"handed to the AI instead."_s,
                           u"Matched rule r-7"_s, recorded};
    }
    void aiSkipTag()
    {
        QFETCH(AISkipRecord, record);
        QFETCH(QStringList, detail);
        Message message = messageOf(u"CONTACT"_s);
        message.aiSkip = record;
        const std::optional<MessageAISkipPiece> piece = MessageAISkipPiece::of(message, QTimeZone::utc());
        QVERIFY(piece);
        QTEST(piece->tagText, "tag");
        QTEST(piece->needsAttention, "warns");
        QCOMPARE(piece->detailText, detail.join(u'\n'));
        // Only a visitor's message carries the tag.
        message.senderType = MessageSenderType(MessageSenderType::agent);
        QCOMPARE(MessageAISkipPiece::of(message), std::nullopt);
    }

    void originBadge_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<std::optional<QString>>("autoKind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<MessageBadgeColour::Group>("colour");
        QTest::addColumn<bool>("hasSymbol");
        const std::optional<QString> none;
        QTest::newRow("AI reply") << u"AI"_s << none << u"AI reply"_s << MessageBadgeColour::Ai << true;
        // The kind is matched without regard to case or surrounding white space, and it takes
        // precedence over the plain "AI reply" title.
        QTest::newRow("keyword in odd case") << u"AI"_s << std::optional(u" Keyword\n"_s) << u"Keyword auto-reply"_s
                                             << MessageBadgeColour::AutoReply << true;
        QTest::newRow("offline") << u"AI"_s << std::optional(u"OFFLINE"_s) << u"Auto-reply · After hours"_s
                                 << MessageBadgeColour::AutoReply << true;
        QTest::newRow("faq") << u"AI"_s << std::optional(u"faq"_s) << u"FAQ auto-reply"_s
                             << MessageBadgeColour::AutoReply << true;
        QTest::newRow("human agent") << u"AGENT"_s << none << u"Human agent"_s << MessageBadgeColour::Neutral << true;
        QTest::newRow("system") << u"SYSTEM"_s << none << u"System"_s << MessageBadgeColour::Neutral << true;
        QTest::newRow("unknown sender, as a word")
            << u"BOT"_s << none << u"Bot"_s << MessageBadgeColour::Neutral << false;
    }
    void originBadge()
    {
        QFETCH(QString, sender);
        QFETCH(std::optional<QString>, autoKind);
        QFETCH(MessageBadgeColour::Group, colour);
        QFETCH(bool, hasSymbol);
        const auto badge = MessageOriginBadgePiece::of(MessageOrigin(MessageSenderType(sender), autoKind));
        // Ends the test here when there is no badge, before the lines below dereference it.
        QVERIFY(badge);
        QTEST(badge->title, "title");
        QCOMPARE(badge->colourGroup, colour);
        QCOMPARE(!badge->symbol.isEmpty(), hasSymbol);
    }

    void theVisitorHasNoBadge()
    {
        QCOMPARE(MessageOriginBadgePiece::of(MessageOrigin(MessageOrigin::Kind::visitor)), std::nullopt);
        // An unknown origin gets a badge only if it has a word to show: BOT above becomes "Bot",
        // while an empty one gives none.
        QCOMPARE(MessageOriginBadgePiece::of(MessageOrigin::unknown(QString())), std::nullopt);
    }

    // A row shows a badge only where its meta line leads with an origin, and offers Reply by the rules
    // of quoting: never for the system, an internal note only into an internal note.
    void rowPieces_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<std::optional<QString>>("prefix");
        QTest::addColumn<bool>("quotableInReply");
        QTest::addColumn<bool>("quotableInNote");
        QTest::newRow("visitor") << u"CONTACT"_s << false << QString() << std::optional(u"Visitor"_s) << true << true;
        // The agent's message is the one case here with a badge, and so the one without a prefix.
        // System and unknown senders could have a badge by the table above, yet in a row they are
        // named by the prefix instead.
        QTest::newRow("agent") << u"AGENT"_s << false << u"Human agent"_s << std::optional<QString>() << true << true;
        QTest::newRow("internal note") << u"AGENT"_s << true << QString() << std::optional(u"Internal note"_s) << false
                                       << true;
        QTest::newRow("system text") << u"SYSTEM"_s << false << QString() << std::optional(u"System"_s) << false
                                     << false;
        QTest::newRow("unknown sender") << u"BOT"_s << false << QString() << std::optional(u"Bot"_s) << true << true;
    }
    void rowPieces()
    {
        QFETCH(QString, sender);
        QFETCH(bool, internal);
        QFETCH(QString, badge);
        QFETCH(bool, quotableInReply);
        QFETCH(bool, quotableInNote);
        const MessageRowContent row = MessageRowContent::of(messageOf(sender, internal), std::nullopt, now);
        // A missing badge is read as an empty string, the way the table writes it, without
        // touching the empty optional.
        QCOMPARE(row.hasOriginBadge() ? row.originBadge->title : QString(), badge);
        QTEST(row.metaTimePrefix, "prefix");
        // The argument says whether the quote would go into an internal note, so the internal note
        // row expects false here and true on the next check.
        QCOMPARE(row.canBeQuoted(false), quotableInReply);
        QCOMPARE(row.canBeQuoted(true), quotableInNote);
    }
};

static const Kestrio::Testing::Registration<TstMessageMetaLine> registeredMessageMetaLine{"MessageMetaLine"};
#include "tst_MessageMetaLine.moc"
