/*
 * Exercises the list of connected servers: adding, replacing, renaming and removing entries,
 * keeping them from one library object to the next, and building the names shown for them. Besides
 * its settings, a library changes the process-wide ServerDirectory::shared(), which outlives the
 * temporary folder, so each test removes the servers it connected. The product server is contained
 * from the start without being listed.
 */
#include "SessionFixture.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/ServerDirectory.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "Session/ServerLibrary.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ServerLibrary;
using Quorvel::ServerProfile;

namespace {

ServerProfile custom(const QString &host, const QString &name, const std::optional<QUrl> &site = std::nullopt)
{
    // Expects a host that makes a valid https address, since the value is taken straight out of
    // the optional.
    return *ServerProfile::custom(QUrl(u"https://"_s + host), {}, {}, site, name);
}

} // namespace

// The connected domains: kept between runs, mirrored into the kit's directory, and named for the agent.
class TstServerLibrary : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;

private slots:
    void domainsAreKeptAndRegistered()
    {
        QTemporaryDir folder;
        // The folder is declared before the settings so that it is destroyed after them, once they
        // have written their file.
        QSettings settings(folder.filePath(u"settings.ini"_s), QSettings::IniFormat);
        {
            // The inner scope ends this library before the next one opens the same settings, which
            // plays the part of a restart.
            ServerLibrary library(settings);
            QVERIFY(library.servers().isEmpty());
            QVERIFY(library.contains(ServerProfile::product()));
            const ServerProfile connected = library.connect(custom(u"desk.example.org"_s, u"Desk"_s));
            QCOMPARE(connected.displayName(), u"Desk"_s);
            QVERIFY(Quorvel::ServerDirectory::shared().profile(QUrl(u"https://desk.example.org"_s)));
            // The same API base again replaces the domain in its place.
            library.connect(custom(u"desk.example.org"_s, u"Help Desk"_s));
            library.connect(custom(u"other.example.org"_s, u"Other"_s));
            // Three connects leave two entries, because the second reused the first one's place;
            // first() therefore shows the newer name.
            QCOMPARE(library.servers().size(), 2);
            QCOMPARE(library.servers().first().name, u"Help Desk"_s);
            // Connecting to the product hands it back and adds no entry, so the size stays at 2.
            QCOMPARE(library.connect(ServerProfile::product()), ServerProfile::product());
            QCOMPARE(library.servers().size(), 2);
        }
        ServerLibrary again(settings);
        QCOMPARE(again.servers().size(), 2);
        QVERIFY(again.rename(u"https://other.example.org"_s, u"Renamed"_s));
        // A blank name and an address without an entry are both refused, and the result says so.
        QVERIFY(!again.rename(u"https://other.example.org"_s, u"   "_s));
        QVERIFY(!again.rename(u"https://unknown.example.org"_s, u"Name"_s));
        again.remove(u"https://other.example.org"_s);
        QVERIFY(!again.contains(custom(u"other.example.org"_s, u"Renamed"_s)));
        // Removal has to reach the shared directory as well, or requests could still find a
        // profile for a server the agent dropped.
        QVERIFY(!Quorvel::ServerDirectory::shared().profile(QUrl(u"https://other.example.org"_s)));
        again.remove(u"https://desk.example.org"_s);
    }

    void namesWithTheirHost()
    {
        QTemporaryDir folder;
        QSettings settings(folder.filePath(u"settings.ini"_s), QSettings::IniFormat);
        ServerLibrary library(settings);
        const ServerProfile sameAsHost = library.connect(custom(u"desk.example.org"_s, u"DESK.example.org"_s));
        // The name equals the host apart from letter case, so it stands alone instead of saying
        // the same thing twice.
        QCOMPARE(library.displayNameWithHost(sameAsHost), u"DESK.example.org"_s);
        const ServerProfile withSite
            = library.connect(custom(u"api.acme.example"_s, u"Acme"_s, QUrl(u"https://www.acme.example"_s)));
        QCOMPARE(library.displayNameWithHost(withSite), u"Acme · www.acme.example"_s);
        // A profile that was never connected goes by its host; the name it carries is not used.
        QCOMPARE(library.displayName(custom(u"unknown.example"_s, u"Unsaved"_s)), u"unknown.example"_s);
        QCOMPARE(Kestrio::ServerTexts::serverAddressErrorMessage(Quorvel::ServerAddressError::insecureScheme),
                 u"Only secure (https) addresses are supported."_s);
        QCOMPARE(Kestrio::ServerTexts::serverAddressErrorMessage(Quorvel::ServerAddressError::missingHost),
                 u"That isn’t a valid domain. Check it and try again."_s);
        library.remove(sameAsHost.id());
        library.remove(withSite.id());
    }
};

static const Kestrio::Testing::Registration<TstServerLibrary> registeredServerLibrary{"ServerLibrary"};
#include "tst_ServerLibrary.moc"
