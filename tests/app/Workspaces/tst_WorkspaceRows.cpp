/*
 * Checks the texts that tell workspaces apart in the list, first from the static helpers that
 * build a line or an identifier out of an account, then from a controller over a scripted session.
 * In the second group the accounts are set after the controller is built, so the rows have to
 * follow the session's change signal. What is shown depends on the other accounts too: the active
 * one's e-mail decides the detail line, and the number of servers in use decides the badges.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "ModelTester.h"
#include "ScriptedWorkspaceSession.h"
#include "TestRegistry.h"

#include "Session/ServerLibrary.h"
#include "Workspaces/WorkspaceListController.h"
#include "Workspaces/WorkspaceRows.h"

#include <QTest>

using Kestrio::WorkspaceRows;
using Quorvel::AgentAccount;
using Quorvel::ServerProfile;
using WorkspacesTest::account;
using namespace Qt::Literals::StringLiterals;

namespace {

ServerProfile server(const QString &url, const QString &name)
{
    return *ServerProfile::custom(QUrl(url), {}, {}, std::nullopt, name);
}

} // namespace

// The rows of the workspace list: the detail line, the identifiers, the domain badges and the
// current workspace's row in Settings, by which servers the accounts are on.
class TstWorkspaceRows : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void theDetailLineNamesTheEmailOnlyWhenItDiffers_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<std::optional<QString>>("activeEmail");
        QTest::addColumn<QString>("detail");
        QTest::newRow("the active one's e-mail")
            << u"mira@harbor.test"_s << std::optional(u"mira@harbor.test"_s) << u"harbor"_s;
        QTest::newRow("in another letter case")
            << u"Mira@Harbor.test"_s << std::optional(u"mira@HARBOR.test"_s) << u"harbor"_s;
        QTest::newRow("another e-mail") << u"lena@cove.test"_s << std::optional(u"mira@harbor.test"_s)
                                        << u"harbor · lena@cove.test"_s;
        QTest::newRow("no e-mail") << QString() << std::optional(u"mira@harbor.test"_s) << u"harbor"_s;
        QTest::newRow("no active account")
            << u"lena@cove.test"_s << std::optional<QString>() << u"harbor · lena@cove.test"_s;
    }

    void theDetailLineNamesTheEmailOnlyWhenItDiffers()
    {
        QFETCH(QString, email);
        QFETCH(std::optional<QString>, activeEmail);
        QFETCH(QString, detail);
        // The active account has an id and slug of its own, so the e-mail is the only thing the
        // two accounts can share.
        const std::optional<AgentAccount> active
            = activeEmail ? std::optional(account(u"a"_s, u"lumen"_s, *activeEmail)) : std::nullopt;
        QCOMPARE(WorkspaceRows::detailLine(account(u"b"_s, u"harbor"_s, email), active), detail);
    }

    void identifiersTellServersApart_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("product") << false << u"workspaceRow-harbor"_s;
        // The same slug can exist on two servers, so a custom server's host goes in front of it:
        // "help.west.example-harbor". On the product's server the slug stands alone.
        QTest::newRow("custom") << true << u"workspaceRow-help.west.example-harbor"_s;
    }

    void identifiersTellServersApart()
    {
        QFETCH(bool, custom);
        QFETCH(QString, identifier);
        const ServerProfile on = custom ? server(u"https://help.west.example"_s, u"West"_s) : ServerProfile::product();
        QCOMPARE(WorkspaceRows::rowIdentifier(account(u"a"_s, u"harbor"_s, u"m@h.test"_s, on)), identifier);
    }

    // Badges appear once the accounts span two servers; an account alone on a domain still names it
    // in its dialogs.
    void domainsAreNamedWhereTheyTellWorkspacesApart_data()
    {
        QTest::addColumn<bool>("twoServers");
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<QString>("currentBadge");
        QTest::addColumn<QString>("signOutTitle");
        QTest::newRow("one server") << false << QStringList{QString(), QString()} << QString()
                                    << u"Sign out of Lumen Books?"_s;
        // Once two servers are in use, the product's rows get a badge as well, and the dialog adds
        // the server in brackets.
        QTest::newRow("two servers") << true << QStringList{u"Kestrio"_s, u"West Desk"_s} << u"Kestrio"_s
                                     << u"Sign out of Lumen Books (West Desk)?"_s;
    }

    void domainsAreNamedWhereTheyTellWorkspacesApart()
    {
        QFETCH(bool, twoServers);
        QFETCH(QStringList, badges);
        QFETCH(QString, currentBadge);
        QFETCH(QString, signOutTitle);
        WorkspacesTest::ScriptedWorkspaceSession session;
        // Connected in both rows, even where no account uses it. The "one server" row therefore
        // shows that badges depend on the accounts' servers and not on the connected domains.
        const ServerProfile west = session.servers().connect(server(u"https://help.west.example"_s, u"West Desk"_s));
        const AgentAccount harbor = account(u"a"_s, u"harbor"_s, u"mira@harbor.test"_s);
        const AgentAccount lumen = account(u"b"_s, u"lumen"_s, u"mira@harbor.test"_s,
                                           twoServers ? west : ServerProfile::product(), u"Lumen Books"_s);
        Kestrio::WorkspaceListController controller(session);
        // Attached while the list is still empty, so that it watches the rows being filled in by
        // setAccounts().
        Kestrio::Testing::ModelTester tester(*controller.workspaces());
        session.setAccounts({harbor, lumen}, harbor.id);

        QStringList shown;
        for (const Kestrio::WorkspaceRow &row : controller.workspaces()->shownRows())
            shown.append(row.badge);
        QCOMPARE(shown, badges);
        QCOMPARE(controller.currentBadge(), currentBadge);
        controller.requestSignOut(lumen.id);
        QCOMPARE(controller.dialogTitle(), signOutTitle);
    }

    void theCurrentWorkspaceFallsBackToItsRememberedNameThenItsSlug()
    {
        WorkspacesTest::ScriptedWorkspaceSession session;
        Kestrio::WorkspaceListController controller(session);
        // A name of only spaces counts as no name, and nothing is remembered yet, so the slug
        // serves as the name. The slug line is then empty, as it would repeat it.
        session.setAccounts({account(u"a"_s, u"harbor"_s, u"m@h.test"_s, ServerProfile::product(), u"  "_s)}, u"a"_s);
        QCOMPARE(controller.currentName(), u"harbor"_s);
        QCOMPARE(controller.currentSlugLine(), QString()); // one line only

        // Stored under "HARBOR" and found for the slug "harbor", so the lookup ignores letter
        // case. The account set next has no name of its own, which lets the remembered one
        // through.
        session.memory().setCurrent(u"HARBOR"_s, u"Harbor Outfitters"_s);
        session.setAccounts({account(u"a"_s, u"harbor"_s, u"m@h.test"_s)}, u"a"_s);
        QCOMPARE(controller.currentName(), u"Harbor Outfitters"_s);
        QCOMPARE(controller.currentSlugLine(), u"harbor"_s);

        // The account's own name wins over the remembered "Harbor Outfitters", and is trimmed from
        // " Harbor " to "Harbor".
        session.setAccounts({account(u"a"_s, u"harbor"_s, u"m@h.test"_s, ServerProfile::product(), u" Harbor "_s)},
                            u"a"_s);
        QCOMPARE(controller.currentName(), u"Harbor"_s);
        QCOMPARE(controller.workspaces()->at(0).isCurrent, true);
    }
};

static const Kestrio::Testing::Registration<TstWorkspaceRows> registeredWorkspaceRows{"WorkspaceRows"};
#include "tst_WorkspaceRows.moc"
