#include "Attachments/SampleImages.h"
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

#include "UploadRoutes.h"

#include "Attachments/AttachmentTray.h"
#include "Conversation/ConversationScreen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::AttachmentTray;
using Kestrio::ConversationScreen;
using Kestrio::Testing::waitForTask;

namespace {

//! A clipboard of one PNG, optionally with a caption.
QMimeData *pngClipboard(const QString &caption = {})
{
    // Created without a parent because QClipboard::setMimeData takes ownership. Each paste
    // therefore needs a new object; one already handed over must not be used again.
    auto *mime = new QMimeData;
    mime->setData(u"image/png"_s, SampleImages::encoded(SampleImages::picture(40, 30), "png"));
    if (!caption.isEmpty())
        mime->setText(caption);
    return mime;
}

} // namespace

// The composer's paste and emoji against the stand-in, in the program's window: images pasted with
// the keys or the field's menu go up as "pasted-…" files and insert no text, a paste with text
// pastes the text, the send keys still work beside the paste filter, and the emoji picker appends
// what is clicked.
class TstComposerPasteEndToEnd : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::LiveHarborSession> m_live;

    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        return AppTest::findItem(item, name, AppTest::Shown::only);
    }
    static void type(QQuickWindow *window, const QString &text)
    {
        // Sends one key click per character. toLatin1 gives 0 for a character outside Latin-1, so
        // this can't type an emoji, for instance.
        for (const QChar character : text)
            QTest::keyClick(window, character.toLatin1());
    }
    //! The names of the files the stand-in stored, sorted.
    QStringList storedNames()
    {
        QStringList names;
        for (const auto &file : m_standIn.server().uploads().storedFiles())
            names.append(file.fileName);
        // Uploads may finish in either order; sorting makes the first and last name predictable
        // for the caller.
        names.sort();
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_standIn.start());
    }

    void cleanupTestCase()
    {
        // The clipboard belongs to the whole program, so the last pasted image would otherwise
        // stay there for later tests.
        QGuiApplication::clipboard()->clear();
        if (m_live)
            waitForTask(m_live->fixture.session->signOutAll());
        m_live.reset();
    }

    void pasteAndEmojiInTheComposer()
    {
        m_live = std::make_unique<AppTest::LiveHarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_live->fixture.settle());

        QQmlApplicationEngine engine;
        // Declared after the engine it watches, so it is destroyed before it. It is set up before
        // the window loads, so that warnings from loading are collected too and can explain a
        // missing window.
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY2(window, qPrintable(guard.warnings().join(u'\n')));
        const AppTest::OpenedConversation opened = AppTest::openConversation(*window, showcase);
        QQuickItem *view = opened.view;
        ConversationScreen *screen = opened.screen;
        if (!screen)
            QFAIL("the conversation did not open");
        AttachmentTray *tray = screen->attachments();
        QQuickItem *field = findIn(view, u"replyTextField"_s);
        if (!tray || !field)
            QFAIL("no tray or no text field");
        // Key clicks go to the window and from there to the item with active focus, so the field
        // must have it before anything is typed.
        Kestrio::Testing::clickItem(window, field);
        QTRY_VERIFY(field->hasActiveFocus());
        type(window, u"Hi"_s);

        // An image alone: no text, a tray item that goes up as "pasted-…-1.png", then "-2".
        QGuiApplication::clipboard()->setMimeData(pngClipboard());
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(screen->composer()->draft(), u"Hi"_s);
        QCOMPARE(tray->count(), 1);
        QGuiApplication::clipboard()->setMimeData(pngClipboard());
        // Shift+Insert is the other paste shortcut and must take the same path as Ctrl+V. Its
        // image is the second in the tray and gets number 2.
        QTest::keyClick(window, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(tray->count(), 2);
        QVERIFY(QTest::qWaitFor([&] { return storedNames().size() == 2; }, patience));
        // Eight digits of date, six of time and the number of the paste, as in
        // "pasted-20261214-093015-1.png". The time is the real one here, so only its form can be
        // checked.
        const QRegularExpression pasted(u"^pasted-\\d{8}-\\d{6}-([12])\\.png$"_s);
        for (const QString &name : storedNames())
            QVERIFY2(pasted.match(name).hasMatch(), qPrintable(name));
        // Holds whether or not both pastes fall in the same second: with equal times the number
        // decides the sort order, otherwise the earlier time comes first.
        QVERIFY(storedNames().first().endsWith(u"-1.png"_s) && storedNames().last().endsWith(u"-2.png"_s));

        // With text beside it, the text is pasted and nothing is attached.
        QGuiApplication::clipboard()->setMimeData(pngClipboard(u" there"_s));
        // The caption starts with a space, so pasting it after "Hi" gives "Hi there". The tray
        // stays at 2 although the clipboard also holds a PNG.
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(screen->composer()->draft(), u"Hi there"_s);
        QCOMPARE(tray->count(), 2);

        // The field's menu pastes the same way.
        QGuiApplication::clipboard()->setMimeData(pngClipboard());
        Kestrio::Testing::clickItem(window, field, Qt::RightButton);
        QQuickItem *paste = nullptr;
        // The lambda assigns the item it finds, so paste is set once the wait succeeds and can be
        // used below.
        QVERIFY(QTest::qWaitFor([&] { return (paste = findIn(window->contentItem(), u"composerPasteMenuItem"_s)); },
                                patience));
        QObject *menu = window->findChild<QObject *>(u"composerFieldMenu"_s);
        // A popup is not a QQuickItem, so it is looked up as a plain object. Its opened property
        // turns true when the opening has finished; a click before that could miss an entry still
        // moving into place.
        QVERIFY(menu && QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, patience));
        QVERIFY(paste->isEnabled());
        Kestrio::Testing::clickItem(window, paste);
        QTRY_COMPARE(tray->count(), 3);
        QCOMPARE(screen->composer()->draft(), u"Hi there"_s);

        // Beside the filter, Shift+Return breaks the line and keypad Enter sends once all are up.
        field->forceActiveFocus();
        // The field gets the focus back first, since the click on the menu may have left it
        // elsewhere. The line break is part of the draft, which shows that Shift+Return did not
        // send.
        QTest::keyClick(window, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(screen->composer()->draft(), u"Hi there\n"_s);
        QVERIFY(QTest::qWaitFor([&] { return !tray->hasUnreadyItems(); }, patience));
        // Qt tells the keypad's Key_Enter from the main Key_Return, so this covers a key the line
        // break above does not.
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
        // An empty tray together with an empty draft is the sign that the message was sent. The
        // emoji check below relies on it, as it expects the draft to hold the emoji alone.
        QVERIFY(QTest::qWaitFor([&] { return tray->count() == 0 && screen->composer()->draft().isEmpty(); }, patience));

        // The emoji picker: search, the grid without tabs, a click appends and closes.
        QQuickItem *emojiButton = findIn(view, u"emojiPickerButton"_s);
        QVERIFY(emojiButton);
        Kestrio::Testing::clickItem(window, emojiButton);
        QObject *picker = window->findChild<QObject *>(u"emojiPicker"_s);
        QVERIFY(picker && QTest::qWaitFor([picker] { return picker->property("opened").toBool(); }, patience));
        QCOMPARE(AppTest::findItems(window->contentItem(), u"emojiCategoryButton"_s, AppTest::Shown::only).size(), 5);
        // Both counts are exact and take in shown items, so a change to the picker's categories or
        // its emoji has to be matched here. The cells are polled for, as they may appear after the
        // popup reports itself open.
        QTRY_COMPARE(AppTest::findItems(window->contentItem(), u"emojiPickerCell"_s, AppTest::Shown::only).size(), 97);
        QVERIFY(AppTest::saveScreenshot(*window, u"emoji-picker.png"_s));
        QQuickItem *search = findIn(window->contentItem(), u"emojiSearchField"_s);
        // The search field must have the focus as soon as the picker opens; the typing that
        // follows depends on it, as nothing clicks the field.
        QVERIFY(search && search->hasActiveFocus());
        // The spaces around the word and the capitals are deliberate: the search must still find
        // its five emoji.
        type(window, u"  SMILE "_s);
        QTRY_COMPARE(AppTest::findItems(window->contentItem(), u"emojiPickerCell"_s, AppTest::Shown::only).size(), 5);
        QVERIFY(AppTest::findItems(window->contentItem(), u"emojiCategoryButton"_s, AppTest::Shown::only).isEmpty());
        QVERIFY(AppTest::saveScreenshot(*window, u"emoji-picker-search.png"_s));
        QQuickItem *first
            = AppTest::findItems(window->contentItem(), u"emojiPickerCell"_s, AppTest::Shown::only).first();
        QCOMPARE(first->property("text").toString(), u"😀"_s);
        Kestrio::Testing::clickItem(window, first);
        QCOMPARE(screen->composer()->draft(), u"😀"_s);
        // Waits for visible, not opened, to turn false, so the picker is really gone and not just
        // on its way out.
        QTRY_VERIFY(!picker->property("visible").toBool());

        // Checked last so that it covers warnings raised by any of the steps above, not just by
        // loading the window.
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstComposerPasteEndToEnd> registeredComposerPasteEndToEnd{
    "ComposerPasteEndToEnd"};
#include "tst_ComposerPasteEndToEnd.moc"
