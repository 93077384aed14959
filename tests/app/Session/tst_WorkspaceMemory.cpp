/*
 * Covers what is remembered about the last workspace: the current choice for the product server,
 * the choices for other servers, which go to the stored settings only, and an e-mail address
 * waiting for the sign-in form. Each test starts on a new settings file, through which one
 * WorkspaceMemory writes and another object reads back. setCurrent(), remember() and record() all
 * lead to the same current choice but differ in how they treat a missing name. The last test
 * checks the notices shown around switching and signing out.
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include "Session/WorkspaceMemory.h"
#include "Session/WorkspaceNotices.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Kestrio::WorkspaceMemory;
using Quorvel::ServerProfile;
using Quorvel::WorkspaceChoice;

// Holds the memory of the last workspace per server and the one-time e-mail prefill.
class TstWorkspaceMemory : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Declared after the folder, so that the settings are also destroyed first when the members go
    // away by themselves.
    std::unique_ptr<QSettings> m_settings;
    const QString m_key = QStringLiteral("kestrio.lastWorkspace");

    // Any server other than the product will do; the tests use it to see that its workspace stays
    // out of current().
    [[nodiscard]] static ServerProfile customServer()
    {
        return *ServerProfile::custom(QUrl(QStringLiteral("https://help.example.com")), {}, {}, std::nullopt,
                                      QStringLiteral("Help"));
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // The file lies in the folder made just above, so nothing remembered by one test is seen
        // by the next.
        m_settings = std::make_unique<QSettings>(m_folder->filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    }

    // The settings go first: they write themselves out when destroyed, which would make the removed
    // folder again and leave it behind.
    void cleanup()
    {
        m_settings.reset();
        m_folder.reset();
    }

    void productWorkspaceIsPublishedAndOutlivesARestart()
    {
        {
            WorkspaceMemory empty(*m_settings, m_key);
            QCOMPARE(empty.current(), std::nullopt);
            QSignalSpy changes(&empty, &WorkspaceMemory::currentChanged);
            empty.setCurrent(QStringLiteral("acme"), QStringLiteral("Acme"));
            empty.setCurrent(QStringLiteral("acme"), QStringLiteral("Acme"));
            // The second call set an equal choice, so two calls give one signal and listeners are
            // not woken for nothing.
            QCOMPARE(changes.count(), 1);
        }
        WorkspaceMemory memory(*m_settings, m_key);
        QCOMPARE(memory.current(), (WorkspaceChoice{QStringLiteral("acme"), QStringLiteral("Acme")}));
        // The lookup ignores letter case, and a slug other than the remembered one comes back as
        // its own name.
        QCOMPARE(memory.displayName(QStringLiteral("ACME")), QStringLiteral("Acme"));
        QCOMPARE(memory.displayName(QStringLiteral("other")), QStringLiteral("other"));

        // Another letter case keeps the remembered name and takes the new spelling.
        memory.remember(QStringLiteral("ACME"), std::nullopt, ServerProfile::product());
        QCOMPARE(memory.current(), (WorkspaceChoice{QStringLiteral("ACME"), QStringLiteral("Acme")}));
        // A new slug without a choice has no known name, so the slug takes its place; "Acme" must
        // not carry over to another workspace.
        memory.remember(QStringLiteral("beta"), std::nullopt, ServerProfile::product());
        QCOMPARE(memory.current(), (WorkspaceChoice{QStringLiteral("beta"), QStringLiteral("beta")}));
        // The choice matches the slug apart from letter case, so it supplies the name while the
        // spelling of the first argument is kept.
        memory.remember(QStringLiteral("gamma"), WorkspaceChoice{QStringLiteral("GAMMA"), QStringLiteral("Gamma")},
                        ServerProfile::product());
        QCOMPARE(memory.current(), (WorkspaceChoice{QStringLiteral("gamma"), QStringLiteral("Gamma")}));
        // An empty slug is ignored and does not clear what is remembered.
        memory.remember(QString(), std::nullopt, ServerProfile::product());
        QCOMPARE(memory.current()->slug, QStringLiteral("gamma"));
    }

    void otherServersGoToTheStoreOnly()
    {
        WorkspaceMemory memory(*m_settings, m_key);
        memory.remember(QStringLiteral("team"), WorkspaceChoice{QStringLiteral("team"), QStringLiteral("Team")},
                        customServer());
        // current() speaks for the product server, so a workspace elsewhere leaves it empty and is
        // found only by asking the store for that server.
        QCOMPARE(memory.current(), std::nullopt);
        const Quorvel::RememberedWorkspaceStore store(*m_settings, m_key);
        QCOMPARE(store.load(customServer()), (WorkspaceChoice{QStringLiteral("team"), QStringLiteral("Team")}));
    }

    void recordsOnlyNamedWorkspaces()
    {
        WorkspaceMemory memory(*m_settings, m_key);
        // A blank or missing name records nothing at all, where remember() would have used the
        // slug as the name.
        memory.record(QStringLiteral("acme"), QStringLiteral("   "), ServerProfile::product());
        memory.record(QStringLiteral("acme"), std::nullopt, ServerProfile::product());
        QCOMPARE(memory.current(), std::nullopt);
        // Surrounding spaces and the line break are trimmed before the name is kept.
        memory.record(QStringLiteral("acme"), QStringLiteral("  Acme Inc \n"), ServerProfile::product());
        QCOMPARE(memory.current(), (WorkspaceChoice{QStringLiteral("acme"), QStringLiteral("Acme Inc")}));
    }

    void prefillIsTakenOnce()
    {
        WorkspaceMemory memory(*m_settings, m_key);
        memory.setLoginEmailPrefill(QStringLiteral(" ana@example.com "));
        QCOMPARE(memory.takeLoginEmailPrefill(), QStringLiteral("ana@example.com"));
        // Taking the address also clears it, so a second sign-in form would start empty.
        QCOMPARE(memory.takeLoginEmailPrefill(), std::nullopt);
        // Blank text counts as no address, so there is nothing to take.
        memory.setLoginEmailPrefill(QStringLiteral("  "));
        QCOMPARE(memory.takeLoginEmailPrefill(), std::nullopt);
    }

    void noticesNameTheirWorkspacesInOrder()
    {
        const AppTest::EnglishTexts english;
        QVERIFY(english.isInstalled());
        namespace Notices = Kestrio::WorkspaceNotices;
        // Two different letters reveal swapped arguments: the workspace left behind comes first,
        // the new one second.
        QCOMPARE(Notices::expiredSwitchedText(QStringLiteral("A"), QStringLiteral("B")),
                 QStringLiteral("Your sign-in to A has expired, so you’ve been switched to B."));
        QCOMPARE(Notices::accountDeletedSwitchedText(QStringLiteral("A"), QStringLiteral("B")),
                 QStringLiteral("Your account in A was deleted. You’re now in B."));
        QCOMPARE(Notices::signOutOneTitleText(QStringLiteral("A (help.example.com)")),
                 QStringLiteral("Sign out of A (help.example.com)?"));
    }
};

static const Kestrio::Testing::Registration<TstWorkspaceMemory> registeredWorkspaceMemory{"WorkspaceMemory"};
#include "tst_WorkspaceMemory.moc"
