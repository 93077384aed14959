/*
 * Checks how notification preferences are read from and written to JSON, how partial updates are
 * built, merged and applied, and which HTTP requests carry them. The value tests work on plain
 * structs and JSON text. The request test runs the API against a scripted transport, which hands
 * out queued answers and keeps the requests for inspection afterwards.
 */
#include "ModelTestSupport.h"
#include "ScriptedAccountClient.h"
#include "ScriptedHTTPTransport.h"
#include "TaskFailure.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Notifications/NotificationPreferencesAPI.h"

#include <QJsonDocument>
#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

// Both structs travel through test data columns below, which need a metatype.
Q_DECLARE_METATYPE(Quorvel::NotificationPreferencesPatch)
Q_DECLARE_METATYPE(Quorvel::NotificationPreferences)

namespace {

using Patch = NotificationPreferencesPatch;

const QDateTime now = utc(2026, 3, 2, 9);

// Every scripted answer has status 200, so a failure in the request test can come from the body
// alone.
HTTPResponse answer(const QByteArray &body)
{
    return {.statusCode = 200, .headers = {}, .body = body};
}

// Text that is not a JSON object gives an empty object here, because fromJson then returns a
// document without one. Expected texts must therefore be well formed to prove anything.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// The preferences, their partial updates and the two requests.
class TstNotificationPreferences : public QObject {
    Q_OBJECT

private slots:
    void readsPreferences_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<NotificationPreferences>("expected");

        // A key that is absent falls back to its default instead of failing, so an empty object
        // decodes to the defaults as a whole.
        QTest::newRow("empty object: every default") << QByteArray("{}") << NotificationPreferences::defaults();
        NotificationPreferences pushOff;
        pushOff.pushEnabled = false;
        // An explicit null for the mute reads like an absent key: the expected value leaves
        // muteUntil unset.
        QTest::newRow("push off, null mute") << QByteArray(R"({"pushEnabled": false, "muteUntil": null})") << pushOff;
        NotificationPreferences full;
        full.assignedOnly = true;
        full.muteAiHandled = true;
        full.inboxIds = {u"i1"_s};
        full.dndEnabled = true;
        // The time texts are kept as received: "7:5" is neither padded to "07:05" nor refused.
        full.dndStart = u"7:5"_s;
        full.dndEnd = u"06:30"_s;
        full.dndTimezone = u"Asia/Singapore"_s;
        // The trailing 500 are milliseconds and match ".500Z" in the JSON, so decoding must not
        // cut the time to whole seconds.
        full.muteUntil = utc(2026, 3, 2, 10, 0, 0, 500);
        QTest::newRow("every key, unknown keys ignored")
            << QByteArray(R"({"assignedOnly": true, "muteAiHandled": true, "inboxIds": ["i1"], "dndEnabled": true,
                "dndStart": "7:5", "dndEnd": "06:30", "dndTimezone": "Asia/Singapore",
                "muteUntil": "2026-03-02T10:00:00.500Z", "other": 1})")
            << full;
    }

    void readsPreferences()
    {
        QFETCH(QByteArray, json);
        QFETCH(NotificationPreferences, expected);
        QCOMPARE(decoded<NotificationPreferences>(json.constData()), expected);
    }

    void refusesWrongTypesAndAMissingEnvelopeKey()
    {
        // A missing key is fine, but a present key of the wrong type is an error, and the failure
        // names that key: the number 22 is not accepted for a time text.
        QCOMPARE(decodingFailure<NotificationPreferences>(R"({"dndStart": 22})"), u"dndStart"_s);
        QCOMPARE(decodingFailure<NotificationPreferences>(R"({"pushEnabled": "no"})"), u"pushEnabled"_s);
        // The key inside is a valid preference, but it stands at the top level. The envelope
        // insists on its own key and does not fall back to defaults.
        QVERIFY(decodingFailure<PreferencesEnvelope>(R"({"pushEnabled": false})"));
    }

    void writesPreferencesWithoutAnAbsentMute()
    {
        NotificationPreferences preferences;
        QVERIFY(!preferences.toJson().contains(u"muteUntil"));
        // Eight keys are written without a mute: push, assigned only, AI handled, inboxes and the
        // four for do not disturb. The mute would be the ninth, and it is left out, not written as
        // null.
        QCOMPARE(preferences.toJson().size(), 8);
        preferences.muteUntil = utc(2026, 3, 2, 10);
        // Times go out in UTC with three digits of milliseconds, even when these are zero.
        QCOMPARE(preferences.toJson().value(u"muteUntil").toString(), u"2026-03-02T10:00:00.000Z"_s);
    }

    void patches_data()
    {
        QTest::addColumn<Patch>("patch");
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("empty") << Patch() << QByteArray("{}");
        Patch pushOff;
        pushOff.pushEnabled = false;
        QTest::newRow("one key") << pushOff << QByteArray(R"({"pushEnabled":false})");
        Patch clear;
        // In a patch, clearing the mute differs from not touching it: an unset muteUntil leaves
        // the key out, a cleared one writes null.
        clear.muteUntil = Patch::MuteUntil::clear();
        QTest::newRow("mute cleared is null") << clear << QByteArray(R"({"muteUntil":null})");
        Patch mute;
        mute.muteUntil = Patch::MuteUntil::at(utc(2026, 3, 2, 10));
        QTest::newRow("mute at") << mute << QByteArray(R"({"muteUntil":"2026-03-02T10:00:00.000Z"})");
        Patch dnd;
        dnd.dndEnabled = true;
        dnd.dndTimezone = u"Europe/Paris"_s;
        QTest::newRow("two keys") << dnd << QByteArray(R"({"dndEnabled":true,"dndTimezone":"Europe/Paris"})");
    }

    void patches()
    {
        QFETCH(Patch, patch);
        QFETCH(QByteArray, json);
        // Comparing parsed objects instead of text keeps the order of the keys out of the result.
        QCOMPARE(patch.toJson(), parsed(json));
        // Just the first row has the text "{}". The cleared mute must count as a change although
        // its value is null, otherwise a caller that skips empty patches would lose it.
        QCOMPARE(patch.isEmpty(), json == "{}");
    }

    // A change still waiting to go out joins the next one, so the newer never drops the older.
    void mergingKeepsOlderKeysAndTheNewerValue()
    {
        // Each key shows one case of the merge: assignedOnly is set in the older patch alone,
        // muteUntil in the newer alone, and dndStart in both, where "21:30" has to replace
        // "21:00".
        Patch older;
        older.assignedOnly = true;
        older.dndStart = u"21:00"_s;
        Patch newer;
        newer.dndStart = u"21:30"_s;
        newer.muteUntil = Patch::MuteUntil::clear();
        const Patch merged = older.merging(newer);
        QCOMPARE(merged.toJson(), parsed(R"({"assignedOnly":true,"dndStart":"21:30","muteUntil":null})"));

        NotificationPreferences shown;
        // The mute is set beforehand so that applying the cleared one has something to remove;
        // with an unset mute the last check would pass without any effect.
        shown.muteUntil = now;
        const NotificationPreferences applied = merged.applied(shown);
        QVERIFY(applied.assignedOnly);
        QCOMPARE(applied.dndStart, u"21:30"_s);
        QCOMPARE(applied.muteUntil, std::nullopt);
    }

    void requests()
    {
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        const NotificationPreferencesAPI api(scriptedAccountClient(transport, now));
        // The answers are used in the order they are queued: the first fetch, the update, then the
        // second fetch with an empty body.
        transport->enqueue(answer(R"({"preferences": {"dndEnabled": true}})"));
        transport->enqueue(answer(R"({"preferences": {"pushEnabled": false}})"));
        transport->enqueue(answer(""));

        // The scripted value comes back without its envelope, so callers of the API see the
        // preferences directly.
        QVERIFY(waitForTask(api.fetch()).dndEnabled);
        Patch patch;
        patch.pushEnabled = false;
        QVERIFY(!waitForTask(api.update(patch)).pushEnabled);
        // A status of 200 does not make an empty body acceptable: it has to fail as a decoding
        // error and not yield the defaults.
        const auto empty = failureOf<QuorvelError>(api.fetch());
        QVERIFY(empty && empty->as<QuorvelError::Decoding>());

        const auto &sent = transport->requests();
        QCOMPARE(sent.at(0).method, u"GET"_s);
        QCOMPARE(sent.at(0).url.path(), u"/api/v1/auth/notification-preferences"_s);
        // A fetch has no body at all, which is different from an empty one.
        QCOMPARE(sent.at(0).body, std::nullopt);
        QCOMPARE(sent.at(1).method, u"PATCH"_s);
        QCOMPARE(sent.at(1).url.path(), u"/api/v1/auth/notification-preferences"_s);
        // The body holds just the changed key, so the server can leave the others alone. A missing
        // body would parse to an empty object and fail the comparison.
        QCOMPARE(parsed(sent.at(1).body.value_or(QByteArray())), parsed(R"({"pushEnabled":false})"));
        QCOMPARE(sent.at(1).headers.value(u"Content-Type"_s), u"application/json"_s);
    }
};

static const Kestrio::Testing::Registration<TstNotificationPreferences> registeredNotificationPreferences{
    "NotificationPreferences"};
#include "tst_NotificationPreferences.moc"
