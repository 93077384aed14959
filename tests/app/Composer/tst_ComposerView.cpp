/*
 * Loads the composer's QML once into a window, drives it with key, mouse and input-method events,
 * and reads the outcome from the ComposerModel and from a counter of send requests on the window.
 * No reply is posted: a test plays the part of the send by setting the sending flag and removing
 * the sent text itself. Since the tests share one window, init() resets the sending flag, the
 * counter and the draft. A test that changes the note mode, attachment readiness, size or theme
 * puts it back itself.
 */
#include "AccessibleName.h"
#include "FindItem.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "TestRegistry.h"

#include "Composer/ComposerModel.h"
#include "Controls/CommandCenter.h"
#include "Controls/Theme.h"
#include "Shell/QuickStyle.h"

#include "KestrioQmlModules.h"
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The composer over its model in a window, with the menu's Send Reply shortcut.
const QByteArray composerWindowQml = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Composer
import Kestrio.Controls

ApplicationWindow {
    id: window

    readonly property ComposerModel model: composerModel
    property int sends: 0

    width: 640
    height: 480
    visible: true

    Shortcut {
        sequence: "Ctrl+Return"
        onActivated: CommandCenter.sendReply()
    }

    ComposerModel {
        id: composerModel

        onSendRequested: window.sends += 1
    }

    ComposerView {
        objectName: "composer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        composer: composerModel
    }
}
)";

} // namespace

// The send road of the composer: the button, Return and the menu each send once; Shift or Alt with
// Return breaks the line; a "/" shortcut being typed, an empty draft or a running send stop Return,
// and an attachment not ready stops it with a word. Tab leaves the text; an emoji goes to the caret.
// The chips above it show their titles where both fit, their symbols alone otherwise (screenshots of
// the composer, light and dark).
class TstComposerView : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;

    // Searches by objectName and gives null when nothing has that name. Hidden items are found as
    // well, so a test of visibility has to ask the item.
    QQuickItem *find(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }
    QQuickItem *field() const { return find(u"replyTextField"_s); }
    // Counts the model's sendRequested signals, which the window's QML adds up. A key press
    // handled twice would therefore show as 2.
    int sends() const { return m_window->property("sends").toInt(); }
    Kestrio::ComposerModel &model() const { return *m_window->property("model").value<Kestrio::ComposerModel *>(); }
    QString draft() const { return model().draft(); }

    // Sets the text through the model, then leaves the field as if the agent had just typed it:
    // focused, with the caret at the end. Focus matters because key events sent to the window go
    // to the focused item, and the caret is placed last because new text can move it.
    void setDraft(const QString &text)
    {
        model().setDraft(text);
        field()->forceActiveFocus();
        field()->setProperty("cursorPosition", text.size());
    }

    // Clicks the item's centre, mapped to the scene because the window's mouse events use its
    // coordinates. If the item is missing, the check fails the test but returns from this helper
    // only.
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        // Switches the standard paths to Qt's test locations before the fixture is made, so that
        // nothing set up later finds the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        // Qt Quick Controls settles on a style when its QML is first loaded, so the choice has to
        // come before the engine loads the window.
        Kestrio::chooseQuickStyle();
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Attached before the window is loaded, so that warnings from the loading itself are
        // caught and can be printed if no window comes up.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_window = Kestrio::Testing::loadWindow(*m_engine, composerWindowQml);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
        // As the conversation screen starts it: the menu's commands reach it from now on.
        model().start();
        // The tests use these items without a null check. Looking them up once here turns a
        // renamed item into a clear failure.
        for (const QString &name : {u"composerBox"_s, u"replyTextField"_s, u"sendButton"_s, u"internalNoteToggle"_s})
            QVERIFY2(find(name), qPrintable(name));
    }

    void theTextFieldIsNamedForItsMode()
    {
        QCOMPARE(AppTest::accessibleName(field()), u"Write a reply…"_s);
        model().setInternalNote(true);
        QCOMPARE(AppTest::accessibleName(field()), u"Write an internal note…"_s);
        model().setInternalNote(false);
    }

    void init()
    {
        model().setSending(false);
        m_window->setProperty("sends", 0);
        // Going through the helper also gives the focus back to the text, which a click in the
        // test before may have taken.
        setDraft({});
    }

    // A failing QML binding only logs a warning and lets the test pass, so the warnings are made a
    // failure here.
    void cleanup() { QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n'))); }

    void cleanupTestCase()
    {
        // The engine goes first, so that its QML objects are gone before the session they may use.
        m_engine.reset();
        m_fixture.reset();
    }

    void typedTextReachesTheDraft()
    {
        field()->forceActiveFocus();
        // Goes the opposite way to setDraft(): the keys reach the field, and the field has to pass
        // its text on to the model.
        for (const char character : QByteArrayLiteral("Hello"))
            QTest::keyClick(m_window, character);
        QCOMPARE(draft(), u"Hello"_s);
        QVERIFY(find(u"sendButton"_s)->isEnabled());
    }

    void eachWayOfSendingSendsOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("button") << u"button"_s;
        QTest::newRow("Return") << u"Return"_s;
        QTest::newRow("keypad Enter") << u"Enter"_s;
        QTest::newRow("menu") << u"menu"_s;
    }
    void eachWayOfSendingSendsOnce()
    {
        QFETCH(QString, way);
        setDraft(u"Thanks for waiting"_s);
        if (way == u"button") {
            click(u"sendButton"_s);
            // The button takes the focus from the text; the keys leave it there.
            QVERIFY(!field()->hasActiveFocus());
        } else if (way == u"Return") {
            QTest::keyClick(m_window, Qt::Key_Return);
        } else if (way == u"Enter") {
            // The keypad's Enter has a key code of its own and carries the keypad modifier, so a
            // handler that knows only Return would miss it.
            QTest::keyClick(m_window, Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            // Ctrl+Return fires the window's Shortcut, which calls CommandCenter.sendReply(). That
            // reaches this composer because its model was started in initTestCase(). A count of 1
            // also shows that the field does not send for the same key press.
            QTest::keyClick(m_window, Qt::Key_Return, Qt::ControlModifier);
        }
        QCOMPARE(sends(), 1);
        // Sending leaves the text to the send, which takes what went out once the reply is posted.
        QCOMPARE(draft(), u"Thanks for waiting"_s);
    }

    void nothingIsSentWhenThereIsNothingToSend_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sending");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The button is held back only when nothing can be sent; a shortcut stops the keys alone.
        QTest::addColumn<bool>("buttonEnabled");
        // Flags made without a value hold no modifier, so these rows press plain Return. The
        // control rows take the menu's road instead and must be stopped as well.
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers control = Qt::ControlModifier;
        QTest::newRow("empty") << QString() << false << none << false;
        // Text made only of blanks and line breaks counts as empty, for the button as well as for
        // the keys.
        QTest::newRow("blanks") << u"  \n "_s << false << none << false;
        // The slash follows a blank and the caret stands right after "th", so Return belongs to
        // the shortcut. The button stays enabled, since the text itself could be sent.
        QTest::newRow("shortcut being typed") << u"Hi /th"_s << false << none << true;
        QTest::newRow("lone slash") << u"/"_s << false << none << true;
        QTest::newRow("menu while a shortcut is typed") << u"Hi /th"_s << false << control << true;
        // Here the text is fine and the running send alone disables the button and stops Return.
        QTest::newRow("while sending") << u"Hello"_s << true << none << false;
        QTest::newRow("menu while sending") << u"Hello"_s << true << control << false;
    }
    void nothingIsSentWhenThereIsNothingToSend()
    {
        QFETCH(QString, text);
        QFETCH(bool, sending);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, buttonEnabled);
        model().setSending(sending);
        setDraft(text);
        QCOMPARE(find(u"sendButton"_s)->isEnabled(), buttonEnabled);
        QTest::keyClick(m_window, Qt::Key_Return, modifiers);
        QCOMPARE(sends(), 0);
        // Return is swallowed: no line break either.
        QCOMPARE(draft(), text);
    }

    void aSlashAfterALetterIsNoShortcut()
    {
        // In "Hi /th" the slash follows a blank and in "/" it opens the text; both hold Return
        // back. Here it follows the "d" of "and", so Return sends as usual.
        setDraft(u"and/or"_s);
        QTest::keyClick(m_window, Qt::Key_Return);
        QCOMPARE(sends(), 1);
    }

    void shiftOrAltWithReturnBreaksTheLineAtTheCaret_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    void shiftOrAltWithReturnBreaksTheLineAtTheCaret()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        setDraft(u"Hello there"_s);
        // Position 5 lies between "Hello" and the blank. A line break added at the end of the text
        // instead would give "Hello there\n" and fail.
        field()->setProperty("cursorPosition", 5);
        QTest::keyClick(m_window, Qt::Key_Return, modifiers);
        QCOMPARE(draft(), u"Hello\n there"_s);
        // A selection is replaced by the line break.
        QVERIFY(QMetaObject::invokeMethod(field(), "select", Q_ARG(int, 0), Q_ARG(int, 5)));
        QTest::keyClick(m_window, Qt::Key_Return, modifiers);
        // The selection from 0 to 5 covers "Hello" but not the break after it. Replacing those
        // five characters with a new break leaves two in a row before " there".
        QCOMPARE(draft(), u"\n\n there"_s);
        QCOMPARE(sends(), 0);
    }

    void returnDuringACompositionStaysWithTheInputMethod()
    {
        setDraft(u"Hello "_s);
        // "ni" is text still being composed: the field shows it, but it is not yet part of the
        // document.
        QInputMethodEvent composing(u"ni"_s, {});
        QCoreApplication::sendEvent(field(), &composing);
        // Makes sure that a composition is really under way; otherwise the Return below would test
        // the ordinary send.
        QVERIFY(field()->property("inputMethodComposing").toBool());
        QTest::keyClick(m_window, Qt::Key_Return);
        QCOMPARE(sends(), 0);
        // An event without composing text ends the composition, and its commit string enters the
        // document. Neither this nor the Return before it may send.
        QInputMethodEvent commit;
        commit.setCommitString(u"你"_s);
        QCoreApplication::sendEvent(field(), &commit);
        QVERIFY(draft().endsWith(u"你"_s));
        QCOMPARE(sends(), 0);
    }

    void typingWhileASendCompletesKeepsTheCaret()
    {
        setDraft(u"Sent text"_s);
        model().setSending(true);
        // Shift+Return still breaks the line during a send, while plain Return would be swallowed.
        // The agent can thus go on writing below the text that is being sent.
        QTest::keyClick(m_window, Qt::Key_Return, Qt::ShiftModifier);
        for (const char character : {'M', 'o', 'r', 'e'})
            QTest::keyClick(m_window, character);
        QCOMPARE(draft(), u"Sent text\nMore"_s);
        // "Sent text\nMore" has 14 characters, so the caret goes to 12, between "Mo" and "re". The
        // composition then starts at that place.
        field()->setProperty("cursorPosition", draft().size() - 2);
        QInputMethodEvent composing(u"ni"_s, {});
        QCoreApplication::sendEvent(field(), &composing);

        // Plays the end of a send: the sent text leaves the draft first, then the sending flag is
        // cleared.
        model().removeSentText(u"Sent text"_s);
        model().setSending(false);
        QCOMPARE(field()->property("text").toString(), u"More"_s);
        // The nine sent characters and the line break after them are gone, so the caret moves from
        // 12 to 2 and still stands between "Mo" and "re".
        QCOMPARE(field()->property("cursorPosition").toInt(), 2);
        // The composition has to survive the change of text. If it were dropped or moved, the
        // commit below could not give "Mo你re".
        QVERIFY(field()->property("inputMethodComposing").toBool());
        QInputMethodEvent commit;
        commit.setCommitString(u"你"_s);
        QCoreApplication::sendEvent(field(), &commit);
        QCOMPARE(draft(), u"Mo你re"_s);
    }

    // Tab moves on and Shift+Tab back, as in any one-purpose text field; neither types a tab, nor
    // ends the "/" suggestions.
    void tabMovesTheFocusOnAndBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a reply") << u"Hello"_s;
        QTest::newRow("a shortcut being typed") << u"Hi /th"_s;
    }
    void tabMovesTheFocusOnAndBack()
    {
        QFETCH(QString, text);
        setDraft(text);
        QTest::keyClick(m_window, Qt::Key_Tab);
        QVERIFY(!field()->hasActiveFocus());
        // The focus has to land on another item; a field that merely lost it would leave keyboard
        // users nowhere.
        QVERIFY(m_window->activeFocusItem());
        // Shift+Tab reaches Qt as the key Backtab with Shift held. The first press returns to the
        // text, the second goes on to the item before it, so the field traps the focus in neither
        // direction.
        QTest::keyClick(m_window, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(field()->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!field()->hasActiveFocus());
        QCOMPARE(draft(), text);
    }

    // An emoji goes where the caret stands, and the agent writes on there.
    void aPickedEmojiGoesToTheCaret_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Equal start and end select nothing and only place the caret. At 5 the emoji must land
        // between "Hello" and " there".
        QTest::newRow("caret in the middle") << 5 << 5 << u"Hello"_s << u" there"_s;
        QTest::newRow("caret at the start") << 0 << 0 << QString() << u"Hello there"_s;
    }
    void aPickedEmojiGoesToTheCaret()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, before);
        QFETCH(QString, after);
        setDraft(u"Hello there"_s);
        QVERIFY(QMetaObject::invokeMethod(field(), "select", Q_ARG(int, start), Q_ARG(int, end)));
        click(u"emojiPickerButton"_s);
        auto *picker = m_window->findChild<QObject *>(u"emojiPicker"_s);
        QVERIFY(picker);
        // The popup opens over several frames, so the test waits until it is fully open before it
        // looks for a cell.
        QTRY_VERIFY(picker->property("opened").toBool());
        QQuickItem *cell = nullptr;
        QTRY_VERIFY((cell = AppTest::findItem(m_window->contentItem(), u"emojiPickerCell"_s, AppTest::Shown::only)));
        // Takes whichever shown cell was found first and reads its emoji, so the test does not
        // depend on the picker's order.
        const QString emoji = cell->property("text").toString();
        QTest::mouseClick(m_window, Qt::LeftButton, {}, cell->mapToScene(cell->boundingRect().center()).toPoint());
        QCOMPARE(draft(), before + emoji + after);
        QTRY_VERIFY(!picker->property("visible").toBool());
        // The focus comes back as the popup closes, which takes time, so this is awaited as well.
        QTRY_VERIFY(field()->hasActiveFocus());
        // Both sides count UTF-16 units. An emoji that takes two of them, picked at position 5,
        // leaves the caret at 7.
        QCOMPARE(field()->property("cursorPosition").toInt(), before.size() + emoji.size());
    }

    // Return that cannot send because an attachment is not ready says why, once per press.
    void returnHeldBackByAnAttachmentSaysWhy()
    {
        QSignalSpy notices(&model(), &Kestrio::ComposerModel::noticeRaised);
        // The second flag is the one that holds the send back: with it set Return raises the
        // notice, with it cleared further down Return sends.
        model().setAttachmentReadiness(true, true);
        setDraft(u"Here is the invoice"_s);
        QTest::keyClick(m_window, Qt::Key_Return);
        QCOMPARE(sends(), 0);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(),
                 u"The reply can go once every attachment is ready. Remove any that failed."_s);
        // Nothing to say while a shortcut takes Return, or once the attachment is ready.
        setDraft(u"Hi /th"_s);
        QTest::keyClick(m_window, Qt::Key_Return);
        model().setAttachmentReadiness(true, false);
        setDraft(u"Here is the invoice"_s);
        QTest::keyClick(m_window, Qt::Key_Return);
        QCOMPARE(sends(), 1);
        // Still the one notice from the first press. The press during the shortcut and the one
        // that sent added none, and the single send above shows that the shortcut press did not
        // send either.
        QCOMPARE(notices.size(), 1);
        // init() leaves the readiness alone, so it is put back here for the tests that follow.
        model().setAttachmentReadiness(false, false);
    }

    void theMenusReplyPutsTheCursorInTheText()
    {
        // The focus is taken away first, so that the check after reply() cannot pass on the focus
        // that init() gave.
        field()->setFocus(false);
        QVERIFY(!field()->hasActiveFocus());
        Kestrio::CommandCenter::shared().reply();
        QVERIFY(field()->hasActiveFocus());
    }

    void theNoteSwitchChangesTheMode()
    {
        QVERIFY(!find(u"internalNoteBadge"_s)->isVisible());
        click(u"internalNoteToggle"_s);
        QVERIFY(model().isInternalNote());
        QVERIFY(find(u"internalNoteBadge"_s)->isVisible());
        QCOMPARE(field()->property("placeholderText").toString(), u"Write an internal note…"_s);
        click(u"internalNoteToggle"_s);
        QVERIFY(!model().isInternalNote());
    }

    void aShortWindowPutsEverythingInOneRow()
    {
        // Compares the top of the button with the bottom edge of the text in scene coordinates,
        // since the two may have different parents. True means two rows, false means one.
        const auto sendIsBelowTheText = [this] {
            return find(u"sendButton"_s)->mapToScene({0, 0}).y() >= field()->mapToScene({0, field()->height()}).y();
        };
        model().setInternalNote(true);
        QVERIFY(sendIsBelowTheText());
        QVERIFY(find(u"internalNoteBadge"_s)->isVisible());
        // A height of 299 is short enough for the single row, which also drops the note badge. The
        // 0 set afterwards brings the two rows back, so it does not count as a very short window.
        model().setAvailableHeight(299.0);
        QTRY_VERIFY(!sendIsBelowTheText());
        QVERIFY(!find(u"internalNoteBadge"_s)->isVisible());
        model().setAvailableHeight(0.0);
        model().setInternalNote(false);
        QTRY_VERIFY(sendIsBelowTheText());
    }

    void theChipsShowTheirTitlesWhereBothFit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("titles");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("wide") << 640 << false << true << u"composer.png"_s;
        QTest::newRow("wide, dark") << 640 << true << true << u"composer-dark.png"_s;
        // An empty file name means that no screenshot is taken for this row.
        QTest::newRow("narrow") << 220 << false << false << QString();
    }

    void theChipsShowTheirTitlesWhereBothFit()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(bool, titles);
        QFETCH(QString, screenshot);
        Kestrio::Theme::shared().setDark(dark);
        // The window takes the controls' new palette in an event of its own.
        const auto *palette = m_window->property("palette").value<QObject *>();
        // A screenshot taken before the window has the new palette could mix light and dark
        // colours, so the test waits for the two to agree.
        QTRY_COMPARE(palette->property("window").value<QColor>(), QGuiApplication::palette().color(QPalette::Window));
        m_window->setWidth(width);
        model().setInternalNote(true);
        setDraft(u"The replacement pole ships today."_s);

        for (const QString &name : {u"internalNoteToggle"_s, u"quickRepliesButton"_s}) {
            // Both chips must give the same answer: the titles show together at 640 and are both
            // hidden at 220, never one alone. The layout follows the width later, hence the wait.
            QTRY_COMPARE(find(name)->property("showsTitle").toBool(), titles);
            // The title stays the chip's spoken name when only its symbol shows.
            QCOMPARE(AppTest::accessibleName(find(name)), find(name)->property("text").toString());
        }
        if (!screenshot.isEmpty())
            QVERIFY(AppTest::saveScreenshot(*m_window, screenshot));

        // The window and the theme are shared with the other tests and init() does not reset these
        // values.
        model().setInternalNote(false);
        m_window->setWidth(640);
        Kestrio::Theme::shared().setDark(false);
    }
};

static const Kestrio::Testing::Registration<TstComposerView> registeredComposerView{"ComposerView"};
#include "tst_ComposerView.moc"
