/*
 * Checks the object that stands between one conversation's message views and the account's events
 * and server. Realtime events enter through handleRealtimeEvent() and come out as a signal, or as
 * a change in the transcripts, only when they carry the conversation's id. Attachment addresses
 * and the policy are there only after a server is set. Each test builds its own context, so no
 * state passes between them.
 */
#include "TestRegistry.h"

#include "Messages/MessageDisplayContext.h"
#include "QuorvelKit/Realtime/RealtimeEvent.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::MessageDisplayContext;
using Quorvel::RealtimeEvent;

// The message views of one conversation hear only that conversation's realtime events, and resolve
// attachments against the account's server.
class TstMessageDisplayContext : public QObject {
    Q_OBJECT

private slots:
    void passesOnlyThisConversationsEvents()
    {
        MessageDisplayContext context;
        context.setConversationId(u"c-1"_s);
        context.setConversationId(u"c-2"_s); // a context stays with its conversation
        QCOMPARE(context.conversationId(), u"c-1"_s);
        QSignalSpy passed(&context, &MessageDisplayContext::conversationEvent);

        // Events that name no conversation, such as presence or an unknown type, are held back
        // just like those of another conversation.
        const QList<std::pair<RealtimeEvent, bool>> events{
            {RealtimeEvent{RealtimeEvent::MessageDeleted{u"m-1"_s, u"c-1"_s}}, true},
            {RealtimeEvent{RealtimeEvent::MessageDeleted{u"m-2"_s, u"c-2"_s}}, false},
            {RealtimeEvent{RealtimeEvent::PresenceChanged{u"v-1"_s, true}}, false},
            {RealtimeEvent{RealtimeEvent::Unknown{u"heartbeat"_s}}, false},
        };
        for (const auto &[event, reaches] : events) {
            // The spy keeps counting across the loop, so each event is judged by the difference it
            // makes.
            const qsizetype before = passed.count();
            context.handleRealtimeEvent(event);
            QCOMPARE(passed.count() - before, reaches ? 1 : 0);
        }
    }

    // A transcript that failed hides the line of its own voice message only.
    void feedsItsTranscriptsWithItsConversationsUpdates()
    {
        MessageDisplayContext context;
        context.setConversationId(u"c-1"_s);
        // This is the finished transcript handed to display(); it is shown until a failure for the
        // same message overrides it.
        const std::optional own
            = Quorvel::AttachmentTranscript{Quorvel::AttachmentTranscript::Status(u"done"_s), u"hi"_s};
        const auto failed = [](const QString &conversationId) {
            return RealtimeEvent{RealtimeEvent::TranscriptUpdated{Quorvel::TranscriptUpdatedData{
                conversationId, u"m-1"_s, 0, Quorvel::AttachmentTranscript::Status(u"FAILED"_s)}}};
        };
        // The foreign event has the same m-1 and 0 as the own one, so only the conversation id can
        // keep it from hiding the line.
        context.handleRealtimeEvent(failed(u"c-2"_s));
        QVERIFY(context.transcripts()->display(u"m-1"_s, 0, own));
        context.handleRealtimeEvent(failed(u"c-1"_s));
        QVERIFY(!context.transcripts()->display(u"m-1"_s, 0, own));
    }

    void resolvesAgainstTheServerOnly()
    {
        MessageDisplayContext context;
        Quorvel::Attachment image;
        image.url = u"/files/a/b.png"_s;
        image.mimeType = u"image/png"_s;
        const auto piece = Kestrio::MessageAttachmentPiece::of(image);
        QCOMPARE(context.addressOf(piece), QUrl()); // no server yet
        QVERIFY(!context.policy());

        // The spy is attached before the server is set, because it records only signals sent after
        // its creation.
        QSignalSpy serverChanged(&context, &MessageDisplayContext::serverChanged);
        context.setServer(Quorvel::ServerProfile::product());
        QCOMPARE(serverChanged.count(), 1);
        QVERIFY(context.policy());
        QCOMPARE(context.addressOf(piece),
                 Quorvel::ServerProfile::product().apiBaseURL().resolved(QUrl(u"/files/a/b.png"_s)));

        QSignalSpy opened(&context, &MessageDisplayContext::imageOpenRequested);
        context.openImage(piece);
        QCOMPARE(opened.count(), 1);
    }
};

static const Kestrio::Testing::Registration<TstMessageDisplayContext> registeredMessageDisplayContext{
    "MessageDisplayContext"};
#include "tst_MessageDisplayContext.moc"
