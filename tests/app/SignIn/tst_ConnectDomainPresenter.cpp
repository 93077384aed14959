/*
 * Feeds links to a ConnectDomainPresenter and reads back what it keeps pending, then checks the
 * sentence it builds for a connected domain. An accepted link sets the pending host and name and
 * emits linkPending once; any other link in the table leaves both empty and emits nothing. The
 * notice is looked up by the id of a domain in the same library the presenter was given.
 */
#include "SessionFixture.h"
#include "SignInStores.h"
#include "TestRegistry.h"

#include "SignIn/ConnectDomainPresenter.h"

#include <QSignalSpy>
#include <QTest>

using Kestrio::ConnectDomainPresenter;
using namespace Qt::Literals::StringLiterals;

// Holds the presenter to the links it takes, the one it keeps for the sheet, and the notice's words.
class TstConnectDomainPresenter : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    // An empty host in a row means the link must be turned down; the test derives both the
    // expected return value and the signal count from it.
    void onlyAddServerLinksAskForTheSheet_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("name");
        // The host comes out in lower case and the name decoded, so "Harbor%20Desk" reads "Harbor
        // Desk".
        QTest::newRow("with a name") << QUrl(u"kestrio://add-server?host=Help.Example.com&name=Harbor%20Desk"_s)
                                     << u"help.example.com"_s << u"Harbor Desk"_s;
        // The scheme matches in capitals too, and the port stays part of the host.
        QTest::newRow("without a name") << QUrl(u"KESTRIO://add-server?host=help.example.com:8443"_s)
                                        << u"help.example.com:8443"_s << QString();
        // Only the name is dropped here; the link itself is still taken, with its host.
        QTest::newRow("a name posing as the product")
            << QUrl(u"kestrio://add-server?host=help.example.com&name=Kestrio"_s) << u"help.example.com"_s << QString();
        QTest::newRow("another action") << QUrl(u"kestrio://open?host=help.example.com"_s) << QString() << QString();
        // Having add-server in its path does not help this address, as its scheme is another.
        QTest::newRow("a web page") << QUrl(u"https://help.example.com/add-server?host=x"_s) << QString() << QString();
    }

    void onlyAddServerLinksAskForTheSheet()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, host);
        QFETCH(QString, name);
        AppTest::SignInStores stores;
        ConnectDomainPresenter presenter(stores.library);
        QSignalSpy pending(&presenter, &ConnectDomainPresenter::linkPending);
        QCOMPARE(presenter.presentLink(url), !host.isEmpty());
        QCOMPARE(pending.count(), host.isEmpty() ? 0 : 1);
        QCOMPARE(presenter.pendingHost(), host);
        QCOMPARE(presenter.pendingName(), name);
        // Also runs for the rows that were turned down, where clearing with nothing pending must
        // leave the host empty.
        presenter.clearPendingLink();
        QCOMPARE(presenter.pendingHost(), QString());
    }

    void theNoticeNamesTheStoredDomain()
    {
        AppTest::SignInStores stores;
        ConnectDomainPresenter presenter(stores.library);
        const auto named = stores.library.connect(
            *Quorvel::ServerProfile::custom(QUrl(u"https://help.example.com"_s), {}, {}, std::nullopt, u"Harbor"_s));
        // This name differs from its host only in capitals, so the notice shows the name alone,
        // where the first domain shows name and host.
        const auto bare = stores.library.connect(*Quorvel::ServerProfile::custom(
            QUrl(u"https://desk.example.com"_s), {}, {}, std::nullopt, u"DESK.example.com"_s));
        QCOMPARE(presenter.connectedMessage(named.id()),
                 u"Domain “Harbor · help.example.com” connected. To sign in to it, choose it from the Domain menu."_s);
        QCOMPARE(presenter.connectedMessage(bare.id()),
                 u"Domain “DESK.example.com” connected. To sign in to it, choose it from the Domain menu."_s);
        // An id the library does not hold gives an empty text, not a notice with a gap in it.
        QCOMPARE(presenter.connectedMessage(u"https://gone.example.com"_s), QString());
    }
};

static const Kestrio::Testing::Registration<TstConnectDomainPresenter> registeredConnectDomainPresenter{
    "ConnectDomainPresenter"};
#include "tst_ConnectDomainPresenter.moc"
