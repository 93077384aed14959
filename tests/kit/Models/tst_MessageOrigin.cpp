/*
 * Checks how a sender type and an auto-reply kind become one message origin, which messages may be
 * quoted, how quote excerpts are shortened, and which server answers count as a refused quote.
 * Most tests are table-driven: Qt runs the slot ending in _data first, then calls the slot of the
 * same name once per row, which fetches the columns by name and exact type. Enumerators travel
 * through the tables as int, so they need no metatype. Optional texts and refusals use a marker
 * value for none, which the test slot turns back before or while comparing.
 */
#include "AuthTestSupport.h"
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/MessageOrigin.h"
#include "QuorvelKit/Models/ReplyQuote.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Marks an absent optional in columns that hold a plain QString. An empty string cannot do this,
// because an empty auto kind is a case of its own.
const QString noKind = u"<none>"_s;

// Varies only the three properties the quoting rows are about. Everything else is fixed, so two
// rows can differ in their result only because of these arguments.
Message messageOf(const QString &senderType, const QString &contentType, bool isInternal)
{
    return Message{.id = u"m"_s,
                   .senderType = MessageSenderType(senderType),
                   .senderId = std::nullopt,
                   .content = u"Hi"_s,
                   .contentType = MessageContentType(contentType),
                   .attachments = {},
                   .isInternal = isInternal,
                   .autoKind = std::nullopt,
                   .createdAt = utc(2026, 1, 1),
                   .readAt = std::nullopt,
                   .quotedMessage = std::nullopt,
                   .transcripts = std::nullopt};
}

using AuthTest::answer;

} // namespace

class TstMessageOrigin : public QObject {
    Q_OBJECT

private slots:
    void origins_data()
    {
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<QString>("autoKind");
        QTest::addColumn<int>("origin");
        using Kind = MessageOrigin::Kind;
        QTest::newRow("contact") << u"CONTACT"_s << noKind << int(Kind::visitor);
        QTest::newRow("agent") << u"AGENT"_s << noKind << int(Kind::humanAgent);
        // The kind counts only when the sender is the AI, so an agent's message marked KEYWORD
        // still comes from a human agent.
        QTest::newRow("agent with KEYWORD") << u"AGENT"_s << u"KEYWORD"_s << int(Kind::humanAgent);
        QTest::newRow("system") << u"SYSTEM"_s << noKind << int(Kind::system);
        QTest::newRow("ai") << u"AI"_s << noKind << int(Kind::aiReply);
        // Kinds are matched after trimming and without regard to case: " keyword\n" reads as
        // KEYWORD, and "Faq" two rows down as the FAQ kind.
        QTest::newRow("ai keyword padded") << u"AI"_s << u" keyword\n"_s << int(Kind::keywordAutoReply);
        QTest::newRow("ai OFFLINE") << u"AI"_s << u"OFFLINE"_s << int(Kind::offlineAutoReply);
        QTest::newRow("ai Faq") << u"AI"_s << u"Faq"_s << int(Kind::faqAutoReply);
        // An empty or unfamiliar kind falls back to aiReply. The unknown origin is kept for sender
        // types that are not recognised, whatever kind comes with them.
        QTest::newRow("ai empty kind") << u"AI"_s << QString() << int(Kind::aiReply);
        QTest::newRow("ai unknown kind") << u"AI"_s << u"GREETING"_s << int(Kind::aiReply);
        QTest::newRow("unknown sender") << u"BOT"_s << u"KEYWORD"_s << int(Kind::unknown);
        // Sender types, unlike kinds, must match exactly, so "ai" is not AI.
        QTest::newRow("lower-case ai") << u"ai"_s << noKind << int(Kind::unknown);
    }
    void origins()
    {
        QFETCH(QString, senderType);
        QFETCH(QString, autoKind);
        QFETCH(int, origin);
        // Turns the marker back into nullopt, while an empty kind is passed on as a present but
        // empty text.
        const MessageOrigin made(MessageSenderType(senderType),
                                 autoKind == noKind ? std::nullopt : std::optional<QString>(autoKind));
        QCOMPARE(int(made.kind()), origin);
        // The raw text is kept only for an unknown origin: "BOT" gives "BOT" back, while "AGENT"
        // gives an empty string.
        QCOMPARE(made.unknownRawValue(), made.kind() == MessageOrigin::Kind::unknown ? senderType : QString());
        // Only the keyword, offline and FAQ origins are auto replies. An aiReply is not one,
        // although it has the same sender type.
        QCOMPARE(made.isAutoReply(),
                 origin == int(MessageOrigin::Kind::keywordAutoReply)
                     || origin == int(MessageOrigin::Kind::offlineAutoReply)
                     || origin == int(MessageOrigin::Kind::faqAutoReply));
    }

    void unknownOriginsCompareByText()
    {
        // The factory and the constructor must meet in the same value, and the text is compared
        // with its case, so BOT and bot stay two origins.
        QCOMPARE(MessageOrigin::unknown(u"BOT"_s), MessageOrigin(MessageSenderType(u"BOT"_s), std::nullopt));
        QVERIFY(!(MessageOrigin::unknown(u"BOT"_s) == MessageOrigin::unknown(u"bot"_s)));
    }

    void canQuote_data()
    {
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<bool>("isInternal");
        QTest::addColumn<bool>("intoPublic");
        QTest::addColumn<bool>("intoInternal");
        QTest::newRow("public agent message") << u"AGENT"_s << u"TEXT"_s << false << true << true;
        // An internal note may be quoted in another internal note but not in a public reply, which
        // keeps its text inside the team.
        QTest::newRow("internal note") << u"AGENT"_s << u"TEXT"_s << true << false << true;
        QTest::newRow("visitor message") << u"CONTACT"_s << u"TEXT"_s << false << true << true;
        // Either property is enough to refuse a quote: this row fails by its content type although
        // an agent sent it, the next by its sender although it is plain text.
        QTest::newRow("system event") << u"AGENT"_s << u"SYSTEM_EVENT"_s << false << false << false;
        QTest::newRow("system sender") << u"SYSTEM"_s << u"TEXT"_s << false << false << false;
        // A sender type the app does not know is no reason to refuse.
        QTest::newRow("unknown sender") << u"BOT"_s << u"TEXT"_s << false << true << true;
    }
    void canQuote()
    {
        QFETCH(QString, senderType);
        QFETCH(QString, contentType);
        QFETCH(bool, isInternal);
        QFETCH(bool, intoPublic);
        QFETCH(bool, intoInternal);
        const Message message = messageOf(senderType, contentType, isInternal);
        // The second argument tells whether the new message is itself internal.
        QCOMPARE(ReplyQuote::canQuote(message, false), intoPublic);
        QCOMPARE(ReplyQuote::canQuote(message, true), intoInternal);
    }

    void excerpts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("excerpt"); // "<none>": no excerpt
        const QString eighty(80, u'a');
        // One visible character built from three emoji and two joiners, eight UTF-16 units in all.
        // A cut counted in units would land inside it; 80 characters are 640 units here.
        const QString emoji = u"👩‍👩‍👧"_s;
        QString emojiText;
        for (int index = 0; index < 81; ++index)
            emojiText += emoji;
        QTest::newRow("white space runs") << u"  two \n\n words  "_s << 80 << u"two words"_s;
        QTest::newRow("tabs and no-break spaces") << u"a\t\u00a0b"_s << 80 << u"a b"_s;
        // Text with nothing but white space gives no excerpt at all, not an empty one.
        QTest::newRow("blank") << u" \n \t"_s << 80 << noKind;
        QTest::newRow("exactly 80") << eighty << 80 << eighty;
        // The ellipsis comes on top of the limit: 80 characters are kept and the result is 81
        // long.
        QTest::newRow("81") << eighty + u'b' << 80 << eighty + u'…';
        QTest::newRow("81 emoji") << emojiText << 80 << emojiText.left(80 * emoji.size()) + u'…';
        // At least one character is kept even for a zero or negative limit. In the next row "a" is
        // still longer than 0, so the ellipsis appears although no letter was dropped.
        QTest::newRow("limit 0") << u"ab"_s << 0 << u"a…"_s;
        QTest::newRow("limit 0, one character") << u"a"_s << 0 << u"a…"_s;
        QTest::newRow("limit -5") << u"abc"_s << -5 << u"a…"_s;
        // Each visible character is a letter plus a combining accent, so a limit of 2 keeps four
        // units and never parts an accent from its letter.
        QTest::newRow("combining marks stay whole") << u"e\u0301e\u0301e\u0301"_s << 2 << u"e\u0301e\u0301…"_s;
    }
    void excerpts()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, excerpt);
        QCOMPARE(ReplyQuote::excerpt(text, limit), excerpt == noKind ? std::nullopt : std::optional<QString>(excerpt));
    }

    void noTextGivesNoExcerpt()
    {
        // Called without a limit, so the default argument is used as well.
        QCOMPARE(ReplyQuote::excerpt(std::nullopt), std::nullopt);
        QCOMPARE(ReplyQuote::excerptLimit, 80);
    }

    void quotedExcerpts()
    {
        // The text would make a good excerpt, so only the system sender can be the reason for
        // getting none.
        const QuotedMessage fromSystem{.id = u"q"_s, .senderType = MessageSenderType(u"SYSTEM"_s), .content = u"x"_s};
        QCOMPARE(ReplyQuote::quotedExcerpt(fromSystem, 80), std::nullopt);
        const QuotedMessage fromAgent{
            .id = u"q"_s, .senderType = MessageSenderType(u"AGENT"_s), .content = u" a  b "_s};
        QCOMPARE(ReplyQuote::quotedExcerpt(fromAgent, 80), u"a b"_s);
        const QuotedMessage withoutText{.id = u"q"_s, .senderType = MessageSenderType(u"AGENT"_s), .content = {}};
        QCOMPARE(ReplyQuote::quotedExcerpt(withoutText, 80), std::nullopt);
    }

    void quoteRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("refusal"); // -1: none
        // The reason is written in upper case with dashes, the next row's in lower case with
        // underscores; both spellings must be read alike.
        const QByteArray internal = R"({"error": {"code": "bad_request", "message": "m",
            "details": {"reason": "QUOTED-MESSAGE-INTERNAL"}}})";
        QTest::newRow("internal, any case and dashes")
            << 400 << internal << int(ReplyQuoteError::Kind::quotedMessageInternal);
        QTest::newRow("not found") << 400 << QByteArray(R"({"error": {"code": "x", "message": "m",
                                        "details": {"reason": "quoted_message_not_found"}}})")
                                   << int(ReplyQuoteError::Kind::quotedMessageNotFound);
        // The body is the one from the first row, so the status alone decides: a 409 is not read
        // as a refused quote.
        QTest::newRow("409") << 409 << internal << -1;
        // The reason is looked up in the details only. The same text as the error code does not
        // count.
        QTest::newRow("reason only in code") << 400 << QByteArray(R"({"error": {"code": "quoted_message_not_found",
                                                  "message": "m"}})")
                                             << -1;
        QTest::newRow("other reason") << 400 << QByteArray(R"({"error": {"code": "x", "message": "m",
                                           "details": {"reason": "too_long"}}})")
                                      << -1;
        QTest::newRow("not JSON") << 400 << QByteArray("Bad Request") << -1;
    }
    void quoteRefusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, refusal);
        const std::optional<ReplyQuoteError> error = ReplyQuoteError::fromResponse(answer(status, body));
        QCOMPARE(error ? int(error->kind()) : -1, refusal);
    }
};

// The moc include after this line is needed because a Q_OBJECT class defined in a .cpp file has no
// header for moc to handle; without it the meta-object would be missing when linking.
static const Kestrio::Testing::Registration<TstMessageOrigin> registeredMessageOrigin{"MessageOrigin"};
#include "tst_MessageOrigin.moc"
