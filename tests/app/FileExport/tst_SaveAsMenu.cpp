/*
 * Checks which save entries a message's context menu offers for its attachments, and that the
 * prompts around saving open, show their texts and go away again. The menu test loads a small QML
 * window with one MessageRow, opens the row's menu and reads the entries back by object name, text
 * and submenu. The prompt test loads the same window as the ground for its prompts, and hands each
 * prompt its request or text directly instead of going through the menu. Both tests run under a
 * QmlWarningGuard and end by requiring that it collected no warnings.
 */
#include "EnglishTexts.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include "Attachments/TopmostWindow.h"
#include "FileExport/AttachmentExporter.h"
#include "FileExport/ExternalDownloadRequest.h"
#include "FileExport/SaveFileRequest.h"
#include "KestrioQmlModules.h"
#include "Messages/MessageDisplayContext.h"
#include "Messages/MessageRowContent.h"
#include "Shell/QuickStyle.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::MessageDisplayContext;
using Kestrio::MessageRowContent;

namespace {

// One message row, whose menu the test opens.
const QByteArray rowWindow = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Messages

ApplicationWindow {
    id: window

    required property var message
    required property MessageDisplayContext context

    width: 560
    height: 420
    visible: true

    MessageRow {
        objectName: "row"
        x: 12
        y: 12
        width: 520
        message: window.message
        isFlagged: false
        flagNote: ""
        canReply: true
        displayContext: window.context
    }
}
)";

// The size is the same for every attachment, so the table's rows differ in name, type and address
// alone.
Quorvel::Attachment file(const QString &name, const QString &mimeType, const QString &url)
{
    Quorvel::Attachment made;
    made.name = name;
    made.mimeType = mimeType;
    made.url = url;
    made.size = 2048;
    return made;
}

// The fixed text gives the message a body even when the attachment list is empty, as it is in the
// prompt test.
Quorvel::Message visitorMessage(const QList<Quorvel::Attachment> &attachments)
{
    Quorvel::Message message;
    message.id = u"m-1"_s;
    message.senderType = Quorvel::MessageSenderType(Quorvel::MessageSenderType::contact);
    message.contentType = Quorvel::MessageContentType(u"TEXT"_s);
    message.content = u"Here are the papers"_s;
    message.attachments = attachments;
    message.createdAt = QDateTime::currentDateTimeUtc();
    return message;
}

// The menu is reached by property and method name, so this works for the message menu and for a
// submenu alike. A menu without a count gives an empty list.
QList<QObject *> entriesOf(QObject *menu)
{
    QList<QObject *> entries;
    const int count = menu->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem *entry = nullptr;
        // The return type has to match the one itemAt declares. If the call fails, entry stays
        // null and is still appended, so positions in the list keep matching those in the menu.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
        entries.append(entry);
    }
    return entries;
}

// Gives null for a null entry, for one without a subMenu property and for one whose subMenu is
// unset. The test uses that to tell a plain item from one that opens a submenu.
QObject *subMenuOf(const QObject *entry)
{
    return entry ? entry->property("subMenu").value<QObject *>() : nullptr;
}

} // namespace

// The message menu's Save As: an item for one file, a submenu for several, nothing without a file
// or outside a conversation; and the prompts of Save As load and show over the window.
class TstSaveAsMenu : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    // Qt Test runs this once before the first test. The style has to be chosen before QML that
    // imports Qt Quick Controls is loaded, and both tests load such QML.
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::chooseQuickStyle();
    }

    // The titles are the files the menu should offer, and submenu says whether they sit in a
    // submenu. Without titles the test expects no save entry and does not look at submenu; the
    // titles are compared one by one where there is a submenu.
    void offersTheMessagesFiles_data()
    {
        QTest::addColumn<QList<Quorvel::Attachment>>("attachments");
        QTest::addColumn<bool>("inConversation");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("submenu");

        const Quorvel::Attachment pdf = file(u"contract.pdf"_s, u"application/pdf"_s, u"/files/contract.pdf"_s);
        // The image's address leads nowhere, so the row loads nothing; the voice message's does.
        const Quorvel::Attachment image = file(u"photo.jpg"_s, u"image/jpeg"_s, u"ftp://files.example/photo.jpg"_s);
        // Without a name the entry falls back to "Attachment". The address is on another host than
        // the test's server, and the file is offered all the same.
        const Quorvel::Attachment unnamed = file(QString(), u"application/zip"_s, u"https://elsewhere.example/a.zip"_s);
        // It has the contract's type, so what keeps it out of the menu is its ftp address.
        const Quorvel::Attachment nowhere
            = file(u"lost.pdf"_s, u"application/pdf"_s, u"ftp://files.example/lost.pdf"_s);
        // The address has the same form as the contract's, so the voice message is left out for
        // its type.
        const Quorvel::Attachment voice = file(u"voice.m4a"_s, u"audio/mp4"_s, u"/files/voice.m4a"_s);

        // Three attachments, but one counts as a file, so a plain item is expected and no submenu.
        QTest::newRow("a file, an image and a voice message")
            << QList{pdf, image, voice} << true << QStringList{u"contract.pdf"_s} << false;
        QTest::newRow("two files, one unnamed")
            << QList{pdf, image, unnamed} << true << QStringList{u"contract.pdf"_s, u"Attachment"_s} << true;
        QTest::newRow("media only") << QList{image, voice} << true << QStringList() << false;
        QTest::newRow("an address that does not resolve") << QList{nowhere} << true << QStringList() << false;
        // The same contract is offered in the first row; here the null context takes it away.
        QTest::newRow("outside a conversation") << QList{pdf} << false << QStringList() << false;
    }

    void offersTheMessagesFiles()
    {
        QFETCH(QList<Quorvel::Attachment>, attachments);
        QFETCH(bool, inConversation);
        QFETCH(QStringList, titles);
        QFETCH(bool, submenu);

        // Declared before the engine and so destroyed after it, because the window's QML holds a
        // bare pointer to this context.
        MessageDisplayContext context;
        context.setServer(Quorvel::ServerProfile::fallbackCustom(QUrl(u"https://help.example.com"_s)));
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        // The window declares both properties as required, so they must be set before loading, or
        // no root object is created. Outside a conversation the context is a null pointer, but
        // still of the context's type.
        engine.setInitialProperties(
            {{u"message"_s, QVariant::fromValue(MessageRowContent::of(visitorMessage(attachments), std::nullopt))},
             {u"context"_s, QVariant::fromValue(inConversation ? &context : nullptr)}});
        engine.loadData(rowWindow);
        // A QML error leaves no root object, so this ends the test before first() is called on an
        // empty list.
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        auto *row = window->findChild<QQuickItem *>(u"row"_s);
        QVERIFY(row);

        // The method is found by its name and argument types; a mismatch returns false and fails
        // here.
        QVERIFY(QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, false)));
        QObject *menu = row->findChild<QObject *>(u"messageContextMenu"_s);
        QVERIFY(menu);
        const QList<QObject *> entries = entriesOf(menu);
        // A submenu's item is named by its submenu.
        QStringList names;
        for (const QObject *entry : entries) {
            const QObject *files = subMenuOf(entry);
            // A null entry and one without an object name, such as a separator, both give an empty
            // string, which the checks below rely on.
            names.append(files ? files->objectName() : entry ? entry->objectName() : QString());
        }
        // After copying and (in a conversation) translating, before replying, with a separator after
        // it; none is left in front of nothing.
        QStringList leading{u"messageMenuHeader"_s, u"copyMessageMenuItem"_s};
        if (inConversation)
            leading.append(u"translateMessageMenuItem"_s);
        // The header and the copy item make this 2, and the translate item makes it 3.
        const qsizetype saveAt = leading.size();
        QCOMPARE(names.mid(0, saveAt), leading);
        if (titles.isEmpty()) {
            QVERIFY(!names.contains(u"macSaveAttachmentItem"_s));
            // A separator would show up here as an empty name.
            QVERIFY(!names.contains(QString()));
        } else {
            QCOMPARE(names.at(saveAt), u"macSaveAttachmentItem"_s);
            QCOMPARE(names.at(saveAt + 1), QString());
            QCOMPARE(names.count(u"macSaveAttachmentItem"_s), 1);
            // For several files this is the item that opens the submenu, not the submenu whose
            // name was compared above. Either way it has to read Save As….
            auto *save = qobject_cast<QQuickItem *>(entries.at(saveAt));
            QCOMPARE(save->property("text").toString(), u"Save As…"_s);
            QObject *files = subMenuOf(save);
            QCOMPARE(files != nullptr, submenu);
            if (files) {
                QStringList shown;
                for (const QObject *entry : entriesOf(files))
                    shown.append(entry->property("text").toString());
                QCOMPARE(shown, titles);
                // The middle of the item is mapped to scene coordinates, which are the window's.
                // The click shows that the item really opens its submenu, which reading its
                // properties could not.
                QTest::mouseClick(window, Qt::LeftButton, {},
                                  save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
                // A popup counts as opened once its enter transition has finished, so this has to
                // wait before the screenshot is taken.
                QTRY_VERIFY(files->property("opened").toBool());
                QVERIFY(AppTest::saveScreenshot(*window, u"save-as-menu.png"_s));
            }
        }
        QMetaObject::invokeMethod(menu, "close");
        // Read last, so that warnings from opening, clicking and closing are caught too.
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }

    void showsItsPromptsOverTheWindow()
    {
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        MessageDisplayContext context;
        engine.setInitialProperties(
            {{u"message"_s, QVariant::fromValue(MessageRowContent::of(visitorMessage({}), std::nullopt))},
             {u"context"_s, QVariant::fromValue(&context)}});
        engine.loadData(rowWindow);
        // value(0) gives null for an empty list, so a failed load ends at the next check.
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        // The slash at the end matters: resolved() replaces whatever follows the last slash, so
        // without it FileExport would drop out of the addresses below.
        const QUrl folder(u"qrc:/qt-project.org/imports/Kestrio/FileExport/"_s);

        // The question: Download goes on, once.
        int downloads = 0;
        auto *question = new Kestrio::ExternalDownloadRequest(u"files.example:8443"_s, [&downloads] { ++downloads; });
        // A QPointer turns null when its object is destroyed, which is how the test sees that a
        // prompt is gone.
        QPointer<QObject> confirmation
            = Kestrio::TopmostWindow::openPrompt(folder.resolved(QUrl(u"ExternalDownloadConfirmation.qml"_s)),
                                                 {{u"request"_s, QVariant::fromValue(question)}});
        QVERIFY(confirmation);
        // From here the request is deleted along with the confirmation. It cannot be parented
        // earlier, since the prompt needs the request in order to open.
        question->setParent(confirmation);
        QCOMPARE(confirmation->property("title").toString(), u"Download External File?"_s);
        QVERIFY(confirmation->property("message").toString().contains(u"files.example:8443"_s));
        QTRY_VERIFY(confirmation->property("opened").toBool());
        QVERIFY(AppTest::saveScreenshot(*window, u"save-as-external-question.png"_s));
        auto *download = confirmation->findChild<QObject *>(u"externalDownloadConfirmButton"_s);
        QVERIFY(download);
        // Emits the button's signal by name. The handlers run within this call, so the count can
        // be compared at once.
        QMetaObject::invokeMethod(download, "clicked");
        QCOMPARE(downloads, 1);
        QTRY_VERIFY(!confirmation); // gone once closed

        // The failure, with the common OK.
        QPointer<QObject> alert
            = Kestrio::TopmostWindow::openPrompt(folder.resolved(QUrl(u"SaveFailedAlert.qml"_s)),
                                                 {{u"message"_s, Kestrio::AttachmentExporter::saveFailedText()}});
        QVERIFY(alert);
        QCOMPARE(alert->property("buttonLabel").toString(), u"OK"_s);
        QCOMPARE(alert->property("message").toString(),
                 u"Couldn’t download this file. Check your connection and try again."_s);
        QTRY_VERIFY(alert->property("opened").toBool());
        QMetaObject::invokeMethod(alert, "close");
        QTRY_VERIFY(!alert);

        // The save dialog starts in the folder with the file's name.
        QTemporaryDir downloadsFolder;
        // Neither path has to exist as a file. The source lies in a cache subfolder, so the two
        // expected values differ from where it is.
        auto *destination = new Kestrio::SaveFileRequest(downloadsFolder.filePath(u"cache/contract.pdf"_s),
                                                         downloadsFolder.path(), [](const QString &) {});
        QPointer<QObject> panel = Kestrio::TopmostWindow::openPrompt(
            folder.resolved(QUrl(u"AttachmentSavePanel.qml"_s)), {{u"request"_s, QVariant::fromValue(destination)}});
        QVERIFY(panel);
        destination->setParent(panel);
        auto *dialog = panel->findChild<QObject *>(u"attachmentSaveDialog"_s);
        QVERIFY(dialog);
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(downloadsFolder.path()));
        // Just the last part of the source path is kept: <folder>/cache/contract.pdf is proposed
        // as <folder>/contract.pdf.
        QCOMPARE(dialog->property("selectedFile").toUrl(),
                 QUrl::fromLocalFile(downloadsFolder.filePath(u"contract.pdf"_s)));
        // Cancelling the dialog has to take away the whole panel that holds it.
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!panel);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }
};

// There is no main function here; the test is reached through this registration. The moc include
// below is needed because a class with Q_OBJECT is declared in a .cpp file.
static const Kestrio::Testing::Registration<TstSaveAsMenu> registeredSaveAsMenu{"SaveAsMenu"};
#include "tst_SaveAsMenu.moc"
