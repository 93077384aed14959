#include "EnglishTexts.h"
#include "FindItem.h"
#include "MainWindowLoader.h"
#include "OpenConversation.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "SeedSamples.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "StorageConversationWindow.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "FileRoutes.h"

#include "Media/AudioSessionCoordinator.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using StandIn::FileRoutes;

namespace {

QJsonObject attachmentJson(const QUrl &url, const QString &name, const QString &mimeType, qint64 size)
{
    return {{u"url"_s, url.toString()}, {u"name"_s, name}, {u"mimeType"_s, mimeType}, {u"size"_s, size}};
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

// Voice messages and videos in the program's window against the stand-in, on the desktop's real
// media framework: a voice message shows its probed duration, plays with a spinner then a bar to
// its end; one no player reads offers the browser; dictation holding the session turns the buttons
// off; a video shows its frame, playing time and height by its shape, and opens over the window.
class TstMediaRowsEndToEnd : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_standIn.start());
    }

    void voiceMessagesAndVideos()
    {
        StandIn::StandInServer &server = m_standIn.server();
        FileRoutes &files = server.files();
        const QUrl storage = server.storageUrl();
        const auto serve = [&files, &storage](const QString &name, const QByteArray &type, const QByteArray &bytes) {
            return storage.resolved(QUrl(files.add(FileRoutes::Place::storage, {u"media-e2e"_s, name}, {type, bytes})));
        };
        const QByteArray voice = MediaTest::seedSample(u"voice-3s.ogg"_s);
        const QByteArray video = MediaTest::seedSample(u"video-75s.mp4"_s);
        const QByteArray garbage(4096, '\0');
        const QUrl voiceURL = serve(u"hello.ogg"_s, "audio/ogg", voice);
        const QUrl garbageURL = serve(u"noise.ogg"_s, "audio/ogg", garbage);
        const QUrl videoURL = serve(u"dock.mp4"_s, "video/mp4", video);
        QVERIFY(server.conversations().addMessage(
            harbor, showcase,
            {{u"id"_s, server.conversations().nextMessageId()},
             {u"senderType"_s, u"CONTACT"_s},
             {u"contentType"_s, u"TEXT"_s},
             {u"content"_s, u"Media from the dock"_s},
             {u"attachments"_s,
              QJsonArray{attachmentJson(voiceURL, u"hello.ogg"_s, u"audio/ogg"_s, voice.size()),
                         attachmentJson(garbageURL, u"noise.ogg"_s, u"audio/ogg"_s, garbage.size()),
                         attachmentJson(videoURL, u"dock.mp4"_s, u"video/mp4"_s, video.size())}},
             {u"isInternal"_s, false},
             {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}}));

        AppTest::StorageConversationWindow shown(m_network, m_standIn);
        QVERIFY2(shown.open(showcase), qPrintable(shown.guard.warnings().join(u'\n')));
        QQuickWindow *window = shown.window;
        QQuickItem *view = shown.opened.view;
        const Kestrio::Testing::QmlWarningGuard &guard = shown.guard;
        QQuickItem *list = AppTest::findItem(view, u"messageList"_s);
        QVERIFY(list);
        QMetaObject::invokeMethod(list, "scrollToBottom", Q_ARG(QVariant, false));
        // The new message is the row with the video tile of this test's file.
        QQuickItem *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = [view]() -> QQuickItem * {
                                     for (QQuickItem *candidate :
                                          AppTest::findItems(view, u"messageRow"_s, AppTest::Shown::only)) {
                                         for (QQuickItem *name : AppTest::findItems(candidate, u"messageVideoName"_s)) {
                                             if (textOf(name) == u"dock.mp4"_s)
                                                 return candidate;
                                         }
                                     }
                                     return nullptr;
                                 }()),
                                 patience);
        const auto find = [row](const QString &name) { return AppTest::findItems(row, name, AppTest::Shown::only); };
        const auto clickInList = [window, list](QQuickItem *item) {
            QMetaObject::invokeMethod(list, "scrollToBottom", Q_ARG(QVariant, false));
            QTest::qWait(50);
            Kestrio::Testing::clickItem(window, item);
        };

        // Probed before anybody plays: the voice message's duration, and the garbage's verdict.
        QTRY_COMPARE_WITH_TIMEOUT(textOf(find(u"audioStatus"_s).value(0)), u"0:03"_s, patience);
        QTRY_COMPARE_WITH_TIMEOUT(find(u"audioUnsupported"_s).size(), 1, patience);
        QVERIFY(!find(u"audioOpenInBrowser"_s).isEmpty());
        // The video's frame, playing time and a height by its 16:9 frame.
        QTRY_COMPARE_WITH_TIMEOUT(textOf(find(u"messageVideoDuration"_s).value(0)), u"1:15"_s, patience);
        QTRY_COMPARE(find(u"messageVideo"_s).value(0)->height(), 123.75);
        QVERIFY(!find(u"messageVideoFrame"_s).isEmpty());
        QVERIFY(AppTest::saveScreenshot(*window, u"message-media.png"_s));

        // Play: a spinner, then the bar and "0:01 / 0:03", then back at the start.
        QQuickItem *play = find(u"audioPlayButton"_s).value(0);
        QVERIFY(play);
        clickInList(play);
        QTRY_VERIFY_WITH_TIMEOUT(!find(u"audioProgressBar"_s).isEmpty(), patience);
        QTRY_COMPARE_WITH_TIMEOUT(textOf(find(u"audioElapsed"_s).value(0)), u"0:01 / 0:03"_s, patience);
        QVERIFY(AppTest::saveScreenshot(*window, u"message-voice-playing.png"_s));
        QTRY_COMPARE_WITH_TIMEOUT(textOf(find(u"audioElapsed"_s).value(0)), u"0:00 / 0:03"_s, patience);

        // While dictation holds the session the buttons are off, and say why.
        Kestrio::AudioSessionCoordinator &session = Kestrio::AudioSessionCoordinator::shared();
        QVERIFY(session.claim(Quorvel::AudioSessionOwner::dictation).granted);
        QTRY_VERIFY(!play->isEnabled());
        QCOMPARE(play->opacity(), 0.4);
        session.release(Quorvel::AudioSessionOwner::dictation);
        QTRY_VERIFY(play->isEnabled());

        // A click on the tile opens the player over the window; Esc closes it.
        clickInList(find(u"messageVideo"_s).value(0));
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = AppTest::findItem(window->contentItem(), u"videoClose"_s, AppTest::Shown::only)));
        QTRY_COMPARE(session.ownership().owner(), std::optional(Quorvel::AudioSessionOwner::video));
        QVERIFY(AppTest::saveScreenshot(*window, u"video-player.png"_s));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!AppTest::findItem(window->contentItem(), u"videoClose"_s, AppTest::Shown::only));
        QTRY_VERIFY(!session.ownership().owner());

        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
        Kestrio::Testing::waitForTask(shown.live.fixture.session->signOutAll());
    }
};

static const Kestrio::Testing::Registration<TstMediaRowsEndToEnd> registeredMediaRowsEndToEnd{"MediaRowsEndToEnd"};
#include "tst_MediaRowsEndToEnd.moc"
