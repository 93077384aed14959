#include "AccessibleName.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "RequestLog.h"

#include "Conversation/ConversationFlags.h"
#include "Conversation/ConversationScreen.h"
#include "Messages/MessageAttachmentPiece.h"
#include "Organize/ConversationTitleStore.h"
#include "Shell/QuickStyle.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::ConversationScreen;
using Kestrio::MessageAttachmentPiece;
using Kestrio::Testing::waitForTask;
using StoredConversation = StandIn::ConversationStore::Conversation;

namespace {

// A bare window without a conversation in it. showLoaded() places the view of each test inside, so
// tests do not share a view.
const QByteArray sheetsWindowQml = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 760
    height: 900
    visible: true
}
)";

} // namespace

//! The sheets the conversation screen presents, as the agent meets them against the stand-in: the
//! rating badge and its sheet, renaming and clearing the title from the sheet, and the note and
//! image sheets the message rows ask for. No QML warning on the way; screenshots of the sheets.
class TstConversationSheets : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    // One signed-in session for the whole class, so changes to its stores outlast the test that
    // made them and have to be undone there if they could matter later.
    std::unique_ptr<AppTest::LiveHarborSession> m_live;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    // Borrowed: it is set by loadWindow() in initTestCase() and not deleted here.
    QQuickWindow *m_window = nullptr;

    // Deletes through the event loop and not on the spot, so QML handlers or events still pending
    // for the view can finish before it goes.
    struct LaterDeleter {
        void operator()(QQuickItem *item) const { item->deleteLater(); }
    };
    using ShownItem = std::unique_ptr<QQuickItem, LaterDeleter>;

    //! The view of the conversation, loaded.
    ShownItem showLoaded(const QString &conversationId)
    {
        QQmlComponent component(m_engine.get());
        // The id is placed in a QML string literal as it is, so it must contain no quotation mark
        // or backslash. The empty URL is there because the source does not come from a file.
        component.setData("import Kestrio.Conversation\nConversationView { conversationId: \"" + conversationId.toUtf8()
                              + "\" }",
                          QUrl());
        // create() gives null when the QML does not compile or the object cannot be built. The
        // errors are logged and an empty pointer is returned, which callers have to check.
        ShownItem item(qobject_cast<QQuickItem *>(component.create()));
        if (!item) {
            qWarning() << component.errors();
            return {};
        }
        // Only the visual parent is set, which the item needs in order to be drawn. Ownership
        // stays with the returned pointer. The size is set by hand because nothing else lays the
        // view out in the window.
        item->setParentItem(m_window->contentItem());
        item->setSize(m_window->contentItem()->size());
        ConversationScreen *screen = screenOf(item.get());
        // Having a detail is not enough, as a load may still be running. The session is settled as
        // well, so late replies do not change the view under the test. A timeout yields an empty
        // pointer.
        if (!QTest::qWaitFor([&] { return screen->model()->hasDetail() && !screen->model()->isLoading(); }, patience)
            || !m_live->fixture.settle())
            return {};
        return item;
    }

    // Reads the view's "screen" property. The cast gives null when the property is missing or
    // holds another type.
    static ConversationScreen *screenOf(QQuickItem *view)
    {
        return qvariant_cast<ConversationScreen *>(view->property("screen"));
    }

    // Looks among shown items only, so a null result means that the item is either absent or
    // hidden. Tests use this to check that a badge or button is not offered.
    QQuickItem *find(const QString &name)
    {
        return AppTest::findItem(m_window->contentItem(), name, AppTest::Shown::only);
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        // The item's centre is converted to scene coordinates, which are the window's. The click
        // is a mouse event sent to the window, so it travels the same way as one made by the
        // agent.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }

    // These two are not opposites: one reads "opened", the other "visible". Both return false for
    // null, so a sheet that does not exist fails either check and cannot pass as closed.
    static bool isOpen(QObject *sheet) { return sheet && sheet->property("opened").toBool(); }
    static bool isClosed(QObject *sheet) { return sheet && !sheet->property("visible").toBool(); }

    //! The seeded conversation whose rating matches.
    const StoredConversation *rated(const std::function<bool(const QJsonObject &)> &matches)
    {
        for (const StoredConversation *conversation : m_standIn.server().conversations().conversations(harbor)) {
            if (conversation->rating && matches(*conversation->rating))
                return conversation;
        }
        return nullptr;
    }

    void saveScreenshot(const QString &file)
    {
        // Let the sheet's opening transition end before the picture.
        QTest::qWait(300);
        QVERIFY(AppTest::saveScreenshot(*m_window, file));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        // The style has to be chosen before any QML that uses the controls is loaded, because Qt
        // Quick Controls fixes it at that point.
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_live = std::make_unique<AppTest::LiveHarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_live->fixture.settle());

        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Attached before the window is loaded, so warnings from loading it are caught too and can
        // be printed when the load fails.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_window = Kestrio::Testing::loadWindow(*m_engine, sheetsWindowQml);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
    }

    void cleanupTestCase()
    {
        // The QML goes first, so nothing in it is still bound to the session while that signs out
        // and is destroyed.
        m_engine.reset();
        if (m_live->fixture.session->isAuthenticated())
            waitForTask(m_live->fixture.session->signOutAll());
        m_live.reset();
    }

    // Runs after each test, when its view has gone out of scope. Settling comes first, so warnings
    // raised by late replies are still counted against the test that caused them.
    void cleanup()
    {
        QVERIFY(m_live->fixture.settle());
        QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
    }

    void theBadgeOpensTheRatingSheet()
    {
        // Picks a comment that begins with a space on purpose: the check of the comment text below
        // then also proves that the sheet trims it.
        const StoredConversation *conversation = rated([](const QJsonObject &rating) {
            return rating.value(u"score").toInt() == 4 && rating.value(u"comment").toString().startsWith(u' ');
        });
        QVERIFY(conversation);
        const ShownItem view = showLoaded(conversation->id);
        QVERIFY(view);
        QQuickItem *badge = find(u"conversationRatingBadge"_s);
        QVERIFY(badge);
        QCOMPARE(AppTest::accessibleName(badge), u"Rated 4 out of 5. Show rating details."_s);
        QCOMPARE(find(u"ratingBadgeScore"_s)->property("text").toString(), u"4"_s);
        QVERIFY(!find(u"ratingBadgeSlash"_s));

        // Searches the object tree, not the shown items, so the sheet is found while it is still
        // closed.
        QObject *sheet = view->findChild<QObject *>(u"conversationRatingSheet"_s);
        click(badge);
        QTRY_VERIFY(isOpen(sheet));
        QQuickItem *stars = find(u"ratingStars"_s);
        QVERIFY(stars);
        QCOMPARE(AppTest::accessibleName(stars), u"4 out of 5 stars"_s);
        QCOMPARE(find(u"ratingSectionHeader"_s)->property("text").toString(), screenOf(view.get())->displayTitle());
        QCOMPARE(find(u"ratingComment"_s)->property("text").toString(),
                 u"Sorted out my refund in minutes, thank you!"_s);
        QCOMPARE(find(u"ratingSectionFooter"_s)->property("text").toString(),
                 u"Times are shown in your local time zone."_s);
        saveScreenshot(u"conversation-rating-sheet.png"_s);

        click(find(u"conversationRatingDoneButton"_s));
        QTRY_VERIFY(isClosed(sheet));
    }

    // The slash belongs to an expired rating only. A status the app has no text for appears
    // unchanged in the label, as ESCALATED does, so that the badge still says something.
    void theBadgeFollowsTheStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("slashed");
        QTest::addColumn<QString>("label");
        QTest::newRow("requested") << u"REQUESTED"_s << false << u"Rating card sent, waiting for the visitor."_s;
        QTest::newRow("expired") << u"EXPIRED"_s << true << u"Rating card expired."_s;
        QTest::newRow("unknown") << u"ESCALATED"_s << false << u"Rating status ESCALATED."_s;
    }
    void theBadgeFollowsTheStatus()
    {
        QFETCH(QString, status);
        QFETCH(bool, slashed);
        QFETCH(QString, label);
        // The seed has to contain a conversation for each status in the table, otherwise the row
        // fails at the check below.
        const StoredConversation *conversation
            = rated([&](const QJsonObject &rating) { return rating.value(u"status").toString() == status; });
        QVERIFY(conversation);
        const ShownItem view = showLoaded(conversation->id);
        QVERIFY(view);
        QQuickItem *badge = find(u"conversationRatingBadge"_s);
        QVERIFY(badge);
        QCOMPARE(AppTest::accessibleName(badge), label);
        // One comparison covers both directions: the slash must be there for the expired row and
        // must be missing for the others.
        QCOMPARE(find(u"ratingBadgeSlash"_s) != nullptr, slashed);
    }

    void aConversationWithoutRatingHasNoBadge()
    {
        for (const StoredConversation *conversation : m_standIn.server().conversations().conversations(harbor)) {
            // Long conversations are skipped. The first one that fits is tested and ends the
            // function, so the failure after the loop is reached only when the seed offers none.
            if (conversation->rating || conversation->messages.size() > 40)
                continue;
            const ShownItem view = showLoaded(conversation->id);
            QVERIFY(view);
            QVERIFY(!find(u"conversationRatingBadge"_s));
            return;
        }
        QFAIL("the seed has no conversation without rating");
    }

    // Rename…, type, Save: the stand-in stores the title, the header shows it at once; Clear
    // title then removes it.
    void renamingAndClearingFromTheSheet()
    {
        const StoredConversation *conversation
            = rated([](const QJsonObject &rating) { return rating.value(u"status").toString() == u"DISMISSED"; });
        QVERIFY(conversation);
        const QString conversationId = conversation->id;
        const QString path = u"/api/v1/inbox/conversations/"_s + conversationId + u"/title"_s;
        const ShownItem view = showLoaded(conversationId);
        QVERIFY(view);
        ConversationScreen &screen = *screenOf(view.get());
        // The title before any renaming, which here is the visitor's name. It reappears as the
        // field's placeholder and must be back after clearing.
        const QString visitorName = screen.displayTitle();
        QObject *sheet = view->findChild<QObject *>(u"renameConversationSheet"_s);

        // Emits the request directly, so the test covers the sheet and not the control that would
        // normally ask for it.
        emit screen.renameRequested();
        QTRY_VERIFY(isOpen(sheet));
        QQuickItem *field = find(u"renameConversationField"_s);
        QVERIFY(field);
        // Key presses go to whichever item has focus in the window, so typing must wait until the
        // field has it.
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(find(u"renameConversationPlaceholder"_s)->property("text").toString(), visitorName);
        QCOMPARE(AppTest::accessibleName(field), u"Title"_s);
        // With nothing typed there is nothing to save, and without a title there is nothing to
        // clear, so one button is disabled and the other is not shown.
        QVERIFY(!find(u"renameConversationSaveButton"_s)->isEnabled());
        QVERIFY(!find(u"renameConversationClearButton"_s));
        // The byte array yields just the 13 characters of the text, matching the "13/60" checked
        // below. Looping over a plain string literal would also type its terminating zero.
        for (const char key : QByteArrayLiteral("Billing issue"))
            QTest::keyClick(m_window, key);
        QCOMPARE(find(u"renameConversationCounter"_s)->property("text").toString(), u"13/60"_s);
        QVERIFY(find(u"renameConversationSaveButton"_s)->isEnabled());
        saveScreenshot(u"conversation-rename-sheet.png"_s);

        click(find(u"renameConversationSaveButton"_s));
        QTRY_VERIFY(isClosed(sheet));
        // Compared without waiting: once the sheet has closed, the new title must already be in
        // place.
        QCOMPARE(screen.displayTitle(), u"Billing issue"_s);
        QCOMPARE(find(u"noticeText"_s)->property("text").toString(), u"Title updated."_s);
        // Looks at the last request to the title path and compares the whole object, so any
        // additional field in the body would fail too.
        QCOMPARE(QJsonDocument::fromJson(m_standIn.server().requests().entries(path).constLast().body).object(),
                 (QJsonObject{{u"title"_s, u"Billing issue"_s}}));

        emit screen.renameRequested();
        QTRY_VERIFY(isOpen(sheet));
        QCOMPARE(find(u"renameConversationField"_s)->property("text").toString(), u"Billing issue"_s);
        click(find(u"renameConversationClearButton"_s));
        QTRY_VERIFY(isClosed(sheet));
        // Clearing sends an explicit JSON null. An empty string or a body without the key would
        // not match.
        QCOMPARE(QJsonDocument::fromJson(m_standIn.server().requests().entries(path).constLast().body).object(),
                 (QJsonObject{{u"title"_s, QJsonValue::Null}}));
        QCOMPARE(screen.displayTitle(), visitorName);
        QCOMPARE(find(u"noticeText"_s)->property("text").toString(), u"Title cleared. Showing the visitor's name."_s);
        // The local title store is shared by the whole class, so the entry for this conversation
        // is removed to keep it from affecting later tests.
        m_live->fixture.titles.clearOverrides({conversationId});
    }

    void theRowsOpenTheImageSheet()
    {
        // A short conversation with an image attachment.
        const StoredConversation *conversation = nullptr;
        QString imageMessage;
        Quorvel::Attachment image;
        for (const StoredConversation *candidate : m_standIn.server().conversations().conversations(harbor)) {
            if (candidate->messages.size() > 40)
                continue;
            for (const QJsonObject &message : candidate->messages) {
                // Only the first attachment of a message is considered. A message without
                // attachments yields an empty object, whose empty type does not match. The inner
                // loop runs on after a match, so the last fitting message of the conversation
                // supplies the image.
                const QJsonObject first = message.value(u"attachments").toArray().first().toObject();
                if (first.value(u"mimeType").toString().startsWith(u"image/")) {
                    conversation = candidate;
                    imageMessage = message.value(u"id").toString();
                    image.name = first.value(u"name").toString();
                    image.url = first.value(u"url").toString();
                    image.mimeType = first.value(u"mimeType").toString();
                }
            }
            if (conversation)
                break;
        }
        if (!conversation)
            QFAIL("The seed has no short conversation with an image");
        const ShownItem view = showLoaded(conversation->id);
        QVERIFY(view);
        ConversationScreen *shown = screenOf(view.get());
        QVERIFY(shown);
        ConversationScreen &screen = *shown;

        QObject *viewer = view->findChild<QObject *>(u"imageViewer"_s);
        // Opens the image through the display object with a piece made from the seeded attachment,
        // so the test does not depend on where the row lies in the list.
        screen.display()->openImage(MessageAttachmentPiece::of(image));
        QTRY_VERIFY(isOpen(viewer));
        QCOMPARE(find(u"imageViewerTitle"_s)->property("text").toString(), image.name);
        click(find(u"imageViewerDone"_s));
        QTRY_VERIFY(isClosed(viewer));
        // Closing must also empty the viewer's name, so nothing of the last image is left for the
        // next opening.
        QCOMPARE(viewer->property("name").toString(), QString());
    }

    // The note editor opens only for a message whose flag the server knows, starts on its note,
    // and a saved note shows on the message at once.
    void theNoteEditorOpensOnlyForAFlag()
    {
        // The seed's conversation of flags with and without notes.
        const ShownItem view = showLoaded(u"c-harbor-0002"_s);
        QVERIFY(view);
        Kestrio::ConversationFlags &flags = *screenOf(view.get())->flags();
        // Needs a flag whose note is more than spaces, because the editor is expected to start
        // with visible text.
        QString noted;
        for (const Quorvel::SavedMessage &flag : flags.flagsByMessageId()) {
            if (flag.note && !flag.note->trimmed().isEmpty())
                noted = flag.messageId;
        }
        QVERIFY(!noted.isEmpty());
        // A loaded message without a flag, for the case in which the editor must stay shut.
        QString unflagged;
        for (const Quorvel::Message &message : screenOf(view.get())->model()->messages()) {
            if (!flags.flaggedMessageIds().contains(message.id))
                unflagged = message.id;
        }
        QVERIFY(!unflagged.isEmpty());

        QObject *editor = view->findChild<QObject *>(u"savedNoteEditor"_s);
        QVERIFY(editor);
        // The refused request comes first, while the editor has never been open. It must be
        // neither open nor on its way to opening, hence the check of "visible" too.
        flags.requestNote(unflagged);
        QVERIFY(!isOpen(editor) && !editor->property("visible").toBool());
        flags.requestNote(noted);
        QTRY_VERIFY(isOpen(editor));
        QObject *field = find(u"noteTextEditor"_s);
        QCOMPARE(field->property("text").toString(), flags.flagsByMessageId().value(noted).note.value_or(QString()));
        // Saving is offered only once the text differs from the stored note, so the button starts
        // out disabled and is waited for after the change.
        QVERIFY(!find(u"saveNoteButton"_s)->property("enabled").toBool());
        field->setProperty("text", u"Ring the depot first"_s);
        QTRY_VERIFY(find(u"saveNoteButton"_s)->property("enabled").toBool());
        click(find(u"saveNoteButton"_s));
        QTRY_VERIFY(isClosed(editor));
        // Read from the flags object as soon as the editor has closed, without a reload, since the
        // new note must show on the message at once.
        QCOMPARE(flags.flagNote(noted), u"Ring the depot first"_s);
    }
};

// Enters the class under its name, as the registration in the screen tests does, with the moc
// include again needed for a Q_OBJECT class in a .cpp file.
static const Kestrio::Testing::Registration<TstConversationSheets> registeredConversationSheets{"ConversationSheets"};
#include "tst_ConversationSheets.moc"
