/*
 * Tests how the last chosen workspace is kept per server in QSettings, and how the last used
 * server is found again. A choice is saved as JSON bytes under a key derived from the server,
 * while a separate ".server" entry holds the server's address as text. Tests write through a store
 * or straight into the settings, then read back through a store. The settings and the server
 * directory are shared by the stores of one test and emptied before the next.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Accounts/RememberedWorkspaceStore.h"
#include "QuorvelKit/Networking/ServerDirectory.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString base = u"kestrio.lastWorkspace"_s;

ServerProfile customOn(const QString &host)
{
    return ServerProfile::fallbackCustom(QUrl(u"https://"_s + host));
}

} // namespace

class TstRememberedWorkspaceStore : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the tests and their rows use the same INI file; init()
    // therefore has to clear it.
    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;
    ServerDirectory m_directory;

    // Makes a new store per call over the same settings and directory. A value saved through one
    // store and loaded through another must therefore have passed through those two.
    RememberedWorkspaceStore store() { return RememberedWorkspaceStore(*m_settings, base, m_directory); }

private slots:
    void init()
    {
        m_settings = std::make_unique<QSettings>(m_folder.filePath(u"settings.ini"_s), QSettings::IniFormat);
        m_settings->clear();
        // Drops the profiles a former test put in, which lastServer() could otherwise pick up.
        m_directory.update({});
    }

    void productServerUsesTheBaseKey()
    {
        RememberedWorkspaceStore remembered = store();
        remembered.save(u"acme"_s, u"Acme"_s, customOn(u"help.example.com"_s));
        // Saving for the product has to undo the trace of the custom server saved just before: the
        // ".server" entry disappears, and its absence means the product.
        remembered.save(u"harbor"_s, u"Harbor"_s, ServerProfile::product());

        // The bytes are compared exactly. QJsonObject sorts its keys, so name comes before slug.
        QCOMPARE(m_settings->value(base).toByteArray(), QByteArray(R"({"name":"Harbor","slug":"harbor"})"));
        QVERIFY(!m_settings->contains(base + u".server"_s));
        QVERIFY(remembered.lastServer().isKestrio());
        QCOMPARE(remembered.load(ServerProfile::product()), (WorkspaceChoice{u"harbor"_s, u"Harbor"_s}));
    }

    void customServerIsRememberedWithItsPort()
    {
        // The port is part of the server's identity: the key ends in @help.example.com:8443, and
        // the saved address keeps :8443 too.
        const ServerProfile server = customOn(u"help.example.com:8443"_s);
        RememberedWorkspaceStore remembered = store();
        remembered.save(u"acme"_s, QString(), server);

        QVERIFY(m_settings->contains(base + u"@help.example.com:8443"_s));
        QCOMPARE(m_settings->value(base + u".server"_s).toString(), u"https://help.example.com:8443"_s);
        QCOMPARE(remembered.load(server), (WorkspaceChoice{u"acme"_s, QString()}));
        QCOMPARE(remembered.lastServer(), server);
        // A choice made on one server must not show up on another.
        QCOMPARE(remembered.load(ServerProfile::product()), std::nullopt);
    }

    void lastServerTakesItsConnectedProfile()
    {
        // The ".server" entry holds just an address, so the name "Acme Help" can come back only
        // through the directory, which must know the profile before lastServer() is asked.
        const ServerProfile named(ServerProfile::Kind::custom, QUrl(u"https://help.example.com"_s),
                                  {u"help.example.com"_s}, {}, std::nullopt, u"Acme Help"_s);
        m_directory.update({named});
        store().save(u"acme"_s, u"Acme"_s, named);
        QCOMPARE(store().lastServer().displayName(), u"Acme Help"_s);
    }

    void emptySlugChangesNothing()
    {
        RememberedWorkspaceStore remembered = store();
        remembered.save(u"acme"_s, u"Acme"_s, customOn(u"help.example.com"_s));
        const QStringList before = m_settings->allKeys();
        // A save that went through would write the base key and remove the ".server" entry. Both
        // the key list and the last server show that neither happened.
        remembered.save(QString(), u"Other"_s, ServerProfile::product());
        QCOMPARE(m_settings->allKeys(), before);
        QCOMPARE(remembered.lastServer(), customOn(u"help.example.com"_s));
    }

    void unusableValuesAreSkipped_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("empty slug") << QVariant(QByteArray(R"({"slug":"","name":"Acme"})"));
        QTest::newRow("no name") << QVariant(QByteArray(R"({"slug":"acme"})"));
        QTest::newRow("not JSON") << QVariant(QByteArray("acme"));
        // The same JSON that would be accepted as a QByteArray is skipped when stored as a
        // QString.
        QTest::newRow("text, not data") << QVariant(u"{\"slug\":\"acme\",\"name\":\"Acme\"}"_s);
    }

    void unusableValuesAreSkipped()
    {
        QFETCH(QVariant, stored);
        const ServerProfile platform = ServerProfile::platform();
        // The older key is built from the second related host, so at(1) needs at least two.
        QVERIFY(platform.relatedHosts().size() > 1);
        const QString olderKey = base + u'@' + platform.relatedHosts().at(1);
        m_settings->setValue(store().key(platform), stored);
        // A valid choice under the older key shows that load() goes on to the next key after an
        // unusable value instead of giving up.
        m_settings->setValue(olderKey, QByteArray(R"({"slug":"older","name":"Older"})"));

        QCOMPARE(store().legacyKeys(platform).first(), olderKey);
        QCOMPARE(store().load(platform), (WorkspaceChoice{u"older"_s, u"Older"_s}));

        // The new choice goes under the current key and wins over the older one, which stays in
        // the settings.
        store().save(u"newer"_s, u"Newer"_s, platform);
        QCOMPARE(store().load(platform), (WorkspaceChoice{u"newer"_s, u"Newer"_s}));
        QVERIFY(m_settings->contains(olderKey));

        // Clearing must also deal with the older keys; if it removed the current one alone, load()
        // would find "older" again. The last server is remembered all the same.
        store().clear(platform);
        QCOMPARE(store().load(platform), std::nullopt);
        QVERIFY(m_settings->contains(base + u".server"_s));
    }

    void plainServersHaveNoOlderKeys()
    {
        QCOMPARE(store().legacyKeys(ServerProfile::product()), QStringList());
        QCOMPARE(store().legacyKeys(customOn(u"help.example.com"_s)), QStringList());
    }

    // Anything but an https address stored as text leads back to the product. The "data" row holds
    // a good address as bytes, which is refused here, whereas workspace choices have to be bytes.
    void unreadableLastServerIsTheProduct_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("no address") << QVariant(u"not an address"_s);
        QTest::newRow("plain http") << QVariant(u"http://help.example.com"_s);
        QTest::newRow("data") << QVariant(QByteArray("https://help.example.com"));
    }

    void unreadableLastServerIsTheProduct()
    {
        QFETCH(QVariant, stored);
        m_settings->setValue(base + u".server"_s, stored);
        QVERIFY(store().lastServer().isKestrio());
    }
};

static const Kestrio::Testing::Registration<TstRememberedWorkspaceStore> registeredRememberedWorkspaceStore{
    "RememberedWorkspaceStore"};
#include "tst_RememberedWorkspaceStore.moc"
