/*
 * Checks which requests count as sending data to an AI service, and how the user's consent is kept
 * in QSettings. The purpose follows from the method and the last segment of the path, and a
 * request with no such purpose gives an empty optional. The consent store holds no answer of its
 * own: it reads the settings at each question, so stores over the same settings agree.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Networking/AIConsentStore.h"
#include "QuorvelKit/Networking/AIDataSharing.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

using Purpose = std::optional<AIDataSharing::Purpose>;
// Lets the optional be used as a test column. The macro must stand at global scope, before the
// first use of the type in addColumn.
Q_DECLARE_METATYPE(Purpose)

class TstAIDataSharing : public QObject {
    Q_OBJECT

private slots:
    void tellsThePurposeOfARequest_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Purpose>("expected");

        const Purpose dictation = AIDataSharing::Purpose::dictation;
        const Purpose translation = AIDataSharing::Purpose::translation;
        QTest::newRow("transcribe") << u"POST"_s << u"api/v1/inbox/conversations/c1/transcribe"_s << dictation;
        QTest::newRow("translate") << u"POST"_s << u"api/v1/messages/m1/translate"_s << translation;
        QTest::newRow("translate-draft") << u"POST"_s << u"api/v1/inbox/conversations/c1/translate-draft"_s
                                         << translation;
        // The method is compared without regard to case, as the lower-case "head" below shows too.
        QTest::newRow("lower-case post") << u"post"_s << u"api/v1/messages/m1/translate"_s << translation;
        // The query and a trailing slash are set aside before the last segment is taken, so
        // "translate?x=1" and "translate/" both read as translate.
        QTest::newRow("query") << u"POST"_s << u"api/v1/messages/m1/translate?x=1"_s << translation;
        QTest::newRow("trailing slash") << u"POST"_s << u"api/v1/messages/m1/translate/"_s << translation;
        QTest::newRow("mixed case") << u"PUT"_s << u"api/v1/messages/m1/Translate"_s << translation;
        // GET and HEAD carry no content to the service, so they have no purpose even on a matching
        // path.
        QTest::newRow("GET") << u"GET"_s << u"api/v1/messages/m1/translate"_s << Purpose();
        QTest::newRow("head") << u"head"_s << u"api/v1/a/transcribe"_s << Purpose();
        // Only the last segment counts, and here that is "jobs".
        QTest::newRow("middle segment") << u"POST"_s << u"api/v1/translate/jobs"_s << Purpose();
        QTest::newRow("delete") << u"DELETE"_s << u"api/v1/messages/m1"_s << Purpose();
        QTest::newRow("empty") << u"POST"_s << QString() << Purpose();
    }
    void tellsThePurposeOfARequest()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(Purpose, expected);
        QCOMPARE(AIDataSharing::purpose(method, path), expected);
    }

    void readsPurposesByRawValue()
    {
        // Runs over the full list, so a purpose added there without a matching raw value fails
        // here.
        for (const AIDataSharing::Purpose purpose : AIDataSharing::allPurposes)
            QCOMPARE(AIDataSharing::purposeFromRawValue(AIDataSharing::rawValue(purpose)), purpose);
        QCOMPARE(AIDataSharing::purposeFromRawValue(u"Dictation"), Purpose());
    }

    void keepsTheConsentInTheSettings()
    {
        // An INI file of its own keeps the test away from the user's real settings. The folder is
        // declared first and so destroyed last, when the settings no longer need it.
        QTemporaryDir folder;
        const QString path = folder.filePath(u"settings.ini"_s);
        auto settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
        AIConsentStore store(settings);
        // A second store over the same settings shows that a change made through one is seen by
        // the other.
        AIConsentStore sameSettings(settings);
        QVERIFY(!store.isGranted());
        store.grant();
        QVERIFY(sameSettings.isGranted());
        QCOMPARE(settings->value(QString(AIConsentStore::defaultKey)).toInt(), 1);
        store.revoke();
        QVERIFY(!sameSettings.isGranted());
        // Revoking removes the key instead of writing 0, so the settings look as if consent had
        // never been given.
        QVERIFY(!settings->contains(QString(AIConsentStore::defaultKey)));

        // A number above 1 still counts as consent, while -1 and a text that is no number do not.
        settings->setValue(QString(AIConsentStore::defaultKey), 2);
        QVERIFY(store.isGranted());
        settings->setValue(QString(AIConsentStore::defaultKey), -1);
        QVERIFY(!store.isGranted());
        settings->setValue(QString(AIConsentStore::defaultKey), u"yes"_s);
        QVERIFY(!store.isGranted());
    }
};

static const Kestrio::Testing::Registration<TstAIDataSharing> registeredAIDataSharing{"AIDataSharing"};
#include "tst_AIDataSharing.moc"
