#pragma once

#include <cmath>

namespace Quorvel {

//! A measured length counts only when it is above zero and finite; zero means "not measured yet".
[[nodiscard]] inline bool isUsableLength(double length)
{
    return std::isfinite(length) && length > 0.0;
}

} // namespace Quorvel
