#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Networking/QuorvelError.h"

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

// Sets `failing` as it throws: detach's wrapper catches the failure in the same resumption, so once
// the flag is up the wrapper has dealt with it.
QCoro::Task<> failAfterATurn(bool *failing, std::exception_ptr failure)
{
    co_await QCoro::sleepFor(0ms);
    *failing = true;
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

    void startsAtOnceWhenAskedTo()
    {
        QObject context;
        bool ran = false;
        detachNow(&context, [&ran] { return markRan(&ran); });
        QVERIFY(ran);
    }

    //! A start that throws before its first suspension is the caller's too: it must not reach it.
    void logsWhatAnImmediateStartThrows()
    {
        QObject context;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"A detached task failed: QuorvelError.notFound"_s));
        detachNow(&context, []() -> QCoro::Task<> { throw QuorvelError(QuorvelError::NotFound{u"gone"_s}); });
    }

    void logsWhatTheTaskThrows()
    {
        QObject context;
        bool failing = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"A detached task failed: QuorvelError.notFound"_s));
        const auto failure = std::make_exception_ptr(QuorvelError(QuorvelError::NotFound{u"gone"_s}));
        detach(&context, [&failing, failure] { return failAfterATurn(&failing, failure); });
        QTRY_VERIFY(failing);
    }

    void keepsCancellationsQuiet()
    {
        QObject context;
        bool failing = false;
        QTest::failOnWarning(QRegularExpression(u"detached task"_s));
        detach(&context, [&failing] { return failAfterATurn(&failing, std::make_exception_ptr(CancellationError())); });
        QTRY_VERIFY(failing);
    }

    void startsNothingWhenItsContextIsGone()
    {
        auto context = std::make_unique<QObject>();
        bool ran = false;
        detach(context.get(), [&ran] { return markRan(&ran); });
        context.reset();
        // A zero timer started after detach's own fires after it: the start's turn has passed.
        Kestrio::Testing::waitForTask(QCoro::sleepFor(0ms));
        QVERIFY(!ran);
    }
};

static const Kestrio::Testing::Registration<TstDetach> registeredDetach{"Detach"};
#include "tst_Detach.moc"
