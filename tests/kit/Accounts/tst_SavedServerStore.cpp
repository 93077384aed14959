/*
 * Tests the list of saved servers, from its JSON form in QSettings to the records in memory and
 * back to server profiles. Loading is tolerant per entry: an unusable one is dropped, one with
 * small flaws is repaired, and the others are still read. Two builders make the same server as raw
 * JSON and as the expected record, so input and result can be set side by side. The edits work on
 * a plain list in memory, where the API address identifies a server, and do not touch the
 * settings.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Accounts/SavedServerStore.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Strict mode makes a mistyped test address an invalid QUrl instead of letting Qt correct it
// silently.
QUrl url(const QString &text)
{
    return QUrl(text, QUrl::StrictMode);
}

// Builds the stored form, with addresses as plain text, so that tests can also write values a
// SavedServer would not hold.
QJsonObject record(const QString &name, const QString &base, const QJsonArray &hosts = {},
                   const std::optional<QString> &site = std::nullopt)
{
    QJsonObject object{{u"name"_s, name},
                       {u"apiBaseURL"_s, base},
                       {u"relatedHosts"_s, hosts},
                       {u"storagePublicBases"_s, QJsonArray{u"https://files.acme.com/r2/"_s}}};
    // Without a site the key is absent rather than null, the same form that save() writes.
    if (site)
        object.insert(u"siteURL"_s, *site);
    return object;
}

// The counterpart of record(): the same storage base is filled in, so the two match when name,
// address, hosts and site do.
SavedServer saved(const QString &name, const QString &base, const QStringList &hosts,
                  const std::optional<QString> &site = std::nullopt)
{
    return SavedServer{.name = name,
                       .apiBaseURL = url(base),
                       .relatedHosts = hosts,
                       .storagePublicBases = {u"https://files.acme.com/r2/"_s},
                       .siteURL = site ? std::optional(url(*site)) : std::nullopt};
}

} // namespace

class TstSavedServerStore : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;

    // Writes directly under the store's key without going through save(), which lets a test plant
    // broken values.
    void store(const QVariant &value) { m_settings->setValue(SavedServerStore::defaultKey.toString(), value); }

    // toJson() returns a QByteArray, the type load() expects; the same JSON stored as text is read
    // as empty.
    void store(const QJsonArray &array) { store(QJsonDocument(array).toJson()); }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_settings = std::make_unique<QSettings>(m_folder.filePath(u"settings.ini"_s), QSettings::IniFormat);
        m_settings->clear();
    }

    void readsNothingUsableAsEmpty_data()
    {
        QTest::addColumn<QVariant>("value");
        // An invalid QVariant stands for a missing key: the test body then writes nothing at all.
        QTest::newRow("nothing stored") << QVariant();
        QTest::newRow("empty array") << QVariant(QByteArray("[]"));
        // A well-formed record still does not count unless it sits in an array.
        QTest::newRow("an object") << QVariant(QJsonDocument(record(u"A"_s, u"https://a.com"_s)).toJson());
        QTest::newRow("not JSON") << QVariant(QByteArray("[{"));
        QTest::newRow("a text, not data") << QVariant(u"[]"_s);
    }
    void readsNothingUsableAsEmpty()
    {
        QFETCH(QVariant, value);
        if (value.isValid())
            store(value);
        QVERIFY(SavedServerStore(*m_settings).load().isEmpty());
    }

    void dropsWhatItCannotUseAndRepairsTheRest()
    {
        // Two faults that cost the whole entry: a missing relatedHosts list, and a siteURL that is
        // a number instead of text.
        QJsonObject withoutHosts = record(u"No hosts"_s, u"https://b.acme.com"_s);
        withoutHosts.remove(u"relatedHosts"_s);
        QJsonObject wrongType = record(u"Wrong"_s, u"https://c.acme.com"_s);
        wrongType.insert(u"siteURL"_s, 7);
        // Eleven entries go in and four come out. Among those dropped are the product server, the
        // http address and "Second Acme", whose address the first entry already has; the first one
        // wins.
        store(QJsonArray{
            record(u"Acme"_s, u"https://help.acme.com"_s, {u"help.acme.com"_s}, u"https://acme.com"_s),
            withoutHosts,
            record(u"Not a URL"_s, u""_s),
            wrongType,
            u"not a record"_s,
            record(u"Product"_s, ServerProfile::product().apiBaseURL().toString()),
            record(u"Plain http"_s, u"http://d.acme.com"_s),
            record(u"  Upper\u0007  "_s, u"HTTPS://Upper.ACME.com:443/"_s, {u"Files.Acme.com"_s}),
            record(u"Kestrio Help"_s, u"https://e.acme.com"_s, {u"e.acme.com"_s}, u"https://www.acme.com/about"_s),
            record(u"Kestrio"_s, u"https://f.acme.com"_s, {u"f.acme.com"_s}),
            record(u"Second Acme"_s, u"https://help.acme.com"_s, {u"help.acme.com"_s}),
        });

        // The order of the input is kept. "Upper" loses its blanks and control character, its
        // address becomes lower case without :443 and the slash, and its own host is put before
        // files.acme.com. The two names that begin with Kestrio are replaced by a host: the site's
        // for the third, the server's own for the fourth, which has no site.
        const QList<SavedServer> expected{
            saved(u"Acme"_s, u"https://help.acme.com"_s, {u"help.acme.com"_s}, u"https://acme.com"_s),
            saved(u"Upper"_s, u"https://upper.acme.com"_s, {u"upper.acme.com"_s, u"files.acme.com"_s}),
            saved(u"www.acme.com"_s, u"https://e.acme.com"_s, {u"e.acme.com"_s}, u"https://www.acme.com/about"_s),
            saved(u"f.acme.com"_s, u"https://f.acme.com"_s, {u"f.acme.com"_s}),
        };
        QCOMPARE(SavedServerStore(*m_settings).load(), expected);
    }

    void roundTripsThroughTheSettingsFile()
    {
        const QList<SavedServer> servers{
            saved(u"Acme"_s, u"https://help.acme.com"_s, {u"help.acme.com"_s}, u"https://acme.com"_s),
            saved(u"Beta"_s, u"https://beta.example:8443"_s, {u"beta.example:8443"_s}),
        };
        SavedServerStore(*m_settings).save(servers);
        // Writes pending changes to the INI file, which QSettings otherwise does in its own time.
        m_settings->sync();

        QSettings reopened(m_settings->fileName(), QSettings::IniFormat);
        QCOMPARE(SavedServerStore(reopened).load(), servers);
        const QJsonArray stored
            = QJsonDocument::fromJson(reopened.value(SavedServerStore::defaultKey.toString()).toByteArray()).array();
        QVERIFY(stored.at(0).toObject().contains(u"siteURL"_s));
        QVERIFY(!stored.at(1).toObject().contains(u"siteURL"_s));
    }

    void makesRecordsFromProfiles()
    {
        const std::optional<ServerProfile> profile = ServerProfile::custom(
            url(u"https://help.acme.com"_s), {u"files.acme.com"_s}, {}, url(u"https://acme.com"_s), u"Acme"_s);
        QVERIFY(profile);
        // The second letter is the Cyrillic U+0435, which looks like a Latin e. Such a look-alike
        // of the product's name is not kept, and the host takes its place.
        const SavedServer record = SavedServer::fromProfile(u" K\u0435strio "_s, *profile);
        QCOMPARE(record.name, u"help.acme.com"_s);
        QCOMPARE(record.relatedHosts, profile->relatedHosts());
        QCOMPARE(record.siteURL, profile->webSiteURL());
        // Names are cut at 60 characters, so 61 letters lose one.
        QCOMPARE(SavedServer::fromProfile(QString(61, u'n'), *profile).name, QString(60, u'n'));
        // These are equal although the profile was made with the name "Acme", so the comparison
        // does not cover the display name; the next line checks that by itself.
        QCOMPARE(record.profile(), profile);
        QCOMPARE(record.profile()->displayName(), u"help.acme.com"_s);
    }

    void editsTheList()
    {
        QList<SavedServer> servers{saved(u"A"_s, u"https://a.com"_s, {}), saved(u"B"_s, u"https://b.com"_s, {})};
        upsertSavedServer(servers, saved(u"A2"_s, u"https://a.com"_s, {}));
        upsertSavedServer(servers, saved(u"C"_s, u"https://c.com"_s, {}));
        QCOMPARE(servers,
                 (QList{saved(u"A2"_s, u"https://a.com"_s, {}), saved(u"B"_s, u"https://b.com"_s, {}),
                        saved(u"C"_s, u"https://c.com"_s, {})}));

        // The name is tidied before it is stored: the blanks and the zero-width space U+200B go,
        // leaving "Bravo".
        QVERIFY(renameSavedServer(servers, u"https://b.com"_s, u"  Bravo\u200B "_s));
        QCOMPARE(servers.at(1).name, u"Bravo"_s);
        // Nothing, mere blanks and a name with the product's name in any case are refused, and the
        // old name stays.
        for (const QString &refused : {QString(), u"  "_s, u"KESTRIO desk"_s})
            QVERIFY(!renameSavedServer(servers, u"https://b.com"_s, refused));
        QVERIFY(!renameSavedServer(servers, u"https://z.com"_s, u"Zulu"_s));
        QCOMPARE(servers.at(1).name, u"Bravo"_s);

        removeSavedServer(servers, u"https://a.com"_s);
        // Removing an address that is not in the list leaves the list as it is.
        removeSavedServer(servers, u"https://z.com"_s);
        QCOMPARE(servers, (QList{saved(u"Bravo"_s, u"https://b.com"_s, {}), saved(u"C"_s, u"https://c.com"_s, {})}));
    }
};

static const Kestrio::Testing::Registration<TstSavedServerStore> registeredSavedServerStore{"SavedServerStore"};
#include "tst_SavedServerStore.moc"
