/*
 * Checks that InMemoryTokenStore starts empty or with a given pair, returns the last pair saved
 * and forgets it when cleared; its calls are asynchronous, so each one is waited for before the
 * next.
 */
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Networking/InMemoryTokenStore.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Kestrio::Testing::waitForTask;

namespace {

// Refresh token and expiry are fixed, so two pairs differ only in the access token, and equal
// arguments give equal pairs.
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
        QCOMPARE(waitForTask(empty.load()), std::nullopt);
        InMemoryTokenStore holding(pair(u"a"_s));
        QCOMPARE(waitForTask(holding.load()), pair(u"a"_s));
        QCOMPARE(waitForTask(holding.load()), pair(u"a"_s)); // loading leaves the pair in place
    }

    void keepsTheLastSavedPairUntilCleared()
    {
        InMemoryTokenStore store;
        // Clearing a store that holds nothing is allowed and leaves it empty.
        waitForTask(store.clear());
        QCOMPARE(waitForTask(store.load()), std::nullopt);
        waitForTask(store.save(pair(u"a"_s)));
        waitForTask(store.save(pair(u"b"_s)));
        // The second save replaces the first; nothing of "a" is kept.
        QCOMPARE(waitForTask(store.load()), pair(u"b"_s));
        waitForTask(store.clear());
        QCOMPARE(waitForTask(store.load()), std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstInMemoryTokenStore> registeredInMemoryTokenStore{"InMemoryTokenStore"};
#include "tst_InMemoryTokenStore.moc"
