#pragma once

#include <QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace Kestrio::Testing {

namespace Detail {

template<typename T>
using Settled = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template<typename T>
QCoro::Task<> settle(QCoro::Task<T> task, std::optional<Settled<T>> *value, std::exception_ptr *failure,
                     QEventLoop *loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            value->emplace();
        } else {
            value->emplace(co_await std::move(task));
        }
    } catch (...) {
        *failure = std::current_exception();
    }
    loop->quit();
}

} // namespace Detail

//! Runs a task to its end in a nested event loop and gives its value, or rethrows what it threw.
//! Use it rather than QCoro::waitFor wherever the task may throw: that one never returns then.
template<typename T>
T waitForTask(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<Detail::Settled<T>> value;
    std::exception_ptr failure;
    const QCoro::Task<> settling = Detail::settle(std::move(task), &value, &failure, &loop);
    if (!value && !failure)
        loop.exec();
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return *std::move(value);
}

} // namespace Kestrio::Testing
