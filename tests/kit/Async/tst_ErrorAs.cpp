/*
 * Tests errorAs, which looks in an exception_ptr for an error of the wanted type and gives an
 * optional copy, empty when there is no match.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Networking/QuorvelError.h"

#include <QTest>

#include <stdexcept>

using namespace Quorvel;

class TstErrorAs : public QObject {
    Q_OBJECT

private slots:
    void givesACopyOfTheMatchingError()
    {
        const QuorvelError expired{QuorvelError::SessionExpired{}};
        const auto found = errorAs<QuorvelError>(std::make_exception_ptr(expired));
        QVERIFY(found);
        QCOMPARE(*found, expired);
    }

    void matchesThroughABaseClass()
    {
        // A range_error is a runtime_error, so it has to match the way a catch by base reference
        // would.
        const auto found = errorAs<std::runtime_error>(std::make_exception_ptr(std::range_error("out of range")));
        QVERIFY(found);
        QCOMPARE(found->what(), "out of range");
    }

    void givesNoneForOtherFailuresAndForNoFailure()
    {
        QVERIFY(!errorAs<QuorvelError>(std::make_exception_ptr(CancellationError())));
        QVERIFY(!errorAs<QuorvelError>(std::make_exception_ptr(42)));
        // Rethrowing a null exception_ptr is undefined behaviour, so this case has to be answered
        // without a rethrow.
        QVERIFY(!errorAs<QuorvelError>(std::exception_ptr()));
    }
};

static const Kestrio::Testing::Registration<TstErrorAs> registeredErrorAs{"ErrorAs"};
#include "tst_ErrorAs.moc"
