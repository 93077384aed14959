#include "ConversationStore.h"
#include "DarkPalette.h"
#include "FindItem.h"
#include "HarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "SeedConversations.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Controls/Theme.h"
#include "Shell/QuickStyle.h"
#include "VisitorProfile/VisitorProfileRows.h"
#include "VisitorProfile/VisitorProfileViewModel.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;

namespace {

// The chosen property starts as an empty string and is written only by the sheet's signal handler,
// so a test can poll it to learn both that a conversation was chosen and which one. The objectName
// is what findChild looks up.
const QByteArray window = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Session
import Kestrio.VisitorProfile

ApplicationWindow {
    property string chosen
    width: 700
    height: 760
    visible: true

    VisitorProfileSheet {
        objectName: "sheet"
        onConversationChosen: id => chosen = id
    }
}
)";

} // namespace

// The visitor profile against the stand-in: the sections of a visitor with free-form attributes and
// a time-zone conflict, and a conversation of the history opened once the sheet has gone.
class TstVisitorProfileView : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    // Built from m_network and the server's address, and declared after both so that it is also
    // destroyed before them.
    std::unique_ptr<AppTest::HarborSession> m_fixture;

    //! The conversations of the harbor visitor whose id ends with the index, newest first.
    QStringList conversationsOfVisitor(int index)
    {
        // The hyphen is part of the match so that an index matches whole: index 4 looks for "-4"
        // and therefore passes over an id ending in "-14". The list is empty when no visitor
        // matches, which callers check before taking the first id.
        QStringList ids;
        for (const auto *conversation : m_standIn.server().conversations().conversations(harbor)) {
            if (conversation->visitor.value(u"id").toString().endsWith(u'-' + QString::number(index)))
                ids.append(conversation->id);
        }
        return ids;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
    }

    void cleanupTestCase()
    {
        Kestrio::Theme::shared().setDark(false);
        m_fixture.reset();
    }

    void loadsAndFailsAsTheServerAnswers()
    {
        const QStringList ids = conversationsOfVisitor(StandIn::SeedConversations::lastSeen2014Visitor);
        QVERIFY(!ids.isEmpty());
        Kestrio::VisitorProfileViewModel model;
        // load() returns a task, so the test has to run it to its end before it reads the model.
        Kestrio::Testing::waitForTask(model.load(ids.first(), m_fixture->session->clients().api, *m_fixture->session));
        QVERIFY(model.hasVisitor());
        QCOMPARE(model.presenceText(), u"Offline"_s);
        QVERIFY(!model.rows()->ids().contains(u"field.firstSeen"_s));

        // A failure over a shown profile keeps it, with the message for the no-details state.
        m_standIn.server().faults().add({.method = u"GET"_s,
                                         .path = u"/api/v1/inbox/conversations/*"_s,
                                         .times = 1,
                                         .status = 500,
                                         .body = {},
                                         .delayMilliseconds = 0});
        // The same model is loaded again on purpose: hasVisitor() can only show that the old
        // profile was kept because the first load had filled it.
        Kestrio::Testing::waitForTask(model.load(ids.first(), m_fixture->session->clients().api, *m_fixture->session));
        QVERIFY(model.hasVisitor());
        QVERIFY(!model.errorMessage().isEmpty());
    }

    void showsTheProfileAndOpensAHistoryConversationAfterClosing_data()
    {
        // The flag selects the screenshot's file name as well as the theme, so the two runs don't
        // overwrite each other's picture.
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void showsTheProfileAndOpensAHistoryConversationAfterClosing()
    {
        QFETCH(bool, dark);
        Kestrio::Theme::shared().setDark(dark);
        const QStringList ids = conversationsOfVisitor(StandIn::SeedConversations::attributeExampleVisitor);
        // Two conversations are the least that gives the history both a current row and another
        // one to open.
        QVERIFY(ids.size() >= 2);

        QQmlApplicationEngine engine;
        // The guard is attached before the window is loaded, so warnings raised while loading are
        // there to explain a null window.
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *shown = Kestrio::Testing::loadWindow(engine, window);
        QVERIFY2(shown, qPrintable(guard.warnings().join(u'\n')));
        QObject *sheet = shown->findChild<QObject *>(u"sheet"_s);
        // Both properties are set before open() is invoked. The session goes in as a plain pointer
        // and stays owned by the fixture.
        sheet->setProperty("conversationId", ids.first());
        sheet->setProperty("session", QVariant::fromValue(m_fixture->session.get()));
        QVERIFY(QMetaObject::invokeMethod(sheet, "open"));
        QQuickItem *list = nullptr;
        // The list is searched for afresh on each poll, and the item that ends the wait is kept
        // for the steps below.
        QVERIFY(QTest::qWaitFor(
            [&] {
                list = AppTest::findItem(shown->contentItem(), u"visitorProfileList"_s, AppTest::Shown::only);
                return list != nullptr;
            },
            patience));
        for (const QString &name :
             {u"visitorTimeZoneConflictHint"_s, u"visitorIPApproximateHint"_s, u"visitorField.contactId"_s})
            QVERIFY2(AppTest::findItem(shown->contentItem(), name), qPrintable(name));
        QTest::qWait(100);
        QVERIFY(AppTest::saveScreenshot(*shown, dark ? u"visitor-profile-dark.png"_s : u"visitor-profile.png"_s));
        // The history comes last, below the fold.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        // A list view creates items for the rows near its visible part, so this row is looked for
        // only after the scroll, and polled until it exists.
        QTRY_VERIFY(AppTest::findItem(shown->contentItem(), u"visitorHistoryRow.1"_s));

        // The current conversation cannot be chosen; another closes the sheet, then opens.
        auto *profile = list->parentItem()->findChild<Kestrio::VisitorProfileViewModel *>();
        QVERIFY(profile);
        const auto &rows = profile->rows()->shownRows();
        // These are indexes into all rows, not into the history alone, because openConversation()
        // takes such an index. With history rows 12 to 14 and 12 current, the loop ends with
        // current 12 and other 14, the last match.
        int current = -1;
        int other = -1;
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row).kind == Kestrio::VisitorProfileRow::Kind::history)
                (rows.at(row).isCurrent ? current : other) = row;
        }
        QVERIFY(current >= 0 && other >= 0);
        QSignalSpy asked(profile, &Kestrio::VisitorProfileViewModel::openConversationRequested);
        profile->openConversation(current);
        QCOMPARE(asked.size(), 0);
        profile->openConversation(other);
        QCOMPARE(asked.size(), 1);
        // The request is counted at once, but the window hears of the choice only later, so this
        // waits. By the time chosen is filled, the sheet must already be hidden.
        QVERIFY(QTest::qWaitFor([&] { return !shown->property("chosen").toString().isEmpty(); }, patience));
        QCOMPARE(shown->property("chosen").toString(), rows.at(other).conversationId);
        QVERIFY(!sheet->property("visible").toBool());
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstVisitorProfileView> registeredVisitorProfileView{"VisitorProfileView"};
#include "tst_VisitorProfileView.moc"
