#include "TestRegistry.h"

#include "Networking/InMemoryTokenStore.h"

#include <QCoroTask>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

TokenPair pair(const QString &access)
{
    return {.accessToken = access,
            .refreshToken = u"refresh"_s,
            .accessTokenExpiresAt = QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC)};
}

} // namespace

class TstInMemoryTokenStore : public QObject {
    Q_OBJECT

private slots:
    void startsWithWhatItIsGiven()
    {
        InMemoryTokenStore empty;
        QCOMPARE(QCoro::waitFor(empty.load()), std::nullopt);
        InMemoryTokenStore holding(pair(u"a"_s));
        QCOMPARE(QCoro::waitFor(holding.load()), pair(u"a"_s));
        QCOMPARE(QCoro::waitFor(holding.load()), pair(u"a"_s)); // loading leaves the pair in place
    }

    void keepsTheLastSavedPairUntilCleared()
    {
        InMemoryTokenStore store;
        QCoro::waitFor(store.clear());
        QCOMPARE(QCoro::waitFor(store.load()), std::nullopt);
        QCoro::waitFor(store.save(pair(u"a"_s)));
        QCoro::waitFor(store.save(pair(u"b"_s)));
        QCOMPARE(QCoro::waitFor(store.load()), pair(u"b"_s));
        QCoro::waitFor(store.clear());
        QCOMPARE(QCoro::waitFor(store.load()), std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstInMemoryTokenStore> registration{"InMemoryTokenStore"};
#include "tst_InMemoryTokenStore.moc"
