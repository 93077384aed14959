#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

namespace Kestrio::Testing {

namespace Detail {

// A task cannot carry an exception_ptr as its value: QCoro keeps its own in the same variant.
struct Settled {
    std::exception_ptr failure;
};

template<typename T>
QCoro::Task<Settled> settle(QCoro::Task<T> task, std::optional<T> *value)
{
    std::exception_ptr failure;
    try {
        value->emplace(co_await std::move(task));
    } catch (...) {
        failure = std::current_exception();
    }
    co_return Settled{failure};
}

inline QCoro::Task<Settled> settle(QCoro::Task<> task)
{
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return Settled{failure};
}

} // namespace Detail

//! Runs the event loop until the task ends and gives its failure (null when it succeeded).
//! QCoro 0.8's waitFor never returns when the task throws after suspending; this does.
template<typename T>
[[nodiscard]] std::exception_ptr failureOf(QCoro::Task<T> task)
{
    if constexpr (std::is_void_v<T>) {
        return QCoro::waitFor(Detail::settle(std::move(task))).failure;
    } else {
        std::optional<T> ignored;
        return QCoro::waitFor(Detail::settle(std::move(task), &ignored)).failure;
    }
}

//! Runs the event loop until the task ends; gives its value or rethrows its failure, so that a
//! failing test reports the exception instead of hanging.
template<typename T>
T runToEnd(QCoro::Task<T> task)
{
    if constexpr (std::is_void_v<T>) {
        if (const std::exception_ptr failure = QCoro::waitFor(Detail::settle(std::move(task))).failure)
            std::rethrow_exception(failure);
    } else {
        std::optional<T> value;
        if (const std::exception_ptr failure = QCoro::waitFor(Detail::settle(std::move(task), &value)).failure)
            std::rethrow_exception(failure);
        return *std::move(value);
    }
}

} // namespace Kestrio::Testing
