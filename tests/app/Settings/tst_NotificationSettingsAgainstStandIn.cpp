#include "HarborSession.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "FaultInjector.h"
#include "NotificationPreferenceRoutes.h"
#include "RequestLog.h"

#include "Settings/NotificationSettingsViewModel.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::NotificationSettingsViewModel;

namespace {

// Serves both to pick requests out of the log and to aim the faults, so it has to match the path
// the model really calls.
const QString preferencesPath = u"/api/v1/auth/notification-preferences"_s;

} // namespace

// The Notifications page's model against the stand-in: what it sends for the agent's changes, and
// that no change is lost to a newer one, a failure or the page closing.
class TstNotificationSettingsAgainstStandIn : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    // Holds a plain pointer to the fixture's session, so it is declared after the fixture and has
    // to go before it.
    std::unique_ptr<NotificationSettingsViewModel> m_model;

    //! The bodies of the PATCHes the stand-in received, in order.
    QList<QJsonObject> patches()
    {
        QList<QJsonObject> bodies;
        for (const auto &entry : m_standIn.server().requests().entries(preferencesPath)) {
            if (entry.method == u"PATCH")
                bodies.append(QJsonDocument::fromJson(entry.body).object());
        }
        return bodies;
    }

    // Reads the server's own record and not the model's copy, which shows whether a change really
    // arrived.
    QJsonObject stored() { return m_standIn.server().notificationPreferences().preferences(mira); }

    bool waitUntilSaved()
    {
        // qWaitFor keeps the event loop running, so replies and timers get through. It returns at
        // once when no save is running, so it does not wait for a time change that is still held
        // back.
        return QTest::qWaitFor([this] { return !m_model->isSaving(); }, patience);
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
        // The time zone comes from a callback, so the expected zone does not depend on the machine
        // running the test.
        m_model = std::make_unique<NotificationSettingsViewModel>([] { return QByteArray("Europe/Paris"); }, nullptr);
        m_model->setSession(m_fixture->session.get());
        Kestrio::Testing::waitForTask(m_model->load(m_fixture->session->clients().notifications, *m_fixture->session));
        QVERIFY(m_model->hasPreferences());
    }

    void cleanup()
    {
        // The reverse order of init(): the model uses the session, and the session talks to the
        // server.
        m_model.reset();
        m_fixture.reset();
        m_standIn.stop();
    }

    void loadsThePastMuteAndEndsIt()
    {
        QVERIFY(m_model->isMuted());
        m_model->resumeNotifications();
        QVERIFY(!m_model->isMuted());
        QVERIFY(waitUntilSaved());
        // The end of the mute is sent as an explicit null, since a PATCH that left the key out
        // would not mention the mute at all.
        QCOMPARE(patches(), (QList<QJsonObject>{{{u"muteUntil"_s, QJsonValue::Null}}}));
        QVERIFY(!m_model->isMuted());
    }

    void quietHoursTakeTheDesktopZoneAndOnePatchForRapidMoves()
    {
        // Turning quiet hours on also fills in the zone from the callback, and both travel in one
        // PATCH.
        m_model->setDndEnabled(true);
        QCOMPARE(m_model->dndTimezone(), u"Europe/Paris"_s);
        QVERIFY(waitUntilSaved());
        // 21:00, 21:15 and 21:30 follow each other without the event loop running in between, so
        // only the last is sent.
        for (int minutes : {21 * 60, 21 * 60 + 15, 21 * 60 + 30})
            m_model->setDndStartMinutes(minutes);
        // The last move is shown but still held back, with no save running. The test therefore
        // waits for the second PATCH to appear first, as waitUntilSaved() alone would return too
        // early.
        QVERIFY(!m_model->isSaving());
        QCOMPARE(m_model->dndStartMinutes(), 21 * 60 + 30);
        QVERIFY(QTest::qWaitFor([this] { return patches().size() == 2; }, patience));
        QVERIFY(waitUntilSaved());
        QCOMPARE(patches(),
                 (QList<QJsonObject>{{{u"dndEnabled"_s, true}, {u"dndTimezone"_s, u"Europe/Paris"_s}},
                                     {{u"dndStart"_s, u"21:30"_s}}}));
        m_model->setDndEnabled(false);
        QVERIFY(waitUntilSaved());
        // Turning quiet hours off sends the switch alone, and the zone stays for the next time.
        QCOMPARE(patches().last(), (QJsonObject{{u"dndEnabled"_s, false}}));
        QCOMPARE(m_model->dndTimezone(), u"Europe/Paris"_s);
    }

    // A newer change does not drop an older one still waiting or under way: both reach the server.
    void quickChangesAreAllKept()
    {
        // The time change is still held back when the two switches follow. The checks look at what
        // is stored, so it does not matter how the changes are grouped into requests.
        m_model->setDndStartMinutes(20 * 60);
        m_model->setAssignedOnly(true);
        m_model->setMuteAiHandled(true);
        QVERIFY(waitUntilSaved());
        QCOMPARE(stored().value(u"assignedOnly"), QJsonValue(true));
        QCOMPARE(stored().value(u"muteAiHandled"), QJsonValue(true));
        QCOMPARE(stored().value(u"dndStart"), QJsonValue(u"20:00"_s));
        QVERIFY(m_model->assignedOnly() && m_model->muteAiHandled());
    }

    void aWaitingChangeGoesOutWhenThePageCloses()
    {
        m_model->setDndEndMinutes(6 * 60);
        // Destroys the model while its change is still held back. The session in m_fixture lives
        // on, so the request can still go out.
        m_model.reset();
        QVERIFY(QTest::qWaitFor([this] { return stored().value(u"dndEnd") == u"06:00"_s; }, patience));
    }

    // Changes made while a save runs wait for it; the page closing meanwhile does not drop them.
    void changesWaitingForARunningSaveGoOutWhenThePageCloses()
    {
        // Holds the first PATCH open for 300 ms, long enough for two more changes and the closing
        // of the page. The slow kind delays the request but lets it through: assignedOnly is
        // expected to be stored although a status of 500 is set.
        m_standIn.server().faults().add({.method = u"PATCH"_s,
                                         .path = preferencesPath,
                                         .times = 1,
                                         .status = 500,
                                         .body = {},
                                         .delayMilliseconds = 300,
                                         .kind = StandIn::FaultKind::slow});
        m_model->setAssignedOnly(true);
        QVERIFY(m_model->isSaving());
        m_model->setMuteAiHandled(true);
        m_model->setDndEndMinutes(7 * 60);
        m_model.reset();
        QVERIFY(QTest::qWaitFor([this] { return patches().size() == 2; }, patience));
        // Both waiting changes share the second PATCH, and assignedOnly is not repeated because
        // the first one carried it.
        QCOMPARE(patches().last(), (QJsonObject{{u"muteAiHandled"_s, true}, {u"dndEnd"_s, u"07:00"_s}}));
        QCOMPARE(stored().value(u"assignedOnly"), QJsonValue(true));
        QCOMPARE(stored().value(u"muteAiHandled"), QJsonValue(true));
    }

    // A server without the preferences says the feature is missing there, not that something was
    // deleted; one that answers with its error body for a missing record still says that.
    void aServerWithoutThePreferencesSaysSo_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // Both rows answer with 404, so only the body tells a missing route from a missing record.
        QTest::newRow("no such route") << QByteArray("Not Found") << u"This feature isn’t available on this server."_s;
        QTest::newRow("the server's own 404")
            << QByteArray(R"({"error":{"code":"not_found","message":"No preferences"}})")
            << u"This couldn’t be found — it may have been deleted."_s;
    }

    void aServerWithoutThePreferencesSaysSo()
    {
        QFETCH(QByteArray, body);
        // Added after init() has loaded m_model, so its single use falls on the load below.
        m_standIn.server().faults().add(
            {.method = u"GET"_s, .path = preferencesPath, .times = 1, .status = 404, .body = body});
        // A new model is needed here, as m_model already holds preferences from init().
        NotificationSettingsViewModel model([] { return QByteArray("Europe/Paris"); }, nullptr);
        model.setSession(m_fixture->session.get());
        Kestrio::Testing::waitForTask(model.load(m_fixture->session->clients().notifications, *m_fixture->session));
        QVERIFY(!model.hasPreferences());
        QTEST(model.loadError(), "message");
    }

    void aFailedSaveFlipsBackWithItsMessage()
    {
        // No kind is named here, so the PATCH is really answered with the 500 after 200 ms, unlike
        // the slow fault above.
        m_standIn.server().faults().add({.method = u"PATCH"_s,
                                         .path = preferencesPath,
                                         .times = 1,
                                         .status = 500,
                                         .body = {},
                                         .delayMilliseconds = 200});
        m_model->setAssignedOnly(true);
        // The new value shows before the server has answered; only the failure takes it back.
        QVERIFY(m_model->assignedOnly());
        QVERIFY(m_model->isSaving());
        QVERIFY(waitUntilSaved());
        QVERIFY(!m_model->assignedOnly());
        QVERIFY(!m_model->saveError().isEmpty());

        // The fault was good for one request, so this save succeeds and clears the earlier
        // message.
        m_model->setPushEnabled(false);
        QVERIFY(waitUntilSaved());
        QCOMPARE(m_model->saveError(), QString());
        QVERIFY(!m_model->pushEnabled());
        // The failed change was given up, not kept for later: the successful PATCH must not bring
        // it along.
        QCOMPARE(stored().value(u"assignedOnly"), QJsonValue(false));
    }
};

static const Kestrio::Testing::Registration<TstNotificationSettingsAgainstStandIn>
    registeredNotificationSettingsAgainstStandIn{"NotificationSettingsAgainstStandIn"};
#include "tst_NotificationSettingsAgainstStandIn.moc"
