#include "SessionFixture.h"
#include "SignInStores.h"
#include "StandInFixture.h"
#include "TestRegistry.h"

#include "DiscoveryRoutes.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "RequestLog.h"
#include "Session/ServerLibrary.h"
#include "SignIn/ConnectDomainViewModel.h"
#include "SignIn/SignInNetwork.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Kestrio::ConnectDomainViewModel;
using Kestrio::ServerLibrary;
using Behaviour = StandIn::DiscoveryRoutes::Behaviour;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Lets a Behaviour travel through a test table, where addColumn and QFETCH carry it in a QVariant.
Q_DECLARE_METATYPE(Behaviour)

namespace {

// The other fields keep their defaults, so a failure seen with this behaviour can only come from
// the health status.
Behaviour healthAnswering(int status)
{
    Behaviour behaviour;
    behaviour.healthStatus = status;
    return behaviour;
}

Behaviour passwordLogin(bool allowed)
{
    Behaviour behaviour;
    behaviour.passwordLogin = allowed;
    return behaviour;
}

// Shared by the rows whose address is refused as malformed. The apostrophe is the typographic one,
// and a straight one would fail the exact comparison.
const QString invalidText = u"That isn’t a valid domain. Check it and try again."_s;

} // namespace

// Holds the connect-domain sheet to its checks, its prefill, the pasted link, and to what a probe of
// the stand-in leads: a stored domain handed back before the sheet closes, or the failure's text.
class TstConnectDomainViewModel : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    // One server serves the whole class. Its behaviour and its request log outlive a single test,
    // which is why init resets the first and the tests compare the second before and after.
    Kestrio::Testing::StandInFixture m_standIn;
    // Replaced before each test, so a domain stored by one cannot be found by the next. The models
    // are locals of the test functions and are gone by then.
    std::unique_ptr<AppTest::SignInStores> m_stores;

    // Needs the stores that init creates, so it can only be called from within a test.
    [[nodiscard]] std::unique_ptr<ConnectDomainViewModel> makeModel()
    {
        return std::make_unique<ConnectDomainViewModel>(Kestrio::SignInNetwork::transport(10s), m_stores->library);
    }

    [[nodiscard]] QString standInHost() const { return u"127.0.0.1:"_s + QString::number(m_standIn.baseUrl().port()); }

    // Nothing here clears the log, so the count is compared with an earlier one and not with zero.
    [[nodiscard]] qsizetype probes() { return m_standIn.server().requests().count(u"api/v1/app/server-info"_s); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_standIn.start());
    }

    void init()
    {
        m_stores = std::make_unique<AppTest::SignInStores>();
        QVERIFY(m_stores->folder.isValid());
        // The table of unusable servers sets other behaviours and does not put them back, so the
        // defaults are restored here before each test.
        m_standIn.server().discovery().setBehaviour({});
    }

    // The rows with a bad address leave the name empty, and the row with a bad name has a good
    // address, so each message has a single possible cause.
    void refusedFieldsAreNamedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusesName");
        QTest::newRow("plain http") << u"http://help.example.com"_s << QString()
                                    << u"Only secure (https) addresses are supported."_s << false;
        QTest::newRow("space inside") << u"help example.com"_s << QString() << invalidText << false;
        QTest::newRow("credentials") << u"https://me:pw@help.example.com"_s << QString() << invalidText << false;
        // The app's own scheme alone does not make a link. The text stays in the field and is then
        // refused like any malformed domain.
        QTest::newRow("link scheme, no link") << u"kestrio:nonsense"_s << QString() << invalidText << false;
        QTest::newRow("reserved name")
            << u"help.example.com"_s << u" Kestrio Help "_s
            << u"This name can’t include “Kestrio”. Choose a different name, or leave it empty to use the domain."_s
            << true;
    }

    void refusedFieldsAreNamedBeforeAnyRequest()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, focusesName);
        auto model = makeModel();
        QSignalSpy focus(model.get(), &ConnectDomainViewModel::nameFocusRequested);
        model->setAddress(address);
        model->setName(name);
        QCOMPARE(model->address(), address); // a text that is no valid link stays as typed
        const qsizetype before = probes();
        model->submit();
        QCOMPARE(model->errorMessage(), message);
        // Read straight after submit, without waiting: a refusal by the field checks is complete
        // when submit returns.
        QVERIFY(!model->isChecking());
        QCOMPARE(focus.count(), focusesName ? 1 : 0);
        QCOMPARE(probes(), before);
        // Any edit takes the message away.
        model->setName(name + u'x');
        QCOMPARE(model->errorMessage(), QString());
    }

    // Blank text counts as empty. The attempt through submitIfReady is dropped silently, so no
    // check starts and no message appears.
    void onlyAnAddressWithContentCanBeSubmitted()
    {
        auto model = makeModel();
        model->setAddress(u" \n\t"_s);
        QVERIFY(!model->canSubmit());
        model->submitIfReady();
        QVERIFY(!model->isChecking());
        QCOMPARE(model->errorMessage(), QString());
    }

    // The link's name is only an offer: it fills a name that is empty or blank, and gives way to
    // one already typed.
    void aPastedLinkLeavesItsHostAndOffersItsName_data()
    {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString() << u"Harbor Desk"_s;
        QTest::newRow("blank name") << u"  "_s << u"Harbor Desk"_s;
        QTest::newRow("typed name") << u"Mine"_s << u"Mine"_s;
    }

    void aPastedLinkLeavesItsHostAndOffersItsName()
    {
        QFETCH(QString, typedName);
        QFETCH(QString, name);
        auto model = makeModel();
        // The name has to be there before the address, because the pasted link looks at it at the
        // moment it is set.
        model->setName(typedName);
        // The capitals in the scheme do not hide the link, the host comes out in lower case, and
        // %20 becomes the space in "Harbor Desk".
        model->setAddress(u"KESTRIO://add-server?host=Help.Example.com&name=Harbor%20Desk"_s);
        QCOMPARE(model->address(), u"help.example.com"_s);
        QCOMPARE(model->name(), name);
    }

    // The result of applyPrefill tells whether the address field should take the focus: true only
    // on the first call after a start without a link, or with no start at all.
    void theLinkPrefillsOnce()
    {
        auto linked = makeModel();
        linked->start(u"help.example.com"_s, QString());
        QCOMPARE(linked->linkQuestion(), u"Connect domain help.example.com?"_s);
        // A second start replaces the first before anything is prefilled, and the question now
        // carries the name as well as the host.
        linked->start(u"help.example.com"_s, u"Harbor"_s);
        QCOMPARE(linked->linkQuestion(), u"Connect domain “Harbor” (help.example.com)?"_s);
        QVERIFY(!linked->applyPrefill()); // no focus taken
        QCOMPARE(linked->address(), u"help.example.com"_s);
        QCOMPARE(linked->name(), u"Harbor"_s);
        // Once the prefill has been used, a repeated call must leave the agent's own edit alone.
        linked->setAddress(u"edited.example.com"_s);
        QVERIFY(!linked->applyPrefill());
        QCOMPARE(linked->address(), u"edited.example.com"_s);

        auto plain = makeModel();
        QCOMPARE(plain->linkQuestion(), QString());
        QVERIFY(plain->applyPrefill()); // the address field takes the focus
        QVERIFY(!plain->applyPrefill());

        // Another presentation starts afresh.
        linked->start(QString(), QString());
        QCOMPARE(linked->address(), QString());
        QCOMPARE(linked->name(), QString());
        QCOMPARE(linked->linkQuestion(), QString());
        QVERIFY(linked->applyPrefill());
    }

    void aReachableServerIsStoredAndHandedBackBeforeTheSheetCloses()
    {
        auto model = makeModel();
        // The scheme and the path are there to be cut away: the stored id below is the bare base
        // URL, without /inbox.
        model->setAddress(u"https://"_s + standInHost() + u"/inbox"_s);
        model->setName(u"  Harbor Desk "_s);
        QStringList events;
        // Both handlers write to one list, because two separate spies would count the signals but
        // not show which came first.
        connect(model.get(), &ConnectDomainViewModel::connected, model.get(),
                [&](const QString &id) { events.append(u"connected "_s + id); });
        connect(model.get(), &ConnectDomainViewModel::closeRequested, model.get(), [&] { events.append(u"close"_s); });
        model->submit();
        // No event has been processed since submit, so the check is certain to be still running
        // here.
        QVERIFY(model->isChecking());
        QVERIFY(!model->canSubmit());
        QTRY_VERIFY(!model->isChecking());

        const QString id = m_standIn.baseUrl().toString();
        QCOMPARE(events, (QStringList{u"connected "_s + id, u"close"_s}));
        QCOMPARE(m_stores->library.servers().size(), 1);
        QCOMPARE(m_stores->library.servers().first().name, u"Harbor Desk"_s);
        QCOMPARE(model->errorMessage(), QString());
    }

    // A newer add-server link while a domain is checked: the check is abandoned, its answer stores
    // nothing and closes nothing, and the sheet holds the newer link.
    void aNewLinkAbandonsTheRunningCheck()
    {
        auto model = makeModel();
        QSignalSpy connections(model.get(), &ConnectDomainViewModel::connected);
        QSignalSpy closes(model.get(), &ConnectDomainViewModel::closeRequested);
        model->setAddress(standInHost());
        model->submit();
        QVERIFY(model->isChecking());
        // Starting again while the probe is under way must end the check at once, as the next line
        // sees without waiting.
        model->start(u"help.example.com"_s, u"Harbor"_s);
        QVERIFY(!model->isChecking());
        QVERIFY(!model->applyPrefill());
        QCOMPARE(model->address(), u"help.example.com"_s);
        QCOMPARE(model->name(), u"Harbor"_s);
        QVERIFY(model->canSubmit());

        QTest::qWait(300); // time for the abandoned probe to end; what it found is dropped
        QCOMPARE(connections.count(), 0);
        QCOMPARE(closes.count(), 0);
        QVERIFY(m_stores->library.servers().isEmpty());
        QCOMPARE(model->address(), u"help.example.com"_s);
    }

    void aServerThatCannotBeUsedIsNamed_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<QString>("message");
        QTest::newRow("unhealthy") << QString() << healthAnswering(503)
                                   << u"Couldn’t connect to this domain. Check it and your internet connection, then "
                                      u"try again."_s;
        QTest::newRow("no password sign-in")
            << QString() << passwordLogin(false)
            << u"This domain doesn’t allow signing in to the app with an email and password."_s;
        QTest::newRow("the built-in server") << Quorvel::ServerProfile::product().hostLabel() << Behaviour{}
                                             << u"That’s the default domain. Choose “Kestrio (Default)” instead."_s;
    }

    void aServerThatCannotBeUsedIsNamed()
    {
        QFETCH(QString, address);
        QFETCH(Behaviour, behaviour);
        QFETCH(QString, message);
        m_standIn.server().discovery().setBehaviour(behaviour);
        auto model = makeModel();
        QSignalSpy closes(model.get(), &ConnectDomainViewModel::closeRequested);
        model->setAddress(address.isEmpty() ? standInHost() : address);
        model->submit();
        QTRY_VERIFY(!model->isChecking());
        QCOMPARE(model->errorMessage(), message);
        QCOMPARE(closes.count(), 0);
        QVERIFY(m_stores->library.servers().isEmpty());
        QVERIFY(model->canSubmit()); // the agent can try again at once
    }
};

// Being a static object, it registers the class as the program loads. The moc include after it
// must stay, since a class with Q_OBJECT is defined in this source file.
static const Kestrio::Testing::Registration<TstConnectDomainViewModel> registeredConnectDomainViewModel{
    "ConnectDomainViewModel"};
#include "tst_ConnectDomainViewModel.moc"
