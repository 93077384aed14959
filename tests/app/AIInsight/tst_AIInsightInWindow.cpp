#include "AccessibleName.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "OpenConversation.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "RealtimeHub.h"

#include "AIInsight/AITraceTarget.h"
#include "Controls/Theme.h"
#include "Messages/MessageDisplayContext.h"
#include "Messages/MessageRowContent.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPalette>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;

namespace {

// The data object is taken by value, so the two ids can be added to whatever fields the caller
// gave. A delta of "late" becomes a frame with its type beside a data object holding delta,
// conversationId and messageId.
QJsonObject streamFrame(const QString &type, const QString &messageId, QJsonObject data = {})
{
    data.insert(u"conversationId"_s, showcase);
    data.insert(u"messageId"_s, messageId);
    return {{u"type"_s, type}, {u"data"_s, data}};
}

//! The names of the menu's entries for that row.
QStringList menuOf(QQuickItem *row)
{
    // The function is called by name through the meta-object system, so renaming it in the QML
    // breaks this at run time and not at compile time. The menu is looked up only after the call.
    QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, true));
    QObject *menu = row->findChild<QObject *>(u"messageContextMenu"_s);
    // The marker is an ordinary entry, so a contains() check for a menu item is simply false on a
    // row without a menu.
    if (!menu)
        return {u"<no menu>"_s};
    QStringList names;
    const int count = menu->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
        // Entries without an object name add an empty string, so the list is meant for looking up
        // names.
        if (entry)
            names.append(entry->objectName());
    }
    // Closed again so that the loop over the rows does not leave one menu open while it opens the
    // next.
    QMetaObject::invokeMethod(menu, "close");
    return names;
}

} // namespace

// The AI insight in the program's window against the stand-in: only AI replies with a trace (or one
// to look up) offer "Trace ›" and "View AI trace"; a reply the stand-in streams grows in a bubble at
// the end of the list and gives way to its message, whose trace the sheet then looks up; the sheet
// of a full trace and the bubble are drawn light and dark.
class TstAIInsightInWindow : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;

    // Switches the shared theme and waits until the window's palette shows the application's
    // window colour. The screenshots that follow would otherwise risk catching the old colours.
    void setDark(QQuickWindow &window, bool dark)
    {
        Kestrio::Theme::shared().setDark(dark);
        const auto *palette = window.property("palette").value<QObject *>();
        QTRY_COMPARE(palette->property("window").value<QColor>(), QGuiApplication::palette().color(QPalette::Window));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_standIn.start());
    }

    // Qt Test calls this after a failed test as well, so a scene that stops while dark does not
    // leave the shared theme dark for what runs next.
    void cleanup() { Kestrio::Theme::shared().setDark(false); }

    void tracesAndStreamedReplies()
    {
        // Locals are destroyed in reverse order: the guard goes first, then the engine with its
        // window, and the session last, while QML no longer uses it.
        AppTest::LiveHarborSession live(m_network, m_standIn.baseUrl());
        QVERIFY(live.fixture.settle());
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY2(window, qPrintable(guard.warnings().join(u'\n')));
        const AppTest::OpenedConversation opened = AppTest::openConversation(*window, showcase);
        if (!opened.view)
            QFAIL("the conversation did not open");
        QQuickItem *view = opened.view;
        QTRY_VERIFY_WITH_TIMEOUT(!AppTest::findItems(view, u"messageRow"_s, AppTest::Shown::only).isEmpty(), patience);

        // A link and a menu item on each row whose reply has a trace, and on no other.
        int traced = 0;
        for (QQuickItem *row : AppTest::findItems(view, u"messageRow"_s, AppTest::Shown::only)) {
            const auto content = row->property("message").value<Kestrio::MessageRowContent>();
            if (content.isSystemLine())
                continue;
            const bool hasLink = AppTest::findItem(row, u"messageTraceLink"_s, AppTest::Shown::only) != nullptr;
            // Compared for equality, so a missing link on a traced reply fails just as a link on
            // an untraced one does.
            QCOMPARE(hasLink, content.hasAITrace());
            QCOMPARE(menuOf(row).contains(u"aiTraceMenuItem"_s), content.hasAITrace());
            traced += content.hasAITrace() ? 1 : 0;
        }
        // Without a traced row the loop above would pass having shown nothing about links.
        QVERIFY(traced > 0);

        // A streamed reply: the dots, then the growing text and "AI is typing…".
        QTRY_COMPARE_WITH_TIMEOUT(live.realtime.connectionStateText(), u"connected"_s, patience);
        Kestrio::MessageDisplayContext *display = opened.screen->display();
        StandIn::RealtimeHub &hub = m_standIn.server().realtime();
        // Taken from the server's own numbering and reused for the message added below, because
        // the shared id is what ties a bubble to its message.
        const QString streamed = m_standIn.server().conversations().nextMessageId();
        hub.send(harbor, streamFrame(u"ai:stream:start"_s, streamed));
        QQuickItem *bubble = nullptr;
        // The macro evaluates its expression again on each poll, so the assignment inside it
        // leaves the last item found in bubble.
        QTRY_VERIFY_WITH_TIMEOUT((bubble = AppTest::findItem(view, u"aiStreamingBubble"_s, AppTest::Shown::only)),
                                 patience);
        QCOMPARE(AppTest::accessibleName(bubble), u"AI Assistant is writing a reply"_s);
        // Laid out with the dots first, the bubble must still widen with the text that follows.
        const QPointer<QQuickItem> body = AppTest::findItem(bubble, u"aiStreamingBubbleBody"_s);
        // The body may be destroyed while the event loop runs; QPointer then turns null, which is
        // why later checks test it again.
        QVERIFY(body);
        QTRY_VERIFY_WITH_TIMEOUT(body && body->width() > 0, patience);
        // The second delta repeats the first and goes on, and it replaces the text instead of
        // being appended. "Your replacement pole " followed by the longer line gives that line
        // once, not both in a row.
        hub.send(harbor, streamFrame(u"ai:stream:delta"_s, streamed, {{u"delta"_s, u"Your replacement pole "_s}}));
        hub.send(harbor,
                 streamFrame(u"ai:stream:delta"_s, streamed,
                             {{u"delta"_s, u"Your replacement pole ships <b>today</b>."_s}}));
        QTRY_COMPARE_WITH_TIMEOUT(bubble->property("text").toString(), u"Your replacement pole ships <b>today</b>."_s,
                                  patience);
        QVERIFY(bubble->property("streaming").toBool());
        // The tags stay in the text as plain characters: a reply is not turned into markup on its
        // way to the name.
        QCOMPARE(AppTest::accessibleName(bubble), u"AI Assistant: Your replacement pole ships <b>today</b>."_s);
        // A short reply stays on one line, within the list's width.
        const auto shownLines = [body] {
            // Takes the line count of the first visible child that has a wrapMode, which picks out
            // a text item from the body's other children. It returns 0 when there is none, so the
            // retrying compare goes on until the text is laid out.
            const QList<QQuickItem *> children = body ? body->childItems() : QList<QQuickItem *>();
            for (QQuickItem *child : children) {
                if (child->isVisible() && child->property("wrapMode").isValid())
                    return child->property("lineCount").toInt();
            }
            return 0;
        };
        QTRY_COMPARE_WITH_TIMEOUT(shownLines(), 1, patience);
        // The lower bound shows that the body did not keep the narrow width of the dots; the upper
        // one keeps it within the space the bubble reports.
        QVERIFY(body && body->width() > 200);
        QVERIFY(body->width() <= bubble->property("availableWidth").toReal() - 50);
        for (const bool dark : {false, true}) {
            setDark(*window, dark);
            QVERIFY(AppTest::saveScreenshot(*window, dark ? u"ai-streaming-dark.png"_s : u"ai-streaming-light.png"_s));
        }
        setDark(*window, false);
        // The end carries the final wording. It stops the streaming but leaves the bubble in
        // place, which goes only when the message arrives.
        hub.send(harbor, streamFrame(u"ai:stream:end"_s, streamed, {{u"content"_s, u"Your pole ships today."_s}}));
        QTRY_VERIFY_WITH_TIMEOUT(!bubble->property("streaming").toBool(), patience);

        // Its message arrives: the bubble goes, and late deltas do not bring it back.
        QVERIFY(m_standIn.server().conversations().addMessage(
            harbor, showcase,
            {{u"id"_s, streamed},
             {u"senderType"_s, u"AI"_s},
             {u"contentType"_s, u"TEXT"_s},
             {u"content"_s, u"Your pole ships today."_s},
             {u"attachments"_s, QJsonArray()},
             {u"isInternal"_s, false},
             {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
             {u"metadata"_s,
              QJsonObject{{u"aiTrace"_s, QJsonObject{{u"v"_s, 1}, {u"supportState"_s, u"shipping"_s}}}}}}));
        QTRY_VERIFY_WITH_TIMEOUT(!AppTest::findItem(view, u"aiStreamingBubble"_s, AppTest::Shown::only), patience);
        hub.send(harbor, streamFrame(u"ai:stream:delta"_s, streamed, {{u"delta"_s, u"late"_s}}));
        // That nothing happens cannot be polled for, so a fixed pause gives the late frame time to
        // arrive before the check.
        QTest::qWait(200);
        QVERIFY(!AppTest::findItem(view, u"aiStreamingBubble"_s, AppTest::Shown::only));
        // Its row goes once the bubble has faded out.
        QTRY_COMPARE_WITH_TIMEOUT(display->aiStreaming()->rowCount(), 0, patience);

        // An aborted reply fades out, then its bubble goes.
        hub.send(harbor, streamFrame(u"ai:stream:delta"_s, u"msg-aborted"_s, {{u"delta"_s, u"Let me check"_s}}));
        // Held in a QPointer because this bubble is destroyed during the waits below. Its reply
        // was opened by a delta alone, with no start frame before it.
        QPointer<QQuickItem> aborted;
        QTRY_VERIFY_WITH_TIMEOUT((aborted = AppTest::findItem(view, u"aiStreamingBubble"_s, AppTest::Shown::only)),
                                 patience);
        // Full opacity has to be reached first; a bubble still fading in would also satisfy the
        // check for less than 1.0 and look like one fading out.
        QTRY_COMPARE_WITH_TIMEOUT(aborted->opacity(), 1.0, patience);
        hub.send(harbor, streamFrame(u"ai:stream:end"_s, u"msg-aborted"_s, {{u"aborted"_s, true}}));
        // Accepts a bubble already gone, since the whole fade may pass between two polls.
        QTRY_VERIFY_WITH_TIMEOUT(!aborted || aborted->opacity() < 1.0, patience);
        QTRY_VERIFY_WITH_TIMEOUT(!aborted, patience);

        // The live reply came without metadata: its link opens the sheet, which looks it up.
        QQuickItem *replyRow = nullptr;
        // The lambda is called on the spot and runs again with each poll, so it searches the
        // current rows until one carries the streamed message's id.
        QTRY_VERIFY_WITH_TIMEOUT((replyRow = [view, streamed]() -> QQuickItem * {
                                     for (QQuickItem *row : AppTest::findItems(view, u"messageRow"_s)) {
                                         if (row->property("message").value<Kestrio::MessageRowContent>().id
                                             == streamed)
                                             return row;
                                     }
                                     return nullptr;
                                 }()),
                                 patience);
        QQuickItem *link = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((link = AppTest::findItem(replyRow, u"messageTraceLink"_s, AppTest::Shown::only)),
                                 patience);
        QCOMPARE(AppTest::accessibleName(link), u"View AI trace"_s);
        // Emits the link's signal directly, so the row need not be scrolled to where a mouse click
        // could reach it.
        QMetaObject::invokeMethod(link, "clicked");
        QObject *sheet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sheet = engine.rootObjects().constFirst()->findChild<QObject *>(u"aiTraceSheet"_s)),
                                 patience);
        QTRY_VERIFY_WITH_TIMEOUT(AppTest::findItem(window->contentItem(), u"aiTraceDetailList"_s, AppTest::Shown::only),
                                 patience);
        QMetaObject::invokeMethod(sheet, "close");
        // Waits for the sheet object itself to go, so the next search by name cannot return the
        // old sheet.
        QTRY_VERIFY_WITH_TIMEOUT(!engine.rootObjects().constFirst()->findChild<QObject *>(u"aiTraceSheet"_s), patience);

        // A full trace, drawn light and dark.
        const QList<QJsonObject> &messages = [this]() -> const QList<QJsonObject> & {
            // Picks the conversation with the most messages. The local list holds pointers, so the
            // returned reference leads into the server's conversation and stays good after the
            // list is gone.
            const auto all = m_standIn.server().conversations().conversations(harbor);
            return (*std::max_element(all.cbegin(), all.cend(),
                                      [](const auto *one, const auto *other) {
                                          return one->messages.size() < other->messages.size();
                                      }))
                ->messages;
        }();
        // Counts 72 places back from the last message: with 100 messages that is index 27. The
        // conversation needs at least 73, and the check below confirms that the message found has
        // a trace available.
        const auto full = Quorvel::QuorvelJSON::decode<Quorvel::Message>(
            QJsonDocument(messages.at(messages.size() - 1 - 72)).toJson());
        const std::optional<Kestrio::AITraceTarget> target = Kestrio::AITraceTarget::of(full);
        QVERIFY(target && target->availability.kind == Quorvel::AITraceAvailability::Kind::available);
        for (const bool dark : {false, true}) {
            setDark(*window, dark);
            // Opens the sheet through the display context with the target at hand, without going
            // through a row's link.
            display->aiTrace()->open(*target);
            QTRY_VERIFY_WITH_TIMEOUT(
                (sheet = engine.rootObjects().constFirst()->findChild<QObject *>(u"aiTraceSheet"_s)), patience);
            // A popup is opened only after its enter transition, so the picture shows the sheet at
            // rest.
            QTRY_VERIFY(sheet->property("opened").toBool());
            QVERIFY(AppTest::saveScreenshot(*window, dark ? u"ai-trace-dark.png"_s : u"ai-trace-light.png"_s));
            QMetaObject::invokeMethod(sheet, "close");
            QTRY_VERIFY_WITH_TIMEOUT(!engine.rootObjects().constFirst()->findChild<QObject *>(u"aiTraceSheet"_s),
                                     patience);
        }
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
        Kestrio::Testing::waitForTask(live.fixture.session->signOutAll());
    }
};

static const Kestrio::Testing::Registration<TstAIInsightInWindow> registeredAIInsightInWindow{"AIInsightInWindow"};
#include "tst_AIInsightInWindow.moc"
