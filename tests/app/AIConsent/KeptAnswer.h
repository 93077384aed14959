#pragma once

#include <QCoroTask>

#include <memory>
#include <optional>

namespace AIConsentTest {

namespace Detail {

inline QCoro::Task<> keep(QCoro::Task<bool> asking, std::shared_ptr<std::optional<bool>> answer)
{
    *answer = co_await std::move(asking);
}

} // namespace Detail

//! Waits for a consent answer on its own, so that a test can answer meanwhile: the answer, once
//! given. Shared, so that an answer that comes after a failed test returned lands nowhere harmful.
inline std::shared_ptr<std::optional<bool>> keepAnswer(QCoro::Task<bool> asking)
{
    auto answer = std::make_shared<std::optional<bool>>();
    [[maybe_unused]] const QCoro::Task<> kept = Detail::keep(std::move(asking), answer);
    return answer;
}

} // namespace AIConsentTest
