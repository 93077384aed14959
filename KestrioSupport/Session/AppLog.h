#pragma once

#include "QuorvelKit/Async/LogArea.h"

namespace Kestrio {

Q_DECLARE_LOGGING_CATEGORY(lcKestrio)
Q_DECLARE_LOGGING_CATEGORY(lcKestrioPush)
Q_DECLARE_LOGGING_CATEGORY(lcKestrioAccount)

//! The app's console lines, filterable as "kestrio", "kestrio.push" and "kestrio.account".
namespace AppLog {

//! The app at large: "[Kestrio] …".
inline constexpr Quorvel::LogArea general{&lcKestrio, "[Kestrio]"};
//! Push registration and delivery: "[Kestrio][push] …".
inline constexpr Quorvel::LogArea push{&lcKestrioPush, "[Kestrio][push]"};
//! The agent's own account (its deletion): "[Kestrio][account] …".
inline constexpr Quorvel::LogArea account{&lcKestrioAccount, "[Kestrio][account]"};

} // namespace AppLog

} // namespace Kestrio
