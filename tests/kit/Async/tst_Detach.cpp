#include "TestRegistry.h"

#include "Async/CancellationError.h"
#include "Async/Detach.h"
#include "Networking/QuorvelError.h"

#include <QCoroTimer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

QCoro::Task<> markRan(bool *ran)
{
    *ran = true;
    co_return;
}

QCoro::Task<> failAfterRunning(bool *ran, std::exception_ptr failure)
{
    *ran = true;
    co_await QCoro::sleepFor(0ms);
    std::rethrow_exception(failure);
}

} // namespace

class TstDetach : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheNextTurn()
    {
        QObject context;
        bool ran = false;
        detach(&context, [&ran] { return markRan(&ran); });
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    void logsWhatTheTaskThrows()
    {
        QObject context;
        bool ran = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"A detached task failed: QuorvelError.notFound"_s));
        const auto failure = std::make_exception_ptr(QuorvelError(QuorvelError::NotFound{u"gone"_s}));
        detach(&context, [&ran, failure] { return failAfterRunning(&ran, failure); });
        QTRY_VERIFY(ran);
        QTest::qWait(10);
    }

    void keepsCancellationsQuiet()
    {
        QObject context;
        bool ran = false;
        QTest::failOnWarning(QRegularExpression(u"detached task"_s));
        detach(&context, [&ran] { return failAfterRunning(&ran, std::make_exception_ptr(CancellationError())); });
        QTRY_VERIFY(ran);
        QTest::qWait(10);
    }

    void startsNothingWhenItsContextIsGone()
    {
        auto context = std::make_unique<QObject>();
        bool ran = false;
        detach(context.get(), [&ran] { return markRan(&ran); });
        context.reset();
        QTest::qWait(10);
        QVERIFY(!ran);
    }
};

static const Kestrio::Testing::Registration<TstDetach> registration{"Detach"};
#include "tst_Detach.moc"
