/*
 * Pins what stands in the line beside a message and where a conversation is split into days. The
 * line's lead is either the origin of a public reply or a role, chosen from sender type, internal
 * flag and autoKind, and it also settles whether a read receipt shows. Day dividers are worked out
 * on calendar dates in a given time zone, never on elapsed hours, which the rows around midnight,
 * clock changes and New Year hold in place. The helpers in the unnamed namespace build messages
 * and zoned times for these cases.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Models/MessageDayDivider.h"
#include "QuorvelKit/Models/MessageMetaLine.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Stands for a missing autoKind in the table, whose column holds plain QString values. metaLines
// turns it into nullopt before building the line.
const QString noLineText = u"<none>"_s;

// Only the id and the time vary, because the day starts are checked through these two. The message
// is a public one from a contact, so a test that needs another kind changes the copy it gets.
Message messageAt(const QString &id, const QDateTime &createdAt)
{
    return Message{.id = id,
                   .senderType = MessageSenderType(MessageSenderType::contact),
                   .senderId = std::nullopt,
                   .content = u"Hi"_s,
                   .contentType = MessageContentType(MessageContentType::text),
                   .attachments = {},
                   .isInternal = false,
                   .autoKind = std::nullopt,
                   .createdAt = createdAt,
                   .readAt = std::nullopt,
                   .quotedMessage = std::nullopt,
                   .transcripts = std::nullopt};
}

// Reads the clock time as local to the zone. On 29 March 2026 the hour from 02:00 to 03:00 does
// not exist in Berlin, and the rows below stay outside it.
QDateTime local(const char *zone, int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone(zone));
}

// "today", "yesterday", "sameYear" or "otherYear".
QString labelName(const MessageDayDivider::Label &label)
{
    // There is no default label, so a compiler can warn when a kind is added. otherYear leaves the
    // switch and shares the final return, which would also answer for a value outside the enum.
    switch (label.kind()) {
    case MessageDayDivider::Label::Kind::today:
        return u"today"_s;
    case MessageDayDivider::Label::Kind::yesterday:
        return u"yesterday"_s;
    case MessageDayDivider::Label::Kind::sameYear:
        return u"sameYear"_s;
    case MessageDayDivider::Label::Kind::otherYear:
        break;
    }
    return u"otherYear"_s;
}

} // namespace

class TstMessageMetaLine : public QObject {
    Q_OBJECT

private slots:
    void metaLines_data()
    {
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<bool>("isInternal");
        QTest::addColumn<QString>("autoKind");
        // Says which of the two enums the number in the kind column belongs to. Their values may
        // coincide, so the number alone could not tell an origin from a role.
        QTest::addColumn<bool>("isOrigin");
        QTest::addColumn<int>("kind"); // MessageOrigin::Kind or MessageMetaLine::Role::Kind
        QTest::addColumn<bool>("showsReadReceipt");
        using Origin = MessageOrigin::Kind;
        using Role = MessageMetaLine::Role::Kind;
        QTest::newRow("public AI keyword reply")
            << u"AI"_s << false << u"KEYWORD"_s << true << int(Origin::keywordAutoReply) << true;
        // The internal flag outranks the rest: the row above differs only in that flag, yet here
        // the origin gives way to an internal note and the receipt is gone.
        QTest::newRow("internal AI keyword reply")
            << u"AI"_s << true << u"KEYWORD"_s << false << int(Role::internalNote) << false;
        QTest::newRow("public AI reply") << u"AI"_s << false << noLineText << true << int(Origin::aiReply) << true;
        // The autoKind FAQ has no effect on an agent's message, which still leads with the human
        // agent.
        QTest::newRow("public agent") << u"AGENT"_s << false << u"FAQ"_s << true << int(Origin::humanAgent) << true;
        QTest::newRow("internal agent note")
            << u"AGENT"_s << true << noLineText << false << int(Role::internalNote) << false;
        QTest::newRow("visitor") << u"CONTACT"_s << false << noLineText << false << int(Role::visitor) << false;
        QTest::newRow("internal visitor")
            << u"CONTACT"_s << true << noLineText << false << int(Role::internalNote) << false;
        QTest::newRow("system") << u"SYSTEM"_s << false << noLineText << false << int(Role::system) << false;
        // A sender type that is not recognised becomes a role even with an autoKind set, and gets
        // no receipt.
        QTest::newRow("unknown sender") << u"WEBHOOK"_s << false << u"KEYWORD"_s << false << int(Role::unknown)
                                        << false;
    }
    void metaLines()
    {
        QFETCH(QString, senderType);
        QFETCH(bool, isInternal);
        QFETCH(QString, autoKind);
        QFETCH(bool, isOrigin);
        QFETCH(int, kind);
        QFETCH(bool, showsReadReceipt);
        const MessageMetaLine line(MessageSenderType(senderType), isInternal,
                                   autoKind == noLineText ? std::nullopt : std::optional<QString>(autoKind));
        QCOMPARE(line.showsReadReceipt(), showsReadReceipt);
        // Must come before std::get, which throws when the variant holds the other alternative. A
        // failed comparison leaves the slot, so the branches below run only with the alternative
        // they ask for.
        QCOMPARE(std::holds_alternative<MessageOrigin>(line.lead()), isOrigin);
        if (isOrigin) {
            QCOMPARE(int(std::get<MessageOrigin>(line.lead()).kind()), kind);
        } else {
            const auto &role = std::get<MessageMetaLine::Role>(line.lead());
            QCOMPARE(int(role.kind()), kind);
            // The raw text is kept for the unknown role alone and is empty for the others, so
            // WEBHOOK appears here only in the row with that sender.
            QCOMPARE(role.unknownRawValue(),
                     role.kind() == MessageMetaLine::Role::Kind::unknown ? senderType : QString());
        }
    }

    void unknownRolesCompareByText()
    {
        const MessageMetaLine first(MessageSenderType(u"WEBHOOK"_s), false, std::nullopt);
        // The autoKind x plays no part for an unknown sender, so the two lines are equal. The
        // sender's text does count, down to its case.
        QCOMPARE(first, MessageMetaLine(MessageSenderType(u"WEBHOOK"_s), false, u"x"_s));
        QVERIFY(!(first == MessageMetaLine(MessageSenderType(u"Webhook"_s), false, std::nullopt)));
        // Takes the route through a whole message: a contact's message marked internal must equal
        // the line built directly from the role.
        Message message = messageAt(u"m"_s, utc(2026, 1, 1));
        message.isInternal = true;
        QCOMPARE(MessageMetaLine(message),
                 MessageMetaLine(MessageMetaLine::Role(MessageMetaLine::Role::Kind::internalNote), false));
    }

    void dayStarts()
    {
        const QTimeZone berlin("Europe/Berlin");
        QCOMPARE(MessageDayDivider::dayStartIds({}, berlin), QSet<QString>());
        QCOMPARE(MessageDayDivider::dayStartIds({messageAt(u"a"_s, utc(2026, 1, 1))}, berlin), QSet<QString>{u"a"_s});

        // 23:59 and 00:01 of the next day in Berlin, 21:59 and 22:01 UTC, 16:59 and 17:01 in New York.
        const QList<Message> aroundMidnight{messageAt(u"a"_s, local("Europe/Berlin", 2026, 3, 2, 23, 59)),
                                            messageAt(u"b"_s, local("Europe/Berlin", 2026, 3, 3, 0, 1))};
        QCOMPARE(MessageDayDivider::dayStartIds(aroundMidnight, berlin), (QSet<QString>{u"a"_s, u"b"_s}));
        // In New York both messages fall on 2 March, so only the first starts a day.
        QCOMPARE(MessageDayDivider::dayStartIds(aroundMidnight, QTimeZone("America/New_York")), QSet<QString>{u"a"_s});

        // A message is compared with the one just before it, not with the days seen so far. c
        // returns to 1 March after b and starts a day again, while d stays on that day and does
        // not.
        const QList<Message> backAndForth{
            messageAt(u"a"_s, utc(2026, 3, 1, 12)), messageAt(u"b"_s, utc(2026, 3, 2, 12)),
            messageAt(u"c"_s, utc(2026, 3, 1, 13)), messageAt(u"d"_s, utc(2026, 3, 1, 14))};
        QCOMPARE(MessageDayDivider::dayStartIds(backAndForth, QTimeZone::utc()),
                 (QSet<QString>{u"a"_s, u"b"_s, u"c"_s}));

        // Both messages start a day, but the result is a set of ids, so the shared id appears
        // once.
        const QList<Message> sameId{messageAt(u"a"_s, utc(2026, 3, 1, 12)), messageAt(u"a"_s, utc(2026, 3, 2, 12))};
        QCOMPARE(MessageDayDivider::dayStartIds(sameId, QTimeZone::utc()), QSet<QString>{u"a"_s});
    }

    void dayLabels_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("label");
        // The two times are 23 hours and 45 minutes apart and still on one date.
        QTest::newRow("same day") << local("Europe/Berlin", 2026, 5, 4, 0, 5)
                                  << local("Europe/Berlin", 2026, 5, 4, 23, 50) << u"Europe/Berlin"_s << u"today"_s;
        // Only 20 minutes lie between them, but midnight does too.
        QTest::newRow("yesterday evening, just after midnight")
            << local("Europe/Berlin", 2026, 5, 3, 23, 50) << local("Europe/Berlin", 2026, 5, 4, 0, 10)
            << u"Europe/Berlin"_s << u"yesterday"_s;
        // 24 hours and 20 minutes apart, yet two midnights lie between them, so dividing the hours
        // by 24 would wrongly give yesterday.
        QTest::newRow("two days ago") << local("Europe/Berlin", 2026, 5, 2, 23, 50)
                                      << local("Europe/Berlin", 2026, 5, 4, 0, 10) << u"Europe/Berlin"_s
                                      << u"sameYear"_s;
        // Berlin is two hours ahead in May, so in UTC these are 21:50 and 22:10, both on 3 May.
        QTest::newRow("the same instants in UTC")
            << local("Europe/Berlin", 2026, 5, 3, 23, 50) << local("Europe/Berlin", 2026, 5, 4, 0, 10) << u"UTC"_s
            << u"today"_s;
        // The spring-forward day is 23 hours long: 24 hours before 00:10 on 30 March is still 28 March.
        QTest::newRow("after the spring-forward day")
            << local("Europe/Berlin", 2026, 3, 29, 1, 30) << local("Europe/Berlin", 2026, 3, 30, 0, 10)
            << u"Europe/Berlin"_s << u"yesterday"_s;
        QTest::newRow("on the spring-forward day")
            << local("Europe/Berlin", 2026, 3, 28, 23, 30) << local("Europe/Berlin", 2026, 3, 29, 3, 10)
            << u"Europe/Berlin"_s << u"yesterday"_s;
        // The fall-back day is 25 hours long.
        QTest::newRow("after the fall-back day")
            << local("Europe/Berlin", 2026, 10, 25, 0, 5) << local("Europe/Berlin", 2026, 10, 26, 23, 55)
            << u"Europe/Berlin"_s << u"yesterday"_s;
        // Clocks go back in between, so 24 hours and 50 minutes pass within a single date.
        QTest::newRow("late on the fall-back day")
            << local("Europe/Berlin", 2026, 10, 25, 0, 5) << local("Europe/Berlin", 2026, 10, 25, 23, 55)
            << u"Europe/Berlin"_s << u"today"_s;
        // Only two days lie between them, but the years differ, and that decides once today and
        // yesterday are ruled out.
        QTest::newRow("31 December on 2 January")
            << utc(2025, 12, 31, 12) << utc(2026, 1, 2, 12) << u"UTC"_s << u"otherYear"_s;
        QTest::newRow("1 January on 2 January")
            << utc(2026, 1, 1, 12) << utc(2026, 1, 2, 12) << u"UTC"_s << u"yesterday"_s;
        // Yesterday is tested before the year, so the turn of the year does not make this
        // otherYear.
        QTest::newRow("31 December on 1 January")
            << utc(2025, 12, 31, 23) << utc(2026, 1, 1, 1) << u"UTC"_s << u"yesterday"_s;
        // Dates ahead of now have no label of their own and are sorted by year alone, even when
        // just one day away.
        QTest::newRow("tomorrow") << utc(2026, 6, 2, 8) << utc(2026, 6, 1, 8) << u"UTC"_s << u"sameYear"_s;
        QTest::newRow("next year") << utc(2027, 1, 1, 8) << utc(2026, 12, 31, 8) << u"UTC"_s << u"otherYear"_s;
    }
    void dayLabels()
    {
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, now);
        QFETCH(QString, zone);
        QFETCH(QString, label);
        const MessageDayDivider::Label result = MessageDayDivider::label(date, now, QTimeZone(zone.toUtf8()));
        QCOMPARE(labelName(result), label);
        // These two labels carry the date to be shown, and it must be the one passed in. For today
        // and yesterday the date is not compared.
        if (label == u"sameYear" || label == u"otherYear")
            QCOMPARE(result.date(), date);
    }
};

static const Kestrio::Testing::Registration<TstMessageMetaLine> registeredMessageMetaLine{"MessageMetaLine"};
#include "tst_MessageMetaLine.moc"
