#pragma once

#include "QuorvelKit/Async/LogArea.h"

namespace Kestrio {

Q_DECLARE_LOGGING_CATEGORY(lcKestrio)
Q_DECLARE_LOGGING_CATEGORY(lcKestrioPush)

//! The app's console lines, filterable as "kestrio" and "kestrio.push".
namespace AppLog {

//! The app at large: "[Kestrio] …".
inline constexpr Quorvel::LogArea general{&lcKestrio, "[Kestrio]"};
//! Push registration and delivery: "[Kestrio][push] …".
inline constexpr Quorvel::LogArea push{&lcKestrioPush, "[Kestrio][push]"};

} // namespace AppLog

} // namespace Kestrio
