#pragma once

#include <QCoroTask>
#include <QPointer>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Quorvel {

//! How an awaited task ended: with its value, or with the failure it threw.
template<typename T>
class Settled {
public:
    explicit Settled(T value) : m_outcome(std::in_place_index<0>, std::move(value)) { }
    explicit Settled(std::exception_ptr failure) : m_outcome(std::in_place_index<1>, std::move(failure)) { }

    [[nodiscard]] bool succeeded() const { return m_outcome.index() == 0; }
    //! Null when the task succeeded.
    [[nodiscard]] std::exception_ptr failure() const
    {
        return succeeded() ? std::exception_ptr() : std::get<1>(m_outcome);
    }
    //! The value; only when the task succeeded.
    [[nodiscard]] T &value() { return std::get<0>(m_outcome); }
    [[nodiscard]] const T &value() const { return std::get<0>(m_outcome); }
    //! The value, or the failure thrown again: for callers that pass failures on.
    [[nodiscard]] T take()
    {
        if (!succeeded())
            std::rethrow_exception(std::get<1>(m_outcome));
        return std::move(std::get<0>(m_outcome));
    }

private:
    std::variant<T, std::exception_ptr> m_outcome;
};

template<>
class Settled<void> {
public:
    Settled() = default;
    explicit Settled(std::exception_ptr failure) : m_failure(std::move(failure)) { }

    [[nodiscard]] bool succeeded() const { return !m_failure; }
    [[nodiscard]] const std::exception_ptr &failure() const { return m_failure; }
    //! Throws the failure again, if there was one.
    void take() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    std::exception_ptr m_failure;
};

//! Awaits the task and hands back how it ended, for work no object guards.
template<typename T>
[[nodiscard]] QCoro::Task<Settled<T>> settle(QCoro::Task<T> task)
{
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            T value = co_await std::move(task);
            co_return Settled<T>(std::move(value));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if constexpr (std::is_void_v<T>) {
        if (!failure)
            co_return Settled<void>();
    }
    co_return Settled<T>(std::move(failure));
}

//! Awaits the task and hands back how it ended, or nothing once `guard` is gone: the one way a
//! coroutine of a QObject waits for work that may fail while the object may go away.
//!
//!     const auto sent = co_await settle(self, api.reply(id, std::move(request)));
//!     if (!sent)
//!         co_return;                 // the object went away meanwhile
//!     if (!sent->succeeded())
//!         showFailure(sent->failure());
//!
//! A plain function with by-value parameters, so nothing it was handed dangles after the wait.
template<typename Guard, typename T>
[[nodiscard]] QCoro::Task<std::optional<Settled<T>>> settle(QPointer<Guard> guard, QCoro::Task<T> task)
{
    Settled<T> outcome = co_await settle(std::move(task));
    if (guard.isNull())
        co_return std::nullopt;
    co_return std::optional<Settled<T>>(std::move(outcome));
}

} // namespace Quorvel
