/*
 * Checks how a caught exception is sorted into cancellation or real failure, and how feature
 * errors wrap the kit's own error. The table holds exceptions as std::exception_ptr, so errors of
 * unrelated types pass through one test, which asks isCancellationError() and then
 * classifyListLoadFailure() about the same error. The remaining tests cover wrappedError(), what()
 * and comparison.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Accounts/AccountDeletionError.h"
#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Inbox/RatingCardError.h"
#include "QuorvelKit/Networking/ListLoadFailurePresentation.h"
#include "QuorvelKit/Translation/MessageTranslationError.h"

#include <QTest>

#include <stdexcept>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(Quorvel::ListLoadFailurePresentation)

namespace {

QuorvelError transport(URLErrorCode code, const QString &message = u"any"_s)
{
    return QuorvelError(QuorvelError::Transport{code, message});
}

// A template, so that the pointer holds the error's own type; taken through a base class
// reference, the copy would be sliced to the base.
template<typename Error>
std::exception_ptr thrown(const Error &error)
{
    return std::make_exception_ptr(error);
}

} // namespace

class TstCancellation : public QObject {
    Q_OBJECT

private slots:
    void recognisesCancellationsInEveryShape_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<bool>("cancellation");
        QTest::newRow("the kit's own") << thrown(CancellationError()) << true;
        QTest::newRow("cancelled transport, whatever its message")
            << thrown(transport(URLErrorCode::cancelled, u"Operation canceled"_s)) << true;
        QTest::newRow("timed out") << thrown(transport(URLErrorCode::timedOut)) << false;
        QTest::newRow("session expired") << thrown(QuorvelError(QuorvelError::SessionExpired{})) << false;
        // A feature error's Other case is looked into: the answer comes from the error it wraps,
        // here cancelled and in the next row timed out.
        QTest::newRow("wrapped cancelled transport")
            << thrown(MessageTranslationError(MessageTranslationError::Other{QuorvelError::cancelled()})) << true;
        QTest::newRow("wrapped time-out")
            << thrown(AccountDeletionError(AccountDeletionError::Other{transport(URLErrorCode::timedOut)})) << false;
        QTest::newRow("feature case") << thrown(MessageTranslationError(MessageTranslationError::RateLimited{}))
                                      << false;
        QTest::newRow("refusal") << thrown(RatingCardError(RatingCardError::AlreadyRated{})) << false;
        // The type decides, not the text: this message says cancelled and still does not count.
        QTest::newRow("any other exception") << thrown(std::runtime_error("cancelled")) << false;
        QTest::newRow("not even an exception") << std::make_exception_ptr(42) << false;
        // A null pointer must be answered without rethrowing, since std::rethrow_exception needs a
        // non-null one.
        QTest::newRow("nothing") << std::exception_ptr() << false;
    }
    void recognisesCancellationsInEveryShape()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(bool, cancellation);
        QCOMPARE(isCancellationError(error), cancellation);
        // A cancellation stays silent whichever value the second argument has. For other errors,
        // true gives a banner and false the empty state.
        QCOMPARE(classifyListLoadFailure(error, true),
                 cancellation ? ListLoadFailurePresentation::silent : ListLoadFailurePresentation::banner);
        QCOMPARE(classifyListLoadFailure(error, false),
                 cancellation ? ListLoadFailurePresentation::silent : ListLoadFailurePresentation::emptyState);
    }

    void featureErrorsCarryTheKitErrorOnlyInOther()
    {
        const QuorvelError notFound(QuorvelError::NotFound{u"gone"_s});
        const RatingCardError other(RatingCardError::Other{notFound});
        QCOMPARE(other.wrappedError(), notFound);
        QCOMPARE(RatingCardError(RatingCardError::AlreadyRated{}).wrappedError(), std::nullopt);
        // The text nests: the feature error names its case and puts the wrapped error's text in
        // brackets.
        QCOMPARE(QByteArray(other.what()), QByteArray("RatingCardError.other(QuorvelError.notFound(gone))"));
    }

    void featureErrorsCompareByCaseAndPayload()
    {
        using E = MessageTranslationError;
        QCOMPARE(E(E::RateLimited{}), E(E::RateLimited{}));
        // A rate limit without a value is not the same as one with 30.0.
        QVERIFY(E(E::RateLimited{}) != E(E::RateLimited{30.0}));
        QVERIFY(E(E::NotFound{}) != E(E::TooLong{}));
        // Both are Other, so the difference has to come from the errors inside.
        QVERIFY(E(E::Other{QuorvelError::cancelled()}) != E(E::Other{transport(URLErrorCode::timedOut)}));
        QCOMPARE(E(E::FeatureDisabled{u"plan_feature_disabled"_s}), E(E::FeatureDisabled{u"plan_feature_disabled"_s}));
    }
};

static const Kestrio::Testing::Registration<TstCancellation> registeredCancellation{"Cancellation"};
#include "tst_Cancellation.moc"
