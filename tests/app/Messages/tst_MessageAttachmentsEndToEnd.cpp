#include "AccessibleName.h"
#include "Attachments/SampleImages.h"
#include "FindItem.h"
#include "MainWindowLoader.h"
#include "OpenConversation.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "StorageConversationWindow.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "FileRoutes.h"
#include "RequestLog.h"

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Session/PushCoordinator.h"

#include <QDesktopServices>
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

//! Stands in for the desktop: records what the program asks it to open.
class DesktopRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

QJsonObject attachmentJson(const QString &url, const QString &name, const QString &mimeType, qint64 size)
{
    return {{u"url"_s, url}, {u"name"_s, name}, {u"mimeType"_s, mimeType}, {u"size"_s, size}};
}

} // namespace

// Attachments in a message, in the program's window against the stand-in: an image of the storage
// loads at once, fitted to the bubble's box, and opens the viewer; one on another host waits for a click and then loads
// that address only; a file card downloads, opens, reopens without a request, and says when it failed; an address that
// does not resolve shows the broken placeholder. A reset (what a workspace switch does) brings the external cards back.
class TstMessageAttachmentsEndToEnd : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    DesktopRecorder m_desktop;

    qsizetype requestsTo(const QUrl &url) { return m_standIn.server().requests().count(url.path()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::Testing::prepareForTheMainWindow();
        QDesktopServices::setUrlHandler(u"file"_s, &m_desktop, "open");
        QVERIFY(m_standIn.start());
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"file"_s); }

    void attachmentsOfEveryKindAndOrigin()
    {
        StandIn::StandInServer &server = m_standIn.server();
        FileRoutes &files = server.files();
        const QByteArray photo = SampleImages::encoded(SampleImages::picture(640, 480), "png");
        const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(40'000, 'p');
        const QUrl storage = server.storageUrl();
        QUrl outside = storage;
        outside.setHost(u"localhost"_s);
        const auto at = [](const QUrl &origin, const QString &path) { return origin.resolved(QUrl(path)); };
        const QUrl storedPhoto
            = at(storage, files.add(FileRoutes::Place::storage, {u"e2e"_s, u"dock.png"_s}, {"image/png", photo}));
        const QByteArray dot = SampleImages::encoded(SampleImages::picture(1, 1), "png");
        const QUrl storedDot
            = at(storage, files.add(FileRoutes::Place::storage, {u"e2e"_s, u"dot.png"_s}, {"image/png", dot}));
        const QUrl storedPdf = at(
            storage, files.add(FileRoutes::Place::storage, {u"e2e"_s, u"manifest.pdf"_s}, {"application/pdf", pdf}));
        const QUrl outsidePhoto
            = at(outside, files.add(FileRoutes::Place::storage, {u"e2e"_s, u"courier.png"_s}, {"image/png", photo}));
        const QUrl outsidePdf
            = at(outside, files.add(FileRoutes::Place::storage, {u"e2e"_s, u"label.pdf"_s}, {"application/pdf", pdf}));
        // It comes slowly at first, and then not at all.
        files.setFault(outsidePdf,
                       {.kind = FileRoutes::Fault::Kind::slow, .pieceBytes = 1000, .intervalMilliseconds = 200});
        QVERIFY(server.conversations().addMessage(
            harbor, showcase,
            {{u"id"_s, server.conversations().nextMessageId()},
             {u"senderType"_s, u"CONTACT"_s},
             {u"contentType"_s, u"TEXT"_s},
             {u"content"_s, u"Photos and papers from the dock"_s},
             {u"attachments"_s,
              QJsonArray{attachmentJson(storedPhoto.toString(), u"dock.png"_s, u"image/png"_s, photo.size()),
                         attachmentJson(outsidePhoto.toString(), u"courier.png"_s, u"image/png"_s, photo.size()),
                         attachmentJson(u"not an address"_s, u"lost.png"_s, u"image/png"_s, 10),
                         attachmentJson(storedPdf.toString(), u"manifest.pdf"_s, u"application/pdf"_s, pdf.size()),
                         attachmentJson(outsidePdf.toString(), u"label.pdf"_s, u"application/pdf"_s, pdf.size()),
                         attachmentJson(storedDot.toString(), u"dot.png"_s, u"image/png"_s, dot.size())}},
             {u"isInternal"_s, false},
             {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}}));

        AppTest::StorageConversationWindow shown(m_network, m_standIn);
        QVERIFY2(shown.open(showcase), qPrintable(shown.guard.warnings().join(u'\n')));
        QQuickWindow *window = shown.window;
        QQuickItem *view = shown.opened.view;
        const Kestrio::Testing::QmlWarningGuard &guard = shown.guard;
        // The new message is the one row with a card that waits for a click.
        QQuickItem *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = [view]() -> QQuickItem * {
                                     for (QQuickItem *candidate :
                                          AppTest::findItems(view, u"messageRow"_s, AppTest::Shown::only)) {
                                         if (AppTest::findItem(candidate, u"externalAttachmentPlaceholder"_s))
                                             return candidate;
                                     }
                                     return nullptr;
                                 }()),
                                 patience);
        const auto find = [row](const QString &name) { return AppTest::findItems(row, name, AppTest::Shown::only); };
        // The size the image of that file is drawn at.
        const auto shownSize = [&find](const QString &fileName) {
            for (const QQuickItem *image : find(u"messageImage"_s)) {
                if (AppTest::accessibleName(image).contains(fileName))
                    return image->size();
            }
            return QSizeF();
        };
        // Pictures that come in make the message taller: its cards are brought back into view before each click.
        QQuickItem *list = AppTest::findItem(view, u"messageList"_s);
        QVERIFY(list);
        const auto clickInList = [window, list](QQuickItem *item) {
            QMetaObject::invokeMethod(list, "scrollToBottom", Q_ARG(QVariant, false));
            QTest::qWait(50);
            Kestrio::Testing::clickItem(window, item);
        };

        // The storage's images load at once; the other host's is not asked for.
        QTRY_COMPARE_WITH_TIMEOUT(find(u"messageImagePicture"_s).size(), 2, patience);
        QCOMPARE(requestsTo(storedPhoto), 1);
        // Each fits the bubble's box whole: a large picture scaled down, a one-pixel one scaled up.
        QTRY_COMPARE(shownSize(u"dock.png"_s), QSizeF(220, 165));
        QTRY_COMPARE(shownSize(u"dot.png"_s), QSizeF(220, 220));
        QCOMPARE(find(u"externalAttachmentPlaceholder"_s).size(), 1);
        QCOMPARE(requestsTo(outsidePhoto), 0);
        const QList<QQuickItem *> fileCards = find(u"messageFile"_s);
        QCOMPARE(fileCards.size(), 2);
        const QString sizedOpen = AppTest::findItems(fileCards.constFirst(), u"messageFileDetail"_s)
                                      .constFirst()
                                      ->property("text")
                                      .toString();
        QVERIFY2(sizedOpen.endsWith(u" kB · Click to open"_s), qPrintable(sizedOpen));
        QVERIFY(AppTest::saveScreenshot(*window, u"message-attachments.png"_s));

        // A click loads that exact address, once; the card becomes the image.
        clickInList(find(u"externalAttachmentPlaceholder"_s).constFirst());
        QTRY_COMPARE_WITH_TIMEOUT(find(u"messageImagePicture"_s).size(), 3, patience);
        QCOMPARE(requestsTo(outsidePhoto), 1);
        QVERIFY(find(u"externalAttachmentPlaceholder"_s).isEmpty());

        // The storage's file downloads and opens while its conversation is on screen (which the
        // program's screen tells the shared coordinator; this session has a coordinator of its own);
        // a second click opens it again without a request.
        Kestrio::PushCoordinator::shared().setVisibleConversationId(showcase);
        clickInList(fileCards.constFirst());
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.opened.size(), 1, patience);
        QVERIFY(m_desktop.opened.constFirst().toLocalFile().endsWith(u"/manifest.pdf"_s));
        const qsizetype fetched = requestsTo(storedPdf);
        clickInList(fileCards.constFirst());
        QTRY_COMPARE(m_desktop.opened.size(), 2);
        QCOMPARE(requestsTo(storedPdf), fetched);

        // The other host's file is external; it can be stopped while it downloads, and a 404 asks
        // for a retry.
        QQuickItem *failing = fileCards.constLast();
        const auto detailOf = [](QQuickItem *card) {
            return AppTest::findItems(card, u"messageFileDetail"_s).constFirst()->property("text").toString();
        };
        QCOMPARE(AppTest::findItems(failing, u"messageFileSource"_s).constFirst()->property("text").toString(),
                 u"From localhost:%1"_s.arg(storage.port()));
        clickInList(failing);
        QTRY_COMPARE_WITH_TIMEOUT(detailOf(failing), u"Downloading…"_s, patience);
        QTRY_VERIFY(!find(u"messageFileCancel"_s).isEmpty());
        QVERIFY(AppTest::saveScreenshot(*window, u"message-attachment-downloading.png"_s));
        clickInList(find(u"messageFileCancel"_s).constFirst());
        QTRY_VERIFY(find(u"messageFileCancel"_s).isEmpty());
        QVERIFY(detailOf(failing) != u"Downloading…"_s);
        files.setFault(outsidePdf,
                       {.kind = FileRoutes::Fault::Kind::notFound, .pieceBytes = 0, .intervalMilliseconds = 0});
        clickInList(failing);
        QTRY_COMPARE_WITH_TIMEOUT(detailOf(failing), u"Couldn't download. Click to retry."_s, patience);
        QCOMPARE(m_desktop.opened.size(), 2);
        QVERIFY(AppTest::saveScreenshot(*window, u"message-attachment-failed.png"_s));

        // The image opens full screen, zooms from the keys; Done closes it. The message is taller than the list: its
        // top, where the image is, is brought into view.
        QQuickItem *dock = find(u"messageImage"_s).constFirst();
        list->setProperty("contentY",
                          list->property("contentY").toReal() + dock->mapToItem(list, QPointF(0, 0)).y() - 8);
        QTest::qWait(50);
        Kestrio::Testing::clickItem(window, dock);
        QObject *viewer = view->findChild<QObject *>(u"imageViewer"_s);
        QTRY_VERIFY(viewer && viewer->property("opened").toBool());
        QQuickItem *title = AppTest::findItem(window->contentItem(), u"imageViewerTitle"_s, AppTest::Shown::only);
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), u"dock.png"_s);
        QQuickItem *image = AppTest::findItem(window->contentItem(), u"imageViewerImage"_s);
        QTRY_COMPARE(image->property("status").toInt(), 1);
        QVERIFY(AppTest::saveScreenshot(*window, u"image-viewer.png"_s));
        // The keys zoom as the wheel does: Ctrl+Plus in, Ctrl+Minus out, Ctrl+0 back to the whole.
        const auto scale = [image] { return image->property("scale").toReal(); };
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
        QTRY_COMPARE(scale(), 1.44);
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QTRY_COMPARE(scale(), 1.2);
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(scale(), 1.0);
        Kestrio::Testing::clickItem(
            window, AppTest::findItem(window->contentItem(), u"imageViewerDone"_s, AppTest::Shown::only));
        QTRY_VERIFY(!viewer->property("visible").toBool());

        // What a workspace switch does: the consent and the downloads are gone.
        Kestrio::AttachmentDownloadRegistry::shared().cancelAll();
        QTRY_COMPARE(find(u"externalAttachmentPlaceholder"_s).size(), 1);
        QCOMPARE(AppTest::findItems(fileCards.constFirst(), u"messageFileDetail"_s)
                     .constFirst()
                     ->property("text")
                     .toString(),
                 sizedOpen);

        Kestrio::PushCoordinator::shared().setVisibleConversationId(std::nullopt);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
        Kestrio::Testing::waitForTask(shown.live.fixture.session->signOutAll());
    }
};

static const Kestrio::Testing::Registration<TstMessageAttachmentsEndToEnd> registeredMessageAttachmentsEndToEnd{
    "MessageAttachmentsEndToEnd"};
#include "tst_MessageAttachmentsEndToEnd.moc"
