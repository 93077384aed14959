#pragma once

#include "QuorvelKit/Networking/FeatureError.h"

#include <array>
#include <string_view>

namespace Quorvel {

struct VisitorModerationErrorCases {
    //! The server does not offer the operation (missing route or method not allowed).
    struct Unavailable : NoPayload { };
    //! The visitor or message does not exist (any more) in the workspace.
    struct NotFound : NoPayload { };
    //! The server refuses to accept this message as a report.
    struct NotReportable : NoPayload { };

    using Case = std::variant<WrapsQuorvelError::Other, Unavailable, NotFound, NotReportable>;
    static constexpr std::string_view typeName = "VisitorModerationError";
    static constexpr std::array<std::string_view, 4> caseNames{"other", "unavailable", "notFound", "notReportable"};
};

//! Why blocking, unblocking or reporting a visitor failed.
using VisitorModerationError = FeatureError<VisitorModerationErrorCases>;

} // namespace Quorvel
