/*
 * Checks the function that reduces a host to its registrable domain, that is, the public suffix
 * plus one label. The table pairs hosts with the expected site, and the test body runs once per
 * row: help.desk.acme.co.uk must give acme.co.uk, because co.uk counts as a suffix.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Accounts/RegistrableDomain.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

class TstRegistrableDomain : public QObject {
    Q_OBJECT

private slots:
    void findsTheSite_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("site");
        QTest::newRow("two-label suffix") << u"help.desk.acme.co.uk"_s << u"acme.co.uk"_s;
        QTest::newRow("suffix and one label") << u"acme.co.uk"_s << u"acme.co.uk"_s;
        QTest::newRow("ordinary top-level label") << u"api.acme.com"_s << u"acme.com"_s;
        QTest::newRow("port ignored") << u"API.Acme.com:8443"_s << u"acme.com"_s;
        QTest::newRow("IPv4 with port") << u"10.0.0.12:8443"_s << u"10.0.0.12"_s;
        QTest::newRow("one label") << u"localhost:8443"_s << u"localhost"_s;
        QTest::newRow("two labels") << u"acme.com"_s << u"acme.com"_s;
        // Here uk alone is the suffix, so one label before it is kept and a.b falls away.
        QTest::newRow("not a suffix of the list") << u"a.b.example.uk"_s << u"example.uk"_s;
        QTest::newRow("empty labels dropped") << u"a..acme.com"_s << u"acme.com"_s;
        // With no label left to work on, the input comes back unchanged.
        QTest::newRow("only a colon") << u":"_s << u":"_s;
    }
    void findsTheSite()
    {
        QFETCH(QString, host);
        QTEST(registrableDomain(host), "site");
    }
};

static const Kestrio::Testing::Registration<TstRegistrableDomain> registeredRegistrableDomain{"RegistrableDomain"};
#include "tst_RegistrableDomain.moc"
