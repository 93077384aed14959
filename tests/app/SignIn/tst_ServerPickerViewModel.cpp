/*
 * Checks the Domain menu built from a sign-in workflow and the server library. The library
 * supplies the connected domains, the workflow holds the chosen server, and the picker joins both
 * into rows, a title and a caption. select() writes the choice back to the workflow, so the cases
 * read the result from either side. Rows are turned into short texts first, which makes a failed
 * comparison easy to read.
 */
#include "ScriptedSignInSession.h"
#include "SessionFixture.h"
#include "SignInStores.h"
#include "TestRegistry.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "Session/ServerLibrary.h"
#include "Session/WorkspaceMemory.h"
#include "SignIn/LoginWorkspaceFlow.h"
#include "SignIn/ServerPickerViewModel.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Kestrio::LoginWorkspaceFlow;
using Kestrio::ServerLibrary;
using Kestrio::ServerPickerViewModel;
using Kestrio::WorkspaceMemory;
using Quorvel::ServerProfile;
using namespace Qt::Literals::StringLiterals;

namespace {

// The host may carry a port. custom() has to accept the address, because its result is
// dereferenced at once.
ServerProfile server(const QString &host, const QString &name)
{
    return *ServerProfile::custom(QUrl(u"https://"_s + host), {}, {}, std::nullopt, name);
}

//! "title|subtitle|on" per item, so that rows read as text.
QStringList describe(const QVariantList &items)
{
    // A chosen row reads "One|one.example.com|on" and any other ends in a bare bar. A key missing
    // from a row reads as empty text or as not checked.
    QStringList lines;
    for (const QVariant &item : items) {
        const QVariantMap map = item.toMap();
        lines.append(map.value(u"title"_s).toString() + u'|' + map.value(u"subtitle"_s).toString()
                     + (map.value(u"checked"_s).toBool() ? u"|on"_s : u"|"_s));
    }
    return lines;
}

} // namespace

// Holds the Domain menu to what it lists, what it marks and names, and what a choice changes.
class TstServerPickerViewModel : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    std::unique_ptr<AppTest::SignInStores> m_stores;
    std::unique_ptr<LoginWorkspaceFlow> m_flow;
    // Built on a reference to the workflow, so it has to be destroyed before it.
    std::unique_ptr<ServerPickerViewModel> m_picker;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        m_stores = std::make_unique<AppTest::SignInStores>();
        QVERIFY(m_stores->folder.isValid());
        // The session gets no script, because none of these cases signs in.
        m_flow = std::make_unique<LoginWorkspaceFlow>(
            ServerProfile::product(), std::make_shared<Kestrio::Testing::ScriptedSignInSession>(), &m_stores->memory);
        m_picker = std::make_unique<ServerPickerViewModel>(*m_flow, m_stores->library);
    }

    // Releases the objects in reverse order of their making: picker, then workflow. The stores
    // stay until init() replaces them, so they outlast both.
    void cleanup()
    {
        m_picker.reset();
        m_flow.reset();
    }

    // The built-in server has a row even when the library is empty, with no subtitle, and starts
    // out as the chosen one.
    void theBuiltInServerAloneWithoutDomains()
    {
        QCOMPARE(describe(m_picker->items()), QStringList{u"Kestrio (Default)||on"_s});
        QCOMPARE(m_picker->selectionTitle(), u"Kestrio (Default)"_s);
        QCOMPARE(m_picker->caption(), u"Domain: Kestrio (Default)"_s);
        QVERIFY(m_picker->selectionIsBuiltIn());
    }

    void connectedDomainsFollowAndTheChosenOneIsMarked()
    {
        const ServerProfile first = m_stores->library.connect(server(u"one.example.com"_s, u"One"_s));
        const ServerProfile second = m_stores->library.connect(server(u"two.example.com"_s, u"two.example.com"_s));
        // Created after both domains were connected, so the count holds the selection alone.
        QSignalSpy changes(m_picker.get(), &ServerPickerViewModel::itemsChanged);
        m_picker->select(second.id());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(describe(m_picker->items()),
                 (QStringList{u"Kestrio (Default)||"_s, u"One|one.example.com|"_s,
                              u"two.example.com|two.example.com|on"_s}));
        // A name equal to its host is not repeated in the title.
        QCOMPARE(m_picker->selectionTitle(), u"two.example.com"_s);
        QVERIFY(!m_picker->selectionIsBuiltIn());

        m_picker->select(first.id());
        // When the name differs from the host, the title joins the two.
        QCOMPARE(m_picker->selectionTitle(), u"One · one.example.com"_s);
        QCOMPARE(m_flow->server().id(), first.id());
    }

    // Choosing the current server again and choosing an id that is not in the menu must both leave
    // the workflow silent.
    void theChosenItemOrAnUnknownOneChangesNothing()
    {
        QSignalSpy servers(m_flow.get(), &LoginWorkspaceFlow::serverChanged);
        m_picker->select(ServerProfile::product().id());
        m_picker->select(u"https://nowhere.example.com"_s);
        QCOMPARE(servers.count(), 0);
    }

    // The menu has to show the server the workflow still uses, even after the library dropped it.
    // That row has lost its name and shows the host "gone.example.com" as title and subtitle.
    void aChosenDomainNoLongerConnectedStaysListedLast()
    {
        const ServerProfile kept = m_stores->library.connect(server(u"one.example.com"_s, u"One"_s));
        const ServerProfile gone = m_stores->library.connect(server(u"gone.example.com"_s, u"Gone"_s));
        m_picker->select(gone.id());
        m_stores->library.remove(gone.id());
        QCOMPARE(m_flow->server().id(), gone.id()); // the row itself never resets the choice
        QCOMPARE(describe(m_picker->items()),
                 (QStringList{u"Kestrio (Default)||"_s, u"One|one.example.com|"_s,
                              u"gone.example.com|gone.example.com|on"_s}));
        // The built-in server is not added to the list of domains when it is the chosen one.
        QCOMPARE(ServerPickerViewModel::menuProfiles({kept}, ServerProfile::product()), QList<ServerProfile>{kept});
    }

    // The token of a custom server is its host in lower case with the port kept:
    // "Help.Example.com:8443" gives "help.example.com:8443".
    void identifierTokens()
    {
        QCOMPARE(Kestrio::identifierToken(ServerProfile::product()), u"kestrio"_s);
        QCOMPARE(Kestrio::identifierToken(server(u"Help.Example.com:8443"_s, u"Help"_s)), u"help.example.com:8443"_s);
    }
};

// Registers the class through a static object, so the test needs no entry elsewhere in this file.
static const Kestrio::Testing::Registration<TstServerPickerViewModel> registeredServerPickerViewModel{
    "ServerPickerViewModel"};
#include "tst_ServerPickerViewModel.moc"
