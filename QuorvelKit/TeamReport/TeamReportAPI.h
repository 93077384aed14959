#pragma once

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/TeamReport/TeamReport.h"
#include "QuorvelKit/TeamReport/TeamReportPeriod.h"

#include <QCoroTask>

#include <stop_token>

namespace Quorvel {

//! The team report of the account's workspace for one period. Stateless.
class TeamReportAPI {
public:
    //! The response body: "ok" is read but not consulted; "data" is the report.
    struct Envelope {
        std::optional<bool> ok;
        TeamReport data;

        [[nodiscard]] static Envelope fromJson(const JSONReader &reader);
    };

    explicit TeamReportAPI(APIClient client);

    [[nodiscard]] QCoro::Task<TeamReport> report(TeamReportPeriod period, std::stop_token stop = {}) const;

private:
    APIClient m_client;
};

} // namespace Quorvel
