#include "QuorvelKit/Async/Detach.h"

#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/LogArea.h"

#include <QCoroTimer>
#include <QPointer>

using namespace std::chrono_literals;

namespace Quorvel {

namespace {

enum class Start { nextTurn, now };

// Takes the starter rather than its task, so that the start can wait for the next turn and a
// throwing starter is caught here too.
QCoro::Task<> runLogged(QPointer<QObject> context, std::function<QCoro::Task<>()> start, Start when)
{
    if (when == Start::nextTurn)
        co_await QCoro::sleepFor(0ms);
    if (!context)
        co_return;
    try {
        co_await start();
    } catch (const std::exception &error) {
        if (!isCancellationError(error))
            asyncLog.warning(QStringLiteral("A detached task failed: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        asyncLog.warning(QStringLiteral("A detached task failed with an exception of unknown type"));
    }
}

} // namespace

void detach(QObject *context, std::function<QCoro::Task<>()> start)
{
    // Dropping the task does not stop it: a QCoro coroutine runs to its end on its own.
    [[maybe_unused]] const QCoro::Task<> running = runLogged(context, std::move(start), Start::nextTurn);
}

void detachNow(QObject *context, std::function<QCoro::Task<>()> start)
{
    [[maybe_unused]] const QCoro::Task<> running = runLogged(context, std::move(start), Start::now);
}

} // namespace Quorvel
