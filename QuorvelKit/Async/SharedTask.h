#pragma once

#include "QuorvelKit/Async/CancellationError.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>

#include <memory>

namespace Quorvel {

//! One piece of work whose result any number of callers await (a fetch that a second caller joins
//! instead of starting again). The work runs on its own: a caller that stops waiting does not stop
//! it for the others. Every waiter gets the same value, or the same exception rethrown.
//! Copies share the work. Use from the thread that started it.
//!
//!     SharedTask<Page> page(loadPage(cursor));   // starts now, runs until its first co_await
//!     const Page first = co_await page.result(); // any number of times, from any coroutine
template<typename T>
class SharedTask {
public:
    explicit SharedTask(QCoro::Task<T> work)
    {
        auto promise = std::make_shared<QPromise<T>>();
        m_future = promise->future();
        promise->start();
        // The returned task may be dropped: a QCoro coroutine runs to its end on its own.
        [[maybe_unused]] const QCoro::Task<> driver = drive(std::move(promise), std::move(work));
    }

    [[nodiscard]] bool isFinished() const { return m_future.isFinished(); }

    //! The work's value, or its exception. Throws CancellationError if the work was abandoned.
    [[nodiscard]] QCoro::Task<T> result() const { return awaitResult(m_future); }

private:
    static QCoro::Task<> drive(std::shared_ptr<QPromise<T>> promise, QCoro::Task<T> work)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(work);
            } else {
                promise->addResult(co_await std::move(work));
            }
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    }

    static QCoro::Task<T> awaitResult(QFuture<T> future)
    {
        // Awaited as QFuture<void>: that rethrows the work's exception without asking a possibly
        // abandoned future for a value it never got.
        co_await QFuture<void>(future);
        if (future.isCanceled() && future.resultCount() == 0)
            throw CancellationError();
        if constexpr (!std::is_void_v<T>)
            co_return future.result();
    }

    QFuture<T> m_future;
};

} // namespace Quorvel
