#pragma once

#include <array>
#include <optional>

namespace Quorvel {

//! The spans the team report covers; the value is the number of days.
enum class TeamReportPeriod { week = 7, month = 30, quarter = 90, year = 365 };

inline constexpr std::array allTeamReportPeriods{TeamReportPeriod::week, TeamReportPeriod::month,
                                                 TeamReportPeriod::quarter, TeamReportPeriod::year};

[[nodiscard]] constexpr int days(TeamReportPeriod period)
{
    return static_cast<int>(period);
}

//! The period of exactly that many days: 7, 30, 90 or 365.
[[nodiscard]] constexpr std::optional<TeamReportPeriod> teamReportPeriod(int days)
{
    for (const TeamReportPeriod period : allTeamReportPeriods) {
        if (Quorvel::days(period) == days)
            return period;
    }
    return std::nullopt;
}

} // namespace Quorvel
