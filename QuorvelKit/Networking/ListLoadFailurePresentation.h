#pragma once

#include <exception>

namespace Quorvel {

//! How a list screen shows a failed load: not at all, above the content it keeps, or in its place.
enum class ListLoadFailurePresentation { silent, banner, emptyState };

//! Cancellations are silent; otherwise a banner when the list shows content, else the empty state.
[[nodiscard]] ListLoadFailurePresentation classifyListLoadFailure(const std::exception_ptr &error, bool hasContent);

} // namespace Quorvel
