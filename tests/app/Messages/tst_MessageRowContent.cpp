/*
 * Checks what MessageRowContent works out from a Message, without loading any QML. Each table test
 * is a pair: the _data slot fills the columns and Qt Test then runs the slot of the same name once
 * per row, so a fetched name and type must match an added column. The messages come from
 * messageFrom and get a quote, attachments or a receipt only where a test needs one. Expected
 * words are in English, which is why the texts are checked first.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Controls/DisplayTexts.h"
#include "Messages/MessageRowContent.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::MessageRowContent;
namespace MessageRowKind = Kestrio::MessageRowKind;
using Quorvel::Message;
using Quorvel::MessageContentType;
using Quorvel::MessageReceiptState;
using Quorvel::MessageSenderType;

namespace {

// A fixed moment, so the times expected below are worked out from the value the message itself
// carries and not from the clock.
const QDateTime sentAt(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Sender and content type are taken as the raw words and wrapped here, so a table can pass a word
// with no constant of its own, such as BOT. Everything not set here keeps its default; quotes,
// attachments and transcripts are added by the caller.
Message messageFrom(const QString &sender, bool internal, const QString &contentType,
                    const std::optional<QString> &content)
{
    Message message;
    message.id = u"m-1"_s;
    message.senderType = MessageSenderType(sender);
    message.isInternal = internal;
    message.contentType = MessageContentType(contentType);
    message.content = content;
    message.createdAt = sentAt;
    return message;
}

} // namespace

// Holds what a row draws for each kind of message: its kind, form, side, text, menu and marks.
class TstMessageRowContent : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    // Qt Test runs this slot first and skips the others when it fails, so a missing translation
    // shows up once here and not as many wrong texts.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    // The values of a row must follow the order of the addColumn calls. For a bubble, "shown" is
    // its text; for a line it is the text, a bar and the stars. canReport and timePrefix are
    // compared for bubbles only, while outgoing is compared for both forms.
    void forms_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("outgoing");
        QTest::addColumn<bool>("canReport");
        QTest::addColumn<QString>("timePrefix");
        QTest::addColumn<MessageRowKind::Kind>("kind");

        // White space around the text is dropped: two leading spaces and the closing line break
        // are gone from what is shown.
        QTest::newRow("visitor") << "CONTACT" << false << "TEXT"
                                 << "  Hello!\n"
                                 << "bubble"
                                 << "Hello!" << false << true << "Visitor · " << MessageRowKind::Visitor;
        QTest::newRow("agent") << "AGENT" << false << "TEXT"
                               << "On it"
                               << "bubble"
                               << "On it" << true << false << "" << MessageRowKind::Agent;
        QTest::newRow("AI") << "AI" << false << "TEXT"
                            << "Hi"
                            << "bubble"
                            << "Hi" << true << false << "" << MessageRowKind::Ai;
        QTest::newRow("internal note by an agent")
            << "AGENT" << true << "TEXT"
            << "Ship it"
            << "bubble"
            << "Ship it" << true << false << "Internal note · " << MessageRowKind::Note;
        // The internal flag decides the kind and the prefix before the sender does, but the side
        // still follows the sender: a visitor's note stays on the incoming side and can't be
        // reported.
        QTest::newRow("internal note of a visitor")
            << "CONTACT" << true << "TEXT"
            << "x"
            << "bubble"
            << "x" << false << false << "Internal note · " << MessageRowKind::Note;
        // A sender word without a kind of its own still gets a readable prefix, BOT becoming Bot,
        // and its message is treated as incoming.
        QTest::newRow("unknown sender") << "BOT" << false << "TEXT"
                                        << "beep"
                                        << "bubble"
                                        << "beep" << false << false << "Bot · " << MessageRowKind::Unknown;
        // The sender alone doesn't make a line: a SYSTEM message of type TEXT is a bubble on the
        // outgoing side.
        QTest::newRow("system text message")
            << "SYSTEM" << false << "TEXT"
            << "Maintenance tonight"
            << "bubble"
            << "Maintenance tonight" << true << false << "System · " << MessageRowKind::Unknown;
        // Text that is empty after trimming also makes hasText() false in forms(), though the row
        // stays an ordinary visitor's bubble.
        QTest::newRow("white space only") << "CONTACT" << false << "TEXT"
                                          << " \n\t "
                                          << "bubble"
                                          << "" << false << true << "Visitor · " << MessageRowKind::Visitor;
        // The content of an event is JSON, and the score sets the filled stars out of five: 2
        // gives two filled and three empty.
        QTest::newRow("rating event") << "SYSTEM" << false << "SYSTEM_EVENT"
                                      << R"({"kind":"conversation_rated","score":2})"
                                      << "line"
                                      << "The visitor ended the conversation and rated it|★★☆☆☆" << true << false << ""
                                      << MessageRowKind::SystemLine;
        // An event without a score has no stars, so the expected value ends in the bare bar.
        QTest::newRow("agent event") << "SYSTEM" << false << "SYSTEM_EVENT"
                                     << R"({"kind":"agent_joined","agentName":"Ana"})"
                                     << "line"
                                     << "Ana joined the conversation|" << true << false << ""
                                     << MessageRowKind::SystemLine;
        // Content that isn't valid JSON falls back to a general sentence. The content type alone
        // picks the line form here, even with a visitor as the sender.
        QTest::newRow("unreadable event from a visitor")
            << "CONTACT" << false << "SYSTEM_EVENT"
            << "{oops"
            << "line"
            << "Conversation updated|" << false << false << "" << MessageRowKind::SystemLine;
    }

    void forms()
    {
        QFETCH(QString, sender);
        QFETCH(bool, internal);
        QFETCH(QString, contentType);
        QFETCH(QString, content);
        QFETCH(QString, form);
        QFETCH(QString, shown);
        QFETCH(bool, outgoing);
        QFETCH(bool, canReport);
        QFETCH(QString, timePrefix);
        QFETCH(MessageRowKind::Kind, kind);

        // The last argument is a moment three hours after sending, 15:00 on the same day, so this
        // call doesn't depend on when the test runs.
        const auto row = MessageRowContent::of(messageFrom(sender, internal, contentType, content), std::nullopt,
                                               sentAt.addSecs(qint64{3} * 3600));
        QCOMPARE(row.isSystemLine() ? u"line"_s : u"bubble"_s, form);
        QCOMPARE(row.kind, kind);
        // kindOf() answers from the message alone and must agree with the kind stored in a full
        // row.
        QCOMPARE(MessageRowContent::kindOf(messageFrom(sender, internal, contentType, content)), kind);
        if (row.isSystemLine()) {
            // Joining both parts with a bar lets one column check them together, and shows which
            // part a character belongs to.
            QCOMPARE(row.systemLineText + u'|' + row.systemLineStars, shown);
        } else {
            QCOMPARE(row.textPiece().text, shown);
            QCOMPARE(row.hasText(), !shown.isEmpty());
            QCOMPARE(row.isOutgoing, outgoing);
            QCOMPARE(row.canReport, canReport);
            // The text has to be longer than its prefix, so a row with an empty prefix still
            // proves that some time is shown.
            QVERIFY2(row.metaTimeText.startsWith(timePrefix) && row.metaTimeText.size() > timePrefix.size(),
                     qPrintable(row.metaTimeText));
        }
        // Outside the branch on purpose: the side is compared for lines too, where the row's own
        // isOutgoing is not looked at above.
        QCOMPARE(MessageRowContent::isOutgoingMessage(messageFrom(sender, internal, contentType, content)), outgoing);
    }

    void directionQuoteAndAttachments()
    {
        // Hebrew opens the text and a Latin link closes it; the link must not turn the reading
        // direction round.
        Message message = messageFrom(u"CONTACT"_s, false, u"TEXT"_s, QString::fromUtf8("שלום, see https://a.example"));
        message.quotedMessage = Quorvel::QuotedMessage{u"q"_s, MessageSenderType(MessageSenderType::agent), u"  "_s};
        Quorvel::Attachment file;
        file.name = u"invoice.pdf"_s;
        file.mimeType = u"application/pdf"_s;
        Quorvel::Attachment voice;
        voice.name = u"hello.ogg"_s;
        voice.mimeType = u"audio/ogg"_s;
        message.attachments = {file, voice};
        // A voice message's piece names its message and position, and carries its own transcript.
        Quorvel::MessageTranscripts transcripts;
        // The key is the position in the attachments list: 1 is the voice message, the second
        // entry. The file at 0 gets no transcript, which the checks below rely on.
        transcripts.byAttachmentIndex.insert(1, {Quorvel::AttachmentTranscript::Status(u"DONE"_s), u"hi"_s});
        message.transcripts = transcripts;

        const auto row = MessageRowContent::of(message, std::nullopt);
        QVERIFY(row.textPiece().isRightToLeft);
        QVERIFY(row.hasQuote());
        QCOMPARE(row.quotePiece().text, u"Attachment"_s);
        QCOMPARE(row.attachments.size(), 2);
        // A reference into row, which is a named constant and so outlives both references taken
        // from it.
        const Kestrio::MessageAttachmentPiece &attachment = row.attachments.constFirst();
        QCOMPARE(attachment.kind, Quorvel::AttachmentKind::file);
        QCOMPARE(attachment.attachment, file);
        QCOMPARE(attachment.transcript, std::nullopt);
        const Kestrio::MessageAttachmentPiece &spoken = row.attachments.constLast();
        QCOMPARE(spoken.kind, Quorvel::AttachmentKind::audio);
        QCOMPARE(spoken.messageId, message.id);
        // QCOMPARE wants both sides of one type, hence the explicit qint64.
        QCOMPARE(spoken.index, qint64(1));
        QCOMPARE(spoken.transcript, message.transcript(1));
        // The opposite case, so that a flag that is true for every text would not pass.
        QVERIFY(!MessageRowContent::of(messageFrom(u"CONTACT"_s, false, u"TEXT"_s, u"Hi"_s), std::nullopt)
                     .textPiece()
                     .isRightToLeft);
    }

    // A quote names its sender above its line; the system's own messages are never quoted by their
    // text, and the line of a quote without text is the attachment word.
    void quotes_data()
    {
        QTest::addColumn<QString>("sender");
        // The column holds an optional, so a quote with no content at all stays distinct from one
        // with blank content.
        QTest::addColumn<std::optional<QString>>("content");
        QTest::addColumn<QString>("senderName");
        QTest::addColumn<QString>("line");
        // Runs of white space inside the text shrink to one space, so a text of two lines becomes
        // a quote of one.
        QTest::newRow("visitor") << "CONTACT" << std::optional<QString>(u"It  crashed\ntwice."_s) << "Customer"
                                 << "It crashed twice.";
        QTest::newRow("agent without text") << "AGENT" << std::optional<QString>(u"  "_s) << "Agent"
                                            << "Attachment";
        QTest::newRow("AI without content") << "AI" << std::optional<QString>() << "AI Assistant"
                                            << "Attachment";
        QTest::newRow("system line") << "SYSTEM" << std::optional<QString>(u"Ana joined the conversation"_s) << "System"
                                     << "Attachment";
        // Only the system's text is withheld: an unknown sender's words are quoted as they are.
        QTest::newRow("unknown sender") << "BOT" << std::optional<QString>(u"beep"_s) << "Bot"
                                        << "beep";
    }

    void quotes()
    {
        QFETCH(QString, sender);
        QFETCH(std::optional<QString>, content);
        QFETCH(QString, senderName);
        QFETCH(QString, line);
        // The replying message is the same in each case; only the quoted sender and content
        // change, so a difference can come only from the quote.
        Message message = messageFrom(u"AGENT"_s, false, u"TEXT"_s, u"Reply"_s);
        message.quotedMessage = Quorvel::QuotedMessage{u"q"_s, MessageSenderType(sender), content};
        const auto quote = MessageRowContent::of(message, std::nullopt).quotePiece();
        QCOMPARE(quote.senderName, senderName);
        QCOMPARE(quote.text, line);
        // Passing both values in one arg() call fills the places together, so a percent sign and
        // digit in the sender's name would not be taken for a place.
        QCOMPARE(quote.accessibleName, u"Quoting %1: %2"_s.arg(senderName, line));
    }

    void receiptAndMenuHeader_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<std::optional<MessageReceiptState>>("receipt");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("headerNamesTheReadTime");
        // Ten minutes after sending, at 12:10, so that a header or value built from the wrong one
        // of the two times doesn't match.
        const QDateTime readAt = sentAt.addSecs(600);
        QTest::newRow("delivered") << "AGENT" << false << std::optional(MessageReceiptState::delivered()) << "Delivered"
                                   << false;
        QTest::newRow("read") << "AI" << false << std::optional(MessageReceiptState::read(readAt)) << "Read" << true;
        QTest::newRow("no receipt") << "AGENT" << false << std::optional<MessageReceiptState>() << "" << false;
        // The mark and the header part ways here: a note draws no mark, yet its menu header still
        // names the read time.
        QTest::newRow("internal note shows no mark")
            << "AGENT" << true << std::optional(MessageReceiptState::read(readAt)) << "" << true;
        QTest::newRow("visitor shows no mark")
            << "CONTACT" << false << std::optional(MessageReceiptState::delivered()) << "" << false;
    }

    void receiptAndMenuHeader()
    {
        QFETCH(QString, sender);
        QFETCH(bool, internal);
        QFETCH(std::optional<MessageReceiptState>, receipt);
        QFETCH(QString, mark);
        QFETCH(bool, headerNamesTheReadTime);

        const auto row = MessageRowContent::of(messageFrom(sender, internal, u"TEXT"_s, u"Hi"_s), receipt);
        // An absent mark is judged by hasReceipt alone; the label is read only when the flag is
        // set.
        QCOMPARE(row.hasReceipt ? row.receiptLabel : QString(), mark);
        // Expected times go through the same formatter as the row, so the check holds in any time
        // zone or date format.
        const QString sent = Kestrio::DisplayTexts::absoluteTimestampText(sentAt);
        if (!headerNamesTheReadTime) {
            QCOMPARE(row.menuHeader, sent);
        } else {
            // Dereferencing is allowed because the table sets headerNamesTheReadTime only on rows
            // whose receipt was made with read(readAt).
            const QString read = Kestrio::DisplayTexts::absoluteTimestampText(*receipt->readAt);
            QCOMPARE(row.menuHeader, sent + u" · Read "_s + read);
        }
        // The spoken value is the read time for a read message and the sending time for a
        // delivered one. Rows without a mark are not compared.
        if (mark == u"Read")
            QCOMPARE(row.receiptAccessibleValue, Kestrio::DisplayTexts::absoluteTimestampText(*receipt->readAt));
        else if (mark == u"Delivered")
            QCOMPARE(row.receiptAccessibleValue, sent);
    }
};

// A static object, so its constructor runs before main(). The moc include that follows is needed
// because the Q_OBJECT class is defined in a source file and not in a header.
static const Kestrio::Testing::Registration<TstMessageRowContent> registeredMessageRowContent{"MessageRowContent"};
#include "tst_MessageRowContent.moc"
