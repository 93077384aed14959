#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"

#include "Inbox/InboxScreenModel.h"

#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;

// "Flagged" and "Team stats" in the program's window: the inbox's star opens the list, a row opens
// its conversation at the flagged message once the sheet has gone (again when it is the one
// selected), the note editor opens over the list, and Settings leads to the team report. The
// screens load without a QML warning and are pictured for a person to look at.
class TstFlaggedInWindow : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;

    static bool isShown(QObject *popup) { return popup && popup->property("opened").toBool(); }

    //! The row of the list at that place, once the list has made it.
    static QQuickItem *rowAt(QQuickItem *list, int index)
    {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        return row;
    }

    static QQuickItem *openFlagged(QQuickWindow *window)
    {
        Kestrio::Testing::clickItem(window, AppTest::findItem(window->contentItem(), u"savedMessagesButton"_s));
        QQuickItem *list = nullptr;
        const bool listed = QTest::qWaitFor(
            [&] {
                auto *sheet = window->findChild<QObject *>(u"savedMessagesScreen"_s);
                list = sheet ? sheet->findChild<QQuickItem *>(u"savedMessagesList"_s) : nullptr;
                return isShown(sheet) && list && list->isVisible() && list->property("count").toInt() > 0
                    && rowAt(list, 0);
            },
            patience);
        return listed ? list : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_standIn.start());
    }

    void aRowOpensItsConversationAtTheMessage()
    {
        AppTest::LiveHarborSession live(m_network, m_standIn.baseUrl());
        QVERIFY(live.fixture.settle());
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY2(window, qPrintable(guard.warnings().join(u'\n')));
        QQuickItem *inboxView = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (inboxView = AppTest::findItem(window->contentItem(), u"inboxView"_s)) != nullptr; },
            patience));
        auto *screen = inboxView->property("screen").value<Kestrio::InboxScreenModel *>();
        QVERIFY(screen);

        QQuickItem *list = openFlagged(window);
        QVERIFY(list);
        QVERIFY(AppTest::saveScreenshot(*window, u"flagged.png"_s));
        QQuickItem *row = rowAt(list, 0);
        const QString conversationId = row->property("conversationId").toString();
        const QString messageId = row->property("messageId").toString();
        QVERIFY(!conversationId.isEmpty() && !messageId.isEmpty());

        Kestrio::Testing::clickItem(window, row);
        QVERIFY(QTest::qWaitFor([&] { return screen->selectedConversationIdText() == conversationId; }, patience));
        QVERIFY(!isShown(window->findChild<QObject *>(u"savedMessagesScreen"_s)));
        QCOMPARE(screen->selectedFocusMessageId(), messageId);
        QQuickItem *conversation = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                conversation = AppTest::findItem(window->contentItem(), u"conversationScreen"_s, AppTest::Shown::only);
                return conversation && conversation->property("focusMessageId").toString() == messageId;
            },
            patience));

        // The same row again, with another conversation opened over it: a new screen at the message,
        // nothing over it.
        screen->openOver(u"c-harbor-0003"_s);
        const int serial = screen->selectedRouteSerial();
        list = openFlagged(window);
        QVERIFY(list);
        Kestrio::Testing::clickItem(window, rowAt(list, 0));
        QVERIFY(QTest::qWaitFor([&] { return screen->selectedRouteSerial() == serial + 1; }, patience));
        QCOMPARE(screen->detailPath(), QStringList());
        QCOMPARE(screen->selectedFocusMessageId(), messageId);

        // The note editor, over the list.
        list = openFlagged(window);
        QVERIFY(list);
        QVERIFY(QMetaObject::invokeMethod(rowAt(list, 0), "noteEditRequested"));
        // The open conversation has a note editor of its own: this one is the list's.
        auto *editor
            = window->findChild<QObject *>(u"savedMessagesScreen"_s)->findChild<QObject *>(u"savedNoteEditor"_s);
        QVERIFY(editor);
        QVERIFY(QTest::qWaitFor([&] { return isShown(editor); }, patience));
        auto *field = editor->findChild<QQuickItem *>(u"noteTextEditor"_s);
        QVERIFY(field);
        field->setProperty("text", u"Ring the depot before Friday"_s);
        QTRY_COMPARE(editor->findChild<QQuickItem *>(u"noteCharacterCount"_s)->property("text").toString(),
                     u"28 / 2000"_s);
        QVERIFY(AppTest::saveScreenshot(*window, u"flagged-note-editor.png"_s));
        QVERIFY(QMetaObject::invokeMethod(editor, "close"));
        QVERIFY(QTest::qWaitFor([&] { return !isShown(editor); }, patience));
        QVERIFY(QMetaObject::invokeMethod(window->findChild<QObject *>(u"savedMessagesScreen"_s), "close"));

        // Settings leads to the team report.
        Kestrio::Testing::clickItem(window, AppTest::findItem(window->contentItem(), u"settingsButton"_s));
        QQuickItem *link = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                link = window->findChild<QQuickItem *>(u"teamReportLink"_s);
                return link && link->isVisible();
            },
            patience));
        Kestrio::Testing::clickItem(window, link);
        QQuickItem *report = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                report = window->findChild<QQuickItem *>(u"teamReportList"_s);
                return report && report->isVisible() && report->property("count").toInt() > 0;
            },
            patience));
        QTest::qWait(200);
        QVERIFY(AppTest::saveScreenshot(*window, u"team-stats.png"_s));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
        QVERIFY(live.fixture.settle());
    }
};

static const Kestrio::Testing::Registration<TstFlaggedInWindow> registeredFlaggedInWindow{"FlaggedInWindow"};
#include "tst_FlaggedInWindow.moc"
