#pragma once

#include <QCoroTask>
#include <QPointer>

#include <optional>
#include <type_traits>

namespace Quorvel {

//! Awaits the task, then tells whether the object is still there: for a coroutine of a QObject
//! that must end quietly when its object went away during the wait, in one line:
//! `if (!co_await aliveAfter(self, store->save())) co_return;`. A failure of the task is thrown
//! as it is, whether or not the object is still there. A plain function, so nothing is captured.
template<typename T>
[[nodiscard]] QCoro::Task<bool> aliveAfter(QPointer<T> object, QCoro::Task<> task)
{
    co_await std::move(task);
    co_return !object.isNull();
}

//! The task's result while the object is still there after the wait; none once it is gone.
template<typename T, typename R>
requires(!std::is_void_v<R>)
    [[nodiscard]] QCoro::Task<std::optional<R>> aliveAfter(QPointer<T> object, QCoro::Task<R> task)
{
    R result = co_await std::move(task);
    if (object.isNull())
        co_return std::nullopt;
    co_return std::optional<R>(std::move(result));
}

} // namespace Quorvel
