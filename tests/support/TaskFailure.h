#pragma once

#include "WaitForTask.h"

#include <optional>

namespace Kestrio::Testing {

//! Runs the task to its end (see waitForTask) and gives the Error it fails with; none when it
//! succeeds. Any other failure is rethrown, so that the test reports it.
template<typename Error, typename T>
std::optional<Error> failureOf(QCoro::Task<T> task)
{
    try {
        waitForTask(std::move(task));
    } catch (const Error &error) {
        return error;
    }
    return std::nullopt;
}

} // namespace Kestrio::Testing
